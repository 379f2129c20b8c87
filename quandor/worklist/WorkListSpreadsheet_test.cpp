/*
 * Writes work lists to a file and reads them back through readXlsx, so the checks see the saved
 * workbook and not the writer's own state. One test covers the head and the two-column form, one
 * the six-column form and one a long list. The lists come from newWorkList or, for the link
 * layout, from linkCheckList.
 */
#include "quandor/worklist/WorkListSpreadsheet.h"

#include "platform/db/Recordset.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/core/KelvanaTest.h"
#include "testing/spreadsheet/XlsxReader.h"

#include <QDir>

using WorkListSpreadsheetTest = KelvanaTest;

namespace {

// Builds a list with the six fields that the link layout looks up by name, holding a single row.
// Only fields 0 to 2 receive a value; the other three stay unset and feed the check for an empty
// cell.
std::shared_ptr<db::Recordset> linkCheckList()
{
    auto table = std::make_shared<db::Recordset>();
    for (const char* field :
         {"ZWStatusReplace", "ZWDateiname", "ZWfilename", "ZWDateinamePart", "ZWfilenamePart", "ZWReplacePart"})
        table->appendField(QString::fromLatin1(field), db::FieldType::Text);
    table->open();
    table->addNew();
    table->setValue(0, "ersetzt");
    table->setValue(1, "A.asm");
    table->setValue(2, "/cad/A.asm");
    table->update();
    return table;
}

}  // namespace

TEST_F(WorkListSpreadsheetTest, HeadRowsAndPlainFormReadBack)
{
    const QString path = rootPath("Prio_Zw-Tabelle.xlsx");
    auto list = worklist::newWorkList();
    // A name that begins with "=" could be taken for a formula; it has to come back as text.
    worklist::appendWorkListRow(*list, "=1+1", "/cad/=1+1.par");
    // A row of empty texts, which would be sheet row 12. The last row is expected to be 11, so it
    // must not count as filled when read back.
    worklist::appendWorkListRow(*list, "", "");
    worklist::writeWorkListSheet(path, *list,
                                 {"meier", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), "Keine Zeichnung", false});

    const XlsxSheet sheet = readXlsx(path);
    // Cell references count rows from 1, the writer from 0: its row 9 is A10 here. C10 is empty
    // because the plain form has two titles.
    const struct {
        const char* ref;
        QString text;
    } texts[] = {
        {"A1", "Inhalt Zwischentabelle"},
        {"A2", QDir::toNativeSeparators(path)},
        {"A4", "Ersteller:  meier"},
        {"A5", "Datum:      04.03.26"},
        {"A6", "Uhrzeit:    05:06:07"},
        {"A8", "Keine Zeichnung"},
        {"A10", "Dateiname"},
        {"B10", "Pfad- und Dateiname"},
        {"A11", "=1+1"},
        {"B11", "/cad/=1+1.par"},
        {"C10", ""},
    };
    for (const auto& t : texts)
        EXPECT_EQ(sheet.cell(t.ref).text, t.text) << t.ref;
    for (const char* ref : {"A1", "A2", "A11"})
        EXPECT_FALSE(sheet.cell(ref).formula) << ref;
    EXPECT_TRUE(sheet.cell("A1").bold);
    EXPECT_EQ(sheet.cell("A1").fontSize, 12);
    EXPECT_TRUE(sheet.cell("A2").bold);
    EXPECT_EQ(sheet.cell("A2").fontSize, 10);
    EXPECT_TRUE(sheet.cell("A8").bold);
    EXPECT_FALSE(sheet.cell("A8").fill.isEmpty());
    // B8 holds no text of its own, so only its fill shows that the source band reaches the second
    // column.
    EXPECT_EQ(sheet.cell("B8").fill, sheet.cell("A8").fill);
    for (const char* ref : {"A10", "B10"}) {
        EXPECT_TRUE(sheet.cell(ref).bold) << ref;
        EXPECT_TRUE(sheet.cell(ref).border) << ref;
        EXPECT_FALSE(sheet.cell(ref).fill.isEmpty()) << ref;
        // The title row must differ in colour from the source row, whatever the two fills are.
        EXPECT_NE(sheet.cell(ref).fill, sheet.cell("A8").fill) << ref;
    }
    EXPECT_FALSE(sheet.cell("A11").bold);
    // The reader numbers columns from 1, whereas setColumnWidth was given 0 and 1.
    EXPECT_EQ(sheet.columnWidths, (std::map<int, double>{{1, 30}, {2, 120}}));
    EXPECT_EQ(sheet.lastRow, 11);
}

TEST_F(WorkListSpreadsheetTest, SixColumnFormWithEmptyLinkFields)
{
    const QString path = rootPath("Prio_Zw-Tabelle.xlsx");
    auto list = linkCheckList();
    // The present time will do here, as this test reads neither the date nor the time cell.
    worklist::writeWorkListSheet(path, *list, {"meier", QDateTime::currentDateTime(), "Fehlende Verweise", true});

    const XlsxSheet sheet = readXlsx(path);
    const char* titles[] = {"Ersetzen Status", "Dateiname", "Pfad- und Dateiname", "Dateiname fehlendes Teil",
                            "Pfad- und Dateiname fehlendes Teil", "Gefundener Pfad- und Dateiname"};
    const QString columns = "ABCDEF";
    // Builds the references A10 to F10 from the column letters, so a title in the wrong column
    // fails.
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(sheet.cell(columns[c] + QStringLiteral("10")).text, QString::fromUtf8(titles[c]));
    EXPECT_EQ(sheet.cell("A11").text, "ersetzt");
    EXPECT_EQ(sheet.cell("C11").text, "/cad/A.asm");
    // Column D shows ZWDateinamePart, one of the fields that linkCheckList leaves unset.
    EXPECT_EQ(sheet.cell("D11").text, "");
    EXPECT_EQ(sheet.cell("A8").text, "Fehlende Verweise");
    EXPECT_EQ(sheet.columnWidths, (std::map<int, double>{{1, 15}, {2, 25}, {3, 80}, {4, 25}, {5, 80}, {6, 80}}));
}

TEST_F(WorkListSpreadsheetTest, FortyThousandRowsAreSaved)
{
    const QString path = rootPath("Prio_Zw-Tabelle.xlsx");
    auto list = worklist::newWorkList();
    for (int i = 0; i < 40000; ++i)
        worklist::appendWorkListRow(*list, QString::number(i) + ".par", "/cad/" + QString::number(i) + ".par");
    worklist::writeWorkListSheet(path, *list, {"meier", QDateTime::currentDateTime(), "Keine Zeichnung", false});
    const XlsxSheet sheet = readXlsx(path);
    // Ten head rows and 40000 records end at row 40010. The numbering starts at 0, so the last row
    // holds 39999, which shows that the end of the list arrived in its place.
    EXPECT_EQ(sheet.lastRow, 40010);
    EXPECT_EQ(sheet.cell("B40010").text, "/cad/39999.par");
}
