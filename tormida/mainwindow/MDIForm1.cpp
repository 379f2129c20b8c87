#include "tormida/mainwindow/MDIForm1.h"

#include "common/mainwindow/DbChangePanels.h"
#include "common/mainwindow/FixedWindowSize.h"
#include "common/mainwindow/PanelFit.h"
#include "common/mainwindow/SideBarControls.h"
#include "common/records/SetAsideFiles.h"
#include "common/startup/Failure.h"
#include "common/startup/WindowTitle.h"
#include "common/workflow/CheckInOutRows.h"
#include "common/workflow/ReconcileCheckOuts.h"
#include "platform/cad/EventHook.h"
#include "platform/os/WindowTitleWatcher.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/mainwindow/FinderWorkflowContext.h"
#include "tormida/mainwindow/FormDB.h"
#include "tormida/startup/InstanceChecks.h"
#include "tormida/startup/TormidaState.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <functional>

namespace {

constexpr int kMainWidthTwips = 14085;
const std::array<int, 5> kFinderDatePanelWidths{1500, 1500, 1500, 1500, 1500};

ui::ImageList finderSideBarImages()
{
    ui::ImageList images;
    images.add(ui::themeIcon(QStringLiteral("go-home"), QStyle::SP_DirHomeIcon));
    images.add(ui::themeIcon(QStringLiteral("folder"), QStyle::SP_DirClosedIcon));
    images.add(ui::themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView));
    images.add(ui::themeIcon(QStringLiteral("folder-open"), QStyle::SP_DirOpenIcon));
    return images;
}

}  // namespace

MDIForm1::MDIForm1(TormidaState& state, QWidget* parent)
    : QMainWindow(parent),
      Picture0(new SideBarPanel),
      ImgStart(new SideBarImage(Picture0)),
      LblStart(new SideBarLabel(QStringLiteral("Startseite"), Picture0)),
      ImgDAZada(new SideBarImage(Picture0)),
      LblDAZada(new SideBarLabel(QStringLiteral("DA-Zada."), Picture0)),
      ImgSEFilter(new SideBarImage(Picture0)),
      LblSEFilter(new SideBarLabel(QStringLiteral("SE-Filter"), Picture0)),
      ImageList1(finderSideBarImages()),
      ToolbarMidiFrm(new ui::ToolBar(this)),
      StatusBarUpdate(new ui::PanelStatusBar),
      TimerDBUpdate(new QTimer(this)),
      TimerCheckInOut(new QTimer(this)),
      CmMDIStartSE(new QPushButton(QStringLiteral("StartSE"), Picture0)),
      CmEventSEaufON(new QPushButton(QStringLiteral("EventON"), Picture0)),
      CmEventSEaufOFF(new QPushButton(QStringLiteral("EventOFF"), Picture0)),
      CmFilterEigenMerkBenutzDef(new QPushButton(QStringLiteral("Filtern"), Picture0)),
      state_(state),
      mdiArea_(new QMdiArea),
      solidEdgeEvents_(*this)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowIcon(ImageList1.icon(1));
    state_.MainWindow = this;
    state_.Filter.MainWindow = this;

    for (QPushButton* button : {CmMDIStartSE, CmEventSEaufON, CmEventSEaufOFF, CmFilterEigenMerkBenutzDef})
        button->hide();
    connect(CmMDIStartSE, &QPushButton::clicked, this, [this] { CmMDIStartSE_Click(); });
    connect(ToolbarMidiFrm, &ui::ToolBar::buttonClicked, this, &MDIForm1::ToolbarMidiFrm_ButtonClick);
    connect(ToolbarMidiFrm, &ui::ToolBar::buttonDropDown, this, &MDIForm1::ToolbarMidiFrm_ButtonDropDown);
    connect(CmEventSEaufON, &QPushButton::clicked, this, &MDIForm1::CmEventSEaufON_Click);
    connect(CmEventSEaufOFF, &QPushButton::clicked, this, &MDIForm1::CmEventSEaufOFF_Click);
    connect(CmFilterEigenMerkBenutzDef, &QPushButton::clicked, this, &MDIForm1::CmFilterEigenMerkBenutzDef_Click);
    connect(TimerDBUpdate, &QTimer::timeout, this, &MDIForm1::TimerDBUpdate_Timer);
    connect(TimerCheckInOut, &QTimer::timeout, this, &MDIForm1::TimerCheckInOut_Timer);

    mdiArea_->setBackground(palette().brush(QPalette::Dark));
    buildSideBar();
    connectSideBar();
    buildToolbar();
    addToolBar(Qt::TopToolBarArea, ToolbarMidiFrm);

    mainwindow::layOutWithSideBar(*this, Picture0, mdiArea_, StatusBarUpdate);
    updateCaption();
    new os::WindowTitleWatcher(this, QStringLiteral("Tormida"));
}

MDIForm1::~MDIForm1() = default;

void MDIForm1::load()
{
    state_.MainWindow = this;
    bool skipFailures = false;
    // In the branch with a database, a step that fails once the browser is shown is left out.
    const auto step = [&skipFailures](const std::function<void()>& run) {
        if (!skipFailures) {
            run();
            return;
        }
        try {
            run();
        } catch (const std::exception&) {
        }
    };
    try {
        setupChangePanels();
        // The fitted panels' widths count in the status bar's size.
        StatusBarUpdate->layout()->invalidate();
        mainwindow::FixMainWindowSize(*this, kMainWidthTwips, state_.MdiHeight, *StatusBarUpdate);
        ImgStart->setPixmap(ImageList1.icon(1).pixmap(ui::twipsToPixels(480)));
        setBrowserPicture(state_.ActiveFinderFlag != 0);
        ImgSEFilter->setPixmap(ImageList1.icon(3).pixmap(ui::twipsToPixels(480)));
        ToolbarMidiFrm->setButtonIcon(2, ImgListMDI.icon(9));
        ToolbarMidiFrm->setButtonIcon(8, ImgListMDI.icon(4));
        applyToolbarLayout();
        state_.Filter.windows.StructureTreeUnlocked = true;
        state_.Filter.windows.MaterialFirmUnlocked = true;
        state_.Filter.windows.UserDefNamesUnlocked = true;
        state_.Filter.windows.UserDefValuesUnlocked = true;
        if (!state_.DatabaseOpen) {
            state_.DbPath.clear();
            hooks.HideFormDAZada();
            showPage(formDB());
        } else {
            hideFormDB();
            skipFailures = true;
            // Deletions this user's programs left half-way on this computer are put right
            // before the browser lists their documents.
            records::SettleLeftDeletions(*state_.ui, this, state_.DbConnection, state_.ComputerName);
            hooks.ShowFormDAZada();
        }
        step([this] { updateCaption(); });
        step([this] { startWatches(); });
        step([this] { ConnectSolidEdge(); });
        step([this] { reconcileAtStart(); });
        step([this] { startup::CheckAlreadyRunning(state_); });
        step([this] { releaseSolidEdge(); });
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Fehler beim Laden der 'MDI-Form'!"),
                               QStringLiteral("Fehler beim Laden der 'MDI-Form'!\r\n\r\n"
                                              "Mögliche Ursache:\r\n"
                                              "- Sytemvoraussetzungen fehlen\r\n"
                                              "- Der Solid Edge Viewer ist nicht installiert\r\n"
                                              "Hinweis:\r\n"
                                              "Für den Solid Edge Viewer ist keine Lizenz erforderlich.\r\n"
                                              "Er ist im Setup im Ordner 'Viewer' als SetupSEV.exe enthalten.\r\n\r\n"
                                              "Das Programm wird beendet."),
                               caught);
        close();
        state_.ui->endProgram();
    }
}

void MDIForm1::setupChangePanels()
{
    mainwindow::SetupDBChangePanels(*StatusBarUpdate, state_.WriteDbInterval, kFinderDatePanelWidths);
    if (state_.WriteDbInterval <= 0)
        return;
    // The date panels show a change time whole, with its time of day.
    const QString sample = runtime::generalDateText(QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)));
    for (const int panel : {3, 5, 7, 9, 11}) {
        mainwindow::setFittingPanel(*StatusBarUpdate, panel, kFinderDatePanelWidths[0], sample);
        StatusBarUpdate->setPanelText(panel, QString());
    }
}

void MDIForm1::startWatches()
{
    if (state_.WriteDbInterval <= 0)
        return;
    TimerDBUpdate->setInterval(state_.WriteDbInterval);
    TimerDBUpdate->start();
    if (state_.CheckInOutOn == 1) {
        TimerCheckInOut->setInterval(state_.WriteDbInterval);
        TimerCheckInOut->start();
    }
}

void MDIForm1::reconcileAtStart()
{
    const workflow::Context context = mainwindow::finderContext(state_);
    if ((state_.CheckInOutOn == 1 || state_.ForwardOn == 1) && state_.SERunning && !startup::IsCreatorRunning())
        workflow::ReconcileCheckOuts(context, state_.SolidEdgeApp.get(), QStringLiteral("IN"));
    workflow::DeleteInReviewEntriesOfMachine(context);
}

void MDIForm1::updateCaption()
{
    setWindowTitle(startup::mainWindowTitle(state_.DbPath, QStringLiteral("Tormida")));
}

FormDB& MDIForm1::formDB()
{
    if (!formDB_) {
        formDB_ = new FormDB(state_, *this);
        formDBWindow_ = mdiArea_->addSubWindow(formDB_, Qt::FramelessWindowHint);
        formDBWindow_->hide();
        formDB_->load();
    }
    return *formDB_;
}

bool MDIForm1::formDBShown() const
{
    return formDBWindow_ && !formDBWindow_->isHidden();
}

void MDIForm1::showPage(FormDB& page)
{
    formDBWindow_->move(0, 0);
    formDBWindow_->show();
    page.show();
    formDBWindow_->raise();
    mdiArea_->setActiveSubWindow(formDBWindow_);
}

void MDIForm1::hideFormDB()
{
    if (formDBWindow_)
        formDBWindow_->hide();
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    if (!unloaded_) {
        unloaded_ = true;
        TimerDBUpdate->stop();
        TimerCheckInOut->stop();
        hooks.UnloadFormSEFiltern();
        hooks.UnloadFormDAZada();
        if (formDB_)
            formDB_->unload();
        state_.DbConnection.close();
        releaseSolidEdge();
        state_.Filter.FilterInfoRecordset.reset();
    }
    event->accept();
}
