#include "brenvik/loadsave/SondertabelleLayout.h"

#include "brenvik/loadsave/WorkbenchToolbarModes.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <array>

namespace layoutforspecialtable {

void moveTop(QWidget* control, int topTwips)
{
    control->move(control->x(), ui::twipsToPixels(topTwips));
}

// The controls the special layout hides and the standard layout shows again.
std::array<QWidget*, 10> standardOnly(FormDozezazAZ& w)
{
    return {w.LabelDoku[1], w.TxtRevBezVorh, w.TxtRevBezNeu, w.DataGridRevision, w.LabelDoku[68], w.CmEditChange,
            w.FrmArray[2],  w.FrmArray[5],   w.FrmArray[20], w.FrmHauptMerk[3]};
}

// The take-over controls of a drawing's first part and the later-revisions warning.
std::array<QWidget*, 5> loaderShown(FormDozezazAZ& w)
{
    return {w.LabelDoku[65], w.LabelDoku[52], w.CmRevisionenVomTeil, w.ChAlleDaten, w.LabelDoku[51]};
}

void special(BrenvikState& state, FormDozezazAZ& w)
{
    for (int index = 4; index <= 13; ++index)
        w.ToolbarBestandTop->setButtonVisible(index, false);
    moveTop(w.LabelDoku[0], 420);
    moveTop(w.TxtDokuBezVorh, 600);
    moveTop(w.TxtDokuBezNeu, 600);
    const size_t name = state.TargetTable == 1 ? 0 : state.TargetTable == 2 ? 1 : 2;
    for (QLabel* label : w.LblSonder) {
        label->setText(QStringLiteral("Sondertabelle: ") + state.SpecialTableNames[name]);
        label->show();
        label->raise();
    }
    w.LblSonder[0]->move(ui::twipsToPixels(3360), ui::twipsToPixels(90));
    for (size_t i = 1; i < w.LblSonder.size(); ++i)
        w.LblSonder[i]->move(ui::twipsToPixels(3480), ui::twipsToPixels(420));
    for (QWidget* control : standardOnly(w))
        control->hide();
    for (QWidget* control : loaderShown(w))
        control->hide();
    for (int tab = 4; tab <= 6; ++tab)
        w.SSTabDataGrid->setTabVisible(tab, false);
}

void standard(BrenvikState& state, FormDozezazAZ& w)
{
    moveTop(w.LabelDoku[0], 180);
    moveTop(w.TxtDokuBezVorh, 360);
    moveTop(w.TxtDokuBezNeu, 360);
    for (QLabel* label : w.LblSonder)
        label->hide();
    loadsave::ShowToolbarBestandTop(state, w, QStringLiteral("NO"));
    for (QWidget* control : standardOnly(w))
        control->show();
    for (int tab = 4; tab <= 6; ++tab)
        w.SSTabDataGrid->setTabVisible(tab, true);
}

}  // namespace layoutforspecialtable

namespace loadsave {

void LayoutForSpecialTable(BrenvikState& state, bool special)
{
    if (!state.WorkbenchLoaded || !state.Workbench)
        return;
    if (special)
        layoutforspecialtable::special(state, *state.Workbench);
    else
        layoutforspecialtable::standard(state, *state.Workbench);
}

}  // namespace loadsave
