/*
 * Runs the bill-of-materials task against test assemblies and checks the state it leaves, the
 * window it opens and the cases in which no window may remain. The fixture's create helper sets
 * the document and the CAD session, then calls CreateBom directly with a maker that counts its
 * windows. Windows are deleted on close through Qt's deferred deletion, so tests that check for
 * their absence have to deliver those events first.
 */
#include "brenvik/revisions/CreateBom.h"
#include "brenvik/bom/ReportBOMHooksRecorder.h"

#include "brenvik/bom/BomTestTree.h"
#include "brenvik/bom/frmReportBOM.h"
#include "common/records/PathParts.h"
#include "platform/cad/Document.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>

namespace {

class CreateBomTest : public BomTestTree {
protected:
    // Runs "Erstellen..." for the workbench's document path; open: active in the CAD session.
    void create(const QString& path, bool open)
    {
        state.CurrentDocument.filename = path;
        state.CurrentDocument.Dateiname = records::FileNameOfPath(path);
        // Documents are closed from the last to the first, so that closing one does not shift the
        // indexes still to come. Without an active assembly CreateBom takes the walk for closed
        // files.
        if (sessionStarted())
            for (int index = session().documentCount(); index >= 1; --index)
                session().document(index)->close();
        if (open)
            session().open(path);
        revisions::CreateBom(state, *workbench, window, [this] {
            auto* made = new frmReportBOM(state);
            recordReportBOMHookCalls(made->hooks);
            made->setAttribute(Qt::WA_DeleteOnClose);
            // Imitates a report build that fails: the hook sets the abort flag, which createSteps
            // tests after Form_Load and answers by unloading the window.
            if (failLoad)
                made->hooks.BuildBomRecordset = [this] {
                    state.BomAbortFlag = true;
                    return false;
                };
            ++windowsMade;
            return made;
        });
    }

    void TearDown() override
    {
        // The window was built on the fixture's state, so it goes before the base class tears
        // down. Deleting a null pointer does nothing when no window is left.
        delete window.data();
        BomTestTree::TearDown();
    }

    QPointer<frmReportBOM> window;
    bool failLoad = false;
    int windowsMade = 0;
};

TEST_F(CreateBomTest, TheKindAndTheSwitchesGiveTheKindCode)
{
    struct Case {
        int option;
        bool newest;
        bool drawings;
        int kind;
        QString code;
    };
    // The rows cover the four kinds and the four settings of the two switches once each, not their
    // sixteen combinations.
    const Case cases[] = {
        {0, false, false, 0, "Stückliste"},       {1, true, true, 1, "StckLstStruktur_Rev_Zchn"},
        {2, true, false, 2, "StckLstMenge_Rev"},  {3, false, true, 3, "StckLstErsteEbene_Zchn"},
    };
    const QString top = standardTree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        workbench->optBOMTypes[size_t(c.option)]->setChecked(true);
        workbench->ChNewestRev->setChecked(c.newest);
        workbench->ChDrafts->setChecked(c.drawings);
        workbench->CbBOMInhalt->setCurrentText(QStringLiteral("Stückliste02"));
        create(top, false);
        EXPECT_EQ(state.BomKind, c.kind);
        EXPECT_EQ(state.BomKindCode, c.code);
        EXPECT_EQ(state.BomColumnTableName, QStringLiteral("Stückliste02"));
    }
}

// Each "Erstellen..." replaces the open report; the caption names the open assembly's file
// or the closed file's path; the quantity list offers 1 to 10.
TEST_F(CreateBomTest, TheReportOpensCaptionedAndReplacesTheOneBefore)
{
    create(samples.topAssembly, true);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Stückliste von Getriebe.asm"));
    EXPECT_EQ(window->CbStck->count(), 10);
    EXPECT_EQ(window->CbStck->currentText(), QStringLiteral("1"));
    EXPECT_FALSE(state.BomItems.empty());
    // A QPointer to the first window, as the fixture's own pointer will move on to the second.
    const QPointer<frmReportBOM> first = window;

    workbench->optBOMTypes[1]->setChecked(true);
    create(samples.topAssembly, false);
    // Closing only posts the deletion, and no event loop runs here, so the posted event is
    // delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Struktur-Stückliste von ") + samples.topAssembly);
    EXPECT_EQ(windowsMade, 2);
}

// Escape, the level limit, a cycle or a failed report build leave no report window.
TEST_F(CreateBomTest, AStoppedBillOpensNoReport)
{
    const QString top = standardTree();
    // Two answers of no come before the yes, so the stop is meant to fall within the walk and not
    // at its first query. The open and the closed walk are both tried.
    ui.queueEscape({false, false, true});
    create(top, true);
    EXPECT_FALSE(window);
    ui.queueEscape({false, false, true});
    create(top, false);
    EXPECT_FALSE(window);

    const QString d = rootPath(QStringLiteral("Baum/D.asm"));
    // E.asm is made first and already places the path of D.asm, then D.asm places E.asm. The walk
    // from D thus comes back to D.
    document(QStringLiteral("D.asm"), {placed(document(QStringLiteral("E.asm"), {placed(d)}))});
    ui.expectBoxContaining(QStringLiteral("Stückliste kann nicht erstellt werden."), QStringLiteral("rekursiver"));
    create(d, false);
    EXPECT_FALSE(window);

    failLoad = true;
    create(top, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    // Just the failed load got as far as the maker. The two stopped walks and the cycle returned
    // before it.
    EXPECT_EQ(windowsMade, 1);
}

TEST_F(CreateBomTest, LeavingTheTaskReleasesTheTaskMenu)
{
    workbench->ToolbarBestandTop->setValue(5, true);
    revisions::tlbBOM_ButtonClick(*workbench, workbench->tlbBOM->indexOf(QStringLiteral("Verlassen")));
    EXPECT_FALSE(workbench->ToolbarBestandTop->value(5));
    EXPECT_EQ(workbench->ToolbarBestandTop->style(5), ui::ButtonStyle::DropDown);
}

}  // namespace
