/*
 * Writes workbooks from the fixture's two-item bill and reads the finished files back cell by
 * cell, so that layout, fills, widths and the entry in the database are checked on the result. The
 * write helper goes straight to WriteOrderBomExcelTable, while the last test goes through
 * WriteBomForOrder with a job text. Expected boxes are announced before the call that shows them.
 */
#include "quandor/offline/BomSpreadsheet.h"
#include "quandor/offline/WriteBomForOrder.h"

#include "quandor/offline/BomOutputTest.h"
#include "testing/spreadsheet/XlsxReader.h"

#include <QDir>

namespace {

class BomSpreadsheetTest : public BomOutputTest {
protected:
    // User, title and column table stay fixed, so the tests vary only the kind and the file name.
    bool write(bom::BomKind kind, const QString& fileName = QStringLiteral("Liste.xlsx"))
    {
        offline::OrderBomSources sources = bomSources();
        return offline::WriteOrderBomExcelTable(sources, {bill, kind, QStringLiteral("mmeier"), assembly,
                                                          QStringLiteral("Stückliste01"), fileName,
                                                          QStringLiteral("Stückliste")});
    }
    QString output() const { return rootPath(QStringLiteral("cad/Liste.xlsx")); }
};

TEST_F(BomSpreadsheetTest, AKindZeroWorkbookHasTheHeadTheHeadingRowAndOneRowPerItem)
{
    // A status that gets no fill, against the 3 of the first item, which does: compare F15 and
    // F16.
    bill.BomItems[1].Status = 7;
    ASSERT_TRUE(write(bom::BomKind::PerFileAndLevel));
    const XlsxSheet sheet = readXlsx(output());
    const QString name = assembly.section(QLatin1Char('/'), -1);
    struct Case {
        const char* ref;
        QString text;
        bool bold;
        QString fill;
    };
    // Seven table columns behind the level column end at H, so the H cells show that bars and
    // headings reach the last one. H15 is empty because the name Xyz is outside the vocabulary,
    // D16 and E16 because the second item has no main value and no date.
    const Case cases[] = {
        {"A1", "Stückliste", true, ""},
        {"A2", assembly, true, "FFCCFFFF"},
        {"H2", "", false, "FFCCFFFF"},
        {"A4", "Achtung!", false, ""},
        {"A6", " - In 'Stückliste anzeigen' wurde nicht ausgewertet.", false, ""},
        {"A8", "Ersteller:  mmeier", false, ""},
        {"A9", "Datum:      04.03.2026", false, ""},
        {"A10", "Uhrzeit:    09:05:07", false, ""},
        {"A12", "Baugruppe: " + name, true, "FF00CCFF"},
        {"H12", "", false, "FF00CCFF"},
        {"A14", "Ebene", true, "FFFFFF99"},
        {"B14", "Datei", true, "FFFFFF99"},
        {"H14", "Frei", true, "FFFFFF99"},
        {"A15", "1", false, ""},
        {"B15", "Gehäuse.par", false, ""},
        {"C15", "2", true, ""},
        {"D15", "1.5", false, ""},
        {"E15", "45991", false, ""},  // 30.11.2025 as a date value
        {"F15", "3", true, "FF00CCFF"},
        {"G15", "Moser AG", false, ""},
        {"H15", "", false, ""},
        {"A16", "  3", false, ""},
        {"D16", "", false, ""},
        {"E16", "", false, ""},
        {"F16", "7", true, ""},
    };
    for (const Case& c : cases) {
        const XlsxCell cell = sheet.cell(QString::fromLatin1(c.ref));
        EXPECT_EQ(cell.text, c.text) << c.ref;
        EXPECT_EQ(cell.bold, c.bold) << c.ref;
        EXPECT_EQ(cell.fill, c.fill) << c.ref;
        // Values must be stored as plain content, not as formulas.
        EXPECT_FALSE(cell.formula) << c.ref;
    }
    EXPECT_EQ(sheet.cell("A1").fontSize, 12);
    EXPECT_TRUE(sheet.cell("A14").border);
    EXPECT_TRUE(sheet.cell("H14").border);
    // The widths are keyed from 1: 1 is the level column with its fixed 9, 2 is Datei with 14 and
    // 8 is Frei with 4.
    EXPECT_EQ(sheet.columnWidths.at(1), 9);
    EXPECT_EQ(sheet.columnWidths.at(2), 14);
    EXPECT_EQ(sheet.columnWidths.at(8), 4);
    // The heading in row 14 and two items below it.
    EXPECT_EQ(sheet.lastRow, 16);
    EXPECT_EQ(entryRows(), 1);
}

TEST_F(BomSpreadsheetTest, KindTwoStartsInColumnAAndColumnsPastZAreWritten)
{
    // Twenty more make 27 columns: without levels the last one is AA, with them AB. The captions
    // differ because the column query is DISTINCT and would merge equal rows.
    for (int i = 0; i < 20; ++i)
        addColumn(QStringLiteral("Titel %1").arg(i), QStringLiteral("Titel"), QStringLiteral("5"));
    ASSERT_TRUE(write(bom::BomKind::PerFileAllLevels));
    XlsxSheet sheet = readXlsx(output());
    EXPECT_EQ(sheet.cell("A14").text, QStringLiteral("Datei"));
    EXPECT_EQ(sheet.cell("A15").text, QStringLiteral("Gehäuse.par"));
    EXPECT_EQ(sheet.cell("AA14").text, QStringLiteral("Titel 19"));
    EXPECT_EQ(sheet.cell("AA12").fill, QStringLiteral("FF00CCFF"));

    // The same file name again: the new workbook replaces the first one, and the entry row counted
    // below is not doubled.
    ASSERT_TRUE(write(bom::BomKind::PerOccurrence));
    sheet = readXlsx(output());
    EXPECT_EQ(sheet.cell("A14").text, QStringLiteral("Ebene"));
    EXPECT_EQ(sheet.cell("AB14").text, QStringLiteral("Titel 19"));
    EXPECT_EQ(entryRows(), 1);
}

TEST_F(BomSpreadsheetTest, FailuresShowTheWorkbookBoxesAndEnterNothing)
{
    // With no row left for Modell the column table shows no column. The result is false, and no
    // box is announced because none may appear.
    connection.execute(QStringLiteral("UPDATE \"Stückliste01\" SET Feld1 = 'Zeichnung'"));
    EXPECT_FALSE(write(bom::BomKind::PerFileAndLevel));
    connection.execute(QStringLiteral("UPDATE \"Stückliste01\" SET Feld1 = 'Modell'"));

    const QString box = QStringLiteral("Fehler bei der Erstellung der Excel-Tabelle!\r\n\r\nEmpfehlung:\r\n"
                                       "Überprüfen Sie den Task-Manager auf EXCEL.EXE.");
    // The advice box comes first, then the error box. Number 0 is what a failure without an error
    // number of its own is reported with.
    ui.expectBox(QStringLiteral("Excel-Stückliste"), box);
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Fehler Nr. 0 "));
    EXPECT_FALSE(write(bom::BomKind::PerFileAndLevel, QStringLiteral("../Liste.xlsx")));

    ASSERT_TRUE(QDir().mkpath(output()));  // a folder holds the name
    ui.expectBox(QStringLiteral("Excel-Stückliste"), box);
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Fehler Nr. "));
    EXPECT_FALSE(write(bom::BomKind::PerFileAndLevel));
    // None of the three refused writes may have left a row.
    EXPECT_EQ(entryRows(), 0);
}

TEST_F(BomSpreadsheetTest, AnExcelJobTextWritesTheWorkbook)
{
    offline::OrderBomSources sources = bomSources();
    bom::BomKind kind = bom::BomKind::FirstLevel;
    QString message;
    ASSERT_TRUE(offline::WriteBomForOrder(sources, bill, kind, QStringLiteral("mmeier"),
                                          {QStringLiteral("Auszugsart = Excel/StckLstMenge/01"),
                                           QStringLiteral("Liste.xlsx"), assembly},
                                          assembly, message))
        << message.toStdString();
    // The helper's fixed title is not in play here; WriteBomForOrder was given only the job and
    // sets this title itself.
    EXPECT_EQ(readXlsx(output()).cell("A1").text, QStringLiteral("Mengenübersichts-Stückliste"));
}

}  // namespace
