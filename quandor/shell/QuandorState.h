#pragma once
// Quandor's program state: the module variables of its main module and of its main
// window's start, owned by main() and handed by reference to the windows and modules
// that need them. QuandorSettings is what the settings loader loads; each load starts it
// afresh.

#include "platform/db/Connection.h"
#include "platform/os/DesktopOpener.h"
#include "platform/os/Identity.h"
#include "platform/os/MountTable.h"
#include "common/records/DocumentRecord.h"
#include "common/secrets/KeyFileNotice.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/FileTypes.h"
#include "quandor/worklist/ProgressCounters.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
namespace cad {
class Application;
class ApplicationConnector;
class AutomationFactory;
class FileProperties;
class RevisionManager;
}  // namespace cad
namespace db {
class Recordset;
}
namespace mail { class MailClient; }

// The seven standard properties whose display names Quandor shows, in the order of the
// property labels of its main window.
enum QuandorPropertyName {
    QuandorNameProjekt,
    QuandorNameMaterial,
    QuandorNameTitel,
    QuandorNameThema,
    QuandorNameManager,
    QuandorNameFirma,
    QuandorNameKategorie,
    kQuandorPropertyNames
};

struct QuandorSettings {
    db::Connection DbConnection;  // Quandor's one connection to the database
    int16_t AbStatus = 0;
    int16_t DiffUhr = 0;  // hours between this clock and the CAD system's
    QString RevSeparator;
    QString RevFirstSymbol;
    QString ZusDokuSeparator;
    QString StartFolder;  // where the file browser opens
    QString OrderDirectory;  // the plot-and-dispatch directory in effect
    QString ConfiguredOrderDirectory;  // the same as the settings give it
    std::array<QString, kQuandorPropertyNames> PropertyDisplayNames;  // by QuandorPropertyName
    std::array<QString, 3> SpecialTableNames;  // captions of STbl1Tabelle to STbl3Tabelle
    std::array<QString, 10> PrinterAssignment;  // DIN A0 to A4 in colour, then A0 to A4 in black and white
    QString PdfWriterName;
};

struct QuandorState : QuandorSettings {
    ui::Ui* ui = nullptr;
    QWidget* MainWindow = nullptr;  // frmKVinout: closed when the program ends from a box
    const cad::AutomationFactory* automation = nullptr;  // creates the CAD objects for closed files
    cad::ApplicationConnector* solidEdge = nullptr;  // finds the running CAD application; none: never running
    mail::MailClient* mailClient = nullptr;  // the desktop's mail client: one session per main window
    std::function<QString()> loginName = &os::loginName;  // the user's name from the system
    std::function<QString()> computerName = &os::computerName;  // this computer's name
    std::function<os::MountTable()> mounts = &os::MountTable::current;  // the mounted shares now
    std::function<os::OpenResult(const QString&)> openWithDesktop = &os::openWithDesktop;  // opens a document

    EventLog events;  // event mode, protocol and the file in work
    secrets::KeyFileNotice KeyFileNotice;  // the key files told of in this run

    bool LoadInProgress = false;
    std::shared_ptr<cad::Application> SEApplication;  // the running CAD application while the start needs it
    std::shared_ptr<cad::FileProperties> SEFileProperties;
    std::shared_ptr<cad::RevisionManager> RevisionManagerApp;
    int16_t SolidEdgeVersion = 0;
    QString ComputerName;
    QString UserName;
    QString SEDocumentsFolder;  // the local folder tree
    QString PrioDocumentsFolder;
    QString DatabasePathFolder;
    QString OfflineDispatchFolder;

    QString DbPath;
    bool DatabaseOpen = false;
    bool DbConnected = false;
    QDateTime DiffUhrTime;  // DiffUhr hours after the zero date

    bool WorkListTabActive = false;
    bool TabSwitchByCode = false;
    bool OtherFileTypesAllowed = false;  // the work list takes files of any type (import locked)
    bool DateCheckOff = true;
    int16_t CheckDuplicateLinks = 0;
    bool SuppressOrderStatusClick = false;
    QString SolidEdgePattern;
    std::shared_ptr<db::Recordset> IntermediateTable;  // the work list; none before a database is open
    std::shared_ptr<db::Recordset> DuplicatePreview;  // the first rows of the last duplicate search
    bool ZtHoldsMissingEntries = false;
    bool ZtFromFileCheck = false;  // the link check listed missing files (not links)
    bool ZtHasLinkLayout = false;  // the work list has the link check's six fields
    bool OptionsConfirmed = false;  // the option summary was last closed with OK
    bool ImportRunPaused = false;  // the next bulk run keeps the counters of a paused one
    worklist::ProgressCounters Progress;  // the clock and counters of the progress display
    dbimport::TypeFlags TypeFlags;  // the type of the file in work
    records::DocumentRecord ImportRecord;  // the record of the file the import works on
    QDateTime OfflineStartTime;
};
