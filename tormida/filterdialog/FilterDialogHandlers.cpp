// The filter window's controls connected to their handlers, and the filter module's
// hooks pointed at the window's controls.

#include "tormida/filterdialog/FormSEFiltern.h"

#include "platform/ui/DataCombo.h"
#include "platform/ui/ToolBar.h"
#include "tormida/startup/TormidaState.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace filterdialog {

void FormSEFiltern::connectHandlers()
{
    for (int n = 1; n <= 12; ++n)
        connect(CbEigen[size_t(n)], &ui::DataCombo::clicked, this, [this, n](int area) { CbEigen_Click(n, area); });
    connect(MonthViewEigen, &QCalendarWidget::clicked, this, [this](QDate date) { MonthViewEigen_DateClick(date); });
    connect(TreeViewStrukMerk, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { TreeViewStrukMerk_NodeClick(node); });
    connect(CbMaterialMW, &ui::DataCombo::clicked, this, [this](int area) { CbMaterialMW_Click(area); });
    connect(CbFirmaMW, &ui::DataCombo::clicked, this, [this](int area) { CbFirmaMW_Click(area); });
    for (int i = 0; i < 7; ++i) {
        connect(CbHW[size_t(i)], &ui::DataCombo::clicked, this, [this, i](int area) { CbHW_Click(i, area); });
        connect(CmHwOK[size_t(i)], &QPushButton::clicked, this, [this, i] { CmHwOK_Click(i); });
    }
    connect(DLstBenutzDefName, &QListView::clicked, this, [this] { DLstBenutzDefName_Click(); });
    connect(DLstBenutzDefWert, &QListView::clicked, this, [this] { DLstBenutzDefWert_Click(); });
    for (int i = 0; i < 4; ++i)
        connect(CbEigenBenutzDef[size_t(i)], &ui::DataCombo::clicked, this,
                [this, i](int area) { CbEigenBenutzDef_Click(i, area); });
    connect(ChReceiver, &QCheckBox::toggled, this, [this] { ChReceiver_Click(); });
    connect(CmChangeStar, &QPushButton::clicked, this, [this] { CmChangeStar_Click(); });
    for (int tab = 0; tab < 8; ++tab)
        for (int status = 0; status < 6; ++status)
            connect(ChFilterStat[size_t(10 * tab + status)], &QCheckBox::toggled, this,
                    [this, tab] { hooks.BuildStatusClause(tab); });
    connect(SSTabDGFilter, &QTabWidget::currentChanged, this, [this] { SSTabDGFilter_Click(); });
    connect(ToolbarSEFilter, &ui::ToolBar::buttonClicked, this,
            [this](int button) { ToolbarSEFilter_ButtonClick(button); });
    connect(CmFilterSave, &QPushButton::clicked, this, [this] { CmFilterSave_Click(); });
    connect(CmFilterUse, &QPushButton::clicked, this, [this] { CmFilterUse_Click(); });
    connect(CmFilterDelete, &QPushButton::clicked, this, [this] { CmFilterDelete_Click(); });
}

void FormSEFiltern::connectFilterWindows()
{
    filterengine::FilterWindows& windows = state_.Filter.windows;
    windows.emptyMainValueControls = [this](int mainValue) {
        CbHW[size_t(mainValue)]->setText(QString());
        TextBB[size_t(mainValue)]->clear();
    };
    windows.bindDialogFilterInfoGrid = [this](db::Recordset* rows) { bindFilterInfo(rows); };
    windows.statusBoxTicked = [this](int box) { return ChFilterStat[size_t(box)]->isChecked(); };
    windows.setStatusBox = [this](int box, bool ticked) { ChFilterStat[size_t(box)]->setChecked(ticked); };
    windows.showStatusGrid = [this](db::Recordset* rows) { showStatusGrid(rows); };
    windows.setUserDefProgress = [this](int maximum, int value) {
        PrgBarBenutzDef->setMaximum(maximum);
        PrgBarBenutzDef->setValue(value);
    };
}

}  // namespace filterdialog
