#pragma once
// Brenvik's program state: the public variables of its main module, owned by main()
// and handed by reference to the windows and modules that need them.

#include "platform/db/Connection.h"
#include "platform/os/MountTable.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
namespace cad { class Application; class ApplicationConnector; class AutomationFactory; class Document; }
namespace ui { class Ui; }

struct BrenvikState {
    ui::Ui* ui = nullptr;
    const cad::AutomationFactory* automation = nullptr;  // creates the CAD objects for closed files
    cad::ApplicationConnector* solidEdge = nullptr;       // finds the running CAD application; none: never running
    std::function<os::MountTable()> mounts = &os::MountTable::current;  // the mounted shares now

    QString DbPath;
    bool DatabaseOpen = false;
    db::Connection DbConnection;  // the program's one connection to the database
    QString UserName;
    QString ComputerName;

    int16_t SolidEdgeVersion = 0;  // 12, 14 or 15 by the registered CAD installation, 0 for none
    int16_t XpLayoutOffset = 0;    // twips windows add to their heights (no Windows XP here: 0)
    QString SEDocumentsFolder;     // the local folder tree
    QString PrioDocumentsFolder;
    QString DatabasePathFolder;
    QString OfflineDispatchFolder;
    std::array<QString, 7> WorkingFolder;  // the user's working folder by DocType
    QString CurrentSaveFolder;             // folder of the workbench's file browser "Bearbeiten von"
    std::array<QDateTime, 5> NextCheckTimes;  // reference times of the change watch: Part, Draft, Assemb, SheetM, Weld
    int16_t TargetTable = 0;                  // 0: the standard document tables
    std::array<QString, 42> PaperSizeNames;   // paper names by the printer's paper-size code
    std::array<int16_t, 6> Permissions{};     // the user's rights by status 0 to 5, as Brenvik holds them
    std::array<int16_t, 7> PropertyMarks{};   // check marks of Projekt, Material, Titel, Thema, Manager, Firma, Kategorie

    std::shared_ptr<cad::Application> SEApplication;  // the running CAD application, or none
    bool SERunning = false;
    int16_t SEActiveDocType = 0;  // DocType of the application's active document, 0 for none
    bool SEHasActiveDocument = false;
    std::shared_ptr<cad::Document> ActiveSEDocument;
    bool SEActiveDocHasPath = false;
    bool WorkbenchShown = false;             // the workbench window FormDozezazAZ is loaded
    QWidget* DrawingFrameOption = nullptr;   // the workbench's FrmSaveImg(8) "Zeichnungsrahmen" while it is loaded

    QWidget* MainWindow = nullptr;  // MDIBrenvik: gets the focus before warnings and questions
    QString SheetInfoText;          // sheet information of the active drawing
    bool AuthorStampPending = false;
    std::array<QString, 3> SpecialTableNames;  // display names of STbl1Tabelle to STbl3Tabelle
};
