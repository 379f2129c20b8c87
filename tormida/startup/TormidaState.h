#pragma once
// Tormida's program state: the public variables of its main module, owned by main()
// and handed by reference to the windows and modules that need them. FinderSettings is
// what one run of the settings loader loads; a run fills a fresh one and the state takes
// it only when every step succeeded.

#include "common/mainwindow/CheckInOutWatch.h"
#include "common/secrets/KeyFileNotice.h"
#include "common/settings/OutputDefaults.h"
#include "platform/db/Connection.h"
#include "platform/os/Identity.h"
#include "platform/print/DefaultPrinter.h"
#include "tormida/filterengine/FilterModel.h"
#include "tormida/plotlist/InitPlotData.h"
#include "tormida/startup/TypeTables.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
namespace cad {
class Application;
class ApplicationConnector;
}
namespace db {
class Recordset;
}
namespace ui {
class Ui;
}

// The fourteen standard document properties of the group 'Bezeichnung': the index of
// each in PropertyDisplayNames.
enum FinderPropertyName {
    FinderNameAutor,
    FinderNameBearbeiter,
    FinderNameErstellt,
    FinderNameFirma,
    FinderNameGeaendert,
    FinderNameHauptmerkmalA,
    FinderNameHauptmerkmalB,
    FinderNameKategorie,
    FinderNameManager,
    FinderNameMaterial,
    FinderNameProjekt,
    FinderNameThema,
    FinderNameTitel,
    FinderNameStichwoerter,
    kFinderPropertyNames
};

// The ten options of the structure tree, in the order of the user's 'Treeview' rows: the
// index of each in TreeviewOptions.
enum TreeviewOption {
    Knoten,
    Verwendung,
    TIFFDoku,
    PDFDoku,
    Revision,
    HauptMerk,
    BenutzDef,
    StichKomm,
    ZusDoku,
    Versendet,
    kTreeviewOptions
};

// The user's standard PDF settings: the plot settings (copies are the resolution) and
// where PDF files are stored.
struct PdfOutputDefaults : settings::OutputDefaults {
    int16_t StoragePlace = 1;  // 1 the drawing's folder, 2 the PDF folder, 3 both
    QString PdfFolder;
};

struct FinderSettings {
    db::Connection DbConnection;  // the finder's one connection to the database

    // The user's rights by status 0 to 5 and the conditions on Status they give.
    std::array<int16_t, 6> StatusVisible{};  // 1: the documents of the status are shown
    std::array<int16_t, 6> StatusDeleteRight{};  // a delete-right code
    QString RightsClause;  // " WHERE (…)" for statements on a whole table, "" when all are shown
    QString RightsAndClause;  // " AND (…)" for statements with a condition of their own

    std::array<QString, kFinderPropertyNames> PropertyDisplayNames;  // by FinderPropertyName
    std::array<QString, 3> SpecialTableNames;  // captions of STbl1Tabelle to STbl3Tabelle
    std::array<QString, 8> SearchTermHistory;  // the user's last search terms; "" a free slot

    QString OrderDirectory;  // plot-and-dispatch directory in effect
    QString ConfiguredOrderDirectory;  // the same as the settings give it
    QString OfflinePlotProgram;  // "Quandor", or the stored "Quandor"/"Drucklan" in any case
    std::array<QString, 10> PrinterAssignment;  // DIN A0 to A4 in colour, then A0 to A4 in black and white
    bool PrinterAssignmentComplete = false;
    QString PdfWriterName;

    // Switches (1 on, 0 off, whatever the rows hold), messages, interval and start table.
    QString CheckInOutUsageText;  // who has a document in use, built by the check-in/out checks
    int16_t CheckInOutOn = 0;
    int16_t ForwardOn = 0;
    std::shared_ptr<db::Recordset> CheckInOutRecordset;  // the presence test of the table CheckInOut
    std::array<bool, 2> NotifyImmediately{};  // forwarded documents, workflow messages
    int16_t ActiveFinderFlag = 0;  // 1: the finder follows the CAD events
    int32_t WriteDbInterval = 0;  // ms between the ticks of the watches, 0 to 65535; 0 no watch
    QString WriteDbIntervalCaption;  // " (Zeitintervall = 5,0 Sek.)"
    QString StartTable = QStringLiteral("Bauteile");  // caption of the table the browser shows first

    std::array<bool, kTreeviewOptions> TreeviewOptions{};  // by TreeviewOption

    QString CurrentOrderKind;  // "Plot", "PDF", "TIFF", "Export" or "DirectMail"
    QString OutputNameOption;  // "(1)" or "(2)"
    QString CurrentModelOrderKind;  // "Export" or "BOM"
    int16_t ZipLevel = 0;  // 0 Normal, 1 Maximum, 2 Minimum, 3 Schnell
    QString ZipPassword;

    settings::OutputDefaults PlotDefaults;
    PdfOutputDefaults PdfDefaults;

    // The user's saved filters by DocTableIndex − 1 (fields Filtername, Filterstring).
    std::array<std::shared_ptr<db::Recordset>, 8> SavedFilterRecordset;
};

struct TormidaState : FinderSettings, TypeTables {
    ui::Ui* ui = nullptr;
    QWidget* MainWindow = nullptr;  // MDIForm1: gets the focus before warnings and questions
    // The key files told of in this run; told of also by the load's steps, which see the state as const.
    mutable secrets::KeyFileNotice KeyFileNotice;
    std::function<QString()> loginName = &os::loginName;  // the user's name from the system
    std::function<QString()> computerName = &os::computerName;  // this computer's name
    // The default printer now; unset: the system's.
    std::function<std::optional<print::PrinterSettings>()> defaultPrinter;
    // The names of the installed printers in the print system's order.
    std::function<QStringList()> installedPrinterNames = &print::installedPrinterNames;
    cad::ApplicationConnector* solidEdge = nullptr;  // finds the running CAD application; none: never running

    int16_t MdiHeight = 10090;  // twips
    QString ComputerName;
    QString UserName;
    QString SEDocumentsFolder;  // the local folder tree
    QString DatabasePathFolder;
    QString OfflineDispatchFolder;
    QString DbPath;
    bool DatabaseOpen = false;
    bool FormDBLoaded = false;  // the start page has been loaded (never cleared)

    std::shared_ptr<db::Recordset> PlotList;
    plotlist::PaperNames PaperNameTable;
    filterengine::FilterModel Filter;  // the filter module's state

    // The browser's own: loaded once (never reset), and the access header's text of the
    // initial state.
    bool BrowserLoaded = false;
    QString AccessCaption;

    bool MuteOrderFilters = false;  // the order overview's kind and status boxes ignore changes
    bool LocalOrdersOn = false;  // orders go to the local dispatch folder ("Aufträge lokal speichern")
    QString MessageComment;  // the comment of the workflow message in hand
    QString MessageTitle;    // the message dialog's title line and message
    QString MessageText;
    bool MessageAccepted = false;  // the message dialog was left with its OK
    QString ReviewNoticeText;      // the review notice built by the last MessageUserReview
    // The documents whose end of work or review the user waits for.
    mainwindow::WatchList WatchListInWork;
    mainwindow::WatchList WatchListInReview;

    // The link to the running CAD application, held only for short (see MDIForm1).
    std::shared_ptr<cad::Application> SolidEdgeApp;
    QString PendingPlaceFile;  // the file the CAD system's next place-part request receives
    bool SERunning = false;
    bool SmartViewOpen = false;  // the viewer window frmSmartView is loaded
};
