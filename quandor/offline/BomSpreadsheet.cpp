/*
 * Builds the workbook of an order's bill and plugs it into the shared writing path.
 * WriteOrderBomExcelTable hands WriteOrderBomFile two callbacks: one creates an OrderSheet on the
 * private output path and writes it, the other shows the failure boxes. The sheet is filled with
 * the head, the heading row and then the items, and is saved once at the end; the file is put
 * beside the assembly only after that callback has returned. The kind of bill decides whether a
 * level column comes first, which shifts the table's columns by one.
 */
#include "quandor/offline/BomSpreadsheet.h"

#include "common/bom/BomSheetCells.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/ErrorBox.h"
#include "platform/office/StandardPalette.h"
#include "platform/office/XlsxWorkbook.h"
#include "platform/os/PrivateOutput.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"
#include "quandor/offline/BomOutputFile.h"
#include "quandor/offline/OutputRow.h"

#include <QDateTime>

namespace offline {

namespace bom_spreadsheet {

    // The row of the heading; items follow it (0-based rows of the workbook).
    constexpr int kHeadingRow = 13;

    // Shows two boxes in this order: a general one with the cause and the advice, then the error
    // box with number, source and description.
    void reportFault(ui::Ui& ui, int number, const QString& source, const QString& description, const QString& cause)
    {
        ui.message({QStringLiteral("Excel-Stückliste"),
                    runtime::withCause(QStringLiteral("Fehler bei der Erstellung der Excel-Tabelle!"), cause)
                        + QStringLiteral("\r\n\r\nEmpfehlung:\r\nÜberprüfen Sie den Task-Manager auf EXCEL.EXE."),
                    ui::Icon::Warning});
        startup::ShowErrorBox(ui, number, source, description);
    }

    // Lives for one write() call. It keeps references to sources and request, so both must outlast
    // it, and owns the workbook and the columns.
    class OrderSheet {
    public:
        // Members are initialised in the order of their declaration, and first_ reads levels_, so
        // levels_ must stay declared before it. With levels first_ is 1 and the table's columns
        // start in B, otherwise in A.
        OrderSheet(OrderBomSources& sources, const BomOutputRequest& request, const QString& path,
                   std::vector<BomColumn> columns)
            : sources_(sources), request_(request), book_(path), columns_(std::move(columns)),
              levels_(request.kind == bom::BomKind::PerFileAndLevel || request.kind == bom::BomKind::PerOccurrence),
              first_(levels_ ? 1 : 0)
        {
        }

        void write()
        {
            writeHead();
            // Row 14, counted from 0, is sheet row 15, directly below the heading.
            int row = kHeadingRow + 1;
            for (const records::BomItem& item : request_.bill.BomItems) {
                if (levels_)
                    book_.writeText(row, 0, bom::LevelText(item.Level));
                for (size_t i = 0; i < columns_.size(); ++i)
                    writeCell(row, first_ + int(i), columns_[i], item);
                ++row;
            }
            // An exception from a cell before this point leaves the workbook unsaved;
            // WriteOrderBomFile catches it and puts no file beside the assembly.
            book_.save();
        }

    private:
        void writeHead()
        {
            // The columns in use, with the level column if there is one; the coloured bars reach
            // to the last of them.
            const int count = first_ + int(columns_.size());
            // Taken once, so that the date and the time below belong to the same moment.
            const QDateTime now = runtime::Clock::now();
            const int pathFill = office::standardPaletteColor(34);
            const int assemblyFill = office::standardPaletteColor(33);
            const office::CellFormat heading{true, 0, office::standardPaletteColor(36), true};
            book_.writeText(0, 0, request_.Title, {true, 12});
            book_.writeText(1, 0, request_.AssemblyPath, {true, 10, pathFill});
            book_.writeText(3, 0, QStringLiteral("Achtung!"));
            book_.writeText(4, 0, QStringLiteral(" - Stückzahl überprüfen."));
            book_.writeText(5, 0, QStringLiteral(" - In 'Stückliste anzeigen' wurde nicht ausgewertet."));
            book_.writeText(7, 0, QStringLiteral("Ersteller:  ") + request_.UserName);
            book_.writeText(8, 0, QStringLiteral("Datum:      ") + now.toString(QStringLiteral("dd.MM.yyyy")));
            book_.writeText(9, 0, QStringLiteral("Uhrzeit:    ") + now.toString(QStringLiteral("HH:mm:ss")));
            book_.writeText(11, 0, QStringLiteral("Baugruppe: ") + records::FileNameOfPath(request_.AssemblyPath),
                            {true, 12, assemblyFill});
            // Column 0 already holds the path and the assembly name, so the bars go on from 1 with
            // empty coloured cells. Seven table columns with levels give a count of 8 and fill B
            // to H.
            for (int column = 1; column < count; ++column) {
                book_.writeText(1, column, QString(), {false, 0, pathFill});
                book_.writeText(11, column, QString(), {false, 0, assemblyFill});
            }
            if (levels_) {
                book_.writeText(kHeadingRow, 0, QStringLiteral("Ebene"), heading);
                book_.setColumnWidth(0, 9);
            }
            for (size_t i = 0; i < columns_.size(); ++i) {
                book_.writeText(kHeadingRow, first_ + int(i), columns_[i].caption, heading);
                // Takes sheetWidth and not the rounded width, so a fraction from the column table
                // is kept.
                book_.setColumnWidth(first_ + int(i), columns_[i].sheetWidth);
            }
        }

        // The branches before the last one write numbers, dates, a filled cell or a converted
        // path. They must be tried before BomTextCellOf, which knows the same names and would
        // answer with plain text. A name it does not know leaves the cell empty.
        void writeCell(int row, int column, const BomColumn& sheetColumn, const records::BomItem& item)
        {
            const QString& name = sheetColumn.name;
            if (name == QLatin1String("StckZahl")) {
                book_.writeNumber(row, column, item.StckZahl, {true});
            } else if (name == QLatin1String("Status")) {
                const int fill = office::standardPaletteColor(bom::StatusFillIndex(item.Status));
                book_.writeText(row, column, QString::number(item.Status), {true, 0, fill});
            } else if (name == QLatin1String("Erstellt") || name == QLatin1String("Geaendert")) {
                const QDateTime date = (name == QLatin1String("Erstellt") ? item.Erstellt : item.Geaendert).toDateTime();
                // Without a valid date nothing is written; the blanks of the text table would turn
                // this into a text cell.
                if (date.isValid())
                    book_.writeDate(row, column, date.date(), {false, 0, -1, false, -1, QStringLiteral("dd.mm.yy")});
            } else if (name == QLatin1String("filename")) {
                // This name is dealt with here, so the localPath handed to BomTextCellOf below is
                // never used.
                book_.writeText(row, column, records::UncToDrive(item.filename, sources_.ui, sources_.mainWindow));
            } else if (name.startsWith(QLatin1String("Hauptwert_"))) {
                writeMainValue(row, column, name, item);
            } else if (const std::optional<BomTextCell> cell = BomTextCellOf(item, sheetColumn, QString())) {
                // Only the text is taken; the cell's right flag matters to the text table.
                book_.writeText(row, column, cell->text);
            }
        }

        // A main value's number; the cell stays empty for 0.
        void writeMainValue(int row, int column, const QString& name, const records::BomItem& item)
        {
            for (int i = 0; i < records::kMainValues; ++i) {
                const double value = item.Hauptwert[size_t(i)];
                // Slot 0 answers to Hauptwert_a. A name whose letter lies past the last slot
                // matches none, and its cell stays empty.
                if (name == QStringLiteral("Hauptwert_") + QChar(u'a' + i) && value != 0)
                    book_.writeNumber(row, column, value);
            }
        }

        OrderBomSources& sources_;
        const BomOutputRequest& request_;
        office::XlsxWorkbook book_;
        const std::vector<BomColumn> columns_;
        // Fixed by the kind: true for the two kinds whose items show their level in column A.
        const bool levels_;
        const int first_;
    };

}  // namespace bom_spreadsheet

bool WriteOrderBomExcelTable(OrderBomSources& sources, const BomOutputRequest& request, QString* cause)
{
    using namespace bom_spreadsheet;
    // A column table that shows no column ends in false with neither callback run, so no box
    // appears and cause keeps its value.
    return WriteOrderBomFile(
        sources, request,
        [&](const os::PrivateOutput& output, std::vector<BomColumn> columns) {
            // Written under the private path and not under request.FileName; WriteOrderBomFile
            // moves the finished file into place afterwards. An exception thrown here becomes a
            // call of the second callback.
            OrderSheet(sources, request, output.path(), std::move(columns)).write();
        },
        [&](int number, const QString& source, const QString& description, const QString& why) {
            reportFault(sources.ui, number, source, description, why);
            if (cause != nullptr)
                *cause = why;
        });
}

}  // namespace offline
