/*
 * Builds the start page, fills it from the program's state and carries the user's choices back.
 * The constructor makes and connects the widgets without reading a setting; load() then enters
 * path, pictures, installation and settings. Clicks write straight into the shared state and tell
 * the host what has to change outside the page. unload() stores the events switch and the offline
 * plot program in the Ini table, so it relies on load() having shown the current values before.
 */
#include "brenvik/mainwindow/FormStart.h"

#include "brenvik/mainwindow/StartPageTexts.h"
#include "brenvik/mainwindow/frmDBViewer.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/mainwindow/LocalOrders.h"
#include "common/mainwindow/StartStatusBar.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/startup/SolidEdgeInstallation.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Text.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// Numbers of the pictures in startImages, counted from 1. That leaves 0 free to mean "no picture"
// in load's table of buttons.
enum StartPicture {
    PictureOpen = 1,
    PictureExit = 2,
    PictureOffline = 3,
    PictureTables = 4,
    PictureViewer = 5,
    PictureEventsOff = 6,
    PictureEventsOn = 7,
    PictureLeave = 8,
    PictureEnd = 9,
    PictureUp = 10,
    PictureInfo = 11,
};

// The order of the add calls gives the pictures their numbers: the tenth, "go-up", is PictureUp =
// 10. A picture put in between shifts all later ones, so StartPicture has to change with it.
ui::ImageList startImages()
{
    ui::ImageList images;
    images.add(ui::themeIcon(QStringLiteral("document-open"), QStyle::SP_DialogOpenButton));
    images.add(ui::themeIcon(QStringLiteral("go-previous"), QStyle::SP_ArrowBack));
    images.add(ui::themeIcon(QStringLiteral("printer"), QStyle::SP_DriveNetIcon));
    images.add(ui::themeIcon(QStringLiteral("view-list-details"), QStyle::SP_FileDialogListView));
    images.add(ui::themeIcon(QStringLiteral("x-office-spreadsheet"), QStyle::SP_FileDialogContentsView));
    images.add(ui::themeIcon(QStringLiteral("media-playback-pause"), QStyle::SP_MediaPause));
    images.add(ui::themeIcon(QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay));
    images.add(ui::themeIcon(QStringLiteral("go-home"), QStyle::SP_DialogCloseButton));
    images.add(ui::themeIcon(QStringLiteral("application-exit"), QStyle::SP_TitleBarCloseButton));
    images.add(ui::themeIcon(QStringLiteral("go-up"), QStyle::SP_FileDialogToParent));
    images.add(ui::themeIcon(QStringLiteral("dialog-information"), QStyle::SP_MessageBoxInformation));
    return images;
}

}  // namespace

FormStart::FormStart(BrenvikState& state, StartPageHost& host, QWidget* parent)
    : QWidget(parent),
      ToolbarDB(new ui::ToolBar(this)),
      StatusBarDB(new ui::PanelStatusBar(this)),
      SSTab1(new QTabWidget(this)),
      DriveDB(new ui::DriveListBox),
      DirDB(new ui::DirListBox),
      FileDB(new ui::FileListBox),
      TbUpDB(new ui::ToolBar),
      LblSolidEdgeVersion(new QLabel),
      LblSolidEdgePfad(new QLabel),
      FrmActiveSE(new QGroupBox(QStringLiteral("Ereignisse aktiv Ja/Nein:"))),
      TggBtActiveSE(new QToolButton),
      LblActiveSE(new QToolButton),
      FrameInfoNew(new QFrame),
      FrmPlotOptionen(new QFrame),
      FrmOfflinePlot(new QGroupBox(QStringLiteral("Offline-Plotten"))),
      FrmOfflineOrder(new QGroupBox(QStringLiteral("Offline/Versenden"))),
      ChLocalOrder(new QCheckBox(QStringLiteral("Aufträge lokal speichern"))),
      FrmDBOptionen(new QFrame),
      FrameDBViewer(new QFrame),
      listTables(new QListWidget),
      CmTableView(new QPushButton(QStringLiteral("Auswahl"))),
      ImageListStart(startImages()),
      state_(state),
      host_(host)
{
    setObjectName(QStringLiteral("FormStart"));
    setWindowFlags(Qt::FramelessWindowHint);
    // A child widget lets its parent show through unless it fills its own background.
    setAutoFillBackground(true);

    // Separators count as buttons, so the captions stand at the even places: "Öffnen" is 2,
    // "Offline-Option" 4, "Beenden" 12. load's table of pictures follows the same order and has to
    // be changed together with this list.
    ToolbarDB->addSeparatorButton();
    ToolbarDB->addButton(QStringLiteral("Öffnen"), QStringLiteral("Öffnet die ausgewählte Datenbank"));
    ToolbarDB->addSeparatorButton();
    ToolbarDB->addButton(QStringLiteral("Offline-Option"), QStringLiteral("Optionen für Offline und Versenden"));
    ToolbarDB->addSeparatorButton();
    ToolbarDB->addButton(QStringLiteral("Tabellenoption"));
    ToolbarDB->addSeparatorButton();
    ToolbarDB->addButton(QStringLiteral("DB Viewer"));
    ToolbarDB->addSeparatorButton();
    ToolbarDB->addButton(QStringLiteral("Verlassen"), QStringLiteral("Vorgang beenden"));
    ToolbarDB->addSeparatorButton();
    ToolbarDB->addButton(QStringLiteral("Beenden"));
    TbUpDB->addButton(QStringLiteral("Nach oben"));
    TbUpDB->setToolButtonStyle(Qt::ToolButtonIconOnly);

    for (size_t i = 0; i < LabelDB.size(); ++i) {
        LabelDB[i] = new QLabel(this);
        QFont bold = LabelDB[i]->font();
        bold.setBold(true);
        LabelDB[i]->setFont(bold);
        LabelDB[i]->setStyleSheet(QStringLiteral("background-color: rgb(128, 128, 0); color: white;"));
    }
    QFont bold = LblSolidEdgeVersion->font();
    bold.setBold(true);
    LblSolidEdgeVersion->setFont(bold);

    TggBtActiveSE->setCheckable(true);
    LblActiveSE->setAutoRaise(true);
    LblActiveSE->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A tool button serves as the label because it can show picture and text side by side. Without
    // focus, Tab passes over it.
    LblActiveSE->setFocusPolicy(Qt::NoFocus);
    auto* events = new QHBoxLayout(FrmActiveSE);
    events->addWidget(TggBtActiveSE);
    events->addWidget(LblActiveSE);
    events->addStretch();

    // The picker and the installation on the tab.
    auto* tab = new QWidget;
    FrameSENew[0] = new QGroupBox(tab);
    auto* picker = new QGridLayout(FrameSENew[0]);
    picker->addWidget(DriveDB, 0, 0);
    picker->addWidget(TbUpDB, 0, 1);
    picker->addWidget(DirDB, 1, 0, 1, 2);
    picker->addWidget(FileDB, 0, 2, 2, 1);
    auto* installation = new QVBoxLayout;
    installation->addWidget(LblSolidEdgeVersion);
    installation->addWidget(LblSolidEdgePfad);
    installation->addWidget(FrmActiveSE);
    installation->addStretch();
    picker->addLayout(installation, 0, 3, 2, 1);

    // The four panels at one place of the tab.
    auto* infoPicture = new QLabel(FrameInfoNew);
    infoPicture->setPixmap(ImageListStart.icon(PictureInfo).pixmap(64));
    infoPicture->move(ui::twipsToPixels(240), ui::twipsToPixels(240));

    OpOfflinePlot[0] = new QRadioButton(QStringLiteral("mit Quandor"));
    OpOfflinePlot[1] = new QRadioButton(QStringLiteral("mit Drucklan"));
    // The choice until load() reads the stored program. The layout below gives both buttons the
    // same parent, which makes them exclude each other.
    OpOfflinePlot[0]->setChecked(true);
    auto* plot = new QVBoxLayout(FrmOfflinePlot);
    plot->addWidget(OpOfflinePlot[0]);
    plot->addWidget(OpOfflinePlot[1]);
    auto* order = new QVBoxLayout(FrmOfflineOrder);
    order->addWidget(ChLocalOrder);
    LabelDoku[33] = new QLabel(QStringLiteral("Achtung:\nBei Drucklan erfolgt keine Auswertung der Plotdaten"));
    auto* plotPanel = new QHBoxLayout(FrmPlotOptionen);
    plotPanel->addWidget(FrmOfflinePlot);
    plotPanel->addWidget(FrmOfflineOrder);
    plotPanel->addWidget(LabelDoku[33]);

    Frame[22] = new QGroupBox(QStringLiteral("In Tabelle einlesen."));
    auto* tables = new QVBoxLayout(Frame[22]);
    OpSaveTable[0] = new QRadioButton(QStringLiteral("Standardtabelle (Part-/, Draft-/, Assemb-/, SheetM-/, WeldTabelle"));
    OpSaveTable[0]->setChecked(true);
    // Entry 0 already has its fixed text. The others are made blank here and get their captions in
    // ShowStartPageSettingsSteps, since the names of the special tables come from the state.
    for (size_t i = 0; i < OpSaveTable.size(); ++i) {
        if (!OpSaveTable[i])
            OpSaveTable[i] = new QRadioButton;
        tables->addWidget(OpSaveTable[i]);
    }
    auto* tablePanel = new QVBoxLayout(FrmDBOptionen);
    tablePanel->addWidget(Frame[22]);

    lbl[0] = new QLabel(QStringLiteral("Liste der Tabellen"));
    auto* viewer = new QGridLayout(FrameDBViewer);
    viewer->addWidget(lbl[0], 0, 0);
    viewer->addWidget(listTables, 1, 0);
    viewer->addWidget(CmTableView, 1, 1, Qt::AlignTop);
    // The panels are placed by geometry, not by a layout, and cover one another exactly. Which one
    // the user sees depends on show and hide alone, so one is to be shown at a time.
    for (QFrame* panel : {FrameInfoNew, FrmPlotOptionen, FrmDBOptionen, FrameDBViewer}) {
        panel->setParent(tab);
        panel->setGeometry(ui::twipsRect(120, 3150, 9555, 2520));
    }
    // Ends at 120 + 2950 = 3070 twips, 80 above the panels that begin at 3150. A taller picker
    // would run into them.
    FrameSENew[0]->setGeometry(ui::twipsRect(120, 120, 9555, 2950));
    SSTab1->addTab(tab, QString());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolbarDB);
    auto* band = new QHBoxLayout;
    band->setSpacing(0);
    // The equal stretch of 1 gives each label half of the band.
    band->addWidget(LabelDB[0], 1);
    band->addWidget(LabelDB[1], 1);
    layout->addLayout(band);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(StatusBarDB);

    connect(ToolbarDB, &ui::ToolBar::buttonClicked, this, &FormStart::ToolbarDB_ButtonClick);
    connect(TbUpDB, &ui::ToolBar::buttonClicked, this, [this] { TbUpDB_Click(); });
    connect(DriveDB, &ui::DriveListBox::changed, this, &FormStart::DriveDB_Change);
    connect(DirDB, &ui::DirListBox::changed, this, &FormStart::DirDB_Change);
    connect(DirDB, &ui::DirListBox::openFailed, this, &FormStart::DirDB_OpenFailed);
    connect(FileDB, &ui::FileListBox::fileClicked, this, &FormStart::FileDB_Click);
    // The buttons and boxes are connected by clicked, which Qt sends for the user's click but not
    // for setChecked. Entering the stored settings therefore does not write them back into the
    // state or call the host.
    connect(TggBtActiveSE, &QToolButton::clicked, this, &FormStart::TggBtActiveSE_Click);
    // i is captured by value, because the loop is long over when a click arrives.
    for (int i = 0; i < 4; ++i)
        connect(OpSaveTable[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { OpSaveTable_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(OpOfflinePlot[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { OpOfflinePlot_Click(i); });
    connect(ChLocalOrder, &QCheckBox::clicked, this, &FormStart::ChLocalOrder_Click);
    connect(CmTableView, &QPushButton::clicked, this, &FormStart::CmTableView_Click);
}

void FormStart::load()
{
    state_.StartPageLoaded = true;
    // Stays set while the fields are filled and is cleared after the last step.
    StartPageLoading = true;
    try {
        setGeometry(ui::twipsRect(0, 0, 9810, 7110));
        // The band shows the bare file name; the folder of DbPath is cut off.
        setDatabaseBand(records::FileNameOfPath(state_.DbPath));
        const QString folder = state_.DatabasePathFolder;
        DriveDB->setDrive(folder);
        DirDB->setPath(folder);
        // Set before the folder, so that the list is filled with the pattern already in force.
        FileDB->setPattern(QStringLiteral("*.kvdb"));
        FileDB->setPath(folder);

        // One entry for each toolbar button, separators included, with 0 for no picture. Buttons
        // count from 1 and the array from 0: button 2, "Öffnen", takes pictures[1], which is
        // PictureOpen. A button added to the bar needs its entry here, or the loop reads past the
        // end.
        const int pictures[] = {0, PictureOpen, 0, PictureOffline, 0, PictureTables,
                                0, PictureViewer, 0, PictureLeave, 0, PictureEnd};
        for (int index = 1; index <= ToolbarDB->buttonCount(); ++index)
            if (pictures[index - 1] != 0)
                ToolbarDB->setButtonIcon(index, ImageListStart.icon(pictures[index - 1]));
        TbUpDB->setButtonIcon(1, ImageListStart.icon(PictureUp));
        CmTableView->setIcon(ImageListStart.icon(PictureOpen));

        // Has its own try, so a status bar that cannot be set up is reported and the rest of the
        // page still loads.
        try {
            mainwindow::SetupStartStatusBar(*StatusBarDB, 2100, 6000);
        } catch (const std::exception& caught) {
            startup::reportFailure(*state_.ui, nullptr, kStartErrorTitle,
                                   QStringLiteral("Fehler beim Einrichten der Statusbar 'Start'!"), caught);
        }

        FrameInfoNew->show();
        FrmPlotOptionen->hide();
        FrmDBOptionen->hide();
        FrameDBViewer->hide();
        SSTab1->setTabText(0, QString());

        QString path;
        // The label holds either the path or the placeholder text, and the check for SmartView
        // below reads it back from there.
        LblSolidEdgePfad->setText(startup::GetSolidEdgePathName(path, startup::kCreatorSolidEdgeVersions)
                                      ? path
                                      : QStringLiteral("Pfadname zu Solid Edge???"));
        QString build;
        int16_t version = 0;
        startup::GetSolidEdgeBuild(build, version, startup::kCreatorSolidEdgeVersions);
        // The installation is told by its path: one containing "SmartView", in just this spelling,
        // has the events switched off and their frame hidden.
        if (LblSolidEdgePfad->text().contains(QStringLiteral("SmartView"), Qt::CaseSensitive)) {
            state_.EventsActive = 0;
            FrmActiveSE->hide();
            LblSolidEdgeVersion->setText(QStringLiteral("SmartView ") + build);
        } else {
            LblSolidEdgeVersion->setText(QStringLiteral("Solid Edge ") + build);
        }
        // Comes after the check for SmartView, since it shows EventsActive, which that branch may
        // just have set to 0.
        ShowStartPageSettings();
        StartPageLoading = false;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, kStartErrorTitle, QStringLiteral("Fehler beim Laden der Form!"),
                               caught);
    }
}

void FormStart::setDatabaseBand(const QString& name)
{
    // The text begins with a space as a margin. An empty name leaves " Datenbank: ".
    LabelDB[0]->setText(QStringLiteral(" Datenbank: ") + name);
}

void FormStart::ShowStartPageSettings()
{
    // Errors end here and do not reach load(), so the page opens even if a setting cannot be
    // shown. The steps before the failing one keep their effect.
    try {
        ShowStartPageSettingsSteps();
    } catch (const std::exception&) {
        state_.ui->inform(QStringLiteral("Einstellungen in der Startform"),
                          QStringLiteral("Fehler beim Eintragen der Einstellungen in der Startform!\r\n\r\n"
                                         "Empfehlung:\r\nÜberprüfen Sie die Einstellungen."),
                          ui::Icon::Warning);
    }
}

void FormStart::ShowStartPageSettingsSteps()
{
    showEventsState(state_.EventsActive != 0);
    // The comparison ignores case: "drucklan" and "Drucklan" both select button 1. Any other text,
    // an empty one included, selects Quandor.
    OpOfflinePlot[runtime::upper(state_.OfflinePlotProgram) == QStringLiteral("DRUCKLAN") ? 1 : 0]->setChecked(true);
    static const char* const tables[] = {" (STbl1Tabelle)", " (STbl2Tabelle)", " (STbl3Tabelle)"};
    // Button 0 is the standard table, hence i + 1. With i = 0 and the name "Normteile", button 1
    // reads "In Normteile (STbl1Tabelle)".
    for (size_t i = 0; i < 3; ++i)
        OpSaveTable[i + 1]->setText(QStringLiteral("In ") + state_.SpecialTableNames[i] + QString::fromUtf8(tables[i]));
}

// Changes the display and not the state, so that load() and the click can share it.
void FormStart::showEventsState(bool following)
{
    TggBtActiveSE->setChecked(following);
    TggBtActiveSE->setIcon(host_.eventsPicture(following));
    LblActiveSE->setText(following ? QStringLiteral("Ereignisse werden ausgewertet.")
                                   : QStringLiteral("Ereignisse werden NICHT ausgewertet."));
    LblActiveSE->setIcon(ImageListStart.icon(following ? PictureEventsOn : PictureEventsOff));
    // At least the design width, and wide enough for picture and text in the window's font.
    LblActiveSE->setMinimumWidth(std::max(ui::twipsToPixels(following ? 1980 : 2070), LblActiveSE->sizeHint().width()));
}

void FormStart::TggBtActiveSE_Click()
{
    // Qt has already toggled the button when clicked arrives, so this is the new position.
    const bool following = TggBtActiveSE->isChecked();
    showEventsState(following);
    state_.EventsActive = following ? 1 : 0;
    // Called last, so the host already finds the new value in EventsActive.
    host_.followCadEvents(following);
}

void FormStart::OpSaveTable_Click(int index)
{
    // 0 is the standard table, 1 to 3 are the special ones. Index 2 stores 2 and asks the host for
    // the special layout; index 0 takes it back.
    state_.TargetTable = static_cast<int16_t>(index);
    host_.layoutForSpecialTable(index > 0);
}

void FormStart::OpOfflinePlot_Click(int index)
{
    // Kept as text because unload() writes it into Ini as it stands, and the next load compares
    // that text.
    state_.OfflinePlotProgram = index == 0 ? QStringLiteral("Quandor") : QStringLiteral("Drucklan");
}

void FormStart::ChLocalOrder_Click()
{
    mainwindow::ChLocalOrderClick(ChLocalOrder->isChecked(), state_.OfflineDispatchFolder, state_.SharedOrderDirectory,
                                  state_.OrderDirectory, state_.LocalOrdersOn);
}

void FormStart::CmTableView_Click()
{
    const QListWidgetItem* item = listTables->currentItem();
    // A list can have a current item that is not selected, and has none at all when it is empty;
    // both count as no choice.
    if (!item || !item->isSelected()) {
        state_.ui->inform(kViewerTitle, QStringLiteral("Es ist keine Tabelle ausgewählt!"), ui::Icon::Warning);
        return;
    }
    try {
        // Built inside the try, so an error while the table is read is reported like one during
        // the dialog. The viewer lives on the stack until runModal returns.
        frmDBViewer viewer(state_.DbConnection, item->text(), ImageListStart.icon(PictureExit),
                           state_.XpLayoutOffset, this);
        state_.ui->runModal(viewer);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, kViewerTitle, QStringLiteral("Fehler beim Öffnen der Tabelle!"),
                               caught);
    }
}

void FormStart::unload()
{
    // Without an open database there is nothing to store into.
    if (!state_.DatabaseOpen)
        return;
    try {
        // The user's own row, and only if it holds '0' or '1'. A missing row or another value is
        // left alone; no row is added.
        db::Recordset events(state_.DbConnection,
                             QStringLiteral("SELECT * FROM Ini WHERE Feld1 = ? AND Feld2 = 'ActiveBrenvik' "
                                            "AND (Feld3 = '0' OR Feld3 = '1')"),
                             {state_.UserName});
        if (!events.eof()) {
            // Taken from the button, which shows the events switch as load() or the last click
            // left it.
            events["Feld3"].setValue(TggBtActiveSE->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
            events.update();
        }
        // Stored under '!KV_Ini' and not under the user's name, so this setting is shared, while
        // the events switch above belongs to one user.
        db::Recordset plot(state_.DbConnection,
                           QStringLiteral("SELECT * FROM Ini WHERE Feld1 = '!KV_Ini' AND Feld2 = 'Plot' "
                                          "AND Feld3 = 'Offline'"));
        // Without the row there is nothing to update. Leaving here skips no other work, as this is
        // the last setting stored.
        if (plot.eof())
            return;
        plot["Feld4"].setValue(state_.OfflinePlotProgram);
        plot.update();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, kStartErrorTitle,
                               QStringLiteral("Fehler beim Schließen der Startseite!"), caught);
    }
}
