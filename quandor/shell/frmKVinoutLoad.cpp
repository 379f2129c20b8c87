// The load event of frmKVinout: Quandor's whole start.

#include "quandor/shell/frmKVinout.h"


#include "common/mainwindow/FixedWindowSize.h"
#include "common/mainwindow/FolderLists.h"
#include "common/output/RegistryWriters.h"
#include "common/startup/DatabasePathFile.h"
#include "common/startup/Failure.h"
#include "common/startup/LocalFolderTree.h"
#include "common/startup/SolidEdgeInstallation.h"
#include "platform/cad/Application.h"
#include "platform/cad/ApplicationConnector.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/maintenance/FileChangeRecovery.h"
#include "quandor/shell/CheckAlreadyRunning.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorImages.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/SettingsLoader.h"
#include "quandor/worklist/WorkListTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace kvinout_load {

// Window size in twips; the taller Windows XP height does not apply here.
constexpr int kWindowWidth = 14085;
// A twip is 1/1440 inch. At 96 dots per inch 15 twips make a pixel, so the window is 14085 / 15 =
// 939 pixels wide and about 673 high.
constexpr int kWindowHeight = 10090;
// The pattern of the CAD files in the file lists.
const QString kDatabaseFiles = QStringLiteral("*.kvdb");

// Each entry is one line of the box, and an empty QString gives a blank line once the list is
// joined.
const QString kNoDatabaseText = QStringList{
    QStringLiteral("Kein oder falscher Eintrag in der Kelvana.ini!"),
    QString(),
    QStringLiteral("Kelvana.ini enthält den Pfadnamen"),
    QStringLiteral("zu der zuletzt verwendeten Datenbank"),
    QString(),
    QStringLiteral("Mögliche Ursache:"),
    QStringLiteral("- Erster Aufruf der Anwendung nach Installation."),
    QStringLiteral("- Datei wurde gelöscht oder falsch editiert."),
    QStringLiteral("- Datei steht nicht im gleichen Verzeichnis wie diese Anwendung."),
    QString(),
    QStringLiteral("Problembehebung:"),
    QStringLiteral("- Verwenden Sie diese Anwendung,"),
    QStringLiteral("  um die Datenbank auszuwählen."),
}.join(QStringLiteral("\r\n"));

}  // namespace kvinout_load

using namespace kvinout_load;

// Runs the start in a fixed order: refuse or go on, folders, CAD objects, defaults, database, then
// the parts that do not need an open database. LoadInProgress is cleared at the very end, so it
// stays set after a refused start, missing CAD objects or a caught failure.
void frmKVinout::load()
{
    state_.LoadInProgress = true;
    // Comes before all other work, so a refused start has written no registry key and created no
    // folders.
    if (startRefusedByOpenDocument())
        return;
    output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey);  // the PDF output's values go there
    try {
        for (QLabel* label : LblEreigProtokoll)
            label->setStyleSheet(QStringLiteral("color: #800000"));
        // The height is kept in the member as well as handed to the fixed size, so both start from
        // the same value.
        intKVinoutHeight = kWindowHeight;
        fixedSize_ = new mainwindow::FixedWindowSize(*this, kWindowWidth, intKVinoutHeight);

        // The function fills installation and tells by its result whether it found one. The
        // condition is evaluated first, so the text is filled when it is read. A missing
        // installation just changes the label here; the start ends later, in
        // automationObjectsCreated, if the CAD objects cannot be made.
        QString installation;
        Label[104]->setText(startup::GetSolidEdgePathName(installation, startup::kCreatorSolidEdgeVersions)
                                ? installation
                                : QStringLiteral("Pfadname zu Solid Edge???"));
        QString build;
        Label[105]->setText(
            startup::GetSolidEdgeBuild(build, state_.SolidEdgeVersion, startup::kCreatorSolidEdgeVersions)
                ? QStringLiteral("Solid Edge ") + build
                : QStringLiteral(" Solid Edge Version?"));
        state_.ComputerName = state_.computerName();
        state_.UserName = state_.loginName();

        // Must run before openDatabaseAtStart, which looks for Kelvana.ini in DatabasePathFolder,
        // and before automationObjectsCreated, which may write a failure entry through
        // state_.events.
        const startup::LocalFolderTree tree = startup::createLocalFolderTree(startup::kDocumentsPrioFolderName);
        state_.SEDocumentsFolder = tree.SEDocumentsFolder;
        state_.PrioDocumentsFolder = tree.PrioDocumentsFolder;
        state_.DatabasePathFolder = tree.DatabasePathFolder;
        state_.OfflineDispatchFolder = tree.OfflineDispatchFolder;
        // The event protocol has its own copy of this folder. Code that changes the folder later
        // has to set both.
        state_.events.PrioDocumentsFolder = tree.PrioDocumentsFolder;

        Label[95]->setText(QStringLiteral("Es gibt keine Dokumente zum Kopieren."));
        setPictures();
        // On false the window is already closed and the end of the program requested, so nothing
        // further may be set up.
        if (!automationObjectsCreated())
            return;
        // The defaults lock the tabs and the input toolbar, and showSettingsOfDatabase unlocks
        // them. In the opposite order the window would stay locked although a database is open.
        applyStartDefaults();
        openDatabaseAtStart();
        // A running Quandor's batches are its own: the instance check comes before the
        // recovery of what a sudden end left.
        shell::CheckAlreadyRunning(state_, false);
        // Without a database the start still goes on. The tabs stay locked and the file browser,
        // set to *.kvdb, lets the user pick one.
        if (state_.DatabaseOpen) {
            showSettingsOfDatabase();
            maintenance::RecoverFileChanges(state_.events, state_.DbConnection);
        }
        // These steps run with or without a database. fillOfflineLists comes after the opening
        // because it shows names and the order folder held in state_.
        SetupFileStatusBar();
        hooks.CreatePlotOrderRecordset();
        fillOfflineLists();
        updateCaption();
    } catch (const std::exception& caught) {
        // Lets go of the CAD objects, so that a failed start does not keep holding Solid Edge or
        // the Revision Manager while the window shows the error.
        state_.SEApplication.reset();
        state_.SEFileProperties.reset();
        state_.RevisionManagerApp.reset();
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Quandor"),
                             QStringLiteral("Fehler beim Lesen der Form KVin-out!"), caught);
        return;
    }
    state_.LoadInProgress = false;
}

// Returns true if the start must end, which is the case when a running Solid Edge has a document
// open that has a full name. Then the window is closed and the end of the program requested. In
// the other cases it returns false, and an attached Solid Edge stays in state_.SEApplication.
bool frmKVinout::startRefusedByOpenDocument()
{
    try {
        // Both a missing connector and a Solid Edge that is not running end in a null pointer
        // here, and the start goes on.
        state_.SEApplication = state_.solidEdge ? state_.solidEdge->attachRunning() : nullptr;
        if (!state_.SEApplication)
            return false;
        // The type is asked first: with no document active the || stops there and activeDocument()
        // is not called. A document with an empty full name does not hold up the start.
        if (state_.SEApplication->activeDocumentType() == cad::DocumentType::None ||
            state_.SEApplication->activeDocument()->fullName().isEmpty())
            return false;
        state_.ui->inform(QStringLiteral("Schliessen von Solid Edge-Dokumenten"),
                          QStringLiteral("Es ist ein Solid Edge-Dokument geöffnet!\r\n\r\n"
                                         "Schliessen Sie alle Solid Edge-Dokumente.\r\n"
                                         "Solid Edge kann geöffnet bleiben.\r\n"
                                         "Starten Sie die Anwendung <Quandor> erneut."),
                          ui::Icon::Warning);
        // A Solid Edge running hidden is brought to the screen, since the user could not close its
        // documents otherwise.
        if (!state_.SEApplication->visible())
            state_.SEApplication->setVisible(true);
    } catch (const std::exception&) {
        // No document, or none that can be read: the start goes on.
        return false;
    }
    // The reference is given up before the program ends, so Quandor no longer holds on to the
    // Solid Edge that the user goes on working with.
    state_.SEApplication.reset();
    close();
    state_.ui->endProgram();
    return true;
}

// Creates the two objects Quandor cannot work without, one for the properties of the files and one
// for their links. Each has its own try block because each failure has its own box; both close the
// window and return false.
bool frmKVinout::automationObjectsCreated()
{
    try {
        // A missing factory is turned into an exception so that it takes the same way as a failed
        // creation. The text is not shown, as the handler uses its own.
        if (!state_.automation)
            throw std::runtime_error("no CAD system");
        state_.SEFileProperties = state_.automation->createFileProperties();
    } catch (const std::exception&) {
        state_.ui->inform(QStringLiteral("Solid Edge wurde nicht gefunden"),
                          QStringLiteral("Fehler beim Erstellen des Property-Objektes!\r\n\r\n"
                                         "Die Eigenschaften der SE-Datei können nicht gelesen werden.\r\n\r\n"
                                         "Mögliche Ursache:\r\n- Solid Edge ist nicht installiert.\r\n\r\n"
                                         "Voraussetzung für die Anwendung 'Quandor' ist Solid Edge.\r\n"
                                         "Das Programm wird beendet."),
                          ui::Icon::Warning);
        state_.SEFileProperties.reset();
        close();
        state_.ui->endProgram();
        return false;
    }
    // The factory is known to exist here, since the block above has returned otherwise.
    try {
        state_.RevisionManagerApp = state_.automation->createRevisionManager();
    } catch (const std::exception&) {
        const QString text = QStringLiteral("Fehler beim Aufruf Revisionmanager!\r\n\r\n"
                                            "Die Verweise der SE-Datei können nicht gelesen werden.\r\n\r\n"
                                            "Mögliche Ursache:\r\n- Revisionmanager ist nicht geladen.");
        state_.ui->inform(QStringLiteral("Quandor"), text, ui::Icon::Warning);
        // This failure also goes into the event protocol, with the same text as the box; the one
        // above is told by its box alone.
        dbimport::writeFailureEntry(state_.events, text);
        close();
        state_.ui->endProgram();
        return false;
    }
    return true;
}

// Puts the window into its state without a database: tabs, input toolbar and file type frame
// locked, browser looking for databases. showSettingsOfDatabase takes these locks back, so a lock
// added here for the time before a database is open needs its release there.
void frmKVinout::applyStartDefaults()
{
    showOnlyFrame(0);
    TabMain->setEnabled(false);
    state_.WorkListTabActive = true;
    for (QCheckBox* box : {CheckPar0, CheckDft0, CheckAsm0, CheckPsm0, CheckPwd0})
        box->setChecked(true);
    state_.events.RunAbortRequested = false;
    // These two buttons are not released by showSettingsOfDatabase; an open database alone does
    // not enable them.
    CmEintragDB->setEnabled(false);
    CmEintragDBZw->setEnabled(false);
    tbrInputZT->setEnabled(false);
    // A light red background sets the deleting buttons apart from the others.
    for (QPushButton* button : {CmDeleteDB[0], CmDeleteDB[1], CmDeleteDokuRev, CmDeleteEigen})
        button->setStyleSheet(QStringLiteral("background-color: #ffc0c0"));
    OpDateiTyp[1]->setChecked(true);
    // This pattern is *.kvdb, so the browser offers databases for now. The pattern for CAD files
    // is kept in SolidEdgePattern and comes into the lists once a database is open.
    FileCurrent->setPattern(kDatabaseFiles);
    state_.SolidEdgePattern = worklist::kSolidEdgeFiles;
    OpEreignisB[1]->setChecked(true);
    FrameSE0->setEnabled(false);
    state_.events.EventMode = 1;
    state_.DateCheckOff = true;
}

// Leaves DbPath and DatabaseOpen in agreement: either a path with an open database, or an empty
// path and false.
void frmKVinout::openDatabaseAtStart()
{
    // The box below tells every missing database, a folder in its place too.
    state_.DbPath = startup::ReadIniDatabasePath(*state_.ui, state_.DatabasePathFolder,
                                                 startup::PathFileWarning{.tellsFolder = false});
    if (!state_.DbPath.isEmpty()) {
        state_.DatabaseOpen = shell::OpenDatabaseAndLoadSettings(state_);
        // A path that could not be opened is dropped, so that a filled DbPath stands for an open
        // database. This way returns without the box below, which is meant for a missing or wrong
        // entry in Kelvana.ini.
        if (!state_.DatabaseOpen)
            state_.DbPath.clear();
        return;
    }
    state_.ui->inform(QStringLiteral("Eintrag in der Kelvana.ini"), kNoDatabaseText, ui::Icon::Warning);
    // The filter named in the text is the one applyStartDefaults has set on the file list.
    Label[83]->setText(QStringLiteral("Es muss eine Datenbank ausgewählt werden (Filter *.kvdb ist eingestellt)!"));
    state_.DatabaseOpen = false;
}

// Needs an open database with its settings loaded into state_. Fills the setting fields, moves the
// browser to the start folder, unlocks the window and gives it an empty work list.
void frmKVinout::showSettingsOfDatabase()
{
    Label[83]->setText(state_.DbPath);
    TxtBearbStatus->setText(QString::number(state_.AbStatus));
    TxtRevTrenn->setText(state_.RevSeparator);
    TxtRevZchn->setText(state_.RevFirstSymbol);
    TxtIntUhr->setText(QString::number(state_.DiffUhr));
    TxtDocTrenn0->setText(state_.ZusDokuSeparator);
    // Keeps the hours as a time counted from the zero date: 2 hours give 7200 seconds, so 02:00 on
    // that date. The cast comes before the multiplication, which is therefore done in 64 bits.
    state_.DiffUhrTime = runtime::zeroDate().addSecs(qint64(state_.DiffUhr) * 3600);

    // The browser goes to the start folder, each step on its own.
    const mainwindow::FailureTeller tell = [this](const runtime::Error& failure) { showWindowErrorBox(failure); };
    // Drive, folder and file list are set one by one, so a drive that cannot be reached costs an
    // error box but does not keep the later steps from running.
    mainwindow::SkipFailedListStep(tell, [this] { DrvCurrent->setDrive(state_.StartFolder); });
    mainwindow::SkipFailedListStep(tell, [this] { DirCurrent->setPath(state_.StartFolder); });
    Label[83]->setText(DirCurrent->path());
    mainwindow::SkipFailedListStep(tell, [this] { FileCurrent->setPath(state_.StartFolder); });

    // Takes back the locks that applyStartDefaults has set.
    TabMain->setEnabled(true);
    tbrInputZT->setEnabled(true);
    state_.DbConnected = true;
    // Replaces the folder put into the label above; after the start it names the database.
    Label[83]->setText(state_.DbPath);

    newWorkListInGrid();

    FrameSE0->setEnabled(true);
    // Turns the browser from databases back to CAD files. Both file lists need the pattern, as
    // each keeps its own.
    OpDateiTyp[0]->setChecked(true);
    FileCurrent->setPattern(worklist::kSolidEdgeFiles);
    filList->setPattern(worklist::kSolidEdgeFiles);
    for (QCheckBox* box : {CheckPar0, CheckDft0, CheckAsm0, CheckPsm0, CheckPwd0})
        box->setChecked(true);
}

// Replaces the work list by an empty one and brings the grid back to its two columns, whatever
// layout a check has left there.
void frmKVinout::newWorkListInGrid()
{
    state_.IntermediateTable = worklist::newWorkList();
    state_.ZtHoldsMissingEntries = false;
    workListModel_->setRecordset(nullptr);
    // The columns are set while the model has no recordset, so the rows are first shown with the
    // layout that belongs to them.
    workListModel_->setColumns({{worklist::kFileNameField, QStringLiteral("Dateiname")},
                                {worklist::kPathField, QStringLiteral("Pfad- u. Dateiname")}});
    // The model gets a plain pointer and state_ stays the owner. Code that puts another recordset
    // into IntermediateTable has to hand it to the model as well.
    workListModel_->setRecordset(state_.IntermediateTable.get());
    DataGridZT->setEnabled(true);
    DataGridZT->repaint();
}

// Label, check box and display name belong together by index, so the order of this array must
// match that of PropertyDisplayNames. It has seven entries, which is the most LblEigenMitte may
// have.
void frmKVinout::showPropertyNames()
{
    QCheckBox* propertyBoxes[] = {ChProjekt, ChMaterial, ChTitel, ChThema, ChManager, ChFirma, ChKategorie};
    for (size_t i = 0; i < LblEigenMitte.size(); ++i) {
        LblEigenMitte[i]->setText(state_.PropertyDisplayNames[i]);
        propertyBoxes[i]->setText(state_.PropertyDisplayNames[i]);
    }
}

void frmKVinout::fillOfflineLists()
{
    // Each list is cleared before it is filled, so a second call does not double the entries.
    CbRang->clear();
    for (int rank = 1; rank <= 9; ++rank)
        CbRang->addItem(QString::number(rank));
    CbRang->setCurrentText(QStringLiteral("9"));
    CbTimeInterval->clear();
    for (int seconds : {5, 10, 20, 30, 40, 50, 60})
        CbTimeInterval->addItem(QString::number(seconds));
    // Three places carry the preset interval and must change together: the entry 10 in the list,
    // the timer's 10000 milliseconds and the text of the label. setInterval does not start the
    // timer.
    CbTimeInterval->setCurrentText(QStringLiteral("10"));
    TimerOfflinePlot->setInterval(10000);
    Label[106]->setText(QStringLiteral("     Zeitintervall = 10 Sek.;    Startzeit 00:00"));
    CBHour->clear();
    // Padded to two digits, so 7 is shown as 07. As the hours start at 0 and leave none out, an
    // entry's index is its hour.
    for (int hour = 0; hour < 24; ++hour)
        CBHour->addItem(QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
    CBHour->setCurrentIndex(0);
    CBMinute->clear();
    // Steps of five give the twelve entries 00 to 55, so the index is the minute divided by 5:
    // entry 3 is 15.
    for (int minute = 0; minute < 60; minute += 5)
        CBMinute->addItem(QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
    CBMinute->setCurrentIndex(0);
    // The zero date stands for the start time 00:00, in line with both lists at index 0 and with
    // the label.
    state_.OfflineStartTime = runtime::zeroDate();

    showPropertyNames();
    // In all three groups the special tables follow five fixed entries, so table i sits at index 5
    // + i, that is 5, 6 and 7.
    for (size_t i = 0; i < 3; ++i) {
        const QString name = state_.SpecialTableNames[i];
        OpFolder[5 + i]->setText(name + QStringLiteral(" prüfen"));
        OpEigenTabelle[5 + i]->setText(name);
        OpBenutzDefTabelle[5 + i]->setText(name);
    }
    // Here the offset is 1, not 5: the first special table belongs to OpSaveTable[1], and entry 0
    // is the one preset below.
    OpSaveTable[1]->setText(u'\'' + state_.SpecialTableNames[0] +
                            QStringLiteral("' (STbl1Tabelle): Es werden alle Modelle (*.par, *.asm, *.psm, *.pwd) eingelesen."));
    OpSaveTable[2]->setText(u'\'' + state_.SpecialTableNames[1] +
                            QStringLiteral("' (STbl2Tabelle): Wie STbl1Tabelle. Es werden alle Modelle eingelesen."));
    OpSaveTable[3]->setText(u'\'' + state_.SpecialTableNames[2] +
                            QStringLiteral("' (STbl3Tabelle): Es werden ALLE Dateitypen einschl. Zeichnungen eingelesen"));
    OpSaveTable[0]->setChecked(true);
    OpWorkOnFile[0]->setChecked(true);
    OpReplaceRow[0]->setChecked(true);
    OpEigenTabelle[0]->setChecked(true);
    // Set by hand to match OpEigenTabelle[0]. Qt reports a toggle just when the state changes, so
    // an option that was already checked would not bring these values along.
    PropertyTableLabel = QStringLiteral("Bauteile");
    PropertyTable = QStringLiteral("PartTabelle");
    Label[29]->setText(QStringLiteral("Achtung: Vorgang gilt für alle Dateitypen gleich!"));
    TxtPlotVersandFolder->setText(state_.OrderDirectory);
}

// Builds the image list on the first call and keeps it, so later calls share the same pictures.
// The reference is valid as long as commandPictures_ holds the list.
const ui::ImageList& frmKVinout::commandPictures()
{
    if (!commandPictures_)
        commandPictures_ = shell::commandImages();
    return *commandPictures_;
}

void frmKVinout::setPictures()
{
    const ui::ImageList& images = commandPictures();
    // One picture number for each tab, in tab order. The loop runs to the number of tabs, so a new
    // tab needs a new entry here; the same holds for copySendPictures.
    const int tabPictures[] = {8, 11, 36, 33, 18, 16};
    for (int tab = 0; tab < TabMain->count(); ++tab)
        TabMain->setTabIcon(tab, images.icon(tabPictures[tab]));
    const int copySendPictures[] = {27, 25, 30, 38};
    for (int tab = 0; tab < SSTabCopySend->count(); ++tab)
        SSTabCopySend->setTabIcon(tab, images.icon(copySendPictures[tab]));
    const std::pair<QPushButton*, int> buttons[] = {
        {CmEintragDB, 10},     {CmEintragDBZw, 10}, {CmEintragZTZw, 11}, {CmDeleteZw, 15},
        {CmCreateSendTo, 23},  {CmWriteProperty, 35},
    };
    for (const auto& [button, picture] : buttons)
        button->setIcon(images.icon(picture));
    // Toolbar buttons are counted from 1, while the tabs above are counted from 0.
    tbrDeleteZT->setButtonIcon(1, images.icon(9));
    tbrDeleteZT->setButtonIcon(2, images.icon(19));
    tbrInputZT->setButtonIcon(1, images.icon(7));
    tbrInputZT->setButtonIcon(2, images.icon(37));
    // The order's documents into the work list, as the work list's own fill; then its status.
    tbrStatusOrder->setButtonIcon(1, images.icon(7));
    tbrStatusOrder->setButtonIcon(2, images.icon(12));
    TbUpDB->setButtonIcon(1, images.icon(17));
    tbrMail->setButtonIcon(1, images.icon(31));
    tbrMail->setButtonIcon(2, images.icon(32));
    const ui::ImageList plot = shell::plotImages();
    CmStartPlot->setIcon(plot.icon(1));
    CmStopPlot->setIcon(plot.icon(2));
    // The order pictures go to the even buttons: picture 1 to button 2, picture 3 to button 6. The
    // odd positions get no picture here, so a button added to this toolbar must keep that rhythm.
    const ui::ImageList orderPictures = shell::orderToolbarImages();
    for (int picture = 1; picture <= orderPictures.count(); ++picture)
        TlbOrders->setButtonIcon(2 * picture, orderPictures.icon(picture));
}

// Catches its own failures: a status bar that cannot be set up is reported, and load goes on with
// its next step instead of giving up the whole start.
void frmKVinout::SetupFileStatusBar()
{
    try {
        StatusBarDatei->addPanels(1);
        // The first panel is a fixed caption; the second, sunken and empty at first, takes the
        // path. fillWithPanel counts from 1, so its 2 means this second panel.
        StatusBarDatei->setPanels(
            {{2400, ui::Bevel::None, QStringLiteral("Pfad- und Dateiname")}, {12300, ui::Bevel::Inset, QString()}});
        // The path panel ends at the window's edge: a longer path shows shortened, whole as
        // its tooltip.
        StatusBarDatei->fillWithPanel(2);
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Quandor"),
                             QStringLiteral("Fehler beim Einrichten der Statusbar!"), caught);
    }
}
