/*
 * Writes a work list into a new workbook: head rows, column titles, then one sheet row per record.
 * The column table that columnsOf picks drives the widths, the titles and the fields read, so
 * these three stay in step. The workbook is saved as the last step, after all cells are written.
 */
#include "quandor/worklist/WorkListSpreadsheet.h"

#include "platform/db/Recordset.h"
#include "platform/office/XlsxWorkbook.h"
#include "platform/runtime/DateText.h"

#include <QDir>

#include <vector>

namespace worklist {

namespace work_list_spreadsheet {

// The fills of the source row and of the column titles: entries 33 and 36 of the
// spreadsheet programs' standard palette.
constexpr int kSourceFill = 0x00CCFF;
constexpr int kTitleFill = 0xFFFF99;
constexpr int kFirstDataRow = 10;  // 0-based: sheet row 11

// One sheet column: its title, the record field that fills it and its width. The position in the
// table is the position in the sheet.
struct Column {
    const char* title;
    const char* field;
    double width;
};

// Both tables are static, so the returned reference stays valid after the call.
const std::vector<Column>& columnsOf(bool linkLayout)
{
    static const std::vector<Column> plain = {
        {"Dateiname", "ZWDateiname", 30},
        {"Pfad- und Dateiname", "ZWfilename", 120},
    };
    static const std::vector<Column> links = {
        {"Ersetzen Status", "ZWStatusReplace", 15},
        {"Dateiname", "ZWDateiname", 25},
        {"Pfad- und Dateiname", "ZWfilename", 80},
        {"Dateiname fehlendes Teil", "ZWDateinamePart", 25},
        {"Pfad- und Dateiname fehlendes Teil", "ZWfilenamePart", 80},
        {"Gefundener Pfad- und Dateiname", "ZWReplacePart", 80},
    };
    return linkLayout ? links : plain;
}

}  // namespace work_list_spreadsheet

using namespace work_list_spreadsheet;

// Moves the list's cursor from the first row past the last; a caller that needs its old position
// must restore it.
void writeWorkListSheet(const QString& path, db::Recordset& workList, const WorkListSheetHead& head)
{
    const std::vector<Column>& columns = columnsOf(head.linkLayout);
    office::XlsxWorkbook book(path);
    for (size_t c = 0; c < columns.size(); ++c)
        book.setColumnWidth(int(c), columns[c].width);
    book.writeText(0, 0, QStringLiteral("Inhalt Zwischentabelle"), {true, 12});
    book.writeText(1, 0, QDir::toNativeSeparators(path), {true, 10});
    book.writeText(3, 0, QStringLiteral("Ersteller:  ") + head.userName);
    book.writeText(4, 0, QStringLiteral("Datum:      ") + runtime::dateText(head.now.date()));
    book.writeText(5, 0, QStringLiteral("Uhrzeit:    ") + head.now.time().toString(QStringLiteral("hh:mm:ss")));
    book.writeText(7, 0, head.sourceText, {true, 0, kSourceFill});
    // An empty text that only carries the fill, so the coloured band covers A8 and B8, in the
    // six-column form as well.
    book.writeText(7, 1, QString(), {false, 0, kSourceFill});
    for (size_t c = 0; c < columns.size(); ++c)
        book.writeText(9, int(c), QString::fromUtf8(columns[c].title), {true, 0, kTitleFill, true});
    std::vector<int> fields;
    // Looks the fields up once, ahead of the row loop. fields[c] belongs to columns[c], so both
    // must keep the same order.
    for (const Column& column : columns)
        fields.push_back(workList.fieldIndex(QString::fromLatin1(column.field)));
    int row = kFirstDataRow;
    for (workList.moveFirst(); !workList.eof(); workList.moveNext(), ++row)
        for (size_t c = 0; c < fields.size(); ++c) {
            const QVariant value = workList.value(fields[c]);
            // A null field is written as an empty text, which keeps the later columns in their
            // places.
            book.writeText(row, int(c), value.isNull() ? QString() : value.toString());
        }
    book.save();
}

}  // namespace worklist
