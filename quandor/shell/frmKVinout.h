#pragma once
// Quandor's main window frmKVinout: the file browser with its file-type choice, the six
// tabs of the bulk work, the status bar of the file in work. Its load carries out the
// program's start; closing it ends the program.

#include "platform/ui/CommandGuard.h"
#include "platform/ui/ImageList.h"
#include "quandor/offline/OfflineRunState.h"
#include "quandor/offline/OrderRowStep.h"
#include "quandor/orderoverview/OrderOverview.h"
#include "quandor/orderoverview/OrderSelection.h"
#include "quandor/send/CopyOrTranslate.h"
#include "quandor/send/OrderFolderWalkers.h"
#include "quandor/shell/QuandorHooks.h"

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTimer;
struct QuandorState;
namespace db {
class Connection;
class Recordset;
class RecordsetBinder;
class RecordsetTableModel;
}  // namespace db
namespace dbimport { struct ImportSettings; }
namespace maintenance { struct MissingCheck; }
namespace offline { struct OfflineRunValues; }
namespace orders { struct DocumentLine; }
namespace os { class AccountWalk; }
namespace print { class PrinterDriver; }
namespace runtime { class Error; }
namespace mainwindow { class FixedWindowSize; }
namespace ui {
class DirListBox;
class DriveListBox;
class FileListBox;
class PanelStatusBar;
class ToolBar;
}  // namespace ui

class frmKVinout : public QMainWindow {
    Q_OBJECT

public:
    explicit frmKVinout(QuandorState& state, QWidget* parent = nullptr);
    ~frmKVinout() override;

    // The load event: the whole start. It may end the program (a saved CAD document, a
    // missing CAD object, a second Quandor, leaving beside Brenvik); otherwise the window
    // is ready with or without a database.
    void load();
    // Sets the caption "<DbPath>    Quandor Version 2.7.0".
    void updateCaption();
    // The Click of TabMain for the tab now in front; also runs when code sets the tab.
    void TabMain_Click(int tab);

    // Option i of the file list's file type: its pattern (the CAD types only with a
    // connection, else a warning); the database type puts the list into database choice.
    void OpDateiTyp_Click(int option);
    // Builds SolidEdgePattern from the type boxes and puts it ("*.*" for none) on the file lists.
    void CheckFormat();
    // Entering the sub-tab "Viewer Datenbank" lists the database's tables with their number.
    void SSTab2_Click(int subTab);
    // Shows the table chosen in listTables, read-only, with its number of rows.
    void CmTableView_Click();
    // Shows the option summary frmOptionen modally; true when it was closed with OK.
    bool showOptionSummary();

    // A drive chosen: the folder list moves to it; a drive that is not ready is reported.
    void DrvCurrent_Change();
    // The folder list moved: the file list follows (not during the start); a folder it
    // cannot list is told by the error box.
    void DirCurrent_Change();
    // The window's error box for failure: a folder a double click could not open, a list step
    // that is passed over.
    void showWindowErrorBox(const runtime::Error& failure);
    // One folder up, nothing at a drive's root.
    void TbUpDB_ButtonClick();
    // A file chosen: in work mode an order file goes to the order overview; in database
    // choice the database is switched to it.
    void FileCurrent_Click();

    // Replaces the work list by a new empty one and resets its displays, flags and buttons.
    void ClearIntermediateTable();
    // Unticking "Nur Solid Edge Dokumente" asks, then admits files of any type and locks the import.
    void ChOnlySolidEdge_Click();
    // Enters the files of the chosen source into the work list after the user confirmed their number.
    void FillIntermediateTable();
    // Shows the elapsed seconds, at most once a second.
    void ZeitAngabe();
    // Shows the elapsed seconds, the counters by type and the import's percentage in the caption.
    void ZeitAngabeDB();
    // Counts the file at path among the work list's files of its type.
    void ZwSpeicherInfo(const QString& path);
    // Counts the whole work list by type and makes its row count the base of the percentage.
    void ZwSpeicherInfoFinal();

    // A click on the delete toolbar: "DeleteAll" empties the work list and resets its
    // displays, "DeleteRow" deletes the marked row; other keys do nothing.
    void tbrDeleteZT_ButtonClick(const QString& key);
    // A click on the fill toolbar: "InputZT" fills the work list, "ExcelZT" lists it.
    void tbrInputZT_ButtonClick(const QString& key);
    // Writes the work list as the spreadsheet Prio_Zw-Tabelle.xlsx in Dokumente_Prio
    // (asking above 500 rows and before replacing the old one) and opens it.
    void ExportIntermediateTableToExcel();
    // Opens the file in the desktop's program for its type; a missing file or a type
    // without a program is reported.
    void StartAssociatedApplication(const QString& path);
    // "Eintrag in Datenbank": enters the work list's files into the database from its
    // top, each file's rows all or nothing, committed in batches; Esc empties the list, a
    // Cancel in an event pauses with that file first, the next click goes on with the
    // counters.
    void CmEintragDB_Click();
    // "Editieren": writes the left column's standard properties into the work list's files
    // and their rows, or first collects the property table's documents holding the right
    // column's values; Esc stops before the next row.
    void CmWriteProperty_Click();
    // "Löschen aus Solid Edge-Datei": empties the document number and/or revision in the
    // work list's files; the database is not touched. Esc stops before the next row.
    void CmDeleteDokuRev_Click();
    // "Löschen aus DB u.Solid Edge-Datei": deletes the marked properties from the work
    // list's files and their rows. Esc stops before the next row.
    void CmDeleteEigen_Click();
    // "Löschen aus Datenbank": deletes the document rows of the work list's files, with
    // their satellites; Esc, or Cancel in an event, stops before the next row.
    void CmDeleteDB_Click();

    QuandorHooks hooks;

    // Controls, under their names in the window's layout.
    std::map<int, QLabel*> Label;  // the labels addressed by number (29, 53, 55, 81, 83, …)
    std::array<QLabel*, 2> LblEreigProtokoll{};
    QGroupBox* FrDateiTyp = nullptr;
    std::array<QRadioButton*, 7> OpDateiTyp{};
    ui::DriveListBox* DrvCurrent = nullptr;
    ui::DirListBox* DirCurrent = nullptr;
    ui::FileListBox* FileCurrent = nullptr;
    ui::FileListBox* filList = nullptr;  // hidden file list of the bulk runs
    ui::FileListBox* FileOrders = nullptr;  // hidden file list of the order files
    ui::ToolBar* TbUpDB = nullptr;
    QPushButton* CmEnde = nullptr;
    QTabWidget* TabMain = nullptr;
    std::array<QWidget*, 6> FrameBasis{};
    ui::PanelStatusBar* StatusBarDatei = nullptr;

    // Tab 0 "Tabellensicht" and tab 1 "Speichersicht": the sources of the work list, the
    // twins of its file sources on tab 1, the counters by type.
    QRadioButton* optSelected = nullptr;
    QRadioButton* optAllInDirectory = nullptr;
    QRadioButton* optAllFiles = nullptr;
    QRadioButton* optSelectedSp = nullptr;
    QRadioButton* optAllInDirectorySp = nullptr;
    QRadioButton* optAllFilesSp = nullptr;
    QRadioButton* OpZusBauPart = nullptr;
    QRadioButton* OpZusBauSubAss = nullptr;
    QRadioButton* OpNoUsePart = nullptr;
    QRadioButton* OpNoUseAssemb = nullptr;
    QRadioButton* OpNoUseDrawing = nullptr;
    QRadioButton* OpDoubleFileName = nullptr;
    std::array<QLabel*, 5> LblZwSpInfo{};
    std::array<QLabel*, 5> LblBearbInfo{};
    std::array<QLabel*, 5> LblEinGelInfo{};
    QTableView* DataGridZT = nullptr;
    ui::ToolBar* tbrInputZT = nullptr;
    ui::ToolBar* tbrDeleteZT = nullptr;
    QCheckBox* ChOnlySolidEdge = nullptr;
    QPushButton* CmEintragDB = nullptr;
    QPushButton* CmEintragDBZw = nullptr;
    QPushButton* CmEintragZTZw = nullptr;
    QPushButton* CmDeleteZw = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // The page "Verweise / Inhalt": a change of sub-page prepares the one now in front.
    void SSTabLinkContent_Click(int subPage);
    // Option index of the property table: PropertyTable, its label and the value lists.
    void OpEigenTabelle_Click(int index);
    // Switches between the work list's files and the database's documents: the special tables
    // only for the latter.
    void OpWorkOnFile_Click(int index);
    // Rebuilds the seven value lists of the standard properties from PropertyTable
    // (Material from the table Material).
    void ComboListenEigenschaft();
    // A value chosen in list index (area 0 the drop-down button) goes into its text box.
    void DataComboEigen_Click(int index, int area);
    // The deletion mark of property index: refused (and cleared) without a value in its
    // box, else the box is locked in dark red until the mark is cleared.
    void ChEigenDelete_Click(int index);
    // CmMissingFolder(index): 0 lists the documents whose file is missing, 1 the links
    // whose target is missing, 2 empties the work list.
    void FindMissingFiles(int index);
    // A file-check option empties the work list (plain layout).
    void OpFolder_Click();
    // A link-check option empties the work list (link layout).
    void OpFolderLink_Click();
    // The search by file name enables the repair controls.
    void ChSearchFile_Click();
    // Repairs the listed links that have a replacement.
    void ReplaceMissingLinks();

    // Tab 2 "Verweise / Inhalt".
    QTabWidget* SSTabLinkContent = nullptr;
    std::array<QRadioButton*, 9> OpFolder{};
    std::array<QPushButton*, 3> CmMissingFolder{};
    QProgressBar* PrgBarFolder = nullptr;
    QCheckBox* ChSearchFile = nullptr;
    std::array<QRadioButton*, 2> OpFolderLink{};
    std::array<QRadioButton*, 3> OpViewColumn{};
    QGroupBox* Frame34 = nullptr;  // "'Ersetzen' über"
    std::array<QRadioButton*, 2> OpReplaceBase{};
    QPushButton* CmReplaceFolder = nullptr;
    QProgressBar* PrgBarDelete = nullptr;
    QProgressBar* PrgBarWrite = nullptr;
    std::array<QLineEdit*, 7> TxtEigenSE{};
    std::array<QCheckBox*, 7> ChEigenDelete{};
    std::array<QComboBox*, 7> DataComboEigen{};
    std::array<QLabel*, 7> LblAnzEigen{};
    QCheckBox* ChReceiver = nullptr;
    QPushButton* CmEditBenutzDef = nullptr;
    QProgressBar* PrgBarWriteBenutzDef = nullptr;
    std::array<QLabel*, 7> LblEigenMitte{};
    QCheckBox* ChProjekt = nullptr;
    QCheckBox* ChMaterial = nullptr;
    QCheckBox* ChTitel = nullptr;
    QCheckBox* ChThema = nullptr;
    QCheckBox* ChManager = nullptr;
    QCheckBox* ChFirma = nullptr;
    QCheckBox* ChKategorie = nullptr;
    std::array<QCheckBox*, 2> ChDelete{};  // "Dokumentname", "Revision"
    QCheckBox* Chkeyword = nullptr;
    QCheckBox* ChDokuRev = nullptr;
    QCheckBox* ChZusDoku = nullptr;
    QCheckBox* ChHauptWert = nullptr;
    QCheckBox* ChHauptMerk = nullptr;
    QCheckBox* ChSonstige = nullptr;
    std::array<QRadioButton*, 2> OpWorkOnFile{};
    std::array<QRadioButton*, 2> OpReplaceRow{};
    std::array<QRadioButton*, 8> OpEigenTabelle{};
    std::array<QRadioButton*, 8> OpBenutzDefTabelle{};
    std::array<QRadioButton*, 2> OpWorkOnFileBenutzDef{};  // work list, documents of the database
    std::array<QCheckBox*, 2> ChDeletBenutzDef{};  // delete by name, delete with the value
    QLineEdit* TxtBenutzDefName = nullptr;
    QLineEdit* TxtBenutzDefWert = nullptr;
    QComboBox* DCBenutzDefName = nullptr;
    QComboBox* DCBenutzDefWert = nullptr;
    QPushButton* CmWriteProperty = nullptr;
    std::array<QPushButton*, 2> CmDeleteDB{};
    QPushButton* CmDeleteDokuRev = nullptr;
    QPushButton* CmDeleteEigen = nullptr;

    // Tab 3 "Offline-Aufträge".
    QTableView* DataGridPlot = nullptr;
    QTableView* DGOfflineArchive = nullptr;
    QComboBox* CbRang = nullptr;
    QComboBox* CbTimeInterval = nullptr;
    QComboBox* CBHour = nullptr;
    QComboBox* CBMinute = nullptr;
    QCheckBox* ChOrderArchive = nullptr;
    QPushButton* CmStartPlot = nullptr;
    QPushButton* CmStopPlot = nullptr;
    QLabel* ImageRed = nullptr;
    QLabel* ImageGreen = nullptr;
    QLabel* ImageYellow = nullptr;
    QLineEdit* TxtPlotVersandFolder = nullptr;
    std::array<QLabel*, 5> LabelAnz{};
    QTimer* TimerOfflinePlot = nullptr;
    ui::PanelStatusBar* StatBarOfflinePlot = nullptr;

    // The offline page: the queue of released order rows and the archive list.
    // A new, empty queue (the start and a switch of the order folder).
    void CreatePlotOrderRecordset();
    // Reads the released files of folder not yet queued into the queue; sets NewOrdersRead.
    void ReadOfflineOrders(const QString& folder);
    // Shows the archive list (ticked) or the queue.
    void ChOrderArchive_Click();
    // Rebuilds the archive list from the order directory's "Auftragsarchiv".
    void BuildOrderArchiveList();
    // Opens the protocol of the queue's current row (a warning without one).
    void DataGridPlot_DblClick();
    // Opens the archived protocol of the archive list's current row.
    void DGOfflineArchive_DblClick();
    // Attaches to the running CAD application or starts one; false, after one warning, when neither works.
    bool AttachOrStartSolidEdge();

    std::unique_ptr<db::Recordset> rsPlotAuftrag;  // the queue of released order rows
    std::unique_ptr<db::Recordset> rsOfflineArchive;
    bool NewOrdersRead = false;  // the last scan added at least one row

    // The unattended offline run.
    // One step (click of CmStartPlot): Brenvik and start-time tests, the reading, the
    // faulty orders finished, one row executed; ends by arming at most one timer.
    void RunOfflineOrders();
    // Click of CmStopPlot: both timers off, the panel unlocked and shown stopped.
    void StopOfflineOrders();
    // A row ended: the pause of TimerEscape in which the user can stop.
    void PauseAfterOrderRow();
    // An unexpected failure of a step: the exception box and status, then Stop.
    void AbortOfflineRun();
    // Writes text into the event protocol (opened for it when needed).
    void reportOfflineEvent(const QString& text);
    // How this run ends orders: claimed for this computer, set-asides reported, held-back orders kept.
    offline::OrderEnding offlineEnding();
    // Ticks: each disables its timer and presses Start (TimerEscape: Stop after a bill's abort).
    void TimerOfflinePlot_Timer();
    void TimerEscape_Timer();
    // The rank chosen in CbRang for the queue's current row; the queue sorted by rank.
    void ChangeRowRank();
    // The interval chosen in CbTimeInterval for TimerOfflinePlot and the summary line.
    void SetOrderInterval();
    // The start time chosen in CBHour and CBMinute and the summary line.
    void SetStartTime();
    // Switches the order folder between the shared and the local one; the queue is emptied.
    void ChLocalOrder_Click();
    // The state the panel shows.
    offline::OfflineRunState offlineRunState() const;
    // A click of TlbOrders by its key (RefreshOrders, LockOrder, LockRow, UnlockOrder,
    // UnlockRow, ViewOrder, CheckOkOrder); other keys do nothing.
    void OfflineOrderToolbar(const QString& key);

    QTimer* TimerEscape = nullptr;
    ui::ToolBar* TlbOrders = nullptr;
    QGroupBox* FrmTime = nullptr;
    QGroupBox* FrmTimer = nullptr;
    QGroupBox* FrmChangeRank = nullptr;
    // The values of the row being executed: its order, its drawing and the bill's kind and stop flag.
    std::unique_ptr<offline::OfflineRunValues> OfflineRun;
    // The printers a plot row chooses from (the system's).
    std::function<std::unique_ptr<print::PrinterDriver>()> offlinePrinters;

    // Tab 4 "Kopieren / Versenden".
    QTableView* DGOrders = nullptr;
    std::array<QRadioButton*, 3> OptOrderStatus{};
    QTabWidget* SSTabCopySend = nullptr;
    std::array<QRadioButton*, 2> OpDokuIn{};
    QPushButton* CmCreateSendTo = nullptr;
    QProgressBar* PrgBarCopy = nullptr;
    ui::ToolBar* tbrOrder = nullptr;        // "Refresh", "ViewOrder"
    ui::ToolBar* tbrStatusOrder = nullptr;  // "PutOrderZw", "ChangeStatus"
    QCheckBox* ChStatusReset = nullptr;
    std::array<QLabel*, 4> LblOrderFrom{};
    std::array<QLabel*, 11> LblAdress{};
    std::array<QLabel*, 3> LblKopfOrders{};
    std::array<QLabel*, 6> LblCountFolder{};
    QGroupBox* FrmNameCopy = nullptr;
    QGroupBox* FrmCommonFolder = nullptr;
    QGroupBox* FrmAskToOverWrite = nullptr;
    std::array<QGroupBox*, 1> FrmReceiver{};
    QCheckBox* ChSaveFolder = nullptr;
    QPushButton* CmDeleteFolder = nullptr;
    QPushButton* CmMakeZip = nullptr;
    QPushButton* CmDeleteZip = nullptr;
    QProgressBar* PrgBarZip = nullptr;
    QProgressBar* PrgBarReceiver = nullptr;
    std::array<QRadioButton*, 3> OpSaveTranslation{};  // "immer fragen", "immer beibehalten", "immer löschen u. neu erstellen"
    std::array<QRadioButton*, 4> OpCprLevel{};  // "Normal", "Maximum", "Minimum", "Schnell"
    QCheckBox* ChPassword = nullptr;
    QLineEdit* TxtPassword = nullptr;  // masked
    QCheckBox* ChShowPassword = nullptr;  // shows TxtPassword's text to read it out
    QPushButton* CmPasswort = nullptr;
    QGroupBox* FrmZipFolder = nullptr;
    QGroupBox* FrmReceiverSendTo = nullptr;
    std::array<QRadioButton*, 2> OpDokuInReceiver{};
    std::array<QRadioButton*, 2> OpReceiverAll{};
    QPushButton* CmReceiver = nullptr;

    // The copy-and-send pages.
    // Which documents the copy run takes: 0 the order's, 1 the work list's.
    void OpDokuIn_Click(int option);
    // The send-to run: the order's or the work list's documents copied or translated into
    // the order folder; Esc stops before the next document, unhandled rows stay listed.
    void CmCreateSendTo_Click();
    // Deletes the order folder after a question and clears the order panel.
    void CmDeleteFolder_Click();
    // A change of page (previous: the page shown before): the archive name, the zip or
    // receiver page prepared, "Senden" and "Erhalten" refused for copy orders.
    void SSTabCopySend_Click(int previous);
    // Zips the order folder beside the protocol (AES-256 with a password); Esc cancels, a
    // cancelled or failed zip leaves no archive.
    void CmMakeZip_Click();
    // The progress tick of a running zip: the percentage shown, Esc polled.
    void TimerZip_Timer();
    // Deletes the archive after a question.
    void CmDeleteZip_Click();
    // Clearing the folder structure while the common folder is shown: a hint.
    void ChSaveFolder_Click();
    // The password box and its generator follow the check box; cleared, the text goes.
    void ChPassword_Click();
    // A generated password of TxtNumberPassword's length (1 to 16) into TxtPassword.
    void CmPasswort_Click();
    // Which documents get the receiver: 0 the order's, 1 the work list's.
    void OpDokuInReceiver_Click(int option);
    // Whether an assembly order's receiver goes to the first document only (0) or to all (1).
    void OpReceiverAll_Click(int option);
    // Writes the order's receiver into its documents or the work list's.
    void CmReceiver_Click();

    QString ZipFilePath;  // the selected order's archive beside its protocol
    bool ZipFailed = false;
    bool TimerZipRunning = false;  // TimerZip: ticks while a zip runs
    // PlotDocument for the copy run: the opened drawing printed as a PDF file at the target.
    send::DrawingOutput PlotDocumentForCopy;

    // The order overview and the chosen order.
    // Appends the protocols below folder to OrderFileList and advances count.
    void CollectOrderFiles(const QString& folder, int& count);
    // Tells once the folders below the order directory that one collection of order files
    // could not read (nothing when it read all).
    void reportUnreadFolders(const orders::UnreadFolders& unread);
    // Shows the one warning of a walk that could not read folders (OK only), this window
    // taking the focus, and writes it into the event protocol; nothing without one.
    void tellFolderWarning(const std::optional<orders::OrderFolderWarning>& warning);
    // Builds rsOrders from the first count collected protocols for the state chosen, its
    // first row current and shown; with firstRowChosen false (after a status change) no row
    // is current, none is shown and the commands wait for the user's choice.
    void BuildOrderOverview(int count, bool firstRowChosen = true);
    // Switches the state shown: collects anew and rebuilds.
    void OptOrderStatus_Click(int option);
    // "Refresh" collects anew and rebuilds; "ViewOrder" opens the current protocol.
    void tbrOrder_ButtonClick(const QString& key);
    // Relabels the status button: "Status auf 'Offen'" while ticked.
    void ChStatusReset_Click();
    // Opens the current row's protocol; nothing without rows.
    void DGOrders_DblClick();
    // Shows the current row of rsOrders and sets the chosen order.
    void ShowOrderDetail();
    // Makes the order clicked in the file list current and shows it.
    void SelectOrderFromFileList();
    // "PutOrderZw" reads the order into the work list; "ChangeStatus" sets it done or open.
    void tbrStatusOrder_ButtonClick(const QString& key);
    // Replaces the work list by the documents of the current order.
    void ReadOrderIntoWorkList();
    // Sets the current order done (its folder deleted) or, with ChStatusReset, open again.
    void ChangeOrderStatus();

    std::unique_ptr<db::Recordset> rsOrders;
    orders::OrderFileList OrderFileList;
    int OrderFileCount = 0;
    orderoverview::OrderSelection order;
    bool OrderListBusy = false;
    ui::CommandGuard StatusCommand;  // the status toolbar's commands, one at a time
    send::MailAttachmentPaths MailAttachmentPaths;

    // The mail page "Senden": the order mail's attachments counted, the mail session
    // (the state's mail client) signed on and off.
    QCheckBox* ChZipFile = nullptr;  // "Zip-Datei als Dateianlage verwenden."
    QGroupBox* FrmMailSendto = nullptr;
    QGroupBox* FrmTxtOrder = nullptr;
    std::array<QRadioButton*, 2> OpTxtMail{};  // 0 no protocol, 1 the protocol attached
    ui::ToolBar* tbrMail = nullptr;  // "LogOn", "logOff"
    QPushButton* CmCreateEmail = nullptr;
    // The page chosen for a dispatch order: the order folder shown, the attachments
    // counted, and a sign-on while signed off.
    void MailPageSetup();
    // "LogOn" signs on, "logOff" signs off (keys compared exactly); other keys do nothing.
    // A failing sign-off gives a warning and the error box.
    void tbrMail_ButtonClick(const QString& key);
    // Signs on a new session and shows its number; false when already signed on or when the
    // sign-on failed (reported in a warning).
    bool MapiLogon();
    // Signs off: "Keine Anmeldung.", CmCreateEmail disabled, the toolbar toggled. Throws on a failure.
    void MapiLogoff();
    // Each of the buttons "LogOn" and "logOff" gets the opposite of its enabled state.
    void ToggleMailButtons();
    // Shows the number of attachments from the counts of the last set-up (ChZipFile and OpTxtMail clicks).
    void showMailAttachmentCount();
    // Composes the chosen order's mail and hands it to the mail client.
    void CmCreateEmail_Click();
    qint64 FolderAttachmentCount = 0;
    qint64 ZipAttachmentCount = 0;
    qint64 ShownZipSize = -1;  // the archive's size as the mail page shows it; -1 for none
    qint64 OrderTextAttachmentCount = 0;

    // Tab 5 "Einstellungen/Optionen"; OpEreignisB has the options 1 and 2.
    std::array<QRadioButton*, 4> OpSaveTable{};
    QGroupBox* FrameSE0 = nullptr;
    QCheckBox* CheckPar0 = nullptr;
    QCheckBox* CheckDft0 = nullptr;
    QCheckBox* CheckAsm0 = nullptr;
    QCheckBox* CheckPsm0 = nullptr;
    QCheckBox* CheckPwd0 = nullptr;
    std::array<QRadioButton*, 3> OpEreignisB{};
    QTabWidget* SSTab2 = nullptr;
    std::array<QRadioButton*, 2> OpDokuName{};
    QCheckBox* ChDokuBezRevBez = nullptr;
    QCheckBox* ChDatumSE = nullptr;
    QCheckBox* ChLinkedDocu = nullptr;
    QCheckBox* ChSolidEdgeDraft = nullptr;
    QLineEdit* TxtBearbStatus = nullptr;
    QLineEdit* TxtRevTrenn = nullptr;
    QLineEdit* TxtRevZchn = nullptr;
    QLineEdit* TxtIntUhr = nullptr;
    QLineEdit* TxtDocTrenn0 = nullptr;
    QLineEdit* TxtDoppelt = nullptr;
    QLineEdit* TxtRevision = nullptr;
    QCheckBox* ChLocalOrder = nullptr;
    QCheckBox* ChMessageSECopy = nullptr;
    QCheckBox* ChRechnerAnwender = nullptr;
    QLineEdit* TxtNumberPassword = nullptr;
    QListWidget* listTables = nullptr;
    QPushButton* CmTableView = nullptr;
    QTableView* Grid = nullptr;

    // Window state of the tabs.
    int intKVinoutHeight = 10090;  // twips
    int RowsLeft = 0;  // rows of the work list on tabs 0 and 1
    int ImportRunTotal = 0;  // rows of the work list when the import started; kept over a pause
    bool OrderOverviewBuilt = false;
    bool CheckListChosen = false;  // the last source chosen is one of the four check lists
    bool OfflineSolidEdgeReady = false;
    QString PropertyTable;
    QString PropertyTableLabel;
    QString UserPropertyTable;  // the user-property table of the last sub-page 3
    QString PropertyDocTable = QStringLiteral("PartTabelle");  // the document table of sub-page 3
    QString PropertyTableWord = QStringLiteral("Bauteile");  // its display word
    // Receiver mode: for each entry of the value list, the text shown and the stored value.
    QList<std::pair<QString, QString>> ReceiverValuePairs;

    // The user-defined property page (sub-page 3).
    // Option index of the table: the three table values, the warning and the name list.
    void OpBenutzDefTabelle_Click(int index);
    // Fills the name list (receivers only with ChReceiver) and resets the page to name mode.
    void FillUserPropNames();
    // The name chosen in the list (area 0 the drop-down button: nothing) opens name mode.
    void DCBenutzDefName_Click(int area);
    // Fills the value list of the chosen name, without empty or one-blank values.
    void BenutzerDefWertTabelle();
    // The value chosen in the list (area 0 the drop-down button: nothing) opens value mode.
    void DCBenutzDefWert_Click(int area);
    // Checks a deletion tick against the chosen entry; a refused tick is cleared.
    void ChDeletBenutzDef_Click(int index);
    // The work list as source makes the special tables unavailable, the database not.
    void OpWorkOnFileBenutzDef_Click(int index);
    // The run: the chosen user-defined property renamed, given the new value or deleted in
    // the work list's files and their rows, or in the documents of the table holding it.
    void CmEditBenutzDef_Click();

protected:
    // The unload: the CAD application released, the mail logon signed off, the work list
    // released; the program ends with its last window.
    void closeEvent(QCloseEvent* event) override;

private:
    // The start of a deletion run: the rows-left counter and the delete bar at the work
    // list's rows, the deleted counter at zero, the edited counts cleared, the clock restarted.
    void beginDeletionRun();
    // One row of a deletion run done: its file type counted, the bar, time and rows left shown.
    void countDeletedRow(const QString& path, int rowsInList);
    // A deletion run's end: counters and bars at zero, the edited counts and handled rows
    // shown, the entry buttons off and the work-list toolbar's first two buttons on.
    void showDeletionRunEnd(int handled);
    // The selected order's protocol path and name; false when no order is selected or it
    // names no protocol.
    bool selectedOrder(QString& protocol, QString& orderName) const;
    void buildTop();
    void buildWorkListTabs();
    void buildLinkContentTab();
    void buildOfflineTab();
    void buildCopySendTab();
    void buildCopySendPages();
    void connectOrderHandlers();
    void connectOfflineHandlers();
    void useOrderProcedures();
    void buildSettingsTab();
    // The controls of the settings sub-tab "Dokumente erfassen" on page.
    void buildNamingPage(QWidget* page);
    void connectHandlers();

    // The start's steps.
    bool startRefusedByOpenDocument();
    bool automationObjectsCreated();
    void applyStartDefaults();
    void openDatabaseAtStart();
    void fillOfflineLists();
    void SetupFileStatusBar();
    void setPictures();
    // ImageListCm: loaded at its first use and kept with the window, as loading the
    // theme's pictures is slow and every options summary shows two of them.
    const ui::ImageList& commandPictures();
    void showSettingsOfDatabase();
    void showPropertyNames();
    void newWorkListInGrid();
    bool switchDatabase(const QString& path);

    // The work list's parts.
    void connectWorkListHandlers();
    void fileSourceChosen(QRadioButton* twin);
    void databaseSourceChosen(bool checkList);
    void resetWorkListDisplays();
    void countChosenFiles();
    bool fillConfirmed();
    void switchToStoreTab();
    void showWorkListBeforeEntering();
    // Runs the database source whose option is set on a new work list; false when none is set.
    bool fillFromDatabase();
    void deleteAllWorkListRows();
    void deleteCurrentWorkListRow();
    QString spreadsheetSourceText() const;
    void enterChosenFiles(int& entered);
    void enterFile(const QString& folder, const QString& name, int& entered);
    bool pathInWorkList(const QString& path);
    // Tells the files and folders of paths (in their shown form) that no text names, so
    // that nothing entered them: in the event protocol, and in a box as the event mode says.
    void reportUndecodableNames(const QStringList& paths);
    void reportWorkListFailure(const QString& title, const QString& text, const std::exception& caught);
    void oneCharacterField(QLineEdit* field, const QString& title);

    // The import run's parts.
    dbimport::ImportSettings importSettings() const;
    bool importMayStart();
    void runImportLoop();
    // The Material check of the property run: a value missing from the table Material
    // needs the user's Yes.
    bool materialMayBeWritten();
    // Database mode of the property run: the work list emptied (after a Yes) and filled
    // with the documents that hold an old value; false when the user stops.
    bool collectPropertyDocuments();
    // The display names of the properties the run will write empty: ticked, with a value.
    QStringList propertiesMarkedForDeletion() const;
    // The end of the property run after handled rows: displays, change times, value
    // lists, entries cleared.
    void finishPropertyRun(int handled);
    // The end shared by the work-list runs of the property pages: pointer, counters and
    // buttons of the work list, the change times (none for a special table), the file
    // object released and the status bar cleared.
    void endWorkListRun(int handled, bool specialTable);
    // Shows the run's warning question with OK and Cancel and writes the answer into the
    // event protocol; true when the user chose OK.
    bool askToGoOn(const QString& title, const QString& text);
    // The start of a write run over the work list: false, after telling the user and with
    // both counters at zero, when the list is empty; else the rows-left counter and the bar
    // at the list's rows, the written counter at zero, the edited counts cleared and the
    // file-properties object made.
    bool beginWriteRun(bool fileMode, QLabel* rowsLeft, QLabel* written, QProgressBar* bar);
    // True, after telling the user (informWorkListEmpty) and with both counters at zero, when
    // the work list is empty: a run says so before it asks anything.
    bool refuseEmptyWorkList(bool fileMode, QLabel* rowsLeft, QLabel* written);
    // The property pages' counters "Zwischenspeicher:" show the work list's rows.
    void showWorkListCounts();
    // Walks the work list from its first row: each existing CAD file is handed to writeFile
    // (false stops the run before its row is removed), the row removed, its type counted and
    // the rows left shown; currentPath names the file in work. Returns the rows handled.
    int walkWriteRun(QLabel* rowsLeft, QProgressBar* bar, QString& currentPath,
                     const std::function<bool(const QString&)>& writeFile);
    // The end of a write run: the rows-left counter at the rows the run left in the work
    // list, the bar at zero, then endWorkListRun, with no change times when one of the special
    // tables is chosen among tableOptions.
    void endWriteRun(int handled, QLabel* rowsLeft, QProgressBar* bar,
                     const std::array<QRadioButton*, 8>& tableOptions);
    // Database mode of the user-defined run: the documents holding the chosen property
    // (with the chosen value in value mode) put into the work list; false when the user stops.
    bool collectUserPropertyDocuments();
    // The chosen value; with the receiver tick the stored path of the chosen file name.
    QString chosenUserValue() const;
    // The deletion runs' loop over the work list after their confirmation: deleteInFile
    // for every CAD file, counters and bar; changeTimes writes the change-time rows at the
    // end. False when the confirmation was cancelled, or the list is empty (told before asking).
    bool runPropertyDeletion(const QString& title, const QStringList& question, const QString& okLine,
                             const std::function<void(const QString&)>& deleteInFile, bool changeTimes);
    bool missingFileGoesOn();
    void showImportCounters();
    void pauseImport();
    void finishImport();
    void reportImportFailure(const std::exception& caught);

    // The page "Verweise / Inhalt".
    void buildLinkCheckPage(QWidget* page);
    void buildPropertyEditPage(QWidget* page);
    void buildUserPropertyPage(QWidget* page);
    void connectLinkContentHandlers();
    void fillProgressOfRows(QProgressBar* bar, QPushButton* start, int rows);
    void resetLinkCounters();
    void showFileCheckList(const QString& nameCaption, const QString& pathCaption);
    void endMissingFileCheck();
    maintenance::MissingCheck missingCheck(db::Recordset& list);

    // The offline run's parts.
    void setOfflineStatus(const QString& text);
    // Frames and toolbar disabled (locked) or enabled with ChOrderArchive.
    void lockOfflinePanel(bool locked);
    // The busy look (picture 3, "(Stop)", regular) or the ready look of Stop.
    void showStopLook(bool busy);
    void showStopReady();
    void showQueueCount();
    void showIntervalSummary(const QString& seconds);
    offline::RowOutcome executeOfflineRow(const QString& path, offline::OrderRowKind kind);
    void connectOfflineRunHandlers();
    // The toolbar's parts.
    // The list the button works on has a current row; silent when it is empty, a box without a row.
    bool orderToolbarRowChosen(const QString& title, const QString& text, bool archive);
    void setOrderRowsState(const QString& state, bool wholeOrder);
    void refreshOrders(bool archive);
    void removeChosenOrder(bool archive);

    // The tab branches.
    void enterWorkListTab();
    void enterStoreTab();
    void enterOfflineTab();
    void enterCopySendTab();
    bool orderDirectoryConfirmed(const QString& title);
    void showOnlyFrame(int tab);
    int workListRows() const;
    // Asks whether to go on with the work list's documents of the table named tableWord;
    // notice, when not empty, stands between the count and the question.
    bool confirmAffectedDocuments(const QString& tableWord, const QString& notice = QString());
    // True when the work list is empty, or the user agreed to its clearing and it is cleared.
    bool workListClearedOrEmpty();
    // Tells the user that a run found nothing to work on, in files (fileMode) or documents.
    void informWorkListEmpty(bool fileMode);

    // The orders tab's parts.
    void resetOrderPanels();
    void clearAddressLines();
    void showAddress();
    bool examineOrderFolder(const QString& orderName);
    // The files of the order folder and below it; the folders that cannot be read are told
    // once, as the counting walk tells them (unread set then); 0 for a folder that is not there.
    qint64 countOrderFolderFiles(const os::OpenFolder& folder, bool& unread);
    void clearOrderSelection();
    bool orderFolderDone();
    void applyStatusChange(const QString& protocol, bool done, bool folderExisted);
    orderoverview::OrderState chosenOrderState() const;
    void collectAndBuild();
    bool archiveChosenWarned();

    // The copy-and-send pages' parts.
    void connectCopySendHandlers();
    void buildZipControls(QWidget* page, QFormLayout* form);
    void buildReceiverControls(QWidget* page, QFormLayout* form);
    void buildMailControls(QWidget* page, QFormLayout* form);
    void connectMailHandlers();
    QList<orders::DocumentLine> copyRunDocuments(std::optional<quint32>& author) const;
    void finishCopyRun(bool fromWorkList);
    // Tells once, after a copy run, the paths it did not copy (the first ten, and how many
    // more) after why it did not (the database registers no such file, or it was not read);
    // nothing for none.
    void tellNotCopied(const QString& why, const QStringList& paths);
    // Deletes the work list's first rows, one for each of the handled documents (the run's
    // first ones), but those of the documents whose copies did not take their names.
    void dropHandledWorkListRows(qsizetype handled, const QList<orders::DocumentLine>& documents,
                                 const QStringList& unplaced);
    // Tells once, after a copy run, that its copies did not all reach the disk and why (cause,
    // an errno), naming the documents whose copies took no name (the first ten, and how many more).
    void tellUnfinishedCopies(const QStringList& unplaced, int cause);
    void closeStartedSolidEdge(cad::Application& application);
    void showZipState(int zipState);
    void setUpZipPage();
    void setUpReceiverPage();
    void showReceiverSource(bool fromWorkList);
    bool writeReceiverGoesOn(const QString& path, const QString& receiver, const QString& protocol,
                             os::AccountWalk& author);
    void reportCopyRunFailure(const std::exception& caught);
    int copySendPage_ = 0;  // the page of SSTabCopySend shown before a change
    bool zipAbort_ = false;
    bool offlineEscapeSeen_ = false;  // the last reading of the queue stopped at Escape
    std::array<QIcon, 2> stopPictures_;  // Stop's pictures (ready, busy), made at the first use
    std::optional<ui::ImageList> commandPictures_;  // ImageListCm, made at the first use
    double zipDone_ = 0;
    qint64 zipTickAt_ = 0;
    bool passwordPrefilled_ = false;

    QuandorState& state_;
    mainwindow::FixedWindowSize* fixedSize_ = nullptr;
    db::RecordsetTableModel* workListModel_ = nullptr;
    db::RecordsetTableModel* tableViewModel_ = nullptr;
    db::RecordsetTableModel* ordersModel_ = nullptr;
    db::RecordsetBinder* ordersBinder_ = nullptr;
    db::RecordsetTableModel* plotModel_ = nullptr;
    db::RecordsetBinder* plotBinder_ = nullptr;
    db::RecordsetTableModel* archiveModel_ = nullptr;
    db::RecordsetBinder* archiveBinder_ = nullptr;
    std::unique_ptr<db::Recordset> getData_;  // the rows of the table shown in Grid
    std::unique_ptr<db::Connection> tableListDatabase_;  // the database file whose tables listTables shows
};
