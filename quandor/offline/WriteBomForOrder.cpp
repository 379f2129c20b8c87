#include "quandor/offline/WriteBomForOrder.h"

#include "platform/runtime/SystemErrorText.h"
#include "quandor/offline/BomSpreadsheet.h"

#include <array>

namespace offline {

BomOrderText ReadBomOrderText(const QString& printer, bom::BomKind current)
{
    struct KindWord {
        const char16_t* word;
        bom::BomKind kind;
        const char16_t* title;
    };
    static constexpr std::array<KindWord, 4> kWords{{
        {u"Stückliste", bom::BomKind::PerFileAndLevel, u"Stückliste"},
        {u"StckLstStruktur", bom::BomKind::PerOccurrence, u"Struktur-Stückliste"},
        {u"StckLstMenge", bom::BomKind::PerFileAllLevels, u"Mengenübersichts-Stückliste"},
        {u"StckLstErsteEbene", bom::BomKind::FirstLevel, u"Stückliste (erste Ebene)"},
    }};
    const QStringList parts = printer.split(QLatin1Char('/'));
    BomOrderText text{parts.value(0), current, QString(), QStringLiteral("Stückliste") + parts.value(2)};
    for (const KindWord& entry : kWords)
        if (parts.value(1) == QString::fromUtf16(entry.word)) {
            text.kind = entry.kind;
            text.title = QString::fromUtf16(entry.title);
        }
    return text;
}

bool WriteBomForOrder(OrderBomSources& sources, OrderBom& bill, bom::BomKind& BomKind, const QString& UserName,
                      const OutputRowFields& row, const QString& documentPath, QString& message)
{
    const BomOrderText text = ReadBomOrderText(row.Printer, BomKind);
    BomKind = text.kind;
    if (!BuildBom(sources, BomKind, documentPath, text.columnTable, bill, message)) {
        message = QStringLiteral("/ ") + message;
        return false;
    }
    const BomOutputRequest request{bill, BomKind, UserName, documentPath, text.columnTable, row.FormatName, text.title,
                                     row.NumberedName};
    QString cause;
    const bool written = text.extract == QLatin1String("Auszugsart = Excel")
                             ? WriteOrderBomExcelTable(sources, request, &cause)
                             : WriteOrderBomTextTable(sources, request, &cause);
    if (!written) {
        message = runtime::withCause(message + QStringLiteral(" Auszug wurde nicht erstellt."), cause);
        return false;
    }
    return true;
}

}  // namespace offline
