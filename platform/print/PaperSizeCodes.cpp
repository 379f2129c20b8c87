#include "platform/print/PaperSizeCodes.h"

#include <utility>

namespace print {

int paperSizeCode(QPageSize::PageSizeId id)
{
    static constexpr std::pair<QPageSize::PageSizeId, int> codes[] = {
        {QPageSize::Letter, 1},
        {QPageSize::Tabloid, 3},
        {QPageSize::Ledger, 4},
        {QPageSize::Legal, 5},
        {QPageSize::ExecutiveStandard, 7},
        {QPageSize::A3, 8},
        {QPageSize::A4, 9},
        {QPageSize::A5, 11},
        {QPageSize::JisB4, 12},
        {QPageSize::JisB5, 13},
        {QPageSize::Folio, 14},
        {QPageSize::Quarto, 15},
        {QPageSize::Imperial10x14, 16},
        {QPageSize::Note, 18},
        {QPageSize::Envelope9, 19},
        {QPageSize::Comm10E, 20},
        {QPageSize::Envelope11, 21},
        {QPageSize::Envelope12, 22},
        {QPageSize::Envelope14, 23},
        {QPageSize::AnsiC, 24},
        {QPageSize::AnsiD, 25},
        {QPageSize::AnsiE, 26},
        {QPageSize::DLE, 27},
        {QPageSize::C5E, 28},
        {QPageSize::EnvelopeC3, 29},
        {QPageSize::EnvelopeC4, 30},
        {QPageSize::EnvelopeC6, 31},
        {QPageSize::EnvelopeC65, 32},
        {QPageSize::EnvelopeB4, 33},
        {QPageSize::EnvelopeB5, 34},
        {QPageSize::EnvelopeB6, 35},
        {QPageSize::EnvelopeItalian, 36},
        {QPageSize::EnvelopeMonarch, 37},
        {QPageSize::EnvelopePersonal, 38},
        {QPageSize::FanFoldUS, 39},
        {QPageSize::FanFoldGerman, 40},
        {QPageSize::FanFoldGermanLegal, 41},
        {QPageSize::A2, 66},
        {QPageSize::A6, 70},
    };
    for (const auto& [size, code] : codes)
        if (size == id)
            return code;
    return kUserPaperSize;
}

}  // namespace print
