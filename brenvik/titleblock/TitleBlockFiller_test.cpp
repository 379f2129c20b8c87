/*
 * Fills the title block of drawings in a test CAD session from a database table of 50 rows and
 * compares the boxes on the active sheet. The table helper decides which IDs are printed and lets
 * a test change single cells, and fill runs ZeichenKopf on the active document. Boxes pile up over
 * several fills of one drawing, so later checks look only at the end of the list or at its size.
 * Expected messages are queued before the fill that shows them.
 */
#include "brenvik/titleblock/TitleBlockFiller.h"

#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/titleblock/TitleBlockTask.h"
#include "brenvik/titleblock/TitleBlockTestTable.h"
#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <set>

namespace {

using titleblocktest::writeRows;

const char* const kFillFailure = "Fehler beim Beschriften vom Schriftkopf!";

class TitleBlockFillerTest : public WorkbenchCadTest {
protected:
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        runtime::Clock::set(QDateTime(QDate(2026, 3, 7), QTime(14, 5)));
        workbench->TitleBlockTableName = "Schriftkopf01";
        // The offsets are in metres, while the table's cells are in millimetres; they differ so
        // that swapped axes would show up.
        workbench->TitleBlockOffsetX = 0.01;
        workbench->TitleBlockOffsetY = 0.02;
        state.EditedDocument.DokuBez = "Welle-Zeichnung";
        state.EditedDocument.RevBez = "B";
        state.EditedDocument.Projekt = "Getriebe";
        openDrawing({1.0});
    }

    // A drawing of the sample shaft whose active sheet has views of these scales, active in the CAD system.
    void openDrawing(const std::vector<double>& scales)
    {
        cad::DocumentFile file(cad::DocumentType::Draft);
        cad::DrawingSheet sheet;
        sheet.name = "Blatt1";
        for (double scale : scales)
            sheet.views.push_back({"Ansicht", scale});
        file.sheets().sheets = {sheet};
        // The linked model supplies the text of ID 45.
        file.links().modelLinks = {sample("Welle.par")};
        // The counter gives each drawing its own file, so a test can open several in a row, each
        // starting without boxes.
        const QString path = rootPath(QStringLiteral("Zeichnung%1.dft").arg(++drawings_));
        file.save(path);
        session().open(path);
        startup::AttachSolidEdge(state);
    }

    // The table: IDs 1 to 50, those in printed printed, each changed by edit.
    void table(const std::set<int>& printed, const std::function<void(int, QVariantList&)>& edit = {})
    {
        // Emptying the table first lets a test call this repeatedly, and the 50 new rows keep the
        // warnings about the row count away.
        connection.execute("DELETE FROM Schriftkopf01");
        writeRows(connection, "Schriftkopf01", 50, [&printed](int id) { return printed.count(id) > 0; }, edit);
    }

    // Returns a copy taken from the active document, so it has to be called again after each fill.
    std::vector<cad::TextBox> placed() { return session().activeDocument()->sheets().active()->textBoxes; }

    QStringList texts()
    {
        QStringList result;
        for (const cad::TextBox& box : placed())
            result << box.text;
        return result;
    }

    void fill(bool onlyRevisionLine = false, bool alwaysCreate = false)
    {
        titleblock::ZeichenKopf(state, *workbench, *session().activeDocument(), {onlyRevisionLine, alwaysCreate});
    }

    // A failure shows two boxes, the message and then the error box, so both are prepared, in that
    // order, before the fill.
    void expectFailure()
    {
        ui.expectBox("Brenvik", kFillFailure);
        ui.queueAnswer(ui::Answer::Ok);  // the error box
    }

private:
    int drawings_ = 0;
};

TEST_F(TitleBlockFillerTest, OneBoxPerPrintedFieldAtTheTablesPlace)
{
    table({1, 2, 3, 6}, [](int id, QVariantList& row) {
        // The index in a row equals the number in the column name: 7 is the length, 8 the
        // alignment, 11 bold. A length of 5 cuts the document name to "Welle".
        row[7] = id == 1 ? 5 : 20;
        row[8] = id == 1 ? "Z" : id == 2 ? "R" : "z";
        row[11] = id == 2 ? 1 : 0;
    });
    fill();
    ASSERT_EQ(texts(), (QStringList{"Welle", "B", "Getriebe"}));  // the empty title places nothing
    const std::vector<cad::TextBox> boxes = placed();
    // The offset of 0.01 is part of x and 0.02 part of y, so the table's own place is 0.001 and
    // 0.1. The second corner lies 0.03 to the right and 0.005 lower.
    EXPECT_NEAR(boxes[0].first.x(), 0.011, 1e-12);
    EXPECT_NEAR(boxes[0].first.y(), 0.12, 1e-12);
    EXPECT_NEAR(boxes[0].second.x(), 0.041, 1e-12);
    EXPECT_NEAR(boxes[0].second.y(), 0.115, 1e-12);
    // The small "z" of ID 3 is not recognised and falls back to 0.
    EXPECT_EQ((std::vector<int>{boxes[0].alignment, boxes[1].alignment, boxes[2].alignment}), (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(boxes[1].bold);
    EXPECT_EQ(boxes[0].font, "Arial");
    EXPECT_DOUBLE_EQ(boxes[0].size, 0.0035);
    EXPECT_EQ(boxes[0].placementType, 2);

    // With "Textbox immer erstellen." the empty title gets its box too.
    fill(false, true);
    // The first three boxes come from the fill before; the same fields are placed again behind
    // them.
    EXPECT_EQ(texts().mid(3), (QStringList{"Welle", "B", "Getriebe", ""}));
    EXPECT_EQ(placed().back().placementType, 1);
}

TEST_F(TitleBlockFillerTest, FieldsOfTheRecordModelAndSheet)
{
    // A zero must be printed as "0" and not be taken for an empty value; 2.5 comes out with a
    // decimal comma.
    state.EditedDocument.Hauptwert[0] = 0;
    state.EditedDocument.Hauptwert[1] = 2.5;
    state.EditedDocument.BenutzDef[3] = {"Oberfläche", "verzinkt", "Text"};
    // The name for ID 35 is written in capitals, so finding the value proves that the search
    // ignores case.
    table({16, 17, 28, 29, 35, 45}, [](int id, QVariantList& row) { row[1] = id == 35 ? "OBERFLÄCHE" : row[1]; });
    fill(false, true);
    EXPECT_EQ(texts(), (QStringList{"07.03.2026", "0", "2,5", "verzinkt", "KV-10001/B"}));  // no creation date: no ID 16
    // The record had no save date; the run has put the clock's time into it, which also gave the
    // text of ID 17.
    EXPECT_EQ(state.EditedDocument.LastSaveDate, runtime::Clock::now());

    state.EditedDocument.Erstellt = QDateTime(QDate(2025, 1, 2), QTime(8, 0));
    // Now only ID 16 is printed, and its box is the last one behind those of the first fill.
    table({16});
    fill();
    EXPECT_EQ(texts().constLast(), "02.01.2025");
}

TEST_F(TitleBlockFillerTest, ViewScalesCountEachScaleOnce)
{
    table({46});
    // The second and third case show the rounding: 1.5 and 2.5 both become 2 and stay two entries,
    // and 1 / 0.4 = 2.5 becomes 2 as well. Without views a box with an empty text is still
    // expected.
    const struct Case {
        std::vector<double> scales;
        const char* text;
    } cases[] = {
        {{1, 0.5, 0.5, 2}, "1:1; 1:2; 2:1"},
        {{1.5, 2.5}, "2:1; 2:1"},
        {{0.4, 1.0 / 3}, "1:2; 1:3"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        openDrawing(c.scales);
        fill();
        EXPECT_EQ(texts(), QStringList{c.text}) << c.text;
    }
    // Thirty views exceed the limit of 25; as all have the same scale, the remaining 25 give a
    // single entry.
    openDrawing(std::vector<double>(30, 1.0));
    ui.expectBox("Brenvik", "Es werden maximal 25 Ansichten verarbeitet!");
    fill();
    EXPECT_EQ(texts(), QStringList{"1:1"});
}

TEST_F(TitleBlockFillerTest, RevisionLinesStackUpFromTheBaseLine)
{
    for (int m = 0; m < 3; ++m)
        state.EditedDocument.Revisions[size_t(m)] = {QString(QChar(u'A' + m)), "1.01.20", "maier", "Text"};
    table({47, 50});
    fill(true);
    // Only C, the last filled line, is placed, with one box each for IDs 47 and 50.
    ASSERT_EQ(texts(), (QStringList{"C", "maier"}));
    // C is the third line, so it stands three box heights of 0.005 above the table's place at
    // 0.12, though A and B are not drawn.
    EXPECT_NEAR(placed()[0].first.y(), 0.12 + 3 * 0.005, 1e-12);
    EXPECT_NEAR(placed()[0].second.y(), 0.12 + 2 * 0.005, 1e-12);
    fill();
    // The full run goes line by line from the oldest, and within a line by ID.
    EXPECT_EQ(texts().mid(2), (QStringList{"A", "maier", "B", "maier", "C", "maier"}));
}

TEST_F(TitleBlockFillerTest, FailuresStopTheRunExceptInTheToleratedRange)
{
    // A box that cannot be made: ID 3 stops the run, ID 23 is passed over.
    table({1, 2, 3, 4}, [](int id, QVariantList& row) { row[7] = id == 3 ? -1 : 20; });
    expectFailure();
    fill();
    // The boxes of IDs 1 and 2 stay, and ID 4 is no longer tried after the failure at ID 3.
    EXPECT_EQ(texts(), (QStringList{"Welle-Zeichnung", "B"}));

    state.EditedDocument.Hauptmerkmal = {"A", "B", "C", "D"};
    table({23, 24}, [](int id, QVariantList& row) { row[7] = id == 23 ? -1 : 20; });
    fill(false, true);
    // ID 23 belongs to the third value, "C": its cut fails and leaves an empty box, and the run
    // goes on to "D".
    EXPECT_EQ(texts().mid(2), (QStringList{"", "D"}));

    // Here the CAD call itself fails. IDs 23 and 24 swallow that without a message, while ID 1
    // reports it.
    session().failCall("TextBoxes.AddByTwoPoints", 440);
    fill(false, true);  // passed over
    table({1});
    expectFailure();
    fill();
    session().clearFailures();
    // Still the two boxes of the first fill and the two of the second.
    EXPECT_EQ(texts().size(), 4);

    // An empty cell ends the run before any box.
    table({1}, [](int id, QVariantList& row) { row[9] = id == 30 ? QVariant() : row[9]; });
    // ID 30 is not printed, but its empty font cell fails all the same, because the whole table is
    // converted before the first box is placed.
    expectFailure();
    fill();
    EXPECT_EQ(texts().size(), 4);
}

TEST_F(TitleBlockFillerTest, ARowDeletedBeforeASecondRunPlacesNothing)
{
    table({1});
    fill();
    connection.execute("DELETE FROM Schriftkopf01 WHERE Feld0 = 1");
    // With 49 rows the run only warns and goes on; ID 1 has no row any more and is therefore not
    // printed, so the single box is from the first fill.
    ui.expectBox("Schriftkopftabelle", "Schriftkopf-Tabelle ist unvollständig!\r\n\r\nEs sollten 50 Einträge vorhanden sein.");
    fill();
    EXPECT_EQ(texts().size(), 1);
}

TEST_F(TitleBlockFillerTest, TheTaskButtonAsksForAnotherTableAndLeaves)
{
    auto* task = new titleblock::TitleBlockTask(state, *workbench);
    EXPECT_EQ(workbench->optSKOnlyRev[1]->text(), "Nur Änderungszeile");
    table({1});
    // Both tables have the same content, so only TitleBlockTableName shows which of them was used.
    connection.execute("INSERT INTO Schriftkopf02 SELECT * FROM Schriftkopf01");
    workbench->optSKInhalt[1]->setChecked(true);
    const QString question = "Sie haben eine andere Schriftkopftabelle gewählt, als den in der\r\nTabelle Blattformat "
                             "eingetragenen Standard 'Schriftkopf01'!\r\n\r\nMöchten Sie fortfahren?\r\n\r\n";
    ui.expectBox("Schriftkopf ausfüllen", question, ui::Answer::No);
    task->CmSchriftkopf->click();
    // Answering No keeps the previous table name and places nothing.
    EXPECT_EQ(workbench->TitleBlockTableName, "Schriftkopf01");
    EXPECT_TRUE(texts().isEmpty());

    ui.expectBox("Schriftkopf ausfüllen", question, ui::Answer::Yes);
    task->CmSchriftkopf->click();
    EXPECT_EQ(workbench->TitleBlockTableName, "Schriftkopf02");
    EXPECT_EQ(texts(), QStringList{"Welle-Zeichnung"});
    EXPECT_EQ(ui.windowStates().constLast(), "minimized");
    task->CmSchriftkopf->click();  // the same table asks nothing
    EXPECT_EQ(texts().size(), 2);

    // Shown first, so that being hidden below is the work of the button.
    workbench->FrmArray[19]->show();
    workbench->tlbSchriftkopf->click(workbench->tlbSchriftkopf->indexOf("Verlassen"));
    EXPECT_TRUE(workbench->FrmArray[19]->isHidden());
    EXPECT_EQ(titleblock::TitleBlockTask::of(*workbench), task);
}

}  // namespace
