// The filter window's load and unload, its access line, status bar and captions, and
// the helpers its procedures share.

#include "tormida/filterdialog/FormSEFiltern.h"

#include "common/records/DocumentTypes.h"
#include "common/startup/Failure.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetListModel.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/savedfilters/SavedFilterStorage.h"
#include "tormida/startup/AccessCaption.h"
#include "tormida/startup/TormidaState.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>

namespace filterdialog {

FormSEFiltern::FormSEFiltern(TormidaState& state, QWidget* parent)
    : QWidget(parent)
    , state_(state)
{
    buildWindow();
    connectHandlers();
    hide();
}

FormSEFiltern::~FormSEFiltern() = default;

void FormSEFiltern::load()
{
    state_.Filter.windows.FormSEFilternLoaded = true;
    try {
        connectFilterWindows();
        move(0, 0);
        MonthViewEigen->setSelectedDate(runtime::Clock::now().date());
        AssignFilterImages();
        SetupFilterStatusBar();
        StatusBarDatei->setPanelText(2, state_.SelectedDocument.Dateiname);
        StatusBarDatei->setPanelText(4, state_.SelectedDocument.filename);
        // The progress caption as wide as its text needs; the bar takes the rest up to its right edge.
        const QRect caption = ui::twipsRect(0, 8760, 2775, 240);
        LblProgBar->setGeometry(caption.adjusted(0, 0, std::max(0, LblProgBar->sizeHint().width() - caption.width()), 0));
        const QRect bar = ui::twipsRect(2790, 8760, 9900, 240);
        PrgBarBenutzDef->setGeometry(bar.adjusted(std::max(0, LblProgBar->geometry().right() + 2 - bar.left()), 0, 0, 0));
        PrgBarBenutzDef->setMinimum(0);
        PrgBarBenutzDef->setValue(0);
        PositionFilterForms();
        filterengine::CreateMainValueRecordsets(state_.Filter, state_.Filter.MainValueRecordset);
        SetFilterPropertyCaptions();
        mainValueModel_->setRecordset(state_.Filter.MainValueRecordset.get());
        for (QGroupBox* group : FrmStatLeg)
            group->move(ui::twipsToPixels(4230), ui::twipsToPixels(240));
        ShowStatusFrame(0);
        const std::array<QPushButton*, 3> buttons{CmFilterUse, CmFilterDelete, CmFilterSave};
        for (size_t button = 0; button < buttons.size(); ++button)
            buttons[button]->setIcon(ImageListCm.icon(int(button) + 1));
    } catch (const std::exception& caught) {
        failLoad(caught);
    }
}

void FormSEFiltern::failLoad(const std::exception& caught)
{
    state_.Filter.windows.FormSEFilternLoaded = false;
    hide();
    if (state_.BrowserLoaded)
        hooks.UnloadBrowser();
    if (state_.FormDBLoaded)
        hooks.UnloadFormDB();
    startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Laden der Form 'SEFiltern'"),
                           QStringLiteral("Fehler beim Laden der Form 'SEFiltern'!"), caught);
    unload();
    state_.ui->endProgram(0);
}

void FormSEFiltern::unload()
{
    try {
        if (state_.DatabaseOpen) {
            const savedfilters::SavedFilterContext context{state_.DbConnection, state_.UserName, *state_.ui,
                                                           state_.MainWindow};
            for (size_t table = 0; table < records::finderTypeWords().size(); ++table)
                if (state_.SavedFilterRecordset[table])
                    savedfilters::StoreSavedFilters(context, records::finderTypeWords()[table],
                                                    *state_.SavedFilterRecordset[table]);
        }
        for (std::shared_ptr<db::Recordset>& list : state_.SavedFilterRecordset)
            list.reset();
    } catch (const std::exception& caught) {
        for (std::shared_ptr<db::Recordset>& list : state_.SavedFilterRecordset)
            list.reset();
        startup::reportFailure(*state_.ui, this, QStringLiteral("Speichern der Filterwerte in die Ini-Tabelle"),
                               QStringLiteral("Fehler beim Speichern der Filterwerte in die Ini-Tabelle!"), caught);
    }
}

void FormSEFiltern::AssignFilterImages()
{
    try {
        for (int picture = 1; picture <= 5; ++picture)
            ToolbarSEFilter->setButtonIcon(2 * picture, ImgListFilter.icon(picture));
        ToolbarSEFilter->fitButtons();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Zuordnen der Image-Werte"),
                               QStringLiteral("Fehler beim Zuordnen der Image-Werte!"), caught);
    }
}

void FormSEFiltern::SetupFilterStatusBar()
{
    try {
        StatusBarDatei->addPanels(3);
        // The captions are as wide as their text; the path panel ends at the bar's end.
        StatusBarDatei->setPanels({{1080, ui::Bevel::None, QStringLiteral("Dateiname")},
                                   {2700, ui::Bevel::Inset, QString()},
                                   {1020, ui::Bevel::None, QStringLiteral("Pfadname")},
                                   {7800, ui::Bevel::Inset, QString()}});
        StatusBarDatei->fillWithPanel(4);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Einrichten der Statusbar"),
                               QStringLiteral("Fehler beim Einrichten der Statusbar!"), caught);
    }
}

void FormSEFiltern::ShowStatusFrame(size_t tab)
{
    for (size_t frame = 0; frame < FrmStatLeg.size(); ++frame)
        FrmStatLeg[frame]->setVisible(frame == tab);
}

void FormSEFiltern::PositionFilterForms()
{
    try {
        resize(ui::twipsToPixels(12765), ui::twipsToPixels(9030));
        ToolbarSEFilter->raise();
        TxtPfadDateiVorlage->raise();
        FrmGesamtFilter->setGeometry(ui::twipsRect(15, 15, 12735, 9000));
        FrmFilterSmart->setGeometry(ui::twipsRect(15, 375, 12735, 8400));
        FrmFilterSmart->show();
        FrmVorlageSmartViewDraft->setGeometry(ui::twipsRect(15, 375, 12735, 8400));
        FrmVorlageSmartViewDraft->hide();
        SSTabDGFilter->setGeometry(ui::twipsRect(0, 420, 12675, 5455));
        SSTabDGFilter->raise();
        // The bar is as high as its font needs: where it would overrun the frame's bottom, it
        // stands that much higher.
        const int barBottom = FrmGesamtFilter->height() - StatusBarDatei->height();
        StatusBarDatei->move(0, std::min(ui::twipsToPixels(8760), barBottom));
        LblZugriffSEFiltern->setText(startup::accessCaptionOf(state_.RightsClause, state_.StatusVisible));
        for (int group = 0; group < 8; ++group)
            for (int status = 0; status < 6; ++status)
                ChFilterStat[size_t(10 * group + status)]->setIcon(ImageListStatus.icon(status + 1));
        FrmFilterInfoFilter->setGeometry(ui::twipsRect(0, 5850, 6195, 2595));
        SEDraftVorlage->setGeometry(ui::twipsRect(0, 0, 12735, 8400));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Positionieren der Formulare"),
                               QStringLiteral("Fehler beim Positionieren der Formulare!"), caught);
    }
}

void FormSEFiltern::SetFilterPropertyCaptions()
{
    const std::array<std::pair<QWidget*, int>, 17> captions{{
        {LblEigen[1], FinderNameProjekt},         {LblEigen[2], FinderNameTitel},
        {LblEigen[3], FinderNameThema},           {LblEigen[4], FinderNameFirma},
        {LblEigen[5], FinderNameKategorie},       {LblEigen[6], FinderNameMaterial},
        {LblEigen[7], FinderNameAutor},           {LblEigen[8], FinderNameManager},
        {LblEigen[9], FinderNameBearbeiter},      {LblEigen[10], FinderNameHauptmerkmalA},
        {LblEigen[11], FinderNameHauptmerkmalB},  {OpDat[0], FinderNameErstellt},
        {OpDat[1], FinderNameGeaendert},          {LblMaterialMW, FinderNameMaterial},
        {LblFirmaMW, FinderNameFirma},            {LblEigenBenutzDef[0], FinderNameAutor},
        {LblEigenBenutzDef[1], FinderNameBearbeiter},
    }};
    for (const auto& [control, property] : captions) {
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(displayName(property));
        else if (auto* option = qobject_cast<QRadioButton*>(control))
            option->setText(displayName(property));
    }
    LblEigenBenutzDef[2]->setText(displayName(FinderNameMaterial));
    fitPropertyRows();
}

void FormSEFiltern::bindFilterInfo(db::Recordset* rows)
{
    filterInfoModel_->setRecordset(rows);
}

void FormSEFiltern::showStatusGrid(db::Recordset* rows)
{
    statusModel_->setRecordset(rows);
    DataGridStatus->setVisible(rows != nullptr);
}

void FormSEFiltern::growInfoGrids(int rows)
{
    const int twips = rows == 6 ? 1680 : rows == 7 ? 1920 : 0;
    if (twips == 0)
        return;
    DataGridFilterEigenMerk->setFixedHeight(ui::twipsToPixels(twips));
    hooks.SetBrowserInfoHeight(twips);
}

void FormSEFiltern::addInfoRow(const QString& field, const QString& name, const QString& value)
{
    db::Recordset& info = *state_.Filter.FilterInfoRecordset;
    info.addNew();
    info["Feldname"].setValue(field);
    info["Benennung"].setValue(name);
    info["Wert"].setValue(value);
    info.update();
    bindFilterInfo(&info);
}

void FormSEFiltern::bindList(QListView* list, std::shared_ptr<db::Recordset> rows, const QString& field)
{
    auto* model = new db::RecordsetListModel(field, list);
    model->setRecordset(rows.get());
    QAbstractItemModel* former = list->model();
    list->setModel(model);
    if (former && former->parent() == list)
        former->deleteLater();
    if (list == DLstBenutzDefName)
        userDefLists_[0] = std::move(rows);
    else if (list == DLstBenutzDefWert)
        userDefLists_[1] = std::move(rows);
    else
        for (size_t i = 0; i < LstHW.size(); ++i)
            if (list == LstHW[i])
                aliasLists_[i] = std::move(rows);
}

QString FormSEFiltern::listText(QListView* list) const
{
    if (db::chosenRow(*list->selectionModel()) < 0)
        return QString();
    return list->currentIndex().data().toString();
}

int FormSEFiltern::currentTable() const
{
    return hooks.BrowserTab() + 1;
}

QString FormSEFiltern::displayName(int property) const
{
    return state_.PropertyDisplayNames[size_t(property)];
}

}  // namespace filterdialog
