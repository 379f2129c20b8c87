/*
 * Checks how the workbench and its state are emptied: on leaving a loaded document, on clearing
 * the new-document page, on clearing the text entries and on the reset for another database. Each
 * test first fills state and widgets, runs one clearing function and reads back fields, flags,
 * table rows or recorded hook calls. A reservation lives in two places, a row in PartTabelle and
 * the Reserved fields of the state, and the fixture helpers set up and count exactly these.
 */
#include "brenvik/loadsave/LeaveExistingDocument.h"
#include "brenvik/newdocument/NewDocumentHooksRecorder.h"

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/loadsave/AddLastUsedDocument.h"
#include "brenvik/loadsave/ClearNewDocumentEntries.h"
#include "brenvik/loadsave/ClearTextEntries.h"
#include "brenvik/loadsave/LoadExistingDocument.h"
#include "brenvik/loadsave/LoadSaveTest.h"
#include "brenvik/loadsave/ResetDocumentState.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The helpers work on the state, workbench and connection of LoadSaveTest, so a test can mix them
// with activate() and checkOuts().
class LeaveExistingDocumentTest : public LoadSaveTest {
protected:
    void leave() { loadsave::LeaveExistingDocument(state, *workbench); }
    // A reservation row of the naming assistant for KV-5000 with that revision.
    void reserve(const QString& revBez)
    {
        // An empty revision is stored in the row as RevNullBez while ReservedRevBez below stays
        // empty. The clean-up therefore has to translate the empty text before it can find the
        // row.
        addRow(QStringLiteral("PartTabelle"), QStringLiteral("KV-5000"), revBez.isEmpty() ? state.RevNullBez : revBez,
               QStringLiteral("/cad/KV-5000.par"));
        state.ReservedTable = QStringLiteral("PartTabelle");
        state.ReservedDokuBez = QStringLiteral("KV-5000");
        state.ReservedRevBez = revBez;
        // Marks the reservation as pending. Tests for a taken-over reservation switch this off
        // after calling reserve(), because the call itself sets it each time.
        state.AssistantReserved = true;
    }
    // Counts the KV-5000 rows of every revision, so a row left under another revision name would
    // be noticed too.
    int reservedRows()
    {
        db::Recordset rows(connection, QStringLiteral("SELECT * FROM PartTabelle WHERE DokuBez = 'KV-5000'"), {},
                           db::LockType::ReadOnly);
        return rows.recordCount();
    }
};

TEST_F(LeaveExistingDocumentTest, ReturnsTheWorkbenchToItsSelectionStateAndKeepsTheList)
{
    const QString part = sample(QStringLiteral("Passfeder.par"));
    activate(part);
    ASSERT_TRUE(loadsave::LoadExistingDocument(state, *workbench));
    loadsave::AddLastUsedDocument(state, *workbench, part);
    // Makes sure the load did write a check-out row; without it the empty list at the end would
    // prove nothing.
    ASSERT_EQ(checkOuts().size(), 1);
    // The document is closed in the CAD system before it is left: its check-out goes.
    session().activeDocument()->close();
    // The flags are raised by hand so that finding them false later shows that leaving reset them.
    state.EntriesChanged = true;
    state.TaskRunning = true;
    state.WorkbenchTaskPending = true;
    // Drops the calls recorded during loading, since the list below is compared as a whole.
    workbench->hooks.calls.clear();
    // Records the call and then runs the real reconciliation, so the test sees both its place in
    // the order and its effect on the check-out rows.
    workbench->hooks.ReconcileCheckOuts = [this](const QString& mode) {
        workbench->hooks.calls << QStringLiteral("ReconcileCheckOuts(") + mode + u')';
        workflow::ReconcileCheckOuts(state, mode);
    };

    leave();
    EXPECT_EQ(state.LastUsedList[0], part);
    EXPECT_EQ(workbench->SSTabDataGrid->currentIndex(), 0);
    // Tab 0 is left out because it is the selection page that stays usable.
    for (int tab = 1; tab <= 6; ++tab)
        EXPECT_FALSE(workbench->SSTabDataGrid->isTabEnabled(tab));
    EXPECT_FALSE(state.EntriesChanged || state.TaskRunning || state.WorkbenchTaskPending);
    EXPECT_TRUE(state.NoDocumentBound);
    EXPECT_EQ(state.CurrentDocument.DocumentSource, 0);
    EXPECT_TRUE(state.CurrentDocument.filename.isEmpty());
    EXPECT_TRUE(state.CurrentDocument.DokuBez.isEmpty());
    EXPECT_TRUE(workbench->Txtfilename->text().isEmpty());
    EXPECT_TRUE(workbench->TxtDokuBezNeu->text().isEmpty());
    EXPECT_EQ(state.RevisionRecordset->recordCount(), 0);
    EXPECT_TRUE(workbench->StatusBarDozezazAZ->panelText(2).isEmpty());
    // The caption ends with a blank here. The refusal clean-up of LoadDocumentFromFile writes the
    // same words without it.
    EXPECT_EQ(workbench->LblDAZadaBestand[0]->text(), QStringLiteral(" Bestehendes Solid Edge-Dokument "));
    EXPECT_FALSE(workbench->ToolbarBestandA->isHidden());
    EXPECT_TRUE(workbench->ToolbarBestandB->isHidden());
    // An exact list: an extra, lost or moved call fails the test. ShowToolbarBestandB is asked for
    // with YES early on, yet the toolbar has to be hidden at the end, as checked above.
    EXPECT_EQ(workbench->hooks.calls,
              (QStringList{QStringLiteral("CloseCompanionWindows"), QStringLiteral("ShowToolbarBestandB(YES)"),
                           QStringLiteral("ReconcileCheckOuts(Out)"), QStringLiteral("ShowStatusLabel(0,0,)"), QStringLiteral("ShowToolbarBestandTop(NO)"),
                           QStringLiteral("ResetTopToolbarButtons"), QStringLiteral("SwitchTaskFrame(InfoBestand)")}));
    // The row goes because the document was closed before leave() and the hook passed "Out" on to
    // the real reconciliation.
    EXPECT_TRUE(checkOuts().isEmpty());
}

TEST_F(LeaveExistingDocumentTest, GivesBackAPendingReservationButNotATakenOverOne)
{
    struct Case {
        const char* revBez;
        bool pending;
        int rowsLeft;
    };
    // Pending "B" loses its row, pending "" loses the row stored under RevNullBez, and "B" that is
    // no longer pending keeps its one row.
    const Case cases[] = {{"B", true, 0}, {"", true, 0}, {"B", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revBez);
        // Starts each case from an empty table, so the count belongs to this case alone.
        connection.execute(QStringLiteral("DELETE FROM PartTabelle"));
        reserve(QString::fromUtf8(c.revBez));
        // Has to follow reserve(), which always sets the flag to true.
        state.AssistantReserved = c.pending;
        leave();
        EXPECT_EQ(reservedRows(), c.rowsLeft);
        // Holds for all three cases, also where the flag was already off before leaving.
        EXPECT_FALSE(state.AssistantReserved);
    }
}

TEST_F(LeaveExistingDocumentTest, ClearingTheNewDocumentPageGivesBackThePendingReservation)
{
    // The page shares the state with the workbench, so the reservation made through the fixture is
    // the one that the page's clean-up sees.
    FormNeuSE page(state);
    recordNewDocumentHookCalls(page.hooks);
    page.load();
    // From here on the page and the state get values that differ from the cleared ones, so each
    // check below depends on a real change.
    page.OptSEDraft->setChecked(true);
    page.TxtDokuBez->setText(QStringLiteral("KV-5000"));
    page.SelectedTemplate = QStringLiteral("/vorlagen/Normal.dft");
    page.FrmTemplate->show();
    page.FrameSpeicherortDraw->setEnabled(true);
    state.NewDocType = 2;
    state.NewDocTaskPending = true;
    state.AssistantHandOver = true;
    state.InPlacePartMode = true;
    reserve(QString());

    loadsave::ClearNewDocumentEntries(state, page);
    EXPECT_EQ(reservedRows(), 0);
    EXPECT_FALSE(state.AssistantReserved || state.NewDocTaskPending || state.AssistantHandOver || state.InPlacePartMode);
    // This flag goes the opposite way: clearing switches it on, while the pending marks are
    // switched off.
    EXPECT_TRUE(state.AssistantAllowed);
    EXPECT_EQ(state.NewDocType, 0);
    EXPECT_FALSE(page.OptSEDraft->isChecked());
    EXPECT_TRUE(page.TxtDokuBez->text().isEmpty());
    EXPECT_EQ(page.LabelDAZadaNeu[0]->text(), QStringLiteral(" Neues Solid Edge-Dokument:"));
    EXPECT_TRUE(page.SelectedTemplate.isEmpty());
    EXPECT_TRUE(page.FrmTemplate->isHidden());
    EXPECT_FALSE(page.FrameSpeicherortDraw->isEnabled());

    // A reservation a created document took over stays.
    reserve(QStringLiteral("C"));
    // The Reserved fields still name revision C, but with the flag off the clean-up must not touch
    // the row. The first row is already gone, so exactly one is left.
    state.AssistantReserved = false;
    loadsave::ClearNewDocumentEntries(state, page);
    EXPECT_EQ(reservedRows(), 1);
}

TEST_F(LeaveExistingDocumentTest, ClearingTheTextEntriesDoesNotRunTheStatusChange)
{
    // Option 2 is chosen first so that going back to option 0 is a real change and emits toggled.
    workbench->OpStatusBestand[2]->setChecked(true);
    workbench->TxtEigenSE[3]->setText(QStringLiteral("Thema"));
    workbench->TxtHW[0]->setText(QStringLiteral("12,5"));
    auto* registers = new attributes::AttributeRegisters(state, *workbench);
    registers->DcDimNameMerk[2]->setEditText(QStringLiteral("Breite"));
    registers->DcDimNameIni[6]->setEditText(QStringLiteral("Höhe"));
    bool statusHandled = false;
    // Stands in for a status handler: it notes whether StatusOptionLoading was off at the moment
    // of the toggle. A toggle under the raised flag counts as loading and not as a choice of the
    // user.
    QObject::connect(workbench->OpStatusBestand[0], &QRadioButton::toggled, workbench.get(),
                     [&] { statusHandled = !state.StatusOptionLoading; });
    loadsave::ClearTextEntries(state, *workbench);
    EXPECT_TRUE(workbench->OpStatusBestand[0]->isChecked());
    EXPECT_FALSE(statusHandled);
    // The flag must be lowered again, or later clicks on a status option would still look like
    // loading.
    EXPECT_FALSE(state.StatusOptionLoading);
    EXPECT_TRUE(workbench->TxtEigenSE[3]->text().isEmpty());
    EXPECT_TRUE(workbench->TxtHW[0]->text().isEmpty());
    EXPECT_TRUE(registers->DcDimNameMerk[2]->currentText().isEmpty());
    EXPECT_TRUE(registers->DcDimNameIni[6]->currentText().isEmpty());
}

TEST_F(LeaveExistingDocumentTest, AnotherDatabaseStartsFromAClearDocumentState)
{
    // Walks over the addresses of the flags to raise them all; a flag added to the reset belongs
    // in this list and in the check below.
    for (bool* flag : {&state.TaskRunning, &state.WorkbenchTaskPending, &state.AssistantReserved,
                       &state.DocumentInDatabase, &state.CurrentReadOnly, &state.HeldByOtherUser,
                       &state.CustomPropsChanged, &state.SmartViewOpen, &state.StatusOptionLoading})
        *flag = true;
    state.PropertyListsLoaded[2] = true;
    workbench->ChDokuEqualDatei->setChecked(true);
    // Ticked and locked at once, so the reset has to undo both the value and the lock.
    workbench->ChDokuEqualDatei->setEnabled(false);
    loadsave::ResetDocumentState(state, *workbench);
    EXPECT_FALSE(state.TaskRunning || state.WorkbenchTaskPending || state.AssistantReserved || state.DocumentInDatabase ||
                 state.CurrentReadOnly || state.HeldByOtherUser || state.CustomPropsChanged || state.SmartViewOpen ||
                 state.StatusOptionLoading || state.PropertyListsLoaded[2]);
    EXPECT_FALSE(workbench->ChDokuEqualDatei->isChecked());
    EXPECT_TRUE(workbench->ChDokuEqualDatei->isEnabled());
}

}  // namespace
