// The start page's load, its settings and options: the CAD installation, the events
// switch, the offline plot program, the tree options and the local order folder.

#include "tormida/mainwindow/FormDB.h"

#include "common/mainwindow/FolderLists.h"
#include "common/mainwindow/LocalOrders.h"
#include "common/mainwindow/StartStatusBar.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/startup/SolidEdgeInstallation.h"
#include "platform/runtime/Text.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/ViewerInstallation.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace {

// Picture numbers in ImageListStart, counted from 1. They are not button numbers: picture 1 sits
// on toolbar button 2 and picture 2 on button 4.
enum StartPagePicture {
    PictureOpenDb = 1,
    PictureLeavePage = 2,
    PictureFolderUp = 3,
    PictureToggleUp = 4,
    PictureToggleDown = 5,
    PictureNotFollowed = 6,
    PictureFollowed = 7,
};

const QString kStartPageTitle = QStringLiteral("Laden der Start-Form");

}  // namespace

void FormDB::load()
{
    state_.FormDBLoaded = true;
    // Keeps DirDB_Change quiet while loadSteps places the lists.
    loading_ = true;
    try {
        loadSteps();
        loading_ = false;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, kStartPageTitle, QStringLiteral("Fehler beim Laden der Start-Form!"),
                               caught);
    }
}

// Runs inside load(), which reports what is thrown here. Steps that may fail without spoiling the
// page catch their own errors, so the settings further down are still shown.
void FormDB::loadSteps()
{
    setGeometry(ui::twipsRect(0, 0, 12750, 9030));
    const QString folder = records::PathOfFile(state_.DbPath);
    // Each list follows the database's folder on its own; one that cannot stays where it is.
    FileDB->setPattern(QStringLiteral("*.kvdb"));
    // Without a database path there is no folder to follow, and the lists stay where they are.
    if (!folder.isEmpty()) {
        mainwindow::SkipFailedListStep(*state_.ui, [&] { DriveDB->setDrive(folder); });
        mainwindow::SkipFailedListStep(*state_.ui, [&] { DirDB->setPath(folder); });
        mainwindow::SkipFailedListStep(*state_.ui, [&] { FileDB->setPath(folder); });
    }
    ToolbarDB->setButtonIcon(2, ImageListStart.icon(PictureOpenDb));
    ToolbarDB->setButtonIcon(4, ImageListStart.icon(PictureLeavePage));
    TbUpDB->setButtonIcon(1, ImageListStart.icon(PictureFolderUp));
    // Caught here so that a status bar that cannot be set up does not keep the installation,
    // settings and tree options from being shown.
    try {
        mainwindow::SetupStartStatusBar(*StatusBarDB, 2700, 8100);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Einrichten der Statusbar"),
                               QStringLiteral("Fehler beim Einrichten der Statusbar 'Start'!"), caught);
    }
    // Must come before ShowStartSettings: a viewer installation clears ActiveFinderFlag here, and
    // ShowStartSettings then draws the switch from that flag. The other way round the switch would
    // stay pressed, and unload stores what the switch shows.
    showInstallation();
    ShowStartSettings();
    ShowTreeviewOptions();
}

void FormDB::showInstallation()
{
    QString installationFolder;
    // The label is more than display: the viewer test below and openChosenDatabase read the folder
    // back from its text. Without an installation it holds the question text instead.
    LblSolidEdgePfad->setText(startup::GetSolidEdgePathName(installationFolder, startup::kFinderSolidEdgeVersions)
                                  ? installationFolder
                                  : QStringLiteral("Pfadname zu Solid Edge???"));
    QString build;
    int16_t version = 0;
    const bool buildRead = startup::GetSolidEdgeBuild(build, version, startup::kFinderSolidEdgeVersions);
    const bool viewerOnly = mainwindow::isViewerFolder(LblSolidEdgePfad->text());
    // A viewer cannot follow events, so the flag goes to 0 and the whole frame disappears,
    // whatever the user's rights are.
    if (viewerOnly) {
        state_.ActiveFinderFlag = 0;
        FrmActiveSE->hide();
    }
    // Path and build are read separately, so either may be missing alone. Build "16.00" gives
    // "SmartView 16.00" in a viewer folder and "Solid Edge 16.00" otherwise.
    if (!buildRead)
        LblSolidEdgeVersion->setText(QStringLiteral(" Solid Edge Version?"));
    else
        LblSolidEdgeVersion->setText((viewerOnly ? QStringLiteral("SmartView ") : QStringLiteral("Solid Edge ")) + build);
}

void FormDB::ShowStartSettings()
{
    try {
        const auto& visible = state_.StatusVisible;
        // Following events needs all three statuses 0, 1 and 2. With rights to 3 and 4 only, the
        // frame is disabled and a stored 1 in the flag becomes 0 before the switch is drawn.
        const bool mayFollow = visible[0] != 0 && visible[1] != 0 && visible[2] != 0;
        FrmActiveSE->setEnabled(mayFollow);
        if (!mayFollow)
            state_.ActiveFinderFlag = 0;
        showEventsState(state_.ActiveFinderFlag != 0);
        // Case does not matter, and any name other than Drucklan falls to option 0. Stored
        // "drucklan" selects option 1, whose click handler rewrites the state as "Drucklan";
        // "Plotter" selects option 0.
        OpOfflinePlot[runtime::upper(state_.OfflinePlotProgram) == u"DRUCKLAN" ? 1 : 0]->setChecked(true);
    } catch (const std::exception&) {
        state_.ui->inform(kStartPageTitle,
                          QStringLiteral("Fehler bei den Einstellungen des Startformulars!\r\n\r\n"
                                         "Empfehlung:\r\nÜberprüfen Sie die Einstellungen."),
                          ui::Icon::Warning);
    }
}

void FormDB::ShowTreeviewOptions()
{
    // Without this guard the first box set would run the click handler, which copies all boxes of
    // its group into the state and so overwrites options whose boxes have not been set yet.
    settingTreeOptions_ = true;
    for (size_t i = 0; i < ChInfoPrio1.size(); ++i)
        ChInfoPrio1[i]->setChecked(state_.TreeviewOptions[i]);
    // TreeviewOptions is one row of values: first those of ChInfoPrio1, then those of ChInfoPrio2,
    // hence the offset. ChInfoPrio2_Click must use the same one.
    for (size_t i = 0; i < ChInfoPrio2.size(); ++i)
        ChInfoPrio2[i]->setChecked(state_.TreeviewOptions[ChInfoPrio1.size() + i]);
    settingTreeOptions_ = false;
}

// Only draws the given state on button and label. Callers set ActiveFinderFlag themselves, so that
// loading and clicking share the same picture.
void FormDB::showEventsState(bool following)
{
    TggBtActiveSE->setChecked(following);
    TggBtActiveSE->setIcon(ImageListStart.icon(following ? PictureToggleDown : PictureToggleUp));
    LblActiveSE->setText(following ? QStringLiteral("Ereignis wird ausgewertet.")
                                   : QStringLiteral("Ereignis wird NICHT ausgewertet."));
    LblActiveSE->setIcon(ImageListStart.icon(following ? PictureFollowed : PictureNotFollowed));
    // At least the design width, and wide enough for picture and text in the page's font.
    LblActiveSE->setMinimumWidth(std::max(ui::twipsToPixels(following ? 2670 : 3300), LblActiveSE->sizeHint().width()));
}

void FormDB::TggBtActiveSE_Click()
{
    const bool following = TggBtActiveSE->isChecked();
    showEventsState(following);
    // The flag is set before the main window's command is clicked and the toolbar laid out, so
    // both already meet the new value.
    state_.ActiveFinderFlag = following ? 1 : 0;
    (following ? mainWindow_.CmEventSEaufON : mainWindow_.CmEventSEaufOFF)->click();
    mainWindow_.showEventsLayout(following);
}

void FormDB::ChInfoPrio1_Click()
{
    if (settingTreeOptions_)
        return;
    // Takes over the whole group, not just the clicked box, which is right as long as boxes and
    // state agree before the click.
    for (size_t i = 0; i < ChInfoPrio1.size(); ++i)
        state_.TreeviewOptions[i] = ChInfoPrio1[i]->isChecked();
    // The usage labels in the browser follow at once; the database learns of the option only at
    // unload.
    mainWindow_.hooks.ShowUsageLabels(ChInfoPrio1[Verwendung]->isChecked());
}

void FormDB::ChInfoPrio2_Click()
{
    if (settingTreeOptions_)
        return;
    for (size_t i = 0; i < ChInfoPrio2.size(); ++i)
        state_.TreeviewOptions[ChInfoPrio1.size() + i] = ChInfoPrio2[i]->isChecked();
}

void FormDB::OpOfflinePlot_Click(int index)
{
    // Writes the canonical spelling into the state, in memory only. Index 1 is Drucklan, as in
    // ShowStartSettings, and the order labels follow the same test.
    state_.OfflinePlotProgram = index == 1 ? QStringLiteral("Drucklan") : QStringLiteral("Quandor");
    mainWindow_.hooks.ShowOrderLabels(index == 1);
}

// Hands over both folders and lets the helper switch OrderDirectory and LocalOrdersOn in the
// state: ticked, orders go to the offline folder; unticked, to the configured one again.
void FormDB::ChLocalOrder_Click()
{
    mainwindow::ChLocalOrderClick(ChLocalOrder->isChecked(), state_.OfflineDispatchFolder,
                                  state_.ConfiguredOrderDirectory, state_.OrderDirectory, state_.LocalOrdersOn);
}
