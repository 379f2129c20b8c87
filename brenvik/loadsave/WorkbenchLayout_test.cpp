/*
 * Checks how the workbench's frames, revision grid, toolbar and special-table controls look after
 * the layout functions have run. The tests drive those functions through the shared state and a
 * workbench from the fixture, then read the widgets back. Before a call they put widgets into the
 * opposite of the expected condition where it matters, so that a function doing nothing would
 * fail. One test builds the form itself, because it needs the special-table call to come before
 * the form exists.
 */
#include "brenvik/loadsave/ResetRevisionGrid.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"
#include "brenvik/loadsave/SondertabelleLayout.h"
#include "brenvik/loadsave/SwitchTaskFrame.h"
#include "brenvik/loadsave/WorkbenchToolbarModes.h"

#include "brenvik/loadsave/WorkbenchStateTest.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

using WorkbenchLayoutTest = WorkbenchStateTest;

// The indexes of the visible task frames, e.g. "0 9".
QString shownFrames(const FormDozezazAZ& w)
{
    QStringList shown;
    for (size_t i = 0; i < w.FrmTask.size(); ++i) {
        // isHidden() tells whether the frame itself was hidden, whereas isVisible() would also be
        // false while its window is not on screen.
        if (!w.FrmTask[i]->isHidden())
            shown << QString::number(i);
    }
    return shown.join(' ');
}

TEST_F(WorkbenchLayoutTest, SwitchTaskFrameShowsTheNamedFrameAndLeavesTheOutputFrames)
{
    struct Case {
        const char* name;
        const char* shown;  // frame 9 is shown before each call and stays
    };
    // The last three names match no frame: one differs only in case, one is not in the table and
    // one is empty. Frame 9 alone must remain for them.
    const Case cases[] = {{"InfoBestand", "0 9"}, {"NeueSE", "5 9"},     {"SpeichernIn", "3 9"},
                          {"BearbeitenVon", "4 9"}, {"NeueRevision", "1 9"}, {"Auszüge", "7 9"},
                          {"Ersetzen", "2 9"},    {"Schriftkopf", "6 9"}, {"infobestand", "9"},
                          {"Plotauftrag", "9"},   {"", "9"}};
    FormDozezazAZ& w = workbench();
    for (const Case& c : cases) {
        // With every frame shown first, the call has to hide seven of the first eight itself, or
        // all eight for an unmatched name.
        for (QFrame* frame : w.FrmTask)
            frame->show();
        for (size_t i = 8; i < w.FrmTask.size(); ++i)
            w.FrmTask[i]->setVisible(i == 9);
        loadsave::SwitchTaskFrame(w, c.name);
        EXPECT_EQ(shownFrames(w), c.shown) << c.name;
    }
}

TEST_F(WorkbenchLayoutTest, NewCopyFrameEnablesTheCurrentFileBoxOnlyForTheActiveDocument)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("samples"), 0);
    FormDozezazAZ& w = workbench();
    struct Case {
        bool running;
        QString shown;
        bool enabled;
    };
    // In the first row the drawing's path is in the box but the state holds no session, so the box
    // must be disabled. In the last row the assembly is open in the session, but the drawing was
    // opened after it and is the active document.
    const Case cases[] = {{false, samples.partDrawing, false},
                          {true, samples.partDrawing, true},
                          {true, samples.partDrawing.toUpper(), false},  // another file
                          {true, samples.topAssembly, false}};
    auto session = std::make_shared<cad::Session>();
    session->open(samples.topAssembly);
    for (const Case& c : cases) {
        if (c.running) {
            session->open(samples.partDrawing);
            state.SEApplication = session;
        } else {
            state.SEApplication.reset();
        }
        w.Txtfilename->setText(c.shown);
        // Cleared before each call, so the tick found afterwards can only come from
        // SwitchTaskFrame, also in the rows where the box ends up disabled.
        w.ChKopieAktuell->setChecked(false);
        loadsave::SwitchTaskFrame(w, "NeueSE");
        EXPECT_TRUE(w.ChKopieAktuell->isChecked()) << c.shown.toStdString();
        EXPECT_EQ(w.ChKopieAktuell->isEnabled(), c.enabled) << c.running << c.shown.toStdString();
    }
}

TEST_F(WorkbenchLayoutTest, ResetRevisionGridGivesAnEmptyListOfFourColumns)
{
    FormDozezazAZ& w = workbench();
    // The recordset starts with one field and one row, so the four columns and zero rows expected
    // below can't be left over from it.
    state.RevisionRecordset = std::make_shared<db::Recordset>();
    state.RevisionRecordset->appendField("Nr", db::FieldType::Text);
    state.RevisionRecordset->open();
    state.RevisionRecordset->addNew();
    state.RevisionRecordset->update();
    // Both controls are enabled beforehand to show that the reset disables them.
    w.LabelDoku[68]->setEnabled(true);
    w.CmEditChange->setEnabled(true);

    loadsave::ResetRevisionGrid(state, w);

    const QAbstractItemModel* model = w.DataGridRevision->model();
    // An ASSERT, because the header loop below relies on there being four columns.
    ASSERT_EQ(model->columnCount(), 4);
    EXPECT_EQ(model->rowCount(), 0);
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(),
                  QStringList({"Nr", "Datum", "Name", "Text"})[column]);
    EXPECT_FALSE(w.LabelDoku[68]->isEnabled());
    EXPECT_FALSE(w.CmEditChange->isEnabled());
}

TEST_F(WorkbenchLayoutTest, SpecialTableLayoutBeforeLoadWaitsForTheWorkbenchLoad)
{
    // TargetTable counts from one: 3 selects the third name, "Hilfsmittel", which is at index 2 of
    // the list.
    state.TargetTable = 3;
    state.SpecialTableNames = {"Normteile", "Kaufteile", "Hilfsmittel"};
    loadsave::LayoutForSpecialTable(state, true);  // no workbench yet: nothing happens

    form = std::make_unique<FormDozezazAZ>(state);
    recordWorkbenchHookCalls(form->hooks);
    // Set after the recorder has been given the hooks and before load(), so that the load runs the
    // real layout function. The labels checked below get their text through this call.
    form->hooks.LayoutForSpecialTable = [this](bool special) { loadsave::LayoutForSpecialTable(state, special); };
    form->load();
    for (QLabel* label : form->LblSonder) {
        EXPECT_FALSE(label->isHidden());
        EXPECT_EQ(label->text(), "Sondertabelle: Hilfsmittel");
    }
}

// Switches one workbench to the special-table layout and back. The way back restores positions,
// tabs and the standard controls, but not the take-over controls, which stay hidden.
TEST_F(WorkbenchLayoutTest, SpecialTableLayoutAndBack)
{
    state.SpecialTableNames = {"Normteile", "Kaufteile", "Hilfsmittel"};
    FormDozezazAZ& w = workbench();
    loadsave::ShowToolbarBestandTop(state, w, "YES");
    // Shown by hand so that the first layout call has something to hide; both belong to the
    // take-over group checked below.
    for (QWidget* control : {static_cast<QWidget*>(w.LabelDoku[52]), static_cast<QWidget*>(w.ChAlleDaten)})
        control->show();
    state.TargetTable = 1;

    loadsave::LayoutForSpecialTable(state, true);
    EXPECT_EQ(shownIndexes(*w.ToolbarBestandTop), "1 2 3");
    // Positions are given in twips and converted in the same way as the expected values, so the
    // check doesn't depend on a fixed pixel size.
    EXPECT_EQ(w.LabelDoku[0]->y(), ui::twipsToPixels(420));
    EXPECT_EQ(w.TxtDokuBezVorh->y(), ui::twipsToPixels(600));
    EXPECT_EQ(w.TxtDokuBezNeu->y(), ui::twipsToPixels(600));
    EXPECT_EQ(w.LblSonder[0]->pos(), QPoint(ui::twipsToPixels(3360), ui::twipsToPixels(90)));
    EXPECT_EQ(w.LblSonder[3]->pos(), QPoint(ui::twipsToPixels(3480), ui::twipsToPixels(420)));
    EXPECT_EQ(w.LblSonder[1]->text(), "Sondertabelle: Normteile");
    // Hidden for a special table and shown again by the return to the standard layout.
    const QList<QWidget*> standardOnly = {w.LabelDoku[1],     w.TxtRevBezVorh, w.TxtRevBezNeu, w.DataGridRevision,
                                          w.LabelDoku[68],    w.CmEditChange,  w.FrmArray[2],  w.FrmArray[5],
                                          w.FrmArray[20],     w.FrmHauptMerk[3]};
    // Hidden by the special layout and still hidden after the return, unlike the group above.
    const QList<QWidget*> takeOver = {w.LabelDoku[65], w.LabelDoku[52], w.CmRevisionenVomTeil, w.ChAlleDaten,
                                      w.LabelDoku[51]};
    for (QWidget* control : standardOnly + takeOver)
        EXPECT_TRUE(control->isHidden()) << control->metaObject()->className();
    for (int tab : {4, 5, 6})
        EXPECT_FALSE(w.SSTabDataGrid->isTabVisible(tab)) << tab;
    // Tab 3 lies just below the hidden range 4 to 6 and must stay visible.
    EXPECT_TRUE(w.SSTabDataGrid->isTabVisible(3));

    loadsave::LayoutForSpecialTable(state, false);
    EXPECT_EQ(w.LabelDoku[0]->y(), ui::twipsToPixels(180));
    EXPECT_EQ(w.TxtDokuBezVorh->y(), ui::twipsToPixels(360));
    for (QLabel* label : w.LblSonder)
        EXPECT_TRUE(label->isHidden());
    // The return shows buttons 14 to 18 in place of the special table's 1 to 3.
    EXPECT_EQ(shownIndexes(*w.ToolbarBestandTop), "14 15 16 17 18");
    for (QWidget* control : standardOnly)
        EXPECT_FALSE(control->isHidden()) << control->metaObject()->className();
    for (QWidget* control : takeOver)
        EXPECT_TRUE(control->isHidden()) << control->metaObject()->className();
    for (int tab : {4, 5, 6})
        EXPECT_TRUE(w.SSTabDataGrid->isTabVisible(tab)) << tab;
}

}  // namespace
