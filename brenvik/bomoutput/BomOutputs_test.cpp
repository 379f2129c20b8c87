/*
 * Tests the outputs of the bill of materials window by clicking its controls and then checking
 * files, boxes, entries and state. The fixture builds a report of three rows, one of them left
 * out, and connects the outputs to the window. The boxes a click will raise are announced to ui
 * beforehand, in the order they appear, because the click runs through the questions, the writing
 * and the opening in one go. Output files land in folder, which is also the folder of
 * CurrentDocument, so a file left by one click decides which question the next click asks.
 */
#include "brenvik/bomoutput/BomOrderKind.h"
#include "brenvik/bom/ReportBOMHooksRecorder.h"
#include "brenvik/bomoutput/BomOutputNames.h"
#include "brenvik/bomoutput/BomSpreadsheet.h"
#include "brenvik/bomoutput/BomTaskMenus.h"
#include "brenvik/bomoutput/BomTextTable.h"

#include "brenvik/bom/BomTestTree.h"
#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/records/ZusDokuList.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/SmallFileSystem.h"
#include "testing/spreadsheet/XlsxReader.h"
#include "testing/syscalls/FileCalls.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The three items are chosen so that one small table shows the special cases: N-1 is a plain row
// with quantity 3, Weg is left out, and Lang-Name-1 on level 4 with quantity and main value 0 is
// cut, indented and partly blank.
class BomOutputTest : public BomTestTree {
protected:
    void SetUp() override
    {
        BomTestTree::SetUp();
        // The text table prints the date and time of its making, so the clock has to stand still
        // for a comparison byte by byte.
        runtime::Clock::set(QDateTime(QDate(2026, 12, 17), QTime(10, 11, 12)));
        folder = rootPath(QStringLiteral("Baum"));
        state.CurrentDocument.Dateiname = QStringLiteral("Rahmen.asm");
        state.CurrentDocument.Folder = folder;
        state.CurrentDocument.filename = folder + QStringLiteral("/Rahmen.asm");
        // The kind code follows the separator in the names, which gives "Rahmen@Stückliste" for
        // Rahmen.asm.
        state.BomKindCode = QStringLiteral("Stückliste");
        state.SEActiveDocType = 1;
        state.ZusDokuRecordset = std::make_shared<db::Recordset>();
        records::openZusDokuList(*state.ZusDokuRecordset);
        // The last number is the column's width in characters in the text table: the 6 here turns
        // "Lang-Name-1" into "Lang-N". The number before it sets the width in the workbook.
        layoutRow(1, "Modell", "Nummer", -1, "DokuBez", 900, 6);
        layoutRow(2, "Modell", "Stk", -1, "StckZahl", 600, 4);
        layoutRow(3, "Modell", "HW a", -1, "Hauptwert_a", 600, 6);
        layoutRow(4, "Modell", "Datum", -1, "Geaendert", 900, 8);
        layoutRow(5, "Modell", "Status", -1, "Status", 600, 6);
        // Geaendert is not set on any of the items, which is why the date column shows the zero
        // date 30.12.1899, printed as "30.12.99".
        records::BomItem item;
        item.DokuBez = QStringLiteral("N-1");
        item.filename = folder + QStringLiteral("/Teil.par");
        item.Level = 1;
        item.StckZahl = 3;
        item.Status = 3;
        item.Hauptwert[0] = 2.5;
        // Both further items are copies of the first and keep what is not set again. Weg therefore
        // also has quantity 3 and would raise the total from 3 to 6 if it were counted.
        records::BomItem left = item;
        left.DokuBez = QStringLiteral("Weg");
        records::BomItem deep = item;
        deep.DokuBez = QStringLiteral("Lang-Name-1");
        deep.Level = 4;
        deep.StckZahl = 0;
        deep.Hauptwert[0] = 0;
        deep.Status = 1;
        state.BomItems = {item, left, deep};
        window = std::make_unique<frmReportBOM>(state);
        recordReportBOMHookCalls(window->hooks);
        // The outputs are connected after the recorder, which works on the same hooks, and before
        // Form_Load, so that loading finds the connected hooks in place.
        bomoutput::connectBomOutputs(state, *window);
        window->Form_Load();
        // Positions count from 1, so this is the row of Weg, and "Nein" in field 0 leaves it out
        // of the outputs.
        window->BomReportRows->setAbsolutePosition(2);
        window->BomReportRows->setValueAndUpdate(0, QStringLiteral("Nein"));
    }

    QString folder;
    std::unique_ptr<frmReportBOM> window;
};

// Covers the search for a free name from the first number to the last, and then the opening of a
// file with an empty path and with a refusal.
TEST_F(BomOutputTest, FileNamesAreNumberedPerExtensionUpToNinetyNine)
{
    EXPECT_EQ(bomoutput::BomFileName(state, "txt"), QStringLiteral("Rahmen@Stückliste#01.txt"));
    // Empty files are enough, because BomFileName asks only whether a name exists. With 01 and 03
    // taken it returns the gap 02, not 04.
    for (const char* taken : {"Rahmen@Stückliste#01.txt", "Rahmen@Stückliste#03.txt"})
        QFile(folder + u'/' + QString::fromUtf8(taken)).open(QIODevice::WriteOnly);
    EXPECT_EQ(bomoutput::BomFileName(state, "txt"), QStringLiteral("Rahmen@Stückliste#02.txt"));
    EXPECT_EQ(bomoutput::BomFileName(state, "xlsx"), QStringLiteral("Rahmen@Stückliste#01.xlsx"));
    // Files 01 and 03 exist already and are simply opened again; after the loop no number from 1
    // to 99 is free for this extension.
    for (int number = 1; number <= 99; ++number)
        QFile(folder + QStringLiteral("/Rahmen@Stückliste#%1.txt").arg(number, 2, 10, QChar(u'0'))).open(QIODevice::WriteOnly);
    // The message from tellNoName comes first and the error box second, with the number 0 because
    // nothing was thrown.
    ui.expectBox(QStringLiteral("Dateiname für die Stückliste"),
                 QStringLiteral("Es konnte kein Dateiname für die Stückliste ermittelt werden!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("0"));
    EXPECT_EQ(bomoutput::BomFileName(state, "txt"), QString());

    // An empty path returns at once, before a document is opened or a message shown.
    bomoutput::StartAssociatedApplication(state, window.get(), QString());
    EXPECT_TRUE(ui.openedDocuments().isEmpty());
    EXPECT_TRUE(ui.busyCalls().isEmpty() || ui.busyCalls().size() >= 2);
    // From here on the opening fails. The message joins its parts with CR LF, so the path stands
    // on a line of its own after the opening words.
    ui.refuseDocuments();
    ui.expectBoxContaining(QStringLiteral("Starten der zugehörigen Anwendung"), QStringLiteral("Die Anwendung zur Datei\r\n/weg.txt\r\n"));
    bomoutput::StartAssociatedApplication(state, window.get(), QStringLiteral("/weg.txt"));
}

// The text table byte for byte: the warning block, cut and padded cells, a left-out row,
// "2,500", the zero date, a blank quantity and the total; then Yes keeps the name, No numbers it.
TEST_F(BomOutputTest, TheTextTableIsWrittenByteForByteAndEnteredAndOpened)
{
    const QString path = folder + QStringLiteral("/Rahmen@Stückliste.txt");
    ui.expectBox(QStringLiteral("Rahmen@Stückliste.txt als zusätzliches Dokument eingetragen?"),
                 QStringLiteral("Die Text-Stückliste\r\n\r\nDateiname:  Rahmen@Stückliste.txt\r\nPfadname:    ") + folder
                     + QStringLiteral("\r\n\r\nwird erstellt und als zusätzliches Dokument eingetragen.\r\n"),
                 ui::Answer::Ok);
    // One click asks the question, writes the table, enters it as an additional document and opens
    // it; the checks below follow these steps.
    window->CmCopyText->click();
    // The columns are 12, 6, 4, 6, 8 and 6 characters wide with two blanks between them. Quantity
    // 3 stands at the right of its four characters, the zero quantity and zero main value stay
    // blank, and the total is 3 + 0 without the row left out.
    const QStringList lines{
        "Stückliste", "", state.CurrentDocument.filename, "", "Achtung!", "- Stückzahl überprüfen.",
        "- In 'Stückliste anzeigen' wurde nicht ausgewertet.", "", "Erstellt von: maier",
        "Datum:        17.12.2026  Uhrzeit: 10:11:12", "", "", "Baugruppe: Rahmen.asm", "",
        "Ebene         Nummer  Stk   HW a    Datum     Status",
        "------------  ------  ----  ------  --------  ------",
        "1             N-1        3   2,500  30.12.99  3     ",
        "   4          Lang-N                30.12.99  1     ", "", "", "Gesamtstückzahl:        3"};
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Raw bytes are compared, so the code page, the CR LF line ends and the line end after the
    // total count as well.
    EXPECT_EQ(written.readAll(), os::toWindows1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).value());
    written.close();
    EXPECT_EQ(ui.openedDocuments(), QStringList{path});
    EXPECT_EQ(state.ZusDokuRecordset->recordCount(), 1);

    // Too wide a quantity: the failure, and the table before stays as it was.
    window->BomReportRows->setAbsolutePosition(1);
    // The value has six digits and its column holds four, so the writing fails with an overflow
    // although the user has agreed to replace the file.
    window->BomReportRows->setValueAndUpdate(window->BomReportRows->fieldIndex("StckZahl"), 123456);
    ui.expectBox(QStringLiteral("Rahmen@Stückliste.txt-Dokument überschreiben?"),
                 QStringLiteral("Die Datei ist im Verzeichnis bereits vorhanden!\r\n\r\nDateiname:  Rahmen@Stückliste.txt\r\n"
                                "Pfadname:    ") + folder + QStringLiteral("\r\n\r\nSoll sie überschrieben werden?\r\n"),
                 ui::Answer::Yes);
    ui.expectBox(QStringLiteral("Stückliste"), QStringLiteral("Fehler bei der Erstellung der Text-Tabelle!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Überlauf"));
    window->CmCopyText->click();
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The total of 3 from the first run is still there, so the failed table did not take the place
    // of the file.
    EXPECT_TRUE(written.readAll().contains(os::toWindows1252(QStringLiteral("Gesamtstückzahl:        3")).value()));
    written.close();

    // A number the code page cannot hold: refused as well, never written with a "?".
    window->BomReportRows->setValueAndUpdate(window->BomReportRows->fieldIndex("StckZahl"), 3);
    // The quantity is back at 3, so the letter ł, which Windows-1252 does not contain, is the only
    // cause of failure left.
    window->BomReportRows->setValueAndUpdate(window->BomReportRows->fieldIndex("DokuBez"), QStringLiteral("Wał"));
    ui.expectBoxContaining(QStringLiteral("Rahmen@Stückliste.txt-Dokument überschreiben?"), QString(), ui::Answer::Yes);
    ui.expectBox(QStringLiteral("Stückliste"), QStringLiteral("Fehler bei der Erstellung der Text-Tabelle!"));
    // The message quotes the refused line as laid out: level 1 padded to 12 characters, two
    // blanks, then the value.
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("nicht darstellbar sind, und wird nicht "
                                                                           "gespeichert: 1             Wał"));
    window->CmCopyText->click();
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("N-1"));
    written.close();
    // The old value is put back so that the next table can be written again.
    window->BomReportRows->setValueAndUpdate(window->BomReportRows->fieldIndex("DokuBez"), QStringLiteral("N-1"));

    // The answer No leads from the plain name to BomFileName. No numbered file exists in this test
    // yet, so the second question names #01.
    ui.expectBoxContaining(QStringLiteral("Rahmen@Stückliste.txt-Dokument überschreiben?"), QString(), ui::Answer::No);
    ui.expectBoxContaining(QStringLiteral("Rahmen@Stückliste#01.txt als zusätzliches Dokument eingetragen?"), QString(),
                           ui::Answer::Ok);
    window->CmCopyText->click();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Rahmen@Stückliste#01.txt")));
    ui.expectBoxContaining(QStringLiteral("Rahmen@Stückliste.txt-Dokument überschreiben?"), QString(), ui::Answer::Cancel);
    window->CmCopyText->click();
    // Two of the five clicks opened a file, the first one and the numbered one; the two failures
    // and the Cancel opened nothing.
    EXPECT_EQ(ui.openedDocuments().size(), 2);
}

// The workbook read back: heading row 15 with the warning rows, the blue status line, text,
// number and date cells, the left-out row missing, a level of four as three blanks and "4".
TEST_F(BomOutputTest, TheWorkbookHoldsTheHeaderHeadingAndIncludedRows)
{
    // Status 3 is above the limit of 2 in EnterBomOutput, so the entry has to reach the database
    // too, which the count at the end checks.
    state.CurrentDocument.Status = 3;
    document(QStringLiteral("Rahmen.asm"));
    // A text that looks like a formula has to come back from A2 as plain text.
    workbench->Txtfilename->setText(QStringLiteral("=HYPERLINK(\"x\")"));
    const QString path = folder + QStringLiteral("/Rahmen@Stückliste.xlsx");
    ui.expectBoxContaining(QStringLiteral("Rahmen@Stückliste.xlsx als zusätzliches Dokument eingetragen?"), QString(),
                           ui::Answer::Ok);
    window->CmCopyExcel->click();
    const XlsxSheet sheet = readXlsx(path);
    EXPECT_EQ(sheet.cell("A1").text, QStringLiteral("Stückliste"));
    EXPECT_EQ(sheet.cell("A2").text, QStringLiteral("=HYPERLINK(\"x\")"));
    EXPECT_EQ(sheet.cell("A5").text, QStringLiteral(" - Stückzahl überprüfen."));
    EXPECT_EQ(sheet.cell("A13").text, QStringLiteral("Status der Baugruppe:  3 (Freigegeben)"));
    EXPECT_EQ(sheet.cell("A15").text, QStringLiteral("Ebene"));
    EXPECT_EQ(sheet.cell("B15").text, QStringLiteral("Nummer"));
    // The rows start right below the heading in row 15. Weg leaves no gap, so the third item
    // stands in row 17, directly after the first.
    EXPECT_EQ(sheet.cell("B16").text, QStringLiteral("N-1"));
    EXPECT_EQ(sheet.cell("C16").text, QStringLiteral("3"));
    EXPECT_EQ(sheet.cell("A17").text, QStringLiteral("   4"));
    // The workbook keeps the full name that the text table cuts to six characters.
    EXPECT_EQ(sheet.cell("B17").text, QStringLiteral("Lang-Name-1"));
    // The layout widths are divided by 100: 900 for Nummer gives 9 and 600 for Stk gives 6.
    EXPECT_EQ(sheet.columnWidths.at(1), 9);
    EXPECT_EQ(sheet.columnWidths.at(2), 6);
    EXPECT_EQ(ui.openedDocuments(), QStringList{path});
    EXPECT_EQ(connection.firstRow(QStringLiteral("SELECT COUNT(*) FROM VerbindungPartZusDoku"))->value(0).toInt(), 1);
}

// The workbook, which its library writes by path into a private folder, and the text table
// reach the disk beside the document before they take their names; the folder follows.
TEST_F(BomOutputTest, TheWorkbookAndTheTextTableAreOnTheDiskBeforeTheirNames)
{
    document(QStringLiteral("Rahmen.asm"));
    // The log is created before the first click so that the file calls of both outputs fall into
    // its lifetime.
    const filecalls::FileCallLog log;
    ui.expectBoxContaining(QStringLiteral("Rahmen@Stückliste.xlsx als zusätzliches Dokument eingetragen?"), QString(),
                           ui::Answer::Ok);
    window->CmCopyExcel->click();
    ui.expectBoxContaining(QStringLiteral("Rahmen@Stückliste.txt als zusätzliches Dokument eingetragen?"), QString(),
                           ui::Answer::Ok);
    window->CmCopyText->click();
    for (const QString& name : {QStringLiteral("/Rahmen@Stückliste.xlsx"), QStringLiteral("/Rahmen@Stückliste.txt")}) {
        // The two checks belong together: the output is first created privately, and its content
        // is flushed before the final name appears, so the name does not stand for a half-written
        // file.
        EXPECT_TRUE(log.createdPrivate(folder + name));
        EXPECT_TRUE(log.flushedBeforeItsName(folder + name));
    }
}

// On a full disk neither bill is placed: each fails with its box naming the full disk.
TEST_F(BomOutputTest, OnAFullDiskTheWorkbookAndTheTextTableFailNamingIt)
{
    const QString noSpace = QStringLiteral(" (Kein Speicherplatz auf dem Gerät)");
    // The small file system takes the place of folder and has 1 << 20, that is 1,048,576 bytes.
    // Where it cannot be mounted, the test is skipped before anything is filled.
    SmallFileSystem disk(folder, 1 << 20);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    disk.fill(0);
    // The extension picks the question and labels the trace, while title and text belong to the
    // failure box, whose wording differs between the two outputs.
    struct Case {
        const char* extension;
        QPushButton* command;
        QString title;
        QString text;
    };
    const Case cases[] = {
        {"xlsx", window->CmCopyExcel, QStringLiteral("Excel-Stückliste"),
         QStringLiteral("Fehler bei der Erstellung der Excel-Tabelle!") + noSpace
             + QStringLiteral("\r\n\r\nEmpfehlung:\r\nÜberprüfen Sie den Task-Manager auf EXCEL.EXE.")},
        {"txt", window->CmCopyText, QStringLiteral("Stückliste"),
         QStringLiteral("Fehler bei der Erstellung der Text-Tabelle!") + noSpace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        ui.expectBoxContaining(QStringLiteral("Rahmen@Stückliste.%1 als zusätzliches Dokument eingetragen?").arg(c.extension),
                               QString(), ui::Answer::Ok);
        // The user has agreed by now, so the failure box and then the error box follow the
        // question, both naming the full disk.
        ui.expectBox(c.title, c.text);
        ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), noSpace);
        c.command->click();
        // An answer left over would mean that an expected box did not appear.
        EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    }
    // Hidden files are listed too, so an unfinished output left under a hidden name would show up
    // beside the filler file.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".Fueller")});
    EXPECT_EQ(state.ZusDokuRecordset->recordCount(), 0);
    EXPECT_TRUE(ui.openedDocuments().isEmpty());
}

// Follows one task from the menu entry to leaving the pane. The task word in BomAssemblyTask is
// set by the entry and has to be empty again afterwards.
TEST_F(BomOutputTest, TheTableEntriesPrepareTheSendToPaneAndLeavingClearsTheTaskWord)
{
    workbench->ChDrafts->setChecked(false);
    window->ToolbarReportBOM->clickArrow(frmReportBOM::SelectTask);
    window->LblSelectAssemb[1]->click();
    EXPECT_EQ(state.BomAssemblyTask, QStringLiteral("Excel"));
    // isHidden asks for the widget's own setting, which holds even when the window around it is
    // not on the screen.
    EXPECT_FALSE(window->FrmTaskSendTo->isHidden());
    EXPECT_TRUE(window->FrmBOM[28]->isHidden());
    EXPECT_FALSE(window->FrmBOM[29]->isHidden());
    EXPECT_EQ(window->SSTabSendTo->tabText(1), QStringLiteral("Excel-Tabelle"));
    EXPECT_TRUE(window->FrmSelectAssemb->isHidden());
    EXPECT_FALSE(window->ToolbarReportBOM->value(frmReportBOM::SelectTask));
    window->TlbarEndBOM[4]->click(4);
    EXPECT_TRUE(state.BomAssemblyTask.isEmpty());
}

// The plot and PDF tasks write their defaults into every row with a drawing and show the
// plot columns; leaving hides them and keeps the values.
TEST_F(BomOutputTest, TheOrderKindWritesTheDefaultsIntoRowsWithADrawing)
{
    // The report was loaded without a filenameDraft column, so the switch fails: the first box
    // names the action, the second the missing field.
    ui.expectBox(QStringLiteral("Wechsel zwischen den Auftragsarten"),
                 QStringLiteral("Fehler beim Wechsel zwischen den Auftragsarten!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("filenameDraft"));
    bomoutput::SwitchBomOrderKind(state, *window);

    layoutRow(1, "Zeichnung", "Zeichnung", -1, "filenameDraft", 900, 30);
    // This row ties Teil.par, the file of all three items, to a drawing. The assembly has no such
    // row, so its plot fields have to stay empty.
    connection.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart, "
                                      "filenameDraft) VALUES ('Z-1', 'A', ?, '/z/Z-1.dft')"),
                       {QString(folder + QStringLiteral("/Teil.par"))});
    // The fourth and the last value come back in NumCopies and PlotScale: 2 and 1.0 as "2" and
    // "1,000" for the plot, 300 and 0.5 as "300" and "0,500" for the PDF.
    state.PlotDefaults = {QStringLiteral("Plotter A"), QStringLiteral("DIN A3"), QStringLiteral("In Farbe"), 2,
                          QStringLiteral("Querformat"), 1.0};
    state.PdfDefaults = {QStringLiteral("PDF"), QStringLiteral("Wie in Solid Edge"), QStringLiteral("Schwarz"), 300,
                         QStringLiteral("Ermitteln"), 0.5};
    workbench->ChDrafts->setChecked(true);
    state.PrinterAssignmentComplete = true;
    state.PdfOfflineWriterName = QStringLiteral("Writer");
    // The default printers are among these names because FillPlotChoiceLists replaces a plot
    // printer that is not installed with the entry kFindPrinter.
    state.printerNames = [] { return QStringList{QStringLiteral("Plotter A"), QStringLiteral("PDF")}; };
    // The layout, the drawing and the defaults are set before the window is built again, so that
    // its Form_Load works with them.
    window = std::make_unique<frmReportBOM>(state);
    recordReportBOMHookCalls(window->hooks);
    bomoutput::connectBomOutputs(state, *window);
    window->Form_Load();
    // The row left out is one with a drawing, to show that "Nein" does not keep the defaults from
    // being written.
    window->BomReportRows->setAbsolutePosition(3);
    window->BomReportRows->setValueAndUpdate(0, QStringLiteral("Nein"));
    // Rows are counted from 1 here as in setAbsolutePosition, while valueAt counts from 0, hence
    // the row - 1.
    const auto plotValues = [this](int row) {
        QStringList values;
        for (const char* field : {"Printer", "NumCopies", "PlotScale"})
            values.append(window->BomReportRows->valueAt(row - 1, window->BomReportRows->fieldIndex(field)).toString());
        return values;
    };
    // Only the Printer column is counted, so the result is 0 while it is shown and 1 once it is
    // hidden.
    const auto hiddenPlotColumns = [this] {
        int hidden = 0;
        for (const BomGridColumn& column : window->gridColumns())
            hidden += column.hidden && column.field == QStringLiteral("Printer") ? 1 : 0;
        return hidden;
    };
    window->LblSelectDraw[2]->click();
    EXPECT_EQ(state.BomDrawingTask, QStringLiteral("Plot"));
    EXPECT_EQ(plotValues(3), (QStringList{"Plotter A", "2", "1,000"}));  // left out, yet written
    EXPECT_EQ(plotValues(1), (QStringList{"", "", ""}));                 // the marker row
    EXPECT_EQ(plotValues(2), (QStringList{"", "", ""}));                 // the assembly without a drawing
    EXPECT_EQ(hiddenPlotColumns(), 0);
    // After the defaults are written the report stands on its first row again.
    EXPECT_EQ(window->BomReportRows->absolutePosition(), 1);
    window->LblSelectDraw[3]->click();
    // The second task overwrites the values of the first instead of keeping what is already in the
    // row.
    EXPECT_EQ(plotValues(3), (QStringList{"PDF", "300", "0,500"}));
    window->TlbarEndBOM[0]->click(4);
    EXPECT_EQ(hiddenPlotColumns(), 1);
    EXPECT_EQ(plotValues(3), (QStringList{"PDF", "300", "0,500"}));
    EXPECT_TRUE(state.BomDrawingTask.isEmpty());
}

}  // namespace
