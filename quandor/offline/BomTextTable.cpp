/*
 * Lays out an order's bill of materials as lines of padded columns and writes them as one file.
 * WriteOrderBomFile drives the work through two callbacks: the first gets the output and the
 * columns, builds the heading, the item lines and the total, then writes them; the second reports
 * a fault. Trouble inside the first callback leaves it as an exception. Heading and item lines
 * take their widths from the same column list, which is what keeps them aligned.
 */
#include "quandor/offline/BomTextTable.h"

#include "common/bom/BomSheetCells.h"
#include "common/orders/UnheldNames.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/ErrorBox.h"
#include "platform/os/PrivateOutput.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "quandor/offline/BomOutputFile.h"
#include "quandor/offline/OutputRow.h"
#include "platform/ui/Ui.h"


#include <cerrno>
#include <stdexcept>

namespace offline {

namespace bom_text_table {

    // Joins the heading cells and follows the level cell. AppendBomTextCell puts the same two
    // blanks between item cells, so change both together or the values drift away from their
    // captions.
    const QString kGap = QStringLiteral("  ");

    // A table that cannot be written as asked (a value wider than its column).
    struct TableFault {};

    // Shows two boxes, one after the other: a warning in the user's terms with the cause added,
    // then the error box with number, source and description.
    void reportFault(ui::Ui& ui, int number, const QString& source, const QString& description, const QString& cause)
    {
        ui.message({QStringLiteral("Stückliste"),
                    runtime::withCause(QStringLiteral("Fehler bei der Erstellung der Text-Tabelle!"), cause),
                    ui::Icon::Warning});
        startup::ShowErrorBox(ui, number, source, description);
    }

    // Heading and item lines both ask here whether the level column leads the row, so they cannot
    // disagree. PerFileAllLevels and FirstLevel rows start directly with the first configured
    // column.
    bool withLevel(bom::BomKind kind)
    {
        return kind == bom::BomKind::PerFileAndLevel || kind == bom::BomKind::PerOccurrence;
    }

    QStringList headLines(const BomOutputRequest& request, const std::vector<BomColumn>& columns)
    {
        // Read once, so that the date and the time belong to the same moment even around midnight.
        const QDateTime now = runtime::Clock::now();
        QStringList lines = {request.Title,
                             QString(),
                             request.AssemblyPath,
                             QString(),
                             QStringLiteral("Achtung!"),
                             QStringLiteral("- Stückzahl überprüfen."),
                             QStringLiteral("- In 'Stückliste anzeigen' wurde nicht ausgewertet."),
                             QString(),
                             QStringLiteral("Erstellt von: ") + request.UserName,
                             QStringLiteral("Datum:        ") + now.toString(QStringLiteral("dd.MM.yyyy")) +
                                 QStringLiteral("  Uhrzeit: ") + now.toString(QStringLiteral("HH:mm:ss")),
                             QString(),
                             QString(),
                             QStringLiteral("Baugruppe: ") + records::FileNameOfPath(request.AssemblyPath),
                             QString()};
        QStringList captions;
        QStringList rules;
        // The 12 used for caption and rule has to match the width itemLine gives the level text.
        if (withLevel(request.kind)) {
            captions << QStringLiteral("Ebene").leftJustified(12);
            rules << QString(12, QLatin1Char('-'));
        }
        // Captions are cut as well as padded: at width 5 "Benennung" becomes "Benen", so a long
        // caption cannot push the columns after it to the right.
        for (const BomColumn& column : columns) {
            captions << column.caption.leftJustified(column.width, QLatin1Char(' '), true);
            rules << QString(column.width, QLatin1Char('-'));
        }
        lines << captions.join(kGap) << rules.join(kGap) << QString();
        return lines;
    }

    // Throws TableFault when a right-aligned value is wider than its column, which ends the whole
    // table; a left-aligned value is cut to fit instead.
    QString itemLine(OrderBomSources& sources, const BomOutputRequest& request, const std::vector<BomColumn>& columns,
                     const records::BomItem& item)
    {
        QString line;
        if (withLevel(request.kind))
            line = bom::LevelText(item.Level).leftJustified(12, QLatin1Char(' '), true) + kGap;
        int cellIndex = 0;
        const int count = static_cast<int>(columns.size());
        for (const BomColumn& column : columns) {
            const QString local = column.name == QLatin1String("filename")
                                      ? records::UncToDrive(item.filename, sources.ui, sources.mainWindow)
                                      : QString();
            std::optional<BomTextCell> cell = BomTextCellOf(item, column, local);
            if (!cell)
                continue;
            if (cell->right) {
                // A cut count would still look plausible: 1000 cut to three places would read 100.
                // A value exactly as wide as the column passes.
                if (cell->text.size() > column.width)
                    throw TableFault{};
                cell->text = cell->text.rightJustified(column.width);
            }
            // A right-aligned text already has the full width by now, so the left-justifying in
            // AppendBomTextCell leaves it unchanged.
            AppendBomTextCell(cell->text, column.width, count, cellIndex, line);
        }
        return line;
    }

}  // namespace bom_text_table

bool AppendBomTextCell(const QString& value, int width, int columnCount, int& cellIndex, QString& line)
{
    line += value.leftJustified(width, QLatin1Char(' '), true);
    // cellIndex still names the current cell here, so the test must come before the increment: of
    // three columns, 0 and 1 get the gap and 2 does not.
    if (cellIndex < columnCount - 1)
        line += QStringLiteral("  ");
    ++cellIndex;
    return true;
}

bool WriteOrderBomTextTable(OrderBomSources& sources, const BomOutputRequest& request, QString* cause)
{
    using namespace bom_text_table;
    // Both callbacks capture by reference, so they may run only while this call lasts.
    return WriteOrderBomFile(
        sources, request,
        [&](const os::PrivateOutput& output, std::vector<BomColumn> columns) {
            // The lines are gathered in memory first, so a TableFault from a late item comes
            // before anything is written to output.
            QStringList lines = headLines(request, columns);
            qint64 total = 0;
            for (const records::BomItem& item : request.bill.BomItems) {
                lines << itemLine(sources, request, columns, item);
                total += item.StckZahl;
            }
            // An empty bill, or counts that add up to zero, gets no total line.
            if (total > 0)
                lines << QString() << QString() << QStringLiteral("Gesamtstückzahl:        ") + QString::number(total);
            // Told as the writers' own faults are, with the system's word for the failure.
            if (!output.write(orders::listFileBytes(QStringLiteral("Quandor"), lines)))
                throw runtime::systemError(0, QString(), QString(), errno);
        },
        [&](int number, const QString& source, const QString& description, const QString& why) {
            reportFault(sources.ui, number, source, description, why);
            if (cause != nullptr)
                *cause = why;
        });
}

}  // namespace offline
