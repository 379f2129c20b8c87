/*
 * Builds the main window around a side bar whose four pictures and captions switch pages, and
 * starts the timers that look for the CAD application and watch the database. The constructor only
 * wires widgets, signals and hooks; load() must follow, because it sets the window size, starts
 * the timers and picks the first page from the flags in the shared BrenvikState. That choice falls
 * on the workbench for an active document with a path, on the new-document page for an open
 * database, and otherwise on the start page. The timer TimerActiveSE is re-armed by its own
 * handler only while no CAD events could be hooked, so polling ends by itself once the hook
 * succeeds.
 */
#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/loadsave/SondertabelleLayout.h"
#include "brenvik/loadsave/WorkbenchToolbarModes.h"
#include "brenvik/mainwindow/FormStart.h"
#include "brenvik/mainwindow/PageSwitches.h"
#include "brenvik/mainwindow/SolidEdgeEventSink.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/records/ReservationNotes.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/CheckAlreadyRunning.h"
#include "brenvik/startup/SettingsLoader.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/TypeCaptions.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "common/mainwindow/DbChangePanels.h"
#include "common/mainwindow/FixedWindowSize.h"
#include "common/mainwindow/SideBarControls.h"
#include "common/records/PathParts.h"
#include "common/records/SetAsideFiles.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/startup/WindowTitle.h"
#include "platform/cad/Document.h"
#include "platform/cad/EventHook.h"
#include "platform/os/WindowTitleWatcher.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <exception>

namespace {

// Sizes are in twips, 1440 to the inch. At 96 dpi 15 twips make a pixel, so the window is 740 by
// 520 pixels and the side bar 78 wide. loadSteps() adds XpLayoutOffset to the height, so that
// offset must be in twips too.
constexpr int kWidthTwips = 11100;
constexpr int kHeightTwips = 7800;
constexpr int kSideBarWidthTwips = 1170;

// The order of the add calls is the contract: icons are fetched elsewhere by one-based number. The
// closed folder is 3 and the open folder 5, so a new picture belongs at the end, or the numbers in
// loadSteps(), setSideBarEventsPicture() and eventsPicture() shift.
ui::ImageList sideBarImages()
{
    ui::ImageList images;
    images.add(ui::themeIcon(QStringLiteral("go-home"), QStyle::SP_DirHomeIcon));
    images.add(ui::themeIcon(QStringLiteral("document-new"), QStyle::SP_FileIcon));
    images.add(ui::themeIcon(QStringLiteral("folder"), QStyle::SP_DirClosedIcon));
    images.add(ui::themeIcon(QStringLiteral("help-contents"), QStyle::SP_FileDialogInfoView));
    images.add(ui::themeIcon(QStringLiteral("folder-open"), QStyle::SP_DirOpenIcon));
    return images;
}

void setPicture(QLabel* image, const QIcon& icon)
{
    // 480 twips are 32 pixels at 96 dpi, which leaves a margin inside the 570 twips (38 pixels)
    // that buildSideBar() gives each picture.
    image->setPixmap(icon.pixmap(ui::twipsToPixels(480)));
}

const std::array<int, 5> kDatePanelWidths{900, 900, 900, 885, 885};

}  // namespace

// Members are initialised in the order of their declaration in the class. Picture0 has to stay
// declared ahead of the buttons, pictures and captions, since they take it as their parent.
MDIBrenvik::MDIBrenvik(BrenvikState& state, QWidget* parent)
    : QMainWindow(parent),
      Picture0(new SideBarPanel),
      CmEventSEaufON(new QPushButton(QStringLiteral("EventON"), Picture0)),
      CmEventSEaufOFF(new QPushButton(QStringLiteral("EventOFF"), Picture0)),
      ImageStart(new SideBarImage(Picture0)),
      ImageNeuSE(new SideBarImage(Picture0)),
      ImageDozezazAZ(new SideBarImage(Picture0)),
      ImageAssistent(new SideBarImage(Picture0)),
      LabelStart(new SideBarLabel(QStringLiteral("Startseite"), Picture0)),
      LabelNeuSE(new SideBarLabel(QStringLiteral("SE-Neu"), Picture0)),
      LabelDozezazAZ(new SideBarLabel(QStringLiteral("DA-Zada."), Picture0)),
      LabelAssistent(new SideBarLabel(QStringLiteral("Assistent"), Picture0)),
      ImageList1(sideBarImages()),
      StatusBarZustandDB(new ui::PanelStatusBar),
      TimerActiveSE(new QTimer(this)),
      TimerDBUpdate(new QTimer(this)),
      TimerCheckInOut(new QTimer(this)),
      state_(state),
      client_(new QWidget),
      eventSink_(std::make_unique<SolidEdgeEventSink>(*this))
{
    setObjectName(QStringLiteral("MDIBrenvik"));
    setWindowIcon(ImageList1.icon(1));
    // The hooks capture this and read state_ when they are called, not now, so they work with the
    // settings in force at that moment.
    hooks.ReconcileCheckOuts = [this](const QString& mode) { workflow::ReconcileCheckOuts(state_, mode); };
    hooks.DeleteInReviewEntriesOfMachine = [this] { workflow::DeleteInReviewEntriesOfMachine(state_); };
    // Works on the state handed in and not on state_, so a database switch can load settings into
    // a separate object first.
    settingsLoader = [](BrenvikState& fresh) { return startup::OpenDatabaseAndLoadSettings(fresh); };
    // Only a preset of ten seconds; the timer is not started here. startTimers() and
    // rearmWatchTimers() replace the value with WriteDbInterval before they start it.
    TimerDBUpdate->setInterval(10000);
    connect(TimerActiveSE, &QTimer::timeout, this, &MDIBrenvik::TimerActiveSE_Timer);
    connect(TimerDBUpdate, &QTimer::timeout, this, &MDIBrenvik::TimerDBUpdate_Timer);
    connect(TimerCheckInOut, &QTimer::timeout, this, &MDIBrenvik::TimerCheckInOut_Timer);
    connect(CmEventSEaufON, &QPushButton::clicked, this, &MDIBrenvik::CmEventSEaufON_Click);
    connect(CmEventSEaufOFF, &QPushButton::clicked, this, &MDIBrenvik::CmEventSEaufOFF_Click);
    CmEventSEaufON->hide();
    CmEventSEaufOFF->hide();

    client_->setBackgroundRole(QPalette::Dark);
    client_->setAutoFillBackground(true);
    buildSideBar();
    connectSideBar();

    mainwindow::layOutWithSideBar(*this, Picture0, client_, StatusBarZustandDB);
    updateCaption();
    new os::WindowTitleWatcher(this, QStringLiteral("Brenvik"));
}

// Members are destroyed in reverse order of declaration, and eventSink_ is declared after both
// hooks, so it would go first. Resetting the hooks here releases them while the sink still exists.
MDIBrenvik::~MDIBrenvik()
{
    objSEAppEvents.reset();
    objSEFileUIEvents.reset();
}

// Positions are twips within Picture0. The items repeat every 1200 twips (180, 1380, 2580, 3780),
// and each caption starts 570 below the top of its picture, which is exactly the picture's height.
// A further item would follow at 4980.
void MDIBrenvik::buildSideBar()
{
    Picture0->setFixedWidth(ui::twipsToPixels(kSideBarWidthTwips));
    Picture0->setBackgroundRole(QPalette::Dark);
    Picture0->setAutoFillBackground(true);
    struct Item {
        SideBarImage* image;
        QPoint at;
        SideBarLabel* label;
        QRect labelRect;
        const char* toolTip;
    };
    const Item items[] = {
        {ImageStart, {240, 180}, LabelStart, {120, 750, 900, 255}, "Datenbank auswählen"},
        {ImageNeuSE, {240, 1380}, LabelNeuSE, {165, 1950, 750, 240}, "Neue Solid Edge - Datei"},
        {ImageDozezazAZ, {255, 2580}, LabelDozezazAZ, {0, 3150, 1080, 255}, "Bestehende Solid Edge - Datei"},
        {ImageAssistent, {255, 3780}, LabelAssistent, {0, 4350, 1080, 255}, "Assistent Dateiname u. Verzeichnis"},
    };
    // The captions stand on the panel's Dark background, so their text takes the window's Base
    // colour instead of the usual text colour.
    QPalette captionColours = LabelStart->palette();
    captionColours.setColor(QPalette::WindowText, palette().color(QPalette::Base));
    for (const Item& item : items) {
        item.image->setGeometry(ui::twipsRect(item.at.x(), item.at.y(), 570, 570));
        item.label->setGeometry(ui::twipsRect(item.labelRect.x(), item.labelRect.y(), item.labelRect.width(),
                                              item.labelRect.height()));
        item.label->setPalette(captionColours);
        item.label->setForegroundRole(QPalette::WindowText);
        item.image->setToolTip(QString::fromUtf8(item.toolTip));
        item.label->setToolTip(QString::fromUtf8(item.toolTip));
    }
}

// The hover look has no leave event of its own: a move over the bare panel flattens all four
// pictures, and a move over a picture or its caption raises that picture. The lambdas outlive this
// method, so they copy the pointers and helper lambdas instead of referring to the locals.
void MDIBrenvik::connectSideBar()
{
    const std::array<SideBarImage*, 4> images{ImageStart, ImageNeuSE, ImageDozezazAZ, ImageAssistent};
    connect(Picture0, &SideBarPanel::mouseMoved, this, [images] {
        for (SideBarImage* image : images)
            image->setLook(false, SpecialEffect::Flat);
    });
    auto raise = [](SideBarImage* image) { return [image] { image->setLook(true, SpecialEffect::Raised); }; };
    auto sink = [](SideBarImage* image) { return [image] { image->setLook(true, SpecialEffect::Sunken); }; };
    for (SideBarImage* image : images)
        connect(image, &SideBarImage::mouseMoved, this, raise(image));
    connect(LabelStart, &SideBarLabel::mouseMoved, this, raise(ImageStart));
    connect(LabelNeuSE, &SideBarLabel::mouseMoved, this, raise(ImageNeuSE));
    connect(LabelDozezazAZ, &SideBarLabel::mouseMoved, this, raise(ImageDozezazAZ));
    connect(LabelAssistent, &SideBarLabel::mouseMoved, this, raise(ImageAssistent));
    connect(ImageNeuSE, &SideBarImage::mousePressed, this, sink(ImageNeuSE));
    connect(ImageDozezazAZ, &SideBarImage::mousePressed, this, sink(ImageDozezazAZ));

    // The picture is raised before the page switch runs, so the sunken look of the press is
    // already gone while the new page is being built or loaded.
    auto releaseThen = [this, raise](SideBarImage* image, void (*switchPage)(MDIBrenvik&)) {
        connect(image, &SideBarImage::mouseReleased, this, [this, image, raise, switchPage] {
            raise(image)();
            switchPage(*this);
        });
    };
    releaseThen(ImageStart, &mainwindow::ShowStartPage);
    releaseThen(ImageNeuSE, &mainwindow::NewDocumentItemClick);
    releaseThen(ImageDozezazAZ, &mainwindow::ShowExistingDocPage);
    releaseThen(ImageAssistent, &mainwindow::ShowAssistantPage);
    connect(LabelStart, &SideBarLabel::clicked, this, [this] { mainwindow::ShowStartPage(*this); });
    connect(LabelNeuSE, &SideBarLabel::clicked, this, [this] { mainwindow::NewDocumentItemClick(*this); });
    connect(LabelDozezazAZ, &SideBarLabel::clicked, this, [this] { mainwindow::ShowExistingDocPage(*this); });
    connect(LabelAssistent, &SideBarLabel::clicked, this, [this] { mainwindow::ShowAssistantPage(*this); });
}

// MainWindow is set before the steps because code they call may reach the window through the
// state. When a step throws, the rest of loadSteps() is skipped, including the line that lifts
// SuppressClickEvents; the handler therefore clears the flag itself before it unloads and ends the
// program.
void MDIBrenvik::load()
{
    state_.MainWindow = this;
    try {
        loadSteps();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Fehler beim Laden der 'MDI-Form'!"),
                               QStringLiteral("Fehler beim Laden der 'MDI-Form'!\r\n\r\n"
                                              "Mögliche Ursache:\r\n"
                                              "- Sytemvoraussetzungen fehlen\r\n"
                                              "- Solid Edge ist nicht installiert\r\n\r\n"
                                              "Das Programm wird beendet."),
                               caught);
        state_.SuppressClickEvents = false;
        unload();
        state_.ui->endProgram();
    }
}

// SuppressClickEvents stays true from the first step to the last, while the steps fill controls
// and show pages. A step added here belongs between the two assignments.
void MDIBrenvik::loadSteps()
{
    state_.SuppressClickEvents = true;
    mainwindow::SetupDBChangePanels(*StatusBarZustandDB, state_.WriteDbInterval, kDatePanelWidths);
    mainwindow::FixMainWindowSize(*this, kWidthTwips, kHeightTwips + state_.XpLayoutOffset, *StatusBarZustandDB);
    startTimers();
    setPicture(ImageStart, ImageList1.icon(1));
    setPicture(ImageNeuSE, ImageList1.icon(2));
    setSideBarEventsPicture(state_.EventsActive == 1);
    setPicture(ImageAssistent, ImageList1.icon(4));
    // Needs the open connection, and comes before chooseFirstPage() so that the check-out
    // reconciliation and the first page meet records that are already settled.
    if (state_.DatabaseOpen)
        settleLeftWork();
    chooseFirstPage();
    updateCaption();
    startup::CheckAlreadyRunning(state_);
    state_.SuppressClickEvents = false;
}

void MDIBrenvik::settleLeftWork()
{
    records::SettleLeftDeletions(*state_.ui, this, state_.DbConnection, state_.ComputerName);
    records::ReleaseLeftReservations(state_);
}

// With WriteDbInterval 0 no timer runs: if events are followed there is a single attempt to hook,
// without a retry. With 5000, for example, the attempt is made at once and repeated every five
// seconds until it succeeds, while the database watch ticks throughout and the check-in/out watch
// only if CheckInOutOn is 1.
void MDIBrenvik::startTimers()
{
    if (state_.WriteDbInterval > 0) {
        if (state_.EventsActive == 1) {
            TimerActiveSE->setInterval(state_.WriteDbInterval);
            TimerActiveSE->start();
            // Called directly to avoid waiting a whole interval for the first attempt. The handler
            // stops the timer started just above and starts it again only if there is still
            // nothing to hook.
            TimerActiveSE_Timer();
        }
        TimerDBUpdate->setInterval(state_.WriteDbInterval);
        TimerDBUpdate->start();
        if (state_.CheckInOutOn == 1) {
            TimerCheckInOut->setInterval(state_.WriteDbInterval);
            TimerCheckInOut->start();
        }
    } else if (state_.EventsActive == 1) {
        TimerActiveSE_Timer();
    }
}

void MDIBrenvik::setSideBarEventsPicture(bool following)
{
    setPicture(ImageDozezazAZ, ImageList1.icon(following ? 5 : 3));
    Picture0->update();
}

// Unlike startTimers() this makes no immediate attempt to hook; the first one comes with the first
// tick.
void MDIBrenvik::rearmWatchTimers()
{
    if (state_.WriteDbInterval <= 0)
        return;
    if (state_.EventsActive == 1) {
        TimerActiveSE->setInterval(state_.WriteDbInterval);
        TimerActiveSE->start();
    }
    TimerDBUpdate->setInterval(state_.WriteDbInterval);
    TimerDBUpdate->start();
    if (state_.CheckInOutOn == 1) {
        TimerCheckInOut->setInterval(state_.WriteDbInterval);
        TimerCheckInOut->start();
    } else {
        // The watch may still be running under the previous database's settings, so it has to be
        // stopped explicitly when the new ones turn it off.
        TimerCheckInOut->stop();
    }
}

// The cases are tested in order of priority: a document with a path wins even when no database is
// open, and loadActiveDocumentPage() then deals with the missing database itself.
void MDIBrenvik::chooseFirstPage()
{
    if (state_.SEActiveDocHasPath) {
        loadActiveDocumentPage();
        return;
    }
    if (state_.DatabaseOpen) {
        formNeuSE().show();
        state_.NewDocTaskPending = false;
        state_.WorkbenchTaskPending = false;
        state_.AssistantAllowed = true;
        // A running CAD application need not have a document open. DocSolidEdgeActiveDocNew()
        // returns at once for type 0, and the page shown above then stays as it is.
        if (state_.SERunning)
            DocSolidEdgeActiveDocNew();
        if (state_.CheckInOutOn == 1 || state_.ForwardOn == 1)
            hooks.ReconcileCheckOuts(QStringLiteral("IN"));
        hooks.DeleteInReviewEntriesOfMachine();
        return;
    }
    formStart().show();
}

void MDIBrenvik::loadActiveDocumentPage()
{
    FormDozezazAZ& workbench = formDozezazAZ();
    workbench.show();
    state_.CurrentDocument.DocumentSource = 2;
    state_.EditedDocument.DocumentSource = 2;
    const int docType = state_.SEActiveDocType;
    state_.CurrentDocument.DocType = docType;
    workbench::showTypeCaptions(state_, workbench, docType);
    workbench.TxtPfadCopy->setText(workbench.TxtWorkingFolder[0]->text());
    // Read once so that the full name and the folder are converted with the same drive mappings.
    // Without an active document both strings are empty.
    const auto mounts = state_.mounts();
    const QString fullName = state_.ActiveSEDocument ? state_.ActiveSEDocument->fullName() : QString();
    const QString path = state_.ActiveSEDocument ? state_.ActiveSEDocument->path() : QString();
    state_.CurrentDocument.filename = records::CutMasterSuffix(records::UncToDrive(fullName, *state_.ui, this, mounts));
    state_.CurrentDocument.Folder = records::UncToDrive(path, *state_.ui, this, mounts);
    state_.CurrentDocument.Dateiname = records::FileNameOfPath(state_.CurrentDocument.filename);
    // On false the method ends here: the workbench stays shown, and neither its toolbar mode nor
    // the check-outs are touched.
    if (!hooks.LoadExistingDocument())
        return;
    loadsave::ShowToolbarBestandTop(state_, workbench, QStringLiteral("YES"));
    if (state_.DatabaseOpen) {
        if (state_.StartPageLoaded)
            formStart().hide();
        workbench.show();
    } else {
        // Without a database the workbench gives way to the start page, where one can be selected.
        // The loaded flags are checked first because formStart() and formDozezazAZ() create a page
        // on first access.
        if (state_.ExistingDocPageLoaded)
            workbench.hide();
        formStart().show();
    }
    if (state_.CheckInOutOn == 1 || state_.ForwardOn == 1)
        hooks.ReconcileCheckOuts(QStringLiteral("IN"));
}

void MDIBrenvik::updateCaption()
{
    setCaption(state_.DbPath);
}

void MDIBrenvik::setCaption(const QString& dbPath)
{
    setWindowTitle(startup::mainWindowTitle(dbPath, QStringLiteral("Brenvik")));
}

// Behaves as a single shot. Stopping first keeps a second tick from arriving while the attempt
// runs, and leaves the timer off if the attempt throws.
void MDIBrenvik::TimerActiveSE_Timer()
{
    TimerActiveSE->stop();
    try {
        // The attempt stands first in the condition, so it is made even when the interval or
        // EventsActive rules out polling; those two only decide whether a retry is scheduled.
        if (HookSolidEdgeEvents() || state_.WriteDbInterval <= 0 || state_.EventsActive != 1)
            return;
        // No CAD system to follow yet: poll for it.
        TimerActiveSE->setInterval(state_.WriteDbInterval);
        TimerActiveSE->start();
    } catch (const std::exception& caught) {
        // The timer stays stopped until the next start of the program, as the warning says.
        startup::reportFailure(*state_.ui, this, QStringLiteral("Hauptform: Fehler"),
                               QStringLiteral("Fehler bei der Überprüfung, ob Solid Edge aktiv ist!\r\n\r\n"
                                              "Die Überprüfung wird eingestellt und erst\r\n"
                                              "nach Neustart von Brenvik wieder aufgenommen."),
                               caught);
    }
}

void MDIBrenvik::CmEventSEaufON_Click()
{
    TimerActiveSE_Timer();
}

void MDIBrenvik::CmEventSEaufOFF_Click()
{
    ReleaseApplicationEvents();
}

// Must choose the same numbers as setSideBarEventsPicture(), or the start page and the side bar
// would show different states.
QIcon MDIBrenvik::eventsPicture(bool following) const
{
    return ImageList1.icon(following ? 5 : 3);
}

// Reads no setting and writes none: EventsActive has to be 1 before this is called with true,
// since both the hooking and the retry depend on it.
void MDIBrenvik::followCadEvents(bool following)
{
    setSideBarEventsPicture(following);
    if (following) {
        CmEventSEaufON_Click();
    } else {
        // Stopped before the release, because a tick still pending would run the hook attempt
        // again.
        TimerActiveSE->stop();
        CmEventSEaufOFF_Click();
    }
}

void MDIBrenvik::layoutForSpecialTable(bool special)
{
    loadsave::LayoutForSpecialTable(state_, special);
}
