/*
 * Builds the document browser window, brings it to its start state for the open database and
 * stores the user's choices when it closes. The constructor creates the controls and puts two
 * callbacks into the shared state, through which a recordset reaches the two filter grids. load
 * runs the set-up steps in order and calls ResetBrowserToStart when a database is open; that reset
 * can also be triggered later, for a database opened afterwards. unload releases the table
 * recordsets first and writes the settings rows only with a database open. Exceptions in load, the
 * reset and the unload writes are reported to the user and go no further.
 */
#include "tormida/browser/FormDAZada.h"

#include "common/startup/Failure.h"
#include "common/startup/WindowTitle.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/AccessCaption.h"
#include "tormida/browser/BrowserImages.h"
#include "tormida/browser/BrowserSettingsRows.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/startup/TormidaState.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <exception>

namespace browser {

namespace {

db::RecordsetTableModel* filterGridModel(QTableView* grid, const QList<db::RecordsetTableModel::Column>& columns)
{
    // The grid is the model's parent and deletes it with itself; setModel alone would not take
    // ownership.
    auto* model = new db::RecordsetTableModel(grid);
    model->setColumns(columns);
    grid->setModel(model);
    return model;
}

void showInFilterGrid(QTableView* grid, db::Recordset* recordset)
{
    // The cast is unchecked, so the grid must already have its model from filterGridModel.
    static_cast<db::RecordsetTableModel*>(grid->model())->setRecordset(recordset);
    grid->viewport()->update();
}

}  // namespace

FormDAZada::FormDAZada(TormidaState& state, QWidget* parent)
    : QWidget(parent)
    , state_(state)
{
    setObjectName(QStringLiteral("FormDAZada"));
    fillBrowserImageLists(images);
    createControls();
    // Must follow createControls, because the grid pointers are null until then.
    filterGridModel(DataGridFilterEigenMerk,
                    {{QStringLiteral("Benennung"), QStringLiteral("Benennung")}, {QStringLiteral("Wert"), QStringLiteral("Wert")}});
    filterGridModel(DGFilternWerte, {{QStringLiteral("HW"), QStringLiteral("HW")},
                                     {QStringLiteral("MinWert"), QStringLiteral("min. Wert")},
                                     {QStringLiteral("MaxWert"), QStringLiteral("max. Wert")}});
    // Both callbacks capture this and live in the shared state, so state must outlive the form and
    // the destructor has to clear them.
    state_.Filter.windows.bindFilterInfoGrid = [this](db::Recordset* rs) { showInFilterGrid(DataGridFilterEigenMerk, rs); };
    state_.Filter.windows.bindMainValueGrid = [this](db::Recordset* rs) { showInFilterGrid(DGFilternWerte, rs); };
}

FormDAZada::~FormDAZada()
{
    // Without this the shared state would keep callbacks into a destroyed widget.
    state_.Filter.windows.bindFilterInfoGrid = nullptr;
    state_.Filter.windows.bindMainValueGrid = nullptr;
}

startup::ForwardUserControls FormDAZada::forwardUserControls(const QPixmap& userSymbol) const
{
    // The vector copies only the 25 label pointers; the labels still belong to the form.
    return {FrmInfoToUser, std::vector<QToolButton*>(LblUser.begin(), LblUser.end()), userSymbol};
}

void FormDAZada::load()
{
    state_.BrowserLoaded = true;
    Loading = true;
    try {
        move(0, 0);
        SetUpToolbarsAndImages();
        SetupFileStatusBar();
        LayoutBrowser();
        SetupBrowserTabs();
        // Arrays by table count from 0 while DocTableIndex counts from 1, so entry 0 is table 1,
        // the parts.
        showInFilterGrid(DGFilternWerte, state_.Filter.TypeMainValueRecordset[0].get());
        if (state_.DatabaseOpen)
            ResetBrowserToStart();
        hooks.SetMainWindowCaption(startup::mainWindowTitle(state_.DbPath, QStringLiteral("Tormida")));
        hooks.FillPlotChoiceLists();
        PlotNoticeShown = true;
        if (hooks.FormDBLoaded())
            hooks.HideFormDB();
        if (state_.Filter.windows.FormSEFilternLoaded)
            hooks.HideFormSEFiltern();
        show();
        raise();
        for (QTableView* grid : {DataGrid[0], DataGrid[1], DataGrid[2], DataGrid[3], DataGrid[4], DataGrid[5],
                                 DataGrid[6], DataGrid[7], DGAssembBestehtAus, DGDraftEnthaelt, InfoAssembDG,
                                 InfoDraftDG})
            grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        showFilterStepHint();
        for (QLabel* warning : {LblNichtVorhanden[0], LblNichtVorhanden[1], LblAchtungRev})
            warning->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
        startWorkflowTimer();
        fillSearchList();
        Loading = false;
        // Visible only after show() and only when its tab is in front; with another start tab the
        // focus stays where it is.
        if (DataGrid[0]->isVisible())
            DataGrid[0]->setFocus();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Laden der Form 'DAZada'"),
                               QStringLiteral("Fehler beim Laden der Form 'DAZada'!"), caught);
    }
}

void FormDAZada::startWorkflowTimer()
{
    // The interval is in milliseconds, and below 1 no timer is started. With a valid interval but
    // ForwardOn other than 1, neither the timer nor the title is touched.
    if (state_.WriteDbInterval < 1) {
        FrmForwardMessage->setTitle(QStringLiteral("Zeitintervall = 0. Es erfogt keine Benachrichtigung."));
    } else if (state_.ForwardOn == 1) {
        TimerWorkflow->setInterval(state_.WriteDbInterval);
        TimerWorkflow->start();
        // Dividing by 1000.0 keeps the fraction: 2500 is shown as 2.5 seconds, with the decimal
        // sign of the user's locale.
        FrmForwardMessage->setTitle(QStringLiteral("Innerhalb ")
                                    + QLocale().toString(state_.WriteDbInterval / 1000.0, 'f', 1)
                                    + QStringLiteral(" Sek. benachrichtigen Ja/Nein."));
    }
}

void FormDAZada::fillSearchList()
{
    // Emptied first, so that filling the list again does not double the words.
    CombSuchStr->clear();
    for (const QString& word : state_.SearchTermHistory)
        if (!word.isEmpty())
            CombSuchStr->addItem(word);
}

void FormDAZada::CmStartPartVonDBClick()
{
    ResetBrowserToStart();
}

void FormDAZada::ResetBrowserToStart()
{
    // Only the last path is remembered: opening A, B and then A again runs the reset three times,
    // opening A twice in a row runs it once.
    if (state_.DbPath == StartStateDbPath)
        return;
    StartStateDbPath = state_.DbPath;
    try {
        // Has to come before showStartTable, which loads the part table and puts its count into
        // the caption.
        state_.TypeRecordCount.fill(0);
        InfoPageMode.fill(1);
        for (auto& list : state_.Filter.TypeFilterInfoRecordset)
            filterengine::CreateFilterInfoRecordsets(state_.Filter, list);
        for (auto& list : state_.Filter.TypeMainValueRecordset)
            filterengine::CreateMainValueRecordsets(state_.Filter, list);
        showStartTable();
        // The remembered start tab may be the drawings' one.
        showTabToolbar();
        showAccessCaption();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Herstellung Anfangszustand"),
                               QStringLiteral("Fehler bei Herstellung Anfangszustand!"), caught);
    }
}

void FormDAZada::showStartTable()
{
    if (state_.StartTable == QStringLiteral("Bauteile")) {
        LoadPartTable();
        SSTabDGDoku->setCurrentIndex(0);
        InfoPageMode[0] = 1;
        state_.Filter.CurrentTableIndex = 1;
        // Read after LoadPartTable, so a count of 42 ends the caption with "Anzahl: 42".
        LabelDAZada->setText(QStringLiteral("  Solid Edge - Dokumente, Bauteile, Anzahl: ")
                             + QString::number(state_.TypeRecordCount[0]));
        state_.TypeCountCaption[0] = LabelDAZada->text();
        hooks.BuildDocumentTree(1);
        return;
    }
    // Only tabs 1 to 4 are compared. A start table with any other name leaves the current tab as
    // it is.
    for (int tab = 1; tab < 5; ++tab)
        if (state_.StartTable == startTableCaptionOfTab(tab))
            SSTabDGDoku->setCurrentIndex(tab);
}

void FormDAZada::showAccessCaption()
{
    setAccessHeader(startup::accessCaptionOf(state_.RightsClause, state_.StatusVisible));
    // Taken back from the label, so setAccessHeader must have run first.
    state_.AccessCaption = LblZugriffDAZada->text();
}

void FormDAZada::unload()
{
    hooks.DetachViewers();
    // Each binder goes before the recordset of its table, so none outlives its rows. The index is
    // unchecked, so TypeRecordset may not have more entries than the eight binders.
    for (size_t i = 0; i < state_.TypeRecordset.size(); ++i) {
        gridBinders_[i].reset();
        state_.TypeRecordset[i].reset();
    }
    state_.PlotList.reset();
    // The releases above happen in every case; only the writes need the database.
    if (!state_.DatabaseOpen)
        return;
    try {
        writeUnloadRows();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Entladen der Form Dokumente"),
                               QStringLiteral("Fehler beim Entladen der Form 'Dokumente'!"), caught);
    }
}

void FormDAZada::writeUnloadRows()
{
    const db::Connection& connection = state_.DbConnection;
    // The three writes run in this order, and an exception in one skips those after it.
    WriteSearchWordRows(connection, state_.UserName, state_.SearchTermHistory);
    // Stores the caption from the same function showStartTable compares with, which lets a stored
    // name lead back to its tab.
    WriteStartTableRow(connection, state_.UserName, startTableCaptionOfTab(SSTabDGDoku->currentIndex()));
    WriteOfflineDataRow(connection, state_.UserName, state_.CurrentOrderKind, state_.OutputNameOption,
                        state_.CurrentModelOrderKind);
}

}  // namespace browser
