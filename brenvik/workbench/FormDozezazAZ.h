#pragma once
// The document workbench FormDozezazAZ: the window on which a document's data, status,
// revisions, links, outputs and dispatch are handled. Its load lays the window out, takes
// the settings into its controls, builds its twenty-one toolbars and fills its lists; its
// unload writes the user's folder and property marks back.

#include "brenvik/output/OutputControls.h"
#include "brenvik/output/StoragePlace.h"
#include "brenvik/output/StoreOutputDefaults.h"
#include "brenvik/workbench/WorkbenchHooks.h"
#include "common/startup/ForwardUserList.h"
#include "platform/os/Registry.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTimer;
class QToolButton;
struct BrenvikState;
namespace cad { class Document; }
namespace db { class Recordset; class RecordsetBinder; }
namespace runtime { class Error; }
namespace ui { class ChoiceList; class DirListBox; class DriveListBox; class FileListBox; class PanelStatusBar; class ToolBar; }

namespace orders { struct SendLists; }

class FormDozezazAZ : public QWidget {
    Q_OBJECT

public:
    explicit FormDozezazAZ(BrenvikState& state, QWidget* parent = nullptr);
    // Hands the drawing-frame option back: the start-up services no longer reach it.
    ~FormDozezazAZ() override;

    // The load event: layout, toolbars, status bars, the settings in the controls, the
    // lists, the workflow timer, the title-block options, the special-table layout and
    // the attachment to the CAD application. A failure ends it with its warning and the
    // error box; the window stays loaded.
    void load();
    // The unload event: without a database nothing; else the "Bearbeiten von" folder and
    // the seven property marks are written back and this computer's check-outs reconciled;
    // then the shared lists are released.
    void unload();
    // Writes one property mark (0 empty, 1 ticked, 2 greyed) into the user's
    // 'Eigenschaften' row of that name, creating the row when missing; a failure is reported.
    void SavePropertyMarks(const QString& name, int mark);
    // The settings a load or a database switch takes into the controls: property names,
    // status, separators, the current file, the workflow frame and the property marks.
    void takeSettings();
    // The forwarding setting on the toolbars and the notification toggles (which run
    // their change) with their lamps.
    void showForwarding();

    // The forwarding choice's controls, for FillForwardUserList.
    startup::ForwardUserControls forwardUserControls() const;
    // The controls BuildOutputFileName reads.
    output::OutputNameControls outputNameControls() const;
    // The choice lists and what ReadPrinterData presets.
    output::PlotChoiceControls plotChoiceControls() const;
    // The PDF and TIFF pages' storage controls, and what the standard-value buttons read.
    output::StoragePlaceControls storagePlaceControls() const;
    output::OutputDefaultControls outputDefaultControls() const;
    // The output pages' name controls: each rebuilds the page's proposed file name (the
    // offline boxes keep the option code "(1)" or "(2)" instead) and they keep each other
    // in step; a failure of an option's change is reported.
    void CmPictureName_Click(int index);
    void ChDateinameImage_Click();
    void OpFormatName_Click(int index);
    void optSaveImgColor_Click();
    void optSaveImgJPEG_Click();
    // A resolution was chosen: the image's factor and name (0) or the PDF name (1).
    void cbImageRes_Change(int index);
    // The image's points from the resolution and the active window or the sheet, shown in
    // the page; a failure sets them to 0 and is reported.
    void CmOKImgRes_Click();
    // The image type bmp (0), jpg (1) or tif (2): colour, quality and resolution choices follow.
    void OpPicDraw_Click(int index);
    // "Bildausschnitt" (0) changed: the resolution list fits the section or the whole sheet.
    void ChSaveImg_Click(int index);
    // Saves the image beside the shown file after the user's confirmation and enters it as an
    // additional document (a drawing's image also in TIFFTabelle); refusals and failures are told.
    void CmSaveImage_Click();
    // Opens path in the application the desktop associates with its type; a failure is told.
    void StartAssociatedApplication(const QString& path);
    // "Verlassen" of the image, PDF and TIFF pages: the offline boxes cleared, back to the
    // information page.
    void tlbSaveImage_ButtonClick();
    // CmCreatePDF (false) and CmCreateTIFF (true): after the storage checks the page's file
    // is made at once, stored and entered as an additional document, or its offline order
    // written; refusals and failures are told.
    void CmCreatePDF_TIFF_Click(bool tiff);
    // "Offline-Plotauftrag" changed: the plot command's caption and the rank controls follow;
    // a direct plot needs a drawing in the CAD system (told unless SilentPlotModeReset).
    void ChPlotDirect_Click();
    // The plot command: a direct plot, an offline plot order or, with PlotWithDispatch, a
    // plot-dispatch order of the shown drawing.
    void CmPlotauftrag_Click();
    // The plot-dispatch button: PlotWithDispatch set, then the plot command.
    void CmPlotSendTo_Click();
    // The dispatch order of the shown document, checked in the order dialog and kept on "OK".
    void CmSendOrder_Click();
    // Deletes the shown document's row from the database; once the row is gone, its key
    // stands in front in the boxes of a new document, DocumentInDatabase is false and
    // ChDokuEqualDatei is cleared and enabled. A document without a row only gets its box.
    void DeleteDocumentRecord();
    // The full path of the CAD system's active document as the workbench compares it
    // (network path over its mount point, "!Master" cut); empty when there is none.
    QString activeDocumentPath() const;
    // Hides every task frame and pop-up pane, releases their buttons, shows the frame of
    // taskName (compared exactly) and prepares it; the output set-ups check the CAD
    // system's document first. A failure is reported by its warning and the error box.
    void ShowTaskFrame(const QString& taskName);
    // Before an output task: true when the shown document is registered and, when the CAD
    // application has an active document, is that document; otherwise the user is told
    // why, the task menu closes and the answer is false.
    bool CheckPlotSendDocument();
    // Double click of Txtfilename: opens the file named there in the CAD system, unless it
    // is the active document, the box is empty (the file browser opens) or no file exists.
    void Txtfilename_DblClick();
    // "Auswahl" of the file browser: back to the replacement frame when the browser chose
    // a replacement part, else to the information frame with "Bearbeiten von" released.
    void CmSelectDatei_Click();
    // The file browser "Bearbeiten von": the pattern of the file list from the five type
    // boxes ("*.*" when none is ticked); the drive, folder and up handlers move the lists
    // and CurrentSaveFolder; a clicked file is loaded (or, while PickExchangeTarget is set,
    // handed to the part replacement). Failures are reported.
    void CheckFormat();
    // A type box ticked or cleared: CheckFormat, whose failure the error box tells.
    void CheckFilter_Click();
    void DriveZurBearbSE_Change();
    void DirZurBearbSE_Change();
    // A double click into a folder the folder list cannot open: told as a failed folder change.
    void DirZurBearbSE_OpenFailed(const runtime::Error& failure);
    void DirZurBearbSE_Click();
    void TbUpZurBearb_ButtonClick();
    void FileZurBearbSE_Click();
    // The browser's file list shows folder afresh, after a task wrote or deleted a file there:
    // a folder it cannot list is told by the error box, and the task, its work done, goes on.
    void ListBrowserFiles(const QString& folder);

    // Window-level state.
    bool WorkbenchLoading = false;               // from the start of the load to its end
    bool PickExchangeTarget = false;             // the file browser chooses a replacement part
    bool BrowserFolderClicked = false;           // a folder of the browser was clicked; the next change moves the files
    os::Hive PdfWriterRootKey = os::Hive::CurrentUser;  // root of the PDF writer's values
    std::shared_ptr<db::Recordset> rsFavoriten;  // favourites of the shown type: DokuBez, RevBez, Dateiname, filename

    WorkbenchHooks hooks;

    std::array<QGroupBox*, 44> FrmArray{};     // 11 favourites, 12 messages, 13 notification, 14 users,
                                               // 16 last used, 19 task menu, 20 "Workflow", 28/29 title block
    std::array<QFrame*, 13> FrmTask{};         // the thirteen task frames, all at one place
    std::array<QToolButton*, 26> LblUser{};    // the users to forward to, inside FrmArray(14)
    std::array<QList<QPixmap>, 10> ImageList;  // pictures by list; the first of ImageList(7) is the user symbol
    std::array<QGroupBox*, 14> FrmSaveImg{};   // frames of the output pages; 4, 6, 7, 8, 12: "Zeichnungsrahmen"
    QToolButton* LblDeleteRecordDB = nullptr;   // the deletions in the pop-up FrmArray(7) of "Extras"
    QToolButton* LblDeleteDateiAndDB = nullptr;

    // The document's key, file and properties.
    QLineEdit* TxtDokuBezVorh = nullptr;  // name and revision of a document that has a row
    QLineEdit* TxtRevBezVorh = nullptr;
    QLineEdit* TxtDokuBezNeu = nullptr;   // name and revision of a new document
    QLineEdit* TxtRevBezNeu = nullptr;
    QLineEdit* TxtDateiName = nullptr;
    QLineEdit* Txtfilename = nullptr;     // full path; empty when no document is shown
    QCheckBox* ChDokuEqualDatei = nullptr;  // the document name follows the file name
    std::array<QLineEdit*, 7> TxtEigenSE{};   // Projekt, Material, Titel, Thema, Manager, Firma, Kategorie
    std::array<QComboBox*, 7> DataComboEigen{};  // their value lists
    QLineEdit* TxtStich = nullptr;            // keywords
    QLineEdit* TxtKomm = nullptr;             // comment
    std::array<QLineEdit*, 7> TxtMerkA_G5{};  // characteristics A to G
    std::array<QLineEdit*, 7> TxtHW{};        // main values a to g
    std::array<QLineEdit*, 7> TxtDimName{};   // names of the main values a to g
    std::array<QRadioButton*, 6> OpStatusBestand{};  // one per document status
    QTableView* DataGridRevision = nullptr;   // each grid shows a recordset through its model
    QTableView* DataGridZusDoku = nullptr;
    QTableView* DataGridBenutzDef = nullptr;
    std::array<QLabel*, 90> LabelDoku{};      // 49 status, 50/51 later revisions, 68 "Text der letzten Änderung"
    QPushButton* CmEditChange = nullptr;
    QPushButton* CmRevisionenVomTeil = nullptr;

    // The page's frame: toolbars, data tabs, status bars, the storage places of the
    // document and its copies.
    ui::ToolBar* ToolbarBestandTop = nullptr;  // 1 "Bearbeiten", 5 "Auswahl", 7 "Revision", 9 "Kopie SE", 13 "Weiterleit."
    ui::ToolBar* ToolbarBestandA = nullptr;    // selection of the document to work on
    ui::ToolBar* ToolbarBestandB = nullptr;    // commands on the shown document
    ui::ToolBar* TbUpZurBearb = nullptr;       // one folder up, in the task frames' browsers
    ui::ToolBar* TbUpSpeichernIn = nullptr;
    std::array<ui::ToolBar*, 2> TbUpSpeichernInPDF_TIFF{};
    ui::ToolBar* tlbRevision = nullptr;        // "Verlassen" and the like of the task frames
    ui::ToolBar* tlbKopie = nullptr;
    ui::ToolBar* tlbSchriftkopf = nullptr;
    ui::ToolBar* tlbBOM = nullptr;
    ui::ToolBar* ToolbarExchange = nullptr;
    std::array<ui::ToolBar*, 3> tlbSaveImage{};
    std::array<ui::ToolBar*, 2> TlbarSendto{};
    ui::ToolBar* TbarForwardVerl = nullptr;    // the messages panel, normal and management mode
    ui::ToolBar* TbarForwardVerw = nullptr;
    ui::ToolBar* TBarFavVerlassen = nullptr;   // the favourites panel, normal and management mode
    ui::ToolBar* TBarFavVerwalten = nullptr;
    QTabWidget* SSTabDataGrid = nullptr;       // tabs 0 "Dokument" to 6 "Zusätzl. Doku."
    ui::PanelStatusBar* StatusBarDozezazAZ = nullptr;  // file name and folder of the loaded document
    ui::PanelStatusBar* StatusBarBOM = nullptr;        // components read for a bill of materials
    std::array<ui::PanelStatusBar*, 2> StatBarSendto{};  // progress of mail dispatch
    std::array<QLabel*, 2> LblKopfStatus{};    // status of the loaded document; 0 beside the status bar
    std::array<QLabel*, 2> LblDAZadaBestand{};  // " Bestehendes Solid Edge-Dokument "
    std::array<QLabel*, 9> LblSelectTask{};    // entries of the task menu
    std::array<QToolButton*, 10> LblLastUsed{};  // last-used documents: file name beside the type's picture
    std::array<QFrame*, 3> LinePlot{};         // separator lines of a drawing's task menu
    std::array<QLabel*, 1> LblHeadForward{};   // " Nachrichten für Anwender: <user>"
    QLineEdit* TxtDokuBezNewRev = nullptr;     // name of a new revision
    QLineEdit* TxtRevBezNewRev = nullptr;      // revision of a new revision
    QLineEdit* TxtDateinameNewRev = nullptr;   // its file name
    QLineEdit* TxtAenderung = nullptr;         // text of the change
    std::array<QRadioButton*, 2> OpFolderRev{};   // 0 "Wie Original", 1 "Standard-Arbeitsverzeichnis"
    std::array<QRadioButton*, 2> OpFolderCopy{};  // the same for a copy
    QLineEdit* TxtPfadDateiNewRev = nullptr;   // its folder
    QLineEdit* TxtPfadCopy = nullptr;          // folder of a copy
    QLineEdit* TxtDokuBezCopy = nullptr;       // the copy's name, revision and file name
    QLineEdit* TxtRevBezCopy = nullptr;
    QLineEdit* TxtDateinameCopy = nullptr;
    std::array<QLineEdit*, 2> TxtWorkingFolder{};  // the working folder of the type: 0 document frame, 1 storage frame
    std::array<QLabel*, 7> LblEigenMitte{};    // Projekt, Material, Titel, Thema, Manager, Firma, Kategorie
    std::array<QCheckBox*, 7> ChEigen{};       // property marks in the same order: empty, ticked, greyed
    QCheckBox* ChOnlyMaterial = nullptr;       // "Nur Material übernehmen"
    // 0: the lists of A and B, 1: the values A and B ("Kategorie A / Kategorie B"), 2: the values
    // C to G ("Kategorie C bis G"), 3: the table choice for taking characteristics over.
    std::array<QGroupBox*, 4> FrmHauptMerk{};
    std::array<QLineEdit*, 2> TxtRevTrenn{};   // 1: the revision separator
    QLineEdit* TxtDocTrenn = nullptr;          // separator of additional documents
    QLineEdit* TxtStichTrennInfo = nullptr;    // keyword separator
    QCheckBox* CheckWorkflow = nullptr;        // "Genehmigungsweg muss eingehalten werden."
    std::array<QToolButton*, 2> TggBtForward{};  // immediate notice of forwarded documents, workflow messages
    std::array<QLabel*, 2> LblMsgForward{};      // their lamps: 3 of ImageList(7) pressed, 4 released
    std::array<QRadioButton*, 6> optSKInhalt{};  // title-block tables "Schriftkopf01" to "Schriftkopf06"
    std::array<QRadioButton*, 2> optSKOnlyRev{};  // extent of filling the title block
    std::array<QCheckBox*, 5> CheckFilter{};   // file types of the "Bearbeiten von" browser
    ui::DriveListBox* DriveZurBearbSE = nullptr;
    ui::DirListBox* DirZurBearbSE = nullptr;
    ui::FileListBox* FileZurBearbSE = nullptr;
    QComboBox* CboFilterZusDoku = nullptr;     // file filter of additional documents
    QComboBox* CbBOMInhalt = nullptr;          // column layout of a bill of materials
    QTableView* DGFavoriten = nullptr;         // favourites, bound to rsFavoriten
    QTimer* TimerWorkflow = nullptr;           // workflow and forwarded-message watch
    QTimer* TimerProgress = nullptr;           // mail dispatch progress (100 ms)
    QTimer* TimerZip = nullptr;                // zip step watch (500 ms)
    QPushButton* CmExchUnload = nullptr;       // hidden "Unload Echange", pressed by the replacement wizard
    std::array<QPushButton*, 5> CmCreateRev{};   // per type: part, sheet metal, assembly, drawing, weldment
    std::array<QPushButton*, 5> CmCreateCopy{};
    QPushButton* cmdCreateBOM = nullptr;
    // The bill-of-materials frame FrmTask(7): the kinds in FrmArray(6) (each option's kind
    // name is its caption), "Neueste Revision", "Zeichnungen"; CbBOMInhalt sits in FrmArray(15).
    std::array<QRadioButton*, 4> optBOMTypes{};
    QCheckBox* ChNewestRev = nullptr;
    QCheckBox* ChDrafts = nullptr;
    QPushButton* CmExchange = nullptr;
    QPushButton* CmSelectDatei = nullptr;
    QPushButton* CmSpeichernIn = nullptr;

    // The image, PDF, TIFF and plot pages.
    std::array<QLineEdit*, 3> TxtSaveImg{};    // name boxes: image, PDF, TIFF
    std::array<QLineEdit*, 3> TxtImageTrenn{};  // separator fields
    QCheckBox* ChDateinameImage = nullptr;     // numbered image names
    std::array<QRadioButton*, 4> OpFormatName{};  // PDF (0, 1) and TIFF (2, 3) name options (1) and (2)
    std::array<QPushButton*, 3> CmPictureName{};  // rebuild the name
    std::array<QCheckBox*, 8> ChSavePDF_TIFF{};   // storage places and offline orders of PDF (0-2) and TIFF (4-6)
    std::array<ui::ChoiceList*, 3> cbImageRes{};  // resolutions: image, PDF, TIFF
    std::array<QRadioButton*, 3> optSaveImgColor{};  // 1-, 8-, 24-bit
    std::array<QRadioButton*, 3> optSaveImgJPEG{};   // high, medium, low
    std::array<QCheckBox*, 4> ChSaveImg{};           // 0 "Bildausschnitt"; 2, 3 "Ergebnis anzeigen" of PDF, TIFF
    std::array<ui::ChoiceList*, 13> CbPlotDaten{};   // printers, paper, copies, scales, ranks
    std::array<QRadioButton*, 3> OpPlotSendTo{};     // plot orientation
    std::array<QRadioButton*, 6> OpPDF_TIFFOrient{};  // PDF and TIFF orientation
    std::array<QCheckBox*, 1> ChPlotSendTo{};        // "Alle Farben schwarz drucken"

    // The document-name area FrmArray(8) and the special-table layout.
    std::array<QLabel*, 4> LblSonder{};        // "Sondertabelle": 0 in the name area, 1 to 3 on tabs 1 to 3
    QCheckBox* ChAlleDaten = nullptr;          // "Alle Daten", take-over from a drawing's first part
    QCheckBox* ChKopieAktuell = nullptr;       // "Kopie wird aktuelle Datei", in FrmTask(5)
    QCheckBox* CheckDatei_DokuBez = nullptr;   // the copy's document name follows its file name
    QLineEdit* TxtDokuBezCopyAssis = nullptr;  // the naming assistant's name, revision and file name of a copy
    QLineEdit* TxtRevBezCopyAssis = nullptr;
    QLineEdit* TxtDateinameCopyAssis = nullptr;
    // The storage-folder browser FrmTask(3): its caption, lists, the CAD system's standard
    // folder option and the label of the task it serves (LabelDoku(78)).
    QLabel* CaptionSpeichernIn = nullptr;
    ui::DriveListBox* DrvSpeichernIn = nullptr;
    ui::DirListBox* DirSpeichernIn = nullptr;
    ui::FileListBox* FileSpeichernIn = nullptr;
    QCheckBox* ChSEDefault = nullptr;          // "Wechsel Standardver- zeichnis Solid Edge auf Arbeitsverzeichnis"
    bool FolderPicked = false;                 // the user clicked into DirSpeichernIn

    // What the task set-ups switch on the plot, dispatch and image pages.
    QTabWidget* SSTabPlotSendTo = nullptr;       // the plot page's tabs; tab 0 "Plotten" or "Plot-Versandauftrag"
    std::array<QLabel*, 6> LblKopfOrders{};      // 1 recipient header, 5 computer and user of the in-house box
    std::array<QGroupBox*, 4> PicSend{};         // address boxes 0 to 2, 3 the in-house box
    std::array<QLabel*, 3> LblSend{};            // 2 "Versenden an:"
    std::array<QComboBox*, 2> CBPlotSendTo{};    // 1 recipients of a plot-dispatch order
    std::array<QLabel*, 2> LblAnzSendTo{};       // 1 their number
    QPushButton* CmPlotSendTo = nullptr;
    QPushButton* CmPlotAuftrag = nullptr;
    QCheckBox* ChPlotDirect = nullptr;           // "Offline-Plotauftrag"
    std::array<QGroupBox*, 18> FrmPlotversand{};  // "Rang" frames: 5 PDF, 11 plot dispatch, 17 TIFF
    std::array<QLabel*, 2> LblRang{};
    std::array<QCheckBox*, 2> ChQuerformat{};    // 1 "Protokoll im Querformat" of the plot-dispatch order
    std::array<QLabel*, 12> LblAdress{};         // address lines of the boxes PicSend
    QComboBox* CBSendType = nullptr;             // send type of the dispatch page
    QPushButton* CmSendMail = nullptr;
    QPushButton* CmSendOrder = nullptr;
    std::array<QRadioButton*, 3> OpPicDraw{};    // image type: bmp, jpg, tif
    QPushButton* CmViewVorlage = nullptr;        // opens and closes the template preview; "Vorlage" while closed
    QPushButton* CmOKImgRes = nullptr;           // computes the image's points
    QPushButton* CmSaveImage = nullptr;          // saves the image

    // The storage place and folder of the PDF (0) and TIFF (1) pages and the standard-value buttons.
    std::array<ui::DriveListBox*, 2> DrvPDF_TIFF{};
    std::array<ui::DirListBox*, 2> DirPDF_TIFF{};
    std::array<ui::FileListBox*, 2> FilePDF_TIFF{};
    std::array<QLineEdit*, 2> TxtFolderPDF_TIFF{};
    QPushButton* CmCreatePDF = nullptr;
    QPushButton* CmCreateTIFF = nullptr;
    std::array<QPushButton*, 8> CmPlotEigen{};   // printer set-up 0, 2, 5; standard values 1, 4, 7; storage place 3, 6
    bool FolderListsPositioning = false;         // code moves the folder lists to the stored folder
    // The mail dispatch's own controls: list 0 of CBPlotSendTo, LblAnzSendTo and
    // ChQuerformat, the send types' count LabelDoku[55] and the mail's options.
    std::array<QCheckBox*, 2> ChZusDoku{};           // 1 "Mit zusätzl. Dokumenten"
    std::array<QCheckBox*, 2> ChZip{};               // 1 "Passwort"
    QCheckBox* ChMailQuerFormat = nullptr;           // "Protoll im Querformat"
    // Fills both recipient lists from the address table (the task menu's dispatch entries).
    void FillSendToNames();
    // A recipient was picked in list index: its send types (list 0 while the send-type list
    // is enabled) and its address.
    void CBPlotSendTo_Click(int index);
    // Fills the send-type list with the recipient's send types for the shown document's kind.
    void FillSendTypes(const QString& kennung);

    // The task menu: a click on entry index (0 to 8) checks its task's conditions, prepares
    // the task's frame and shows it, or tells the user why not and closes the menu. A click
    // that matches no entry of its index does nothing; any failure closes the menu.
    void LblSelectTask_Click(int index);
    // The top toolbar: a click on the body of button index runs the command of its caption,
    // after asking whether a running revision or copy task shall be left; a failure is
    // reported with the command's context and ends that task.
    void ToolbarBestandTop_ButtonClick(int index);
    // The arrow of drop-down button index of the top toolbar opens or closes its pane; a
    // failure is reported.
    void ToolbarBestandTop_ButtonDropDown(int index);
    // "Auswahl" of the top toolbar: opens the task menu under it, or closes it (and the
    // extracts) back to the information frame; without a file it says so.
    void SelectionButton_Click();
    // The document-source toolbar: its button index, told apart by caption, opens or closes
    // its pane or loads a document; other captions do nothing; a failure is reported.
    void ToolbarBestandA_ButtonClick(int index);
    // The type word of the chosen favourite type option ("Part", "SheetM", "Assemb",
    // "Draft", "Weld", tested in this order); empty when none is chosen.
    QString chosenFavouriteType() const;
    // Gives button index of bar the plain style and releases it.
    static void releaseButton(ui::ToolBar& bar, int index);
    // Appends the user's favourites of the type word to list, each with the path its table
    // holds now; nothing for another word. A failure is reported; the list keeps what was read.
    void ReadFavourites(const QString& typeWord, db::Recordset& list);
    // Shows rsFavoriten in DGFavoriten; the grid's current row and the recordset's follow each other.
    void showFavourites();

    // The task menu's title-block data: offsets (metres) and the table name as read.
    double TitleBlockOffsetX = 0.0;
    double TitleBlockOffsetY = 0.0;
    QString TitleBlockTableName;
    bool NameFromFileInProgress = false;  // ChDokuEqualDatei writes the name boxes
    // The replacement part: named through the favourites, its status and editor as last read.
    bool FavouritesForExchange = false;
    int ReplacementStatus = 0;
    QString ReplacementEditor;
    // The message list: its recordset and the guard while it is bound to DGForward.
    std::shared_ptr<db::Recordset> ForwardRecordset;
    bool ForwardListBinding = false;

    // The favourites frame's type options, the messages panel and the replacement fields.
    QRadioButton* OptSEPart = nullptr;
    QRadioButton* OptSESheetM = nullptr;
    QRadioButton* OptSEAssemb = nullptr;
    QRadioButton* OptSEDraft = nullptr;
    QRadioButton* OptSEWeld = nullptr;
    QTableView* DGForward = nullptr;
    QCheckBox* ChForwardAll = nullptr;         // "Auch Nachrichten anzeigen, die sich in Vorbereitung befinden."
    std::array<QLabel*, 7> LblInfoMessage{};   // 1 sender, 3 date and time, 5 file name of the chosen message
    QLineEdit* TxtMessageKomm = nullptr;
    std::array<QLineEdit*, 4> TxtExch{};       // replacement: name, revision, file name, full path
    // What the task menu switches on the task frames.
    QTabWidget* SSTabMail = nullptr;           // 0 "Senden" or "Versandauftrag", 1 zip and password
    QTabWidget* SSTabPDF = nullptr;
    QTabWidget* SSTabTIFF = nullptr;
    std::array<QLabel*, 3> lblAutor{};         // the title block's time stamp FrmArray(24)
    std::array<QLineEdit*, 3> txtAutor{};
    QPushButton* CmChangeAutor = nullptr;

private:
    // Creates the three main toolbars, the data tabs and the status bars.
    void createPageControls();
    // Creates the controls of the document's key, file and properties in a widget of their own.
    QWidget* createPropertyControls();
    // Creates the document-name area FrmArray(8) with the key boxes inside page.
    QGroupBox* createNameArea(QWidget* page);
    // Creates the special-table labels, the take-over box and the frames the special layout hides.
    void createSpecialTableControls(QWidget* document);
    // Creates the controls the task set-ups switch on the plot, dispatch and image pages.
    void createTaskControls();
    // Creates the storage frames with their folder lists and the standard-value buttons.
    void createStorageControls();
    // The steps of ShowTaskFrame after the active document's path; may throw.
    void showTaskFrameSteps(const QString& taskName, const QString& activePath);
    // Selects tab 0, shows FrmTask(0) and gives "Auswahl" back its drop-down style.
    void backToDocumentFrame();
    // The set-ups of the image, PDF and TIFF, plot, plot-dispatch and dispatch pages.
    void prepareImageTask();
    void prepareFileTask(bool tiff);
    void preparePlotTask();
    void preparePlotDispatchTask();
    void prepareDispatchTask();
    // Creates the eighteen toolbars of the task frames and panels.
    void createFrameToolbars();
    // Creates the task frames and the panels with their controls.
    void createFrames();
    void createStorageBrowser(QFormLayout& form);
    // Creates the controls of the image, plot, PDF and TIFF pages.
    void createOutputPages();
    // Fills the document frame FrmTask(0) with the working folder and the drawing-frame box,
    // and gives each "Zeichnungsrahmen" box its caption label.
    void createDocumentFrame();
    // Creates the dispatch controls on the mail task and the plot page.
    void createDispatchControls();
    // Creates the controls the task menu switches, the favourites' type options, the
    // messages panel's controls and the replacement fields.
    void createMenuControls();
    // The steps of a task-menu click; may throw.
    void taskMenuSteps(int index);
    // The title-block task; may throw.
    void titleBlockTask();
    // The dispatch tasks' shared checks and the local-order question; false after a refusal.
    bool dispatchAllowed(const QString& chosenTitle, const QString& chosenText);
    // The replacement task's checks, then its frame; may throw.
    void replacementTask();
    // A refusal of the task menu: focusWindow (when given) gets the focus, the warning, the menu closes.
    void refuseTask(QWidget* focusWindow, const QString& title, const QString& text);
    // ShowTaskFrame(name), the top toolbar's buttons reset, the menu hidden.
    void startTaskFrame(const QString& name);
    // The time-stamp frame of the title-block task.
    void showTimeStampFrame();
    // The steps of a top toolbar click after the guard; context names the running step; may throw.
    void topToolbarSteps(const QString& caption, QString& context);
    // Opens the file named in Txtfilename in the CAD system unless it is the active
    // document, the box is empty (then the file browser) or the file is missing.
    void openShownFile();
    // The shared start of "Revision" (true) or "Kopie SE": true when the task goes on.
    bool startRevisionOrCopy(bool revision);
    void startRevision();
    void startCopy();
    // Ends a start that stopped after the task was set running: the flag and tabs back.
    void abandonTaskStart();
    // Opens pane at left twips under the top toolbar.
    void openTopPane(QGroupBox* pane, int leftTwips);
    // The forwarding list: opened (after the information frame) or closed, by button 13's state.
    void toggleForwardList();
    // The steps of a document-source toolbar click; may throw.
    void sourceToolbarSteps(const QString& caption, QString& step);
    // Closes the source toolbar's panes other than keep (a button index).
    void closeSourcePanes(int keep);
    // The picture lists of the window.
    void createImageLists();
    // The load's steps after the registry key; may throw.
    void loadSteps();
    void SetupToolbarImages();
    void SetupStatusBar();
    void SetupBomStatusBar();
    void PositionControls();
    // Shows all six title-block options when the database has a Schriftkopf05 table.
    void layoutTitleBlockOptions();
    // Connects the name controls of the output pages to their handlers.
    void connectOutputNames();
    // Turns a double click on Txtfilename into its handler.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The task menu closed and its selection button released.
    void closeTaskMenu();
    // Shows CurrentSaveFolder in the status bar's panel 4 and in Txtfilename.
    void showBrowserFolder();
    // Shows the overwrite warning when the image's name exists beside the document.
    void showOverwriteWarning(const QString& name);
    // True when the shown file is a drawing (".dft").
    bool showsDrawing() const;
    // The point display titled "Anzahl Punkte" with empty values.
    void clearImagePoints();
    // Fills the image's resolution list quietly, then chooses chosen (its change runs).
    void setImageResolutions(const QStringList& entries, const QString& chosen);
    // The steps of CmSaveImage_Click; may throw.
    void saveImageSteps();
    // The steps of CmCreatePDF_TIFF_Click; may throw.
    void createFileSteps(bool tiff);
    // Enters a file made for the shown document as an additional document: in the list
    // (EntriesChanged), and at once into file and database for a read-only document.
    void enterMadeFile(const QString& path);
    // Connects the plot, dispatch and PDF/TIFF commands.
    void connectOutputCommands();
    // Saves the CAD system's active document unless it is read-only, taken from the
    // active-document guard (false after its refusal); when the save fails the user is asked
    // whether operation goes on (failure, with the save's cause, and advice explain). True to go on.
    bool saveActiveDocumentFirst(const QString& title, const QString& failure, const QString& advice,
                                 const QString& operation);
    // The direct plot of the plot command, then back to the information page with the main
    // window minimised.
    void plotDirect();
    // The list of additional documents at its first row, shown in DataGridZusDoku again.
    void showZusDokuList();
    // A read-only document gets the additional document into its file and the database at
    // once (EntriesChanged false); otherwise the entry waits for the save (EntriesChanged).
    void enterZusDokuNowWhenReadOnly(cad::Document& document, const QString& path);
    // Sets the lamp of notification toggle index.
    void showLamp(size_t index);
    void unloadSteps();

    BrenvikState& state_;
    std::unique_ptr<orders::SendLists> sendLists_;
    db::RecordsetBinder* favouritesBinder_ = nullptr;  // owned by DGFavoriten
};
