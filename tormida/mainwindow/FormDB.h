#pragma once
// Tormida's start page FormDB: the database picker, the CAD installation, the switch for
// following the CAD events, the options of the structure tree, the offline plot program
// and the local storing of orders. The options act at once on the state; the per-user
// rows and the offline plot program are written back when the page is unloaded.

#include "platform/ui/ImageList.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class MDIForm1;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
struct TormidaState;
namespace runtime { class Error; }
namespace ui {
class DirListBox;
class DriveListBox;
class FileListBox;
class PanelStatusBar;
class ToolBar;
}  // namespace ui

class FormDB : public QWidget {
    Q_OBJECT

public:
    FormDB(TormidaState& state, MDIForm1& mainWindow, QWidget* parent = nullptr);

    // The load: geometry, the picker on the database's folder ("*.kvdb"), pictures, status
    // bar, the CAD installation (a viewer only: events off, their frame hidden), then the
    // settings and the tree options. A failure shows its warning and the error box.
    void load();
    // Shows the events switch (enabled only for a user who sees the states 0 to 2) and the
    // offline plot program; choosing "mit Drucklan" runs its option's click.
    void ShowStartSettings();
    // Sets the ten tree-option boxes from TreeviewOptions without running their clicks.
    void ShowTreeviewOptions();
    // With a database open: writes the events switch, the offline plot program (only when
    // the user changed it in this run) and the existing 'Treeview' rows, in one transaction.
    void unload();

    // Handlers of the page's controls.
    void TggBtActiveSE_Click();
    void ChInfoPrio1_Click();
    void ChInfoPrio2_Click();
    void OpOfflinePlot_Click(int index);
    void ChLocalOrder_Click();
    void DriveDB_Change();
    void DirDB_Change();
    // A double click into a folder the folder list cannot open: told as a failed folder change.
    void DirDB_OpenFailed(const runtime::Error& failure);
    void TbUpDB_ButtonClick();
    // A click in the file list: refused while Brenvik or Quandor runs; the file becomes the
    // chosen database and, once the user confirms the switch, no database counts as open.
    void FileDB_Click();
    // "Öffnen" opens the chosen database and brings the finder into line with it (a failed
    // opening keeps the database in use); "Verlassen" goes back to the browser, or offers
    // to end the program when no database is set. Other captions do nothing.
    void ToolbarDB_ButtonClick(int index);

    ui::ToolBar* ToolbarDB;
    QLabel* LblAuswahlDB;
    std::array<QGroupBox*, 1> FrameSENew{};
    ui::DriveListBox* DriveDB;
    ui::DirListBox* DirDB;
    ui::ToolBar* TbUpDB;
    ui::FileListBox* FileDB;
    std::array<QLabel*, 2> LabelDB{};
    QLabel* LblSolidEdgeVersion;
    QLabel* LblSolidEdgePfad;
    QGroupBox* FrmActiveSE;
    QToolButton* TggBtActiveSE;
    QToolButton* LblActiveSE;  // text with a picture
    QGroupBox* FrmOfflinePlot;
    std::array<QRadioButton*, 2> OpOfflinePlot{};
    QGroupBox* FrmOfflineOrder;
    QCheckBox* ChLocalOrder;
    QGroupBox* Frame1;
    std::array<QCheckBox*, 4> ChInfoPrio1{};
    QGroupBox* Frame2;
    std::array<QCheckBox*, 6> ChInfoPrio2{};
    ui::PanelStatusBar* StatusBarDB;
    ui::ImageList ImageListStart;

    QString ChosenDatabasePath;  // the database file chosen in FileDB

private:
    void buildLayout();
    void connectControls();
    void loadSteps();
    void showEventsState(bool following);
    void unloadSteps();
    // The CAD installation's folder and version on the page; a viewer-only installation
    // switches the events off and hides their frame.
    void showInstallation();
    void openChosenDatabase();
    // A failed opening, or the page left without one: the database in use stays open, named
    // and watched, as before the click.
    void keepDatabaseInUse();
    void leavePage();

    // What the page and the program showed of the database in use before a confirmed file
    // click, put back when the opening fails.
    struct DatabaseInUse {
        bool open = false;
        QString fileName;  // panel 2 of StatusBarDB
        QString folder;  // panel 4 of StatusBarDB
    };
    std::optional<DatabaseInUse> databaseInUse_;  // set from a confirmed click until the opening ends

    TormidaState& state_;
    MDIForm1& mainWindow_;
    bool loading_ = false;  // the folder list's change does nothing meanwhile
    bool settingTreeOptions_ = false;  // the tree-option boxes' clicks do nothing meanwhile
    bool offlineProgramChosen_ = false;  // the user chose the offline plot program in this run
};
