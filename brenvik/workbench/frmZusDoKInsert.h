#pragma once
// The picker of additional documents frmZusDoKInsert: files chosen from drives and
// folders (at most 100, each path once) are entered into the workbench's list of
// additional documents when the window closes, unless "Abbrechen" dropped them.

#include <QStringList>
#include <QWidget>

#include <functional>

class FormDozezazAZ;
class QComboBox;
class QLabel;
class QPushButton;
struct BrenvikState;
namespace ui { class DirListBox; class DriveListBox; class FileListBox; class ToolBar; }

class frmZusDoKInsert : public QWidget {
    Q_OBJECT

public:
    frmZusDoKInsert(BrenvikState& state, FormDozezazAZ& workbench, QWidget* parent = nullptr);

    // The load: an empty choice, the filters with ZusDokuFilter shown, the lists in the
    // folder of the workbench's document.
    void load();
    // Adds the chosen files of the file list (a path chosen before is skipped); the 101st
    // is refused with a warning and ends the adding.
    void CmAddToList_Click();
    // Drops the choice and closes.
    void CmDelete_Click();
    // The folder list follows the chosen drive; a drive it cannot open gets "Fehler mit Laufwerk".
    void DrvCurrent_Change();
    // The folder and file lists one folder up; nothing at a drive's root; a failure is reported.
    void TbUpSpeichernIn_Click();
    // True when path is among the chosen documents, letter case ignored.
    bool bolArrayCheck(const QString& path) const;
    // The documents chosen so far, in order.
    const QStringList& chosenDocuments() const { return chosen_; }

    ui::DriveListBox* DrvCurrent;
    ui::DirListBox* DirCurrent;
    ui::FileListBox* FileCurrent;
    ui::ToolBar* TbUpSpeichernIn;
    QLabel* LblAnzZusDoc;
    QPushButton* CmAddToList;
    QComboBox* ComboFilter;
    QPushButton* CmDelete;
    QPushButton* CmEnde;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The unload: the chosen documents go into the workbench's list.
    void closeEvent(QCloseEvent* event) override;

private:
    void enterChosenDocuments();
    // Runs step, a handler that traps no failure of its own: the error box tells one.
    void untrapped(const std::function<void()>& step);

    BrenvikState& state_;
    FormDozezazAZ& workbench_;
    QStringList chosen_;
};
