#pragma once
// Brenvik's program state: the public variables of its main module, owned by main()
// and handed by reference to the windows and modules that need them.

#include "brenvik/startup/AuxTableNames.h"
#include "common/settings/OutputDefaults.h"
#include "brenvik/startup/PropertyNames.h"
#include "common/orders/Address.h"
#include "common/records/BomItem.h"
#include "common/records/DocumentRecord.h"
#include "common/secrets/KeyFileNotice.h"
#include "platform/db/Connection.h"
#include "platform/os/MountTable.h"
#include "platform/print/DefaultPrinter.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class FormDozezazAZ;
class QLabel;
class QWidget;
namespace cad { class Application; class ApplicationConnector; class AutomationFactory; class Document; }
namespace cad { class RevisionManager; }
namespace db { class Recordset; }
namespace print { class PrinterDriver; }
namespace records { struct HeldReservations; }
namespace ui { class Ui; }

// The part of the state a database brings: the connection and the settings and rights
// the loader reads from it. A database switch loads a fresh one from these defaults and
// takes it only when the load succeeded; the rest of the state stays the running program's.
struct DatabaseSettings {
    QString DbPath;
    db::Connection DbConnection;  // the program's one connection to the database

    // The user's rights, folders and switches.
    std::array<QString, 7> WorkingFolder;  // the user's working folder by DocType
    QString CurrentSaveFolder;             // folder of the workbench's file browser "Bearbeiten von"
    std::array<int16_t, 6> Permissions{};     // the user's rights by status 0 to 5, as Brenvik holds them
    std::array<int16_t, 7> PropertyMarks{};   // check marks of Projekt, Material, Titel, Thema, Manager, Firma, Kategorie
    std::array<QString, 3> SpecialTableNames;  // display names of STbl1Tabelle to STbl3Tabelle
    bool RevTwoDigit = false;                  // revision designations have two characters
    int32_t WriteDbInterval = 0;  // milliseconds of the watch timers, 0: no watch runs
    int16_t EventsActive = 1;     // 1: Brenvik follows the CAD application's events
    int16_t CheckInOutOn = 0;     // 1: check-in/out rows are written and watched
    int16_t ForwardOn = 0;        // 1: workflow and forwarding are on
    QString OrderDirectory;
    QString SharedOrderDirectory;  // the order directory as the settings give it
    QString OfflinePlotProgram;    // "Quandor" or "Drucklan"

    // General values, names, printers, switches, templates, zip data, output defaults and
    // value-list tables.
    int16_t AbStatus = 0;
    int16_t DiffUhr = 1;
    QString RevNullBez = QStringLiteral("0");  // stands for revision zero
    QString RevSeparator = QStringLiteral("-");  // between document name and revision in file names
    QString RevFirstSymbol = QStringLiteral("A");
    bool ShowRevNull = false;
    QString ZusDokuSeparator = QStringLiteral("@");
    QString KeywordSeparator = QStringLiteral(";");
    std::array<QString, startup::kPropertyNames> PropertyDisplayNames;  // by startup::PropertyName
    std::array<QString, 10> AssignedPrinters;  // DIN A0 to A4 in colour, then A0 to A4 in black and white
    bool PrinterAssignmentComplete = false;
    QString PdfOfflineWriterName;
    QString TiffOfflineDriverName;  // the TIFF driver of the machine that executes offline orders; no row names it
    QString DocumentUsersText;  // notice about a file others have open for review
    std::shared_ptr<db::Recordset> CheckInOutRecordset;  // the whole table CheckInOut while a switch is on
    std::array<bool, 2> NotifyImmediately{};  // forwarded documents, workflow messages
    QString WriteDbIntervalText;              // " (Zeitintervall = 10,0 Sek.)"
    std::array<std::array<QString, 2>, 5> TemplatePaths;  // Part, Draft, Assemb, SheetM, Weld: file name, full path
    int16_t ZipLevel = 0;  // 0 Normal, 1 Maximum, 2 Minimum, 3 Schnell
    QString ZipPassword;   // a secret: never logged, never shown unmasked
    settings::OutputDefaults PlotDefaults;
    settings::OutputDefaults PdfDefaults;
    int16_t PdfStorageLocation = 1;  // 1 beside the drawing, 2 in PdfFolder, 3 both
    QString PdfFolder;
    settings::OutputDefaults TiffDefaults;
    int16_t TiffStorageLocation = 1;
    QString TiffFolder;
    startup::AuxTableNameSet AuxTableNames;
};

struct BrenvikState : DatabaseSettings {
    ui::Ui* ui = nullptr;
    const cad::AutomationFactory* automation = nullptr;  // creates the CAD objects for closed files
    cad::ApplicationConnector* solidEdge = nullptr;       // finds the running CAD application; none: never running
    std::function<os::MountTable()> mounts = &os::MountTable::current;  // the mounted shares now
    std::function<std::optional<print::PrinterSettings>()> defaultPrinter;  // the default printer now; unset: the system's
    std::function<QStringList()> printerNames;  // the installed printers in the system's order; unset: the system's
    secrets::KeyFileNotice KeyFileNotice;  // the key files told of in this run

    bool DatabaseOpen = false;
    QString UserName;
    QString ComputerName;

    int16_t SolidEdgeVersion = 0;  // 12, 14 or 15 by the registered CAD installation, 0 for none
    int16_t XpLayoutOffset = 0;    // twips windows add to their heights (no Windows XP here: 0)
    QString SEDocumentsFolder;     // the local folder tree
    QString PrioDocumentsFolder;
    QString DatabasePathFolder;
    QString OfflineDispatchFolder;
    std::array<QDateTime, 5> NextCheckTimes;  // reference times of the change watch: Part, Draft, Assemb, SheetM, Weld
    int16_t TargetTable = 0;                  // 0: the standard document tables
    std::array<QString, 42> PaperSizeNames;   // paper names by the printer's paper-size code

    std::shared_ptr<cad::Application> SEApplication;  // the running CAD application, or none
    bool SERunning = false;
    int16_t SEActiveDocType = 0;  // DocType of the application's active document, 0 for none
    bool SEHasActiveDocument = false;
    std::shared_ptr<cad::Document> ActiveSEDocument;
    bool SEActiveDocHasPath = false;
    bool WorkbenchLoaded = false;            // the workbench window FormDozezazAZ is loaded
    QWidget* DrawingFrameOption = nullptr;   // the workbench's FrmSaveImg(8) "Zeichnungsrahmen" while it is loaded
    // The workbench's drawing-frame labels while it is loaded: LabelDoku(24) first, then its
    // copies LabelDoku(35), (45), (46) and (89).
    std::array<QLabel*, 5> DrawingFrameLabels{};

    QWidget* MainWindow = nullptr;  // MDIBrenvik: gets the focus before warnings and questions
    QString SheetInfoText;          // sheet information of the active drawing
    bool TimeStampPending = false;

    FormDozezazAZ* Workbench = nullptr;        // the workbench while it is loaded
    std::shared_ptr<db::Recordset> RevisionRecordset;     // the workbench's lists: revisions,
    std::shared_ptr<db::Recordset> ZusDokuRecordset;      // additional documents,
    std::shared_ptr<db::Recordset> CustomPropsRecordset;  // user-defined properties
    QString ZusDokuFilter;            // file filter of the additional-document picker
    bool ZusDokuListBusy = false;     // a walk through ZusDokuRecordset is running
    bool CustomPropsBusy = false;     // a walk through CustomPropsRecordset is running
    bool CustomPropsChanged = false;  // the user-defined properties were edited
    bool CurrentReadOnly = false;     // the loaded document is open read-only
    bool EntriesChanged = false;      // the workbench holds unsaved edits
    bool StatusOptionLoading = false;    // the status options are set by code
    bool StatusOptionFireClick = false;  // selecting a status option by code runs its handler
    bool StatusOptionGuard = false;      // the status options are put back by code; their handler waits
    bool DocumentInDatabase = false;     // the workbench's document has a row
    QString TemplatePreviewPath;         // full path of the template drawing the preview shows
    QString CurrentTableName;            // document table of the workbench's document
    QString StructurePathClause;         // condition over the structure characteristics C to G
    // The same condition as (column, value) pairs, Hauptmerkmal_C first, for bound statements.
    QList<std::pair<QString, QString>> StructurePathPairs;

    // The attribute registers' list caches, per standard table Part, SheetM, Assemb, Draft, Weld.
    std::array<bool, 5> PropertyListsLoaded{};
    std::array<bool, 5> CharacteristicListsLoaded{};
    std::array<bool, 5> MainValueNameListsLoaded{};
    bool GeneralNameListLoaded = false;
    bool SuppressTableOptionClick = false;  // the table options are selected by code
    QString StructureTableName;             // structure table the tree reads
    QString StructureTreePath;              // full path of the node accepted last
    std::array<double, 7> MainValueNumbers{};  // the numbers the main-value boxes last accepted

    bool LocalOrdersOn = false;   // OrderDirectory is the local OfflineDispatchFolder

    // The main window's pages and the work left open on them.
    bool StartPageLoaded = false;
    bool NewDocPageLoaded = false;
    bool ExistingDocPageLoaded = false;
    bool AssistantPageLoaded = false;
    int16_t ReturnPage = 0;  // page left for the start page: 0 none, 1 new document, 2 workbench
    bool TaskRunning = false;
    bool NewDocTaskPending = false;
    bool WorkbenchTaskPending = false;
    bool AssistantAllowed = false;
    bool InPlacePartAnnounced = false;
    bool InPlacePartMode = false;
    // The work on the workbench was kept when the CAD program announced a new file: the new
    // document its activation brings is left to the CAD program, Brenvik stays where it was.
    bool NewFileDeclined = false;
    bool NoDocumentBound = false;
    bool SuppressClickEvents = false;
    records::DocumentRecord CurrentDocument;
    records::DocumentRecord EditedDocument;
    QString ActiveDocFolder;            // folder of the CAD application's active document, "" without a file
    int16_t NewDocType = 0;             // DocType chosen on the new-document page, 0 none
    bool AssistantHandOver = false;     // the naming assistant handed a name to the new-document page
    int16_t AssistantDocType = 0;
    QString ModelDokuBez;               // document name derived from a drawing's first model
    QString ReservedTable;              // the naming assistant's proposed or reserved name
    QString ReservedDokuBez;
    QString ReservedRevBez;
    QString ReservedFileName;
    QString ReservedFullPath;
    // Documents the user waits for: slots of document name, revision, file name, user,
    // computer, full path (empty: slot free) and comment.
    std::array<std::array<QString, 7>, 100> WatchListInWork;
    std::array<std::array<QString, 7>, 100> WatchListInReview;
    // The comment dialog's title, notice, comment (in and out) and whether it was confirmed.
    QString MessageTitle;
    QString MessageText;
    QString MessageComment;
    bool MessageConfirmed = false;
    orders::Address CurrentAddress;     // the recipient last looked up in the address table
    orders::Signature SenderSignature;  // the user's signature row
    bool SenderSignatureFound = false;
    std::array<QString, 6> TimeStampParts;  // day, month, year, hour, minute, second of the last time stamp
    // The output being prepared on the workbench's image, PDF and TIFF pages.
    QString OutputFormatType;            // "bmp", "jpg", "tif" or "pdf"
    QString OutputFilePath;              // full path of the file being named
    int32_t ImageResolutionFactor = 0;   // dots per inch, or 1 to 4 times the screen's resolution
    int32_t ImagePointsWidth = 0;        // size of the image in pixels
    int32_t ImagePointsHeight = 0;
    int32_t ImageColorDepth = 24;        // 1, 8 or 24 bits of the last image saved
    int16_t SheetCode = 0;               // DIN size code of the active drawing's sheet (28 to 37)
    int16_t SheetOrientation = 0;        // 1 portrait, 2 landscape
    double SheetHeightInches = 0.0;
    double SheetWidthInches = 0.0;
    QString JobPrinter;                  // the printer this program's next print job goes to; empty: the system's default
    print::PrinterDriver* printerDriver = nullptr;  // the printers for direct plots; none: the system's
    std::shared_ptr<db::Recordset> ContainingAssemblies;  // where-used answers: the assemblies holding a document,
    std::shared_ptr<db::Recordset> ContainingDrawings;    // the drawings showing it

    // The document on the workbench and the work around it.
    bool ActiveDocLoaded = false;        // the workbench shows the CAD application's active document
    bool StoredOnClose = false;          // the document's data were stored when the CAD system closed it
    bool HeldByOtherUser = false;        // the document is "In Arbeit" by another user
    bool PropertiesOpenFailed = false;   // the file-properties object could not open the file at its load
    bool AssistantReserved = false;      // the naming assistant's reservation row waits for its document
    std::shared_ptr<records::HeldReservations> Reservations;  // this run's reservations, let go at its close
    bool AssistantDrawingName = false;   // the assistant handed over a complete drawing name
    bool NameFromModel = false;          // the new drawing's names come from its first model
    QString NewFilePath;                 // full path of the file to be created
    QString NewDokuBez;                  // name, revision and file name of the document to be created
    QString NewRevBez;
    QString NewDateiname;
    bool SmartViewOpen = false;          // the viewer window is open
    bool TemplatePreviewOpen = false;    // the template preview is shown
    bool StatusWriteInProgress = false;  // a status change is saving the document
    bool SavingRevisionOrCopy = false;   // a new revision or copy is being saved
    bool BenutzDefReading = false;       // guards of the user-defined properties' grid
    bool BenutzDefDeleting = false;

    // Following the CAD application's events.
    bool EventsSuppressed = false;     // the mail dispatch drives the CAD application itself; handlers stay out
    bool ActiveDocChanged = false;     // a change of the active document was announced and not yet read
    bool SaveEventSeen = false;        // the workbench's document passed a before-save event
    bool SaveAsRunning = false;        // the new-document page saves the active document under its new name
    bool PendingFirstPartFolderChoice = false;  // the naming assistant's "Verzeichnis vom ersten plaziertenTeil."
    std::array<QString, 10> LastUsedList;  // the documents used last in this run, oldest first
    std::shared_ptr<cad::RevisionManager> RevisionManagerApp;  // created by the replacement task, kept
    records::DocumentRecord ExchangePartRecord;   // the exchange wizard's replacement part
    records::DocumentRecord WhereUsedNewRevision;  // the new revision prepared for a using document
    QString ExchangeNextDocument;       // the document the workbench loads when the exchange wizard closes
    bool ExchangeNextOpenDirect = false;  // open it in the CAD system at once
    bool PlotWithDispatch = false;      // the workbench's next plot order is a plot-dispatch order
    bool SilentPlotModeReset = false;   // "Offline-Plotauftrag" is cleared without its check for an open drawing

    // The bill of materials: its lines, kind, stop flag, wanted user-defined properties and
    // what the workbench hands over to the walks and the report window.
    std::vector<records::BomItem> BomItems;        // the lines of the last bill of materials
    int16_t BomKind = 0;                           // 0 list, 1 structure, 2 quantity summary, 3 first level
    bool BomAbortFlag = false;                     // the walk or the report was stopped
    std::array<QString, records::kBomUserDefSlots> BomUserPropertyNames;
    QString BomKindCode;                           // "Stückliste", "StckLstStruktur", … with "_Rev"/"_Zchn"
    QString BomColumnTableName;                    // the column table chosen on the workbench
    QString BomAssemblyName;                       // the assembly named in the report's caption
    bool BomRowEventsSuppressed = false;           // a writer walks the report rows; the grid's row events stay out
    QString BomDrawingTask;                        // the report's task from the drawing menu ("Text", "Excel", …)
    QString BomAssemblyTask;                       // the report's task from the assembly menu
    QString OutputNameOption;                      // file naming of PDF, TIFF and export output, "(1)" or "(2)"
};
