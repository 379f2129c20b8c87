#pragma once
// The start page FormStart: which database and which CAD installation Brenvik works
// with, the database picker, the following of the CAD events, the offline and table
// options and the list of tables for the database viewer.

#include "brenvik/mainwindow/StartPageHost.h"
#include "platform/db/Connection.h"
#include "platform/ui/ImageList.h"

#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
struct BrenvikState;
namespace runtime { class Error; }
namespace ui {
class DirListBox;
class DriveListBox;
class FileListBox;
class PanelStatusBar;
class ToolBar;
}  // namespace ui

class FormStart : public QWidget {
    Q_OBJECT

public:
    FormStart(BrenvikState& state, StartPageHost& host, QWidget* parent = nullptr);

    // The load event: geometry, the database band, the picker in the database path folder
    // ("*.kvdb"), pictures, status bar, the option panels, the CAD installation, the settings.
    void load();
    // Shows the settings of the state in the page's controls.
    void ShowStartPageSettings();
    // The unload: stores the events switch ('ActiveBrenvik') and the offline plot program
    // into rows that exist, while a database is open.
    void unload();

    // Closes the option panels: FrameInfoNew shown, the three option buttons plain and up.
    void closeOptionPanels();
    // The band above the tabs: " Datenbank: " and name.
    void setDatabaseBand(const QString& name);

    // Handlers of the page's controls.
    void TggBtActiveSE_Click();
    void OpSaveTable_Click(int index);
    void OpOfflinePlot_Click(int index);
    void ChLocalOrder_Click();
    void CmTableView_Click();
    void DriveDB_Change();
    void DirDB_Change();
    // A double click into a folder the folder list cannot open: told as a failed folder change.
    void DirDB_OpenFailed(const runtime::Error& failure);
    void TbUpDB_Click();
    void FileDB_Click();
    void ToolbarDB_ButtonClick(int index);

    ui::ToolBar* ToolbarDB;
    ui::PanelStatusBar* StatusBarDB;
    std::array<QLabel*, 2> LabelDB{};
    QTabWidget* SSTab1;
    std::array<QGroupBox*, 1> FrameSENew{};
    ui::DriveListBox* DriveDB;
    ui::DirListBox* DirDB;
    ui::FileListBox* FileDB;
    ui::ToolBar* TbUpDB;
    QLabel* LblSolidEdgeVersion;
    QLabel* LblSolidEdgePfad;
    QGroupBox* FrmActiveSE;
    QToolButton* TggBtActiveSE;
    QToolButton* LblActiveSE;  // text with a picture
    QFrame* FrameInfoNew;
    QFrame* FrmPlotOptionen;
    QGroupBox* FrmOfflinePlot;
    std::array<QRadioButton*, 2> OpOfflinePlot{};
    QGroupBox* FrmOfflineOrder;
    QCheckBox* ChLocalOrder;
    std::array<QLabel*, 34> LabelDoku{};  // 33: the note on the offline plot program
    QFrame* FrmDBOptionen;
    std::array<QGroupBox*, 23> Frame{};   // 22: "In Tabelle einlesen."
    std::array<QRadioButton*, 4> OpSaveTable{};
    QFrame* FrameDBViewer;
    std::array<QLabel*, 1> lbl{};
    QListWidget* listTables;
    QPushButton* CmTableView;
    ui::ImageList ImageListStart;

    QString ChosenDbPath;           // the database file chosen in the picker
    bool StartPageLoading = false;  // the folder list's change does nothing meanwhile
    db::Connection TableListDatabase;  // the database whose tables the viewer list shows

private:
    void ShowStartPageSettingsSteps();
    void showEventsState(bool following);
    void openOptionPanel(int button, QFrame* panel);
    void listTablesOfDatabase();
    void leaveStartPage();
    void openChosenDatabase();
    void runToolbarCommand(const QString& caption, int index);

    BrenvikState& state_;
    StartPageHost& host_;
};
