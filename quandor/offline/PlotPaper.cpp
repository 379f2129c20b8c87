/*
 * Turns DIN paper names and sheet codes into a format number, from 0 for A0, and that number into
 * edges, a printer index and a PDF page. The edge table ends at A4, and at() throws beyond it, so
 * kDinA5 and kNoDinPaper must be ruled out before an edge or page is asked for.
 */
#include "quandor/offline/PlotPaper.h"

#include "common/output/SuitePdfWriter.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <array>

namespace offline {

namespace plot_paper {

    // Short and long edge in millimetres of A0 to A4.
    constexpr std::array<std::array<int, 2>, 5> kEdges{{{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}}};

}  // namespace plot_paper

int DinPaperOfName(const QString& paperName)
{
    const QString upper = runtime::upper(paperName);
    for (int format = 0; format <= kDinA5; ++format)
        if (upper == QStringLiteral("DIN A%1").arg(format))
            return format;
    return kNoDinPaper;
}

int DinPaperOfSheetCode(int sheetCode)
{
    // Two neighbouring codes share a format through the integer division: 37 and 36 give 0, 27 and
    // 26 give 5.
    return (37 - sheetCode) / 2;
}

int DinShortEdge(int format)
{
    return plot_paper::kEdges.at(static_cast<size_t>(format))[0];
}

int DinLongEdge(int format)
{
    return plot_paper::kEdges.at(static_cast<size_t>(format))[1];
}

int PrinterAssignmentIndex(int format, bool black)
{
    return black ? format + 5 : format;
}

PdfPageSizeValues PdfPageOf(int format, bool landscape)
{
    long long width = output::PdfWriterLength(DinShortEdge(format));
    long long height = output::PdfWriterLength(DinLongEdge(format));
    if (landscape)
        std::swap(width, height);
    // Lengths are in thousandths of a point: 595276 becomes "595" and "276".
    return {QString::number(width / 1000), QString::number(width % 1000), QString::number(height / 1000),
            QString::number(height % 1000), QSizeF(double(width) / 1000, double(height) / 1000)};
}

}  // namespace offline
