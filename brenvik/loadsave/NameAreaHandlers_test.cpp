/*
 * Drives the name area through real widget signals and through direct handler calls, then checks
 * the widgets, the shared state and the recorded hook calls. The fixture connects the handlers
 * once per test; after that setChecked and setText act as the user would, because toggled and
 * textChanged are also emitted for changes made by code. Answers and expected message boxes have
 * to be queued before the call that uses them.
 */
#include "brenvik/loadsave/NameAreaHandlers.h"

#include "brenvik/loadsave/LoadSaveTest.h"
#include "brenvik/loadsave/ResetRevisionGrid.h"
#include "platform/db/Recordset.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class NameAreaHandlersTest : public LoadSaveTest {
protected:
    void SetUp() override
    {
        LoadSaveTest::SetUp();
        loadsave::connectNameArea(state, *workbench);
        // Calls recorded during set-up are dropped, so that a test can compare the whole list with
        // what it caused itself.
        workbench->hooks.calls.clear();
    }
};

TEST_F(NameAreaHandlersTest, TheLastChangesTextIsEditedAndAnEmptyAnswerChangesNothing)
{
    // After the reset there are no revision rows, so the button, enabled by hand on the next line,
    // must be disabled again by the handler.
    loadsave::ResetRevisionGrid(state, *workbench);
    workbench->CmEditChange->setEnabled(true);
    loadsave::CmEditChange_Click(state, *workbench);
    EXPECT_FALSE(workbench->CmEditChange->isEnabled());
    EXPECT_FALSE(workbench->LabelDoku[68]->isEnabled());

    db::Recordset& revisions = *state.RevisionRecordset;
    // Two rows are needed to show that the last one is edited: index 0 holds "erste" and index 1
    // "zweite".
    for (const char* text : {"erste", "zweite"}) {
        revisions.addNew();
        revisions["Text"].setValue(QString::fromUtf8(text));
        revisions.update();
    }
    // The empty answer is tried first, while EntriesChanged is still false; after the successful
    // edit the flag could no longer prove that nothing happened.
    ui.queueInput("");
    ui.expectBox("Text der Änderung eingetragen", "Es ist kein Text der Änderung eingetragen!");
    loadsave::CmEditChange_Click(state, *workbench);
    EXPECT_EQ(revisions.textAt(1, revisions.fieldIndex("Text")), "zweite");
    EXPECT_FALSE(state.EntriesChanged);

    ui.queueInput("geändert");
    loadsave::CmEditChange_Click(state, *workbench);
    EXPECT_EQ(revisions.textAt(1, revisions.fieldIndex("Text")), "geändert");
    // The first row must keep its text, which shows that the edit moved to the last row and did
    // not touch the others.
    EXPECT_EQ(revisions.textAt(0, revisions.fieldIndex("Text")), "erste");
    EXPECT_TRUE(state.EntriesChanged);
}

TEST_F(NameAreaHandlersTest, TheNameFollowsTheFileNameAndTypingClearsTheBox)
{
    state.CurrentTableName = "PartTabelle";
    const QString path = samples.folder + "/Welle-2.par";
    // The stored row carries the same name, revision and path that the handler derives, so the
    // lookup finds it and the existing document's fields are filled.
    addRow("PartTabelle", "Welle", "2", path);
    workbench->Txtfilename->setText(path);
    workbench->TxtDateiName->setText("Welle-2.par");
    workbench->ChDokuEqualDatei->setChecked(true);
    // The box was still ticked when the handler wrote this text; had the write counted as typing,
    // it would have been cleared again.
    EXPECT_EQ(workbench->TxtDokuBezNeu->text(), "Welle");
    EXPECT_EQ(workbench->TxtRevBezNeu->text(), "2");
    EXPECT_EQ(workbench->TxtDokuBezVorh->text(), "Welle");
    EXPECT_TRUE(state.DocumentInDatabase);
    EXPECT_FALSE(workbench->ChDokuEqualDatei->isEnabled());

    workbench->ChDokuEqualDatei->setEnabled(true);
    // This text arrives outside the handler, with NameFromFileInProgress false, and therefore
    // counts as typed by the user.
    workbench->TxtDokuBezNeu->setText("Wellex");
    EXPECT_FALSE(workbench->ChDokuEqualDatei->isChecked());
}

TEST_F(NameAreaHandlersTest, ARefusedSplitLooksNothingUp)
{
    state.CurrentTableName = "PartTabelle";
    state.DocumentInDatabase = false;
    workbench->TxtDateiName->setText("W.pa");
    // Written before the box is ticked, since a later change of this field would clear the box.
    // The unchanged "vorher" then proves that the refused split wrote nothing.
    workbench->TxtDokuBezNeu->setText("vorher");
    workbench->ChDokuEqualDatei->setChecked(true);
    EXPECT_EQ(workbench->TxtDokuBezNeu->text(), "vorher");
    EXPECT_FALSE(state.DocumentInDatabase);
    EXPECT_TRUE(workbench->ChDokuEqualDatei->isEnabled());
}

TEST_F(NameAreaHandlersTest, TheTakeOverChoosesItsModeAndItsCaption)
{
    workbench->ChAlleDaten->setChecked(true);
    // isHidden reports the label's own setting. isVisible would also depend on whether the parent
    // window is shown.
    EXPECT_TRUE(workbench->LabelDoku[65]->isHidden());
    EXPECT_FALSE(workbench->LabelDoku[52]->isHidden());
    loadsave::CmRevisionenVomTeil_Click(state, *workbench);
    workbench->ChAlleDaten->setChecked(false);
    EXPECT_FALSE(workbench->LabelDoku[65]->isHidden());
    loadsave::CmRevisionenVomTeil_Click(state, *workbench);
    // The order of the list follows the clicks: mode 10 with the box ticked, then mode 1 after it
    // was cleared.
    EXPECT_EQ(workbench->hooks.calls, QStringList({"GetModelData(10)", "GetModelData(1)"}));
    EXPECT_TRUE(state.EntriesChanged);
}

TEST_F(NameAreaHandlersTest, ATypeOptionShowsOnlyItsFavourites)
{
    // One row for Assemb, one for Part and none for Weld: the first choice must count 1 and the
    // second 0, which also shows that the earlier list is not carried over.
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES "
                       "('maier', 'Favoriten', 'Assemb', 'G1', 'A'), ('maier', 'Favoriten', 'Part', 'W1', 'A')");
    workbench->OptSEAssemb->setChecked(true);
    EXPECT_EQ(workbench->rsFavoriten->recordCount(), 1);
    workbench->OptSEWeld->setChecked(true);
    EXPECT_EQ(workbench->rsFavoriten->recordCount(), 0);
}

}  // namespace
