/*
 * Writes the report's rows into a workbook and hands the finished file on to be entered and
 * opened. WriteBomExcelTable() gets the path, then a Sheet gathers its columns from the window's
 * column sets, writes header, headings and rows from top to bottom and saves into a private
 * folder; after that the file is put under its final name. Sheet reads the report with its own row
 * counter and moves the current row once, at the end. A failure on the way is thrown up to
 * WriteBomExcelTable(), which ends the busy state, clears the row-event flag and reports it.
 */
#include "brenvik/bomoutput/BomSpreadsheet.h"

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/bomoutput/BomOutputNames.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/bom/BomSheetCells.h"
#include "common/records/PathParts.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/office/StandardPalette.h"
#include "platform/office/XlsxWorkbook.h"
#include "platform/os/PrivateOutput.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace bomoutput {

namespace bomspreadsheet {

// Thrown for two cases: fewer than two columns for the last revision, and a column whose field the
// report lacks.
constexpr int kNoCurrentRecord = 3021;

// A "dd.mm.yy" text as a date; years 00 to 49 lie in this century.
QDate twoDigitYearDate(const QString& text)
{
    // Qt reads a two-digit year as 19xx: "14.03.24" gives 1924 and is moved to 2024, while
    // "14.03.87" stays 1987. Text that does not parse stays an invalid date, since adding years to
    // one leaves it invalid.
    const QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yy"));
    return date.year() < 1950 ? date.addYears(100) : date;
}

// One column of the workbook: the report field it reads, its heading and its width. The group
// matters in writeCell(), where the same field name is formatted differently for model and
// drawing.
struct SheetColumn {
    QString field;
    QString caption;
    double width = 0;
    int group = 0;  // 0 model, 1 first last revision, 2 second last revision, 3 drawing
};

// Reads the column table from its first row, in the order it gives, and leaves its cursor where
// the loop stopped. The default limit of -1 counts down away from 0 and so takes all rows; a limit
// of 2 stops after two. A null recordset gives no columns.
QList<SheetColumn> sheetColumns(db::Recordset* rows, int group, int limit = -1)
{
    QList<SheetColumn> columns;
    if (rows == nullptr)
        return columns;
    for (rows->moveFirst(); !rows->eof() && limit != 0; rows->moveNext(), --limit)
        columns.append({rows->field(QStringLiteral("Feld4")).textOrEmpty(), rows->field(QStringLiteral("Feld2")).textOrEmpty(),
                        rows->field(QStringLiteral("Feld6")).value().toDouble(), group});
    return columns;
}

// Good for one write(): the constructor fixes the columns, write() fills and saves the book. It
// keeps references to state, window and report rows, and dereferences BomReportRows at once, so
// the caller must have checked that the rows exist.
class Sheet {
public:
    Sheet(BrenvikState& state, frmReportBOM& window, const QString& path)
        : state_(state), window_(window), rows_(*window.BomReportRows), book_(path),
          levels_(state.BomKind == 0 || state.BomKind == 1), drawings_(window.drawingMode())
    {
        // The order is model, last revision, drawing. write() depends on the drawing columns
        // standing last when it computes where the "Zeichnung" heading goes.
        columns_ = sheetColumns(window.columnSets.rsReportBOM.get(), 0);
        if (state.Workbench != nullptr && state.Workbench->ChNewestRev->isChecked()) {
            QList<SheetColumn> last = sheetColumns(window.columnSets.rsLastRev.get(), 1, 2);
            // The option needs both revision columns. With fewer the constructor throws, so no
            // workbook is saved and the caller reports the failure.
            if (last.size() < 2)
                throw runtime::Error(kNoCurrentRecord, state.ui->programName(), QStringLiteral("Kein aktueller Datensatz."));
            last[1].group = 2;
            columns_ += last;
        }
        if (drawings_)
            columns_ += sheetColumns(window.columnSets.rsReportZchn.get(), 3);
    }

    void write()
    {
        // The level column takes column 0 and shifts the others by one. With levels and 4 columns,
        // first is 1 and count is 5, so the coloured bars reach from column 0 to column 4.
        const int first = levels_ ? 1 : 0;
        const int count = first + int(columns_.size());
        const QString shownPath = state_.Workbench != nullptr ? state_.Workbench->Txtfilename->text()
                                                              : state_.CurrentDocument.filename;
        int row = 0;
        book_.writeText(row++, 0, BomOutputTitle(state_), {true, 12});
        // The row is not advanced here, because fillRow() colours the rest of the same row; it
        // starts at column 1 to leave this text standing.
        book_.writeText(row, 0, shownPath, {true, 10, office::standardPaletteColor(34)});
        fillRow(row++, 1, count, office::standardPaletteColor(34));
        if (state_.SEActiveDocType != 3)
            for (const char* text : {"", "Achtung!", " - Stückzahl überprüfen.", " - In 'Stückliste anzeigen' wurde nicht ausgewertet."})
                book_.writeText(row++, 0, QString::fromUtf8(text));
        // Read once, so that the date and the time below belong to the same moment.
        const QDateTime now = runtime::Clock::now();
        book_.writeText(row++, 0, QString());
        book_.writeText(row++, 0, QStringLiteral("Ersteller:  ") + state_.UserName);
        book_.writeText(row++, 0, QStringLiteral("Datum:      ") + now.toString(QStringLiteral("dd.MM.yyyy")));
        book_.writeText(row++, 0, QStringLiteral("Uhrzeit:    ") + now.toString(QStringLiteral("hh:mm:ss")));
        book_.writeText(row++, 0, QString());
        book_.writeText(row, 0, QStringLiteral("Baugruppe: ") + records::FileNameOfPath(shownPath),
                        {true, 12, office::standardPaletteColor(33)});
        fillRow(row++, 1, count, office::standardPaletteColor(33));
        writeStatusLine(row++);
        book_.writeText(row++, 0, QString());

        // Stays set through the final moveFirst(). It is not cleared in this class;
        // WriteBomExcelTable() does that after success and after failure alike.
        state_.BomRowEventsSuppressed = true;
        if (levels_) {
            book_.writeText(row, 0, QStringLiteral("Ebene"), {true, 0, office::standardPaletteColor(36), true});
            book_.setColumnWidth(0, 9);
        }
        for (qsizetype i = 0; i < columns_.size(); ++i) {
            book_.writeText(row, first + int(i), columns_[i].caption, {true, 0, office::standardPaletteColor(36), true});
            book_.setColumnWidth(first + int(i), columns_[i].width);
        }
        ++row;
        // The rows are read where they stand, the report's current row (the grid's chosen
        // one) left alone until the end.
        read_ = 0;
        // With drawings the report's row 0 is not written, row 1 supplies the drawing fields of
        // the assembly's own line, and the listed rows start at row 2.
        if (drawings_) {
            // Counts the columns that are not drawing columns. With levels, 4 model and 2 revision
            // columns this is 1 + 6 = 7.
            const int firstDrawing = first + int(std::count_if(columns_.begin(), columns_.end(),
                                                               [](const SheetColumn& c) { return c.group != 3; }));
            book_.writeText(row, first, QStringLiteral("Modell"), {true});
            book_.writeText(row++, firstDrawing, QStringLiteral("Zeichnung"), {true});
            // A report with a single row fails here in valueOf() as soon as there is a drawing
            // column to write.
            read_ = 1;
            book_.writeText(row, first, QStringLiteral("Baugruppe"));
            for (int i = 0; i < columns_.size(); ++i)
                if (columns_[i].group == 3)
                    writeCell(row, first + i, columns_[i]);
            ++row;
            read_ = 2;
        }
        for (; read_ < rows_.recordCount(); ++read_) {
            // A skipped row does not advance the sheet row, so no gap appears. If the report has
            // no "Include" field, text() gives an empty string and the row is written.
            if (text(QStringLiteral("Include")) == QStringLiteral("Nein"))
                continue;
            if (levels_)
                writeLevel(row);
            for (int i = 0; i < columns_.size(); ++i)
                writeCell(row, first + i, columns_[i]);
            ++row;
        }
        // Leaves the report on its first row, whichever row was current before.
        rows_.moveFirst();
        book_.save();
    }

private:
    // Colours the cells from "from" up to, but not including, "count" by writing empty text into
    // them.
    void fillRow(int row, int from, int count, int color)
    {
        for (int column = from; column < count; ++column)
            book_.writeText(row, column, QString(), {false, 0, color});
    }

    void writeStatusLine(int row)
    {
        static const char* const words[] = {" (Verfügbar)", " (In Arbeit)", " (Wird geprüft)", " (Freigegeben)",
                                            " (Festgeschrieben)", " (Ungültig)"};
        static const int colors[] = {0x000000, 0xFF0000, 0xFF00FF, 0x0000FF, 0x00FFFF, 0x008080};
        const int status = state_.CurrentDocument.Status;
        QString line = QStringLiteral("Status der Baugruppe:  ") + QString::number(status);
        office::CellFormat format{true, 10};
        // The bounds guard both tables. Status 3 gives "Status der Baugruppe:  3 (Freigegeben)" in
        // its colour; a status outside 0 to 5 shows the bare number in the default colour.
        if (status >= 0 && status <= 5) {
            line += QString::fromUtf8(words[status]);
            format.fontColor = colors[status];
        }
        book_.writeText(row, 0, line, format);
    }

    // For fields named by the column table: a missing one throws and so ends the whole workbook,
    // whereas text() below treats a missing field as empty.
    QVariant value(const QString& field) const
    {
        const int index = rows_.fieldIndex(field);
        if (index < 0)
            throw runtime::Error(kNoCurrentRecord, state_.ui->programName(),
                                 QStringLiteral("Das Feld %1 fehlt im Bericht.").arg(field));
        return valueOf(index);
    }

    QString text(const QString& field) const
    {
        const int index = rows_.fieldIndex(field);
        return index < 0 ? QString() : valueOf(index).toString();
    }

    // The value of a field in the row read; fails as a read past the report's last row does.
    QVariant valueOf(int index) const
    {
        // Checked here because read_ runs independently of the recordset's cursor, which therefore
        // cannot signal the end.
        if (read_ >= rows_.recordCount())
            throw db::Error(db::Error::Kind::NoCurrentRow, QStringLiteral("BomReportRows"));
        return rows_.valueAt(read_, index);
    }

    void writeLevel(int row)
    {
        const QString level = text(QStringLiteral("Level"));
        bool number = false;
        const int n = level.trimmed().toInt(&number);
        // A level that is no whole number is written as it stands.
        book_.writeText(row, 0, number ? bom::LevelText(n) : level);
    }

    void writeStatus(int row, int column, const QVariant& status)
    {
        bool number = false;
        const int code = status.toString().trimmed().toInt(&number);
        // Without a numeric code there is no fill to look up, so the cell is left empty and
        // uncoloured.
        if (!number) {
            book_.writeText(row, column, QString());
            return;
        }
        book_.writeText(row, column, status.toString(), {true, 0, office::standardPaletteColor(bom::StatusFillIndex(code))});
    }

    // Chooses the cell type by field name and, for most fields, by group, so a drawing column
    // named like a model field falls through to plain text. The tests run in order and the first
    // match wins.
    void writeCell(int row, int column, const SheetColumn& sheetColumn)
    {
        const QString& field = sheetColumn.field;
        const QVariant cell = value(field);
        // Comes before the typed branches, so a null is not turned into a zero or a date.
        if (cell.isNull()) {
            book_.writeText(row, column, QString());
            return;
        }
        const office::CellFormat date{false, 0, -1, false, -1, QStringLiteral("dd.mm.yy")};
        if (sheetColumn.group == 0 && field == QStringLiteral("StckZahl")) {
            bool number = false;
            const double quantity = cell.toString().toDouble(&number);
            // A quantity that does not parse as a number leaves the cell unwritten.
            if (number)
                book_.writeNumber(row, column, quantity, {true});
        } else if ((sheetColumn.group == 0 && field == QStringLiteral("Status"))
                   || (sheetColumn.group == 3 && field == QStringLiteral("StatusDraft"))) {
            writeStatus(row, column, cell);
        } else if (sheetColumn.group == 0 && (field == QStringLiteral("Erstellt") || field == QStringLiteral("Geaendert"))) {
            book_.writeDate(row, column, cell.toDate(), date);
        } else if (sheetColumn.group == 0 && field.startsWith(QStringLiteral("Hauptwert_"))) {
            if (cell.toDouble() != 0)
                book_.writeNumber(row, column, cell.toDouble());
        } else if (field == QStringLiteral("GeaendertLastRev") || field == QStringLiteral("RevBezLastRev")) {
            // The newest revision's cells are typed by their names, whichever order the table gives.
            const QString shown = cell.toString();
            // Handled first, so an empty revision cell gets no fill and is not parsed as a date.
            if (shown.isEmpty())
                book_.writeText(row, column, QString());
            else if (field == QStringLiteral("GeaendertLastRev"))
                book_.writeDate(row, column, twoDigitYearDate(shown),
                                {false, 0, office::standardPaletteColor(22), false, -1, QStringLiteral("dd.mm.yy")});
            else
                book_.writeText(row, column, shown, {false, 0, office::standardPaletteColor(22)});
        } else {
            book_.writeText(row, column, cell.toString());
        }
    }

    BrenvikState& state_;
    frmReportBOM& window_;
    db::Recordset& rows_;
    int read_ = 0;  // the row of rows_ read
    office::XlsxWorkbook book_;
    // True for BomKind 0 and 1; decides both whether "Ebene" is written and where the other
    // columns begin.
    bool levels_;
    bool drawings_;
    QList<SheetColumn> columns_;
};

}  // namespace bomspreadsheet

void WriteBomExcelTable(BrenvikState& state, frmReportBOM& window)
{
    using namespace bomspreadsheet;
    // Without an open report that has rows the command does nothing and shows no message.
    if (!window.BomReportRows || !window.BomReportRows->isOpen() || window.BomReportRows->recordCount() == 0)
        return;
    ShowBomOutputHeadline(window);
    QString path;
    try {
        bool overwrite = false;
        path = ChooseBomOutputPath(state, window, QStringLiteral("xlsx"), QStringLiteral("Die Excel-Stückliste"), true, overwrite);
        // Leaves before the busy state is set, so there is nothing to undo.
        if (path.isEmpty())
            return;
        state.ui->setBusy(true);
        // The workbook is written in a private folder, then put in place without following a link there.
        const os::PrivateOutput made(path);
        // write() has saved the book before the next line moves it, so a failure up to here leaves
        // an existing file at the target path as it was.
        Sheet(state, window, made.path()).write();
        PutBomOutputInPlace(made, path);
        // Follows the placing of the file, so the document is not entered for a workbook that
        // failed to reach its name.
        EnterBomOutput(state, window, path, overwrite);
        state.BomRowEventsSuppressed = false;
        state.ui->setBusy(false);
    } catch (const std::exception& caught) {
        state.ui->setBusy(false);
        state.BomRowEventsSuppressed = false;
        // Matches the successful run, which also ends on the report's first row.
        window.BomReportRows->moveFirst();
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Excel-Stückliste"),
                               runtime::withCause(QStringLiteral("Fehler bei der Erstellung der Excel-Tabelle!"),
                                                  runtime::causeOf(caught))
                                   + QStringLiteral("\r\n\r\nEmpfehlung:\r\nÜberprüfen Sie den Task-Manager auf EXCEL.EXE."),
                               caught);
        return;
    }
    // Outside the try block, so trouble with opening the file is not reported as a failure to
    // create the table.
    StartAssociatedApplication(state, &window, path);
}

}  // namespace bomoutput
