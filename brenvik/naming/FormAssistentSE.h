#pragma once
// The page "Assistent" FormAssistentSE: finds the file name and the storage folder of a
// CAD document about to be made (a new document, a copy or a new revision of the
// workbench's document), on four tabs: free input, generated names, a drawing named
// after its first part, and the user's working folders.

#include "common/records/NameIsFree.h"
#include "platform/ui/ImageList.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class FormNeuSE;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
struct BrenvikState;
namespace db { class Recordset; }
namespace ui { class DirListBox; class DriveListBox; class FileListBox; class PanelStatusBar; class ToolBar; }

class FormAssistentSE : public QWidget {
    Q_OBJECT

public:
    explicit FormAssistentSE(BrenvikState& state, QWidget* parent = nullptr);

    // The load: presets of the running number, the revision separators, the folder lists
    // and the target folder of the task that asked. A failure is reported and ends it.
    void load();
    // The status bar's four panels: labels, offered file name, target folder.
    void SetUpAssistantStatusBar();

    // The tab shown changed (nothing while SuppressClickEvents is set).
    void SSTabAssistent_Click();
    // A first digit of the running number was chosen (1 to 9): range boxes and pattern.
    void OpMaxMin_Click(int digit);
    // The option handlers; each acts only when its option became selected.
    void OpLfdSprech_Click();
    void OpOrigin_Click();
    void OpOriginPfad_Click();
    void OpWorkingFolder_Click();
    void OpZchOrgWrk_Click(int index);

    // The free name changed: the check button back to "Prüfen" and nothing offered.
    void TxtDateiName_Change();
    // Checks the free name (revision mark, characters, type, name and file in the type's
    // table, lengths, the file in the target folder) and offers it when it passes.
    void CmCheckDateiname_Click();

    // The generators of the tab "LfdNr./Arbeitsverz.": each offers a document name, file
    // name and full path in the assistant state, or refuses with its message.
    void CmLfdNr_Click();
    void CmDatumLfdNr_Click();
    void CmDatumUhr_Click();

    // The tab "1.Teil/Verzeichnis": names the drawing active in the CAD system after its first
    // placed model (name, revision, file name beside the model or in the working folder).
    void ReadFirstPlacedPart();
    // The name parts into the editable boxes, brought to the front with the check button.
    void ShowEditableNameParts();
    // An editable name part changed: the check button back to "Prüfen".
    void TxtNameTeilAlt_Change();
    // Checks the edited name parts of the drawing and offers them when they pass.
    void CmCheckDateinameTeil_Click();
    // The full path of the first model placed on the active drawing; empty without one.
    QString LinkedDocu();

    // The tab "Speichern unter....": the user's table of working folders.
    // The part of the path behind its last separator; empty when it ends with one.
    static QString DirListName(const QString& strListName);
    // Binds the sub-folder list to the recordset's column strFeldX and shows its row count.
    void ComboAssUnterVerz(std::unique_ptr<db::Recordset> rstListTemp, const QString& strFeldX);
    // The calling page's folder lists and fields and panel 4 follow the folder.
    void SetListsToWorkingFolder(const QString& folder);
    // Enters the open folder (and its immediate sub folders) as a main folder of the table.
    void CmPutVerz_Click();
    // Deletes the open folder's group, or the whole table with "Gesamte Tabelle löschen".
    void CmDeleteVerz_Click();
    // The main folder chosen (area: ui::ComboArea, the drop-down button does nothing): its
    // path applied, its sub folders listed.
    void CbHauptVerz_Click(int area);
    // The sub folder (or "...." for the main folder itself) chosen and applied (area as above).
    void CbUnterVerz_Click(int area);
    // The folder list moves to the chosen drive; a drive it cannot open gets "Fehler mit Laufwerk".
    void DrvCurrent_Change();
    // The file list follows the open folder; a folder it cannot list is told by the error box.
    void DirCurrent_Change();
    // "Nach oben": the folder and file lists move to the parent folder; a failure is reported.
    void TbUpSpeicherNeu_ButtonClick();
    // The delete button's picture follows "Gesamte Tabelle löschen".
    void ChDeleteVerz_Click();

    // "Reservieren" stores the offered name as a reservation row and hands it to the page
    // that asked; "Verlassen" returns to that page. Other captions do nothing.
    void ToolbarAssistentTop_ButtonClick(int index);
    // The reserved name into the new-document page, locked there with its type, and the page shown.
    void PassNameToNewDoc(FormNeuSE& page);

    // True while the workbench is loaded with its "Revision" or "Kopie SE" pressed.
    bool copyOrRevisionTask() const;
    // The folder the generators name: CurrentSaveFolder under "Wie Original", else the
    // working folder of the assistant's type.
    QString targetFolder() const;
    // The extension of the assistant's type (".par" …); empty for other types.
    QString typeExtension() const;

    // The new-document page's folder box, loading the page when need be.
    std::function<QString()> NewDocumentFolder;
    // The new-document page when it is loaded, else null.
    std::function<FormNeuSE*()> LoadedNewDocumentPage;
    // The main window shows the workbench, or the new-document page, in place of the others.
    std::function<void()> ShowWorkbench;
    std::function<void()> ShowNewDocumentPage;

    std::array<QLabel*, 2> LabelDAZada{};
    ui::ToolBar* ToolbarAssistentTop;        // "Reservieren", "Verlassen"
    QTabWidget* SSTabAssistent;
    ui::PanelStatusBar* StatusBarAssistent;  // panel 2 the offered file name, panel 4 the target folder
    ui::ImageList ImageListAssis;            // the toolbar's pictures
    ui::ImageList ImageListCm;               // 6: the check button, 7: a passed check

    // "Frei/Verzeichnis"
    QGroupBox* FrameFreiVerz;
    QLineEdit* TxtDateiName;
    QToolButton* CmCheckDateiname;           // "Prüfen"
    QRadioButton* OpOrigin;                  // "Ursprungsname"
    QRadioButton* OpLfdSprech;               // "von Lfd.Nr/Sprech.Bez."
    QRadioButton* OpWorkingFolder;           // "Arbeitsverzeichnis"
    QRadioButton* OpOriginPfad;              // "Wie Original"
    std::array<QLineEdit*, 2> TxtRevTrenn{};
    std::array<QLineEdit*, 3> TxtWorkingFolderAssi{};  // the same target folder on three tabs

    // "LfdNr./Arbeitsverz."
    QGroupBox* FrameLfdNr;
    QToolButton* CmLfdNr;
    QLabel* LblLfdNr;
    QLineEdit* TxtLfdNrMin8;                 // "Mindestwert"
    QLineEdit* TxtLfdNrMax8;                 // "Höchstwert"
    std::array<QRadioButton*, 10> OpMaxMin{};  // 1 to 9: the first digit; 0 unused
    QGroupBox* FrameDatumUhr;
    QToolButton* CmDatumLfdNr;
    QLabel* LblDatumLfdNr;
    QToolButton* CmDatumUhr;
    QLabel* LblDatumUhr;

    // "1.Teil/Verzeichnis"
    QGroupBox* Frame1TeilVerz;
    QLineEdit* TxtDokuNameTeil;
    QLineEdit* TxtRevNameTeil;
    QLineEdit* TxtDateinameTeil;
    QLineEdit* TxtDokuNameTeilAlt;           // the editable twins of the three boxes above
    QLineEdit* TxtRevNameTeilAlt;
    QLineEdit* TxtDateinameTeilAlt;
    QToolButton* CmCheckDateinameTeil;
    std::array<QRadioButton*, 2> OpZchOrgWrk{};  // 0 the first part's folder, 1 the working folder

    // "Speichern unter...."
    QComboBox* CbHauptVerz;      // main directories of the user
    QLabel* LblAnzHauptVerz;     // their count
    QComboBox* CbUnterVerz;      // sub directories of the chosen main directory
    QLabel* LblAnzUnterVerz;     // their count
    QCheckBox* ChSEDefault;      // the CAD system's default folder follows the working folder
    ui::DriveListBox* DrvCurrent;
    ui::DirListBox* DirCurrent;
    ui::FileListBox* FileCurrent;  // display only
    ui::ToolBar* TbUpSpeicherNeu;  // "Nach oben"
    QToolButton* CmPutVerz;        // "Eintragen"
    QCheckBox* ChUnterVerz;        // "Mit Unterverzeichnis"
    QToolButton* CmDeleteVerz;     // "Löschen"
    QCheckBox* ChDeleteVerz;       // "Gesamte Tabelle löschen"
    QString SelectedMainFolderPath;  // the main folder last chosen

    bool PageLoading = false;
    // Where the offered name came from; the reservation re-checks it by this, not by the tab shown.
    records::NameProposal OfferedProposal = records::NameProposal::FreeName;
    // The folder beside the first model, kept from the last read of the first-part tab
    // (empty when the read found no model), so that the storage option can return to it.
    QString FirstPartModelFolder;
    QString RunningNumberPattern = QStringLiteral("1%%%%%%%");

private:
    QWidget* createTitleBand();
    QWidget* createFreeTab();
    QWidget* createNumberTab();
    QWidget* createFirstPartTab();
    QWidget* createFolderTab();
    void connectHandlers();
    void loadSteps();
    // The target folder into the three boxes, panel 4 and, with the workbench loaded, its
    // panel 4 (and its copy folder when withCopyFolder).
    void showTargetFolder(const QString& folder, bool withCopyFolder);
    // The offered file name into panel 2 and, with the workbench loaded, its panel 2.
    void showFileName(const QString& fileName);
    void warn(const QString& title, const QString& text);
    // Empties the three result labels and unselects "von Lfd.Nr/Sprech.Bez.".
    void clearResults();
    // The generated name: document name and file name offered, with where they came from.
    void offer(const QString& name, records::NameProposal proposal);
    void reserve();
    // False, after its message, when the offered name misses its document name, file name or path.
    bool offeredNamePresent();
    void followWithCadDefaultFolder();
    // The check button shows the unchecked look.
    void resetCheckButton();
    // A refusal of the free name: its message, then the caret for the correction.
    void refuseFreeName(const QString& title, const QString& text);
    // The tab "1.Teil/Verzeichnis" was chosen: the locked boxes to the front, the read, the target shown.
    void showFirstPartTab();
    // The folder of a first-part drawing: beside the model or the working folder.
    QString firstPartFolder() const;
    // The first-part storage option (0 beside the model, 1 the working folder) chose folder:
    // false, after its message and with nothing offered, when the offered file is already
    // there; otherwise the offered path now lies in folder.
    bool offerFirstPartIn(const QString& folder, int option);
    // The end of a first-part read after its message: nothing offered, the editable boxes shown.
    void withdrawFirstPartName(bool editable);
    // The first-part drawing's key and fileName asked of the drawing table.
    records::NameCheck firstPartNameCheck(const QString& fileName);
    // A failed look-up of the first-part name: its warning, then the error box.
    void reportFirstPartLookUpFailure(const runtime::Error& error);
    // A refused check of the edited name parts: its message, nothing offered.
    void refuseFirstPartName(const QString& title, const QString& text);
    // The folder becomes the working folder of the type, of the calling page and of the displays.
    void applyWorkingFolder(const QString& path);
    // False, after its warning, while a copy or revision keeps its original's folder.
    bool folderChoiceAllowed();
    // The focus to the free name, except during the load.
    void focusFreeName();
    void enterFolder(const QString& path);
    void deleteFolderGroup(const QString& path);
    void deleteFolderTable();

    BrenvikState& state_;
};
