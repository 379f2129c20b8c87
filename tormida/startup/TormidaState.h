#pragma once
// Tormida's program state: the public variables of its main module, owned by main()
// and handed by reference to the windows and modules that need them. FinderSettings is
// what one run of the settings loader loads; a run fills a fresh one and the state takes
// it only when every step succeeded.

#include "platform/db/Connection.h"
#include "platform/os/Identity.h"
#include "tormida/filterengine/FilterModel.h"
#include "tormida/plotlist/InitPlotData.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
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

    // The user's saved filters by DocTableIndex − 1 (fields Filtername, Filterstring).
    std::array<std::shared_ptr<db::Recordset>, 8> SavedFilterRecordset;
};

struct TormidaState : FinderSettings {
    ui::Ui* ui = nullptr;
    QWidget* MainWindow = nullptr;  // MDIForm1: gets the focus before warnings and questions
    std::function<QString()> loginName = &os::loginName;  // the user's name from the system
    std::function<QString()> computerName = &os::computerName;  // this computer's name

    int16_t MdiHeight = 10090;  // twips
    QString ComputerName;
    QString UserName;
    QString SEDocumentsFolder;  // the local folder tree
    QString DatabasePathFolder;
    QString OfflineDispatchFolder;
    QString DbPath;
    bool DatabaseOpen = false;

    std::shared_ptr<db::Recordset> PlotList;
    plotlist::PaperNames PaperNameTable;
    filterengine::FilterModel Filter;  // the filter module's state
};
