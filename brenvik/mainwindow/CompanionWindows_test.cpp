/*
 * Runs one scenario through two ways of leaving a document: the workbench's own leave hook and the
 * CAD program's quit event. Each pass first fills the viewer, the review row and the revision
 * list, then leaves and checks that all of them are gone.
 */
#include "brenvik/mainwindow/CadEventsTest.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/frmSmartView.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"

#include <QApplication>
#include <QLineEdit>

#include <functional>

namespace {

using CompanionWindowsTest = CadEventsTest;

// Counts visible windows only, so a viewer that is closed but not yet destroyed counts as gone.
int shownViewers()
{
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        shown += qobject_cast<frmSmartView*>(window) && window->isVisible() ? 1 : 0;
    return shown;
}

// Every way of leaving the workbench's document closes the viewer, whose unload deletes
// the document's review row, and empties the workbench alike.
TEST_F(CompanionWindowsTest, LeavingTheDocumentClosesTheViewerAndItsReviewRow)
{
    const QString part = sample("Welle.par");
    addRow("PartTabelle", "KV-10001", "B", part, 3);
    struct Case {
        const char* way;
        std::function<void(MDIBrenvik&)> leave;
        // Tells the loop whether the CAD document is still open after leaving and has to be closed
        // there, so that the next case opens the part afresh.
        bool documentStaysOpen;
    };
    const Case cases[] = {
        {"Verlassen", [](MDIBrenvik& main) { main.formDozezazAZ().hooks.LeaveExistingDocument(); }, true},
        {"Solid Edge ends", [](MDIBrenvik& main) { main.objSEAppEvents_BeforeQuit(); }, false},
    };
    MDIBrenvik& main = openMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        session->open(part, true);
        FormDozezazAZ& workbench = main.formDozezazAZ();
        ASSERT_EQ(workbench.Txtfilename->text(), part);
        workbench.hooks.ShowSmartView();
        // These preconditions give the later checks their meaning: a viewer, a row or a revision
        // that was never there would also pass as removed.
        ASSERT_EQ(shownViewers(), 1);
        ASSERT_TRUE(checkOuts().contains("3|Welle.par"));
        ASSERT_GT(state.RevisionRecordset->recordCount(), 0);
        // Set by hand so that the later check proves that leaving clears the flag.
        state.WorkbenchTaskPending = true;

        c.leave(main);
        EXPECT_EQ(shownViewers(), 0);
        EXPECT_FALSE(state.SmartViewOpen);
        EXPECT_FALSE(checkOuts().contains("3|Welle.par"));
        // Either way the workbench is emptied alike.
        EXPECT_TRUE(state.CurrentDocument.filename.isEmpty() && state.CurrentDocument.DokuBez.isEmpty());
        EXPECT_TRUE(state.NoDocumentBound);
        EXPECT_FALSE(state.WorkbenchTaskPending);
        EXPECT_TRUE(workbench.Txtfilename->text().isEmpty() && workbench.TxtDokuBezNeu->text().isEmpty());
        EXPECT_EQ(state.RevisionRecordset->recordCount(), 0);
        if (c.documentStaysOpen)
            session->activeDocument()->close();
    }
}

}  // namespace
