#pragma once
// The new-document page FormNeuSE: the type of a new CAD document, its name, revision,
// file name and storage folder. It holds the controls the main window's page switches
// and the database switch set.

#include "brenvik/newdocument/NewDocumentHooks.h"
#include "platform/ui/ImageList.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <exception>
#include <memory>

class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
struct BrenvikState;
class QPushButton;
namespace cad { class Document; }
namespace os { class MadeFile; }
namespace ui { class DirListBox; class DriveListBox; class FileListBox; class PanelStatusBar; class ToolBar; }

class FormNeuSE : public QWidget {
    Q_OBJECT

public:
    explicit FormNeuSE(BrenvikState& state, QWidget* parent = nullptr);

    // The load event: the page counts as loaded.
    void load();

    QRadioButton* OptSEPart;
    QRadioButton* OptSESheetM;
    QRadioButton* OptSEAssemb;
    QRadioButton* OptSEDraft;
    QRadioButton* OptSEWeld;
    QLineEdit* TxtDokuBez;
    QLineEdit* TxtRevBez;
    QLineEdit* TxtDateiNameNeu;
    QLineEdit* TxtDateiNameNeuKIZ;
    QLineEdit* TxtPfad;
    QLineEdit* TxtPfadKIZ;
    std::array<QLabel*, 1> LabelDAZadaNeu{};
    std::array<QGroupBox*, 2> FrameSENew{};  // 0: storage place of a new file; 1: a part created in place
    QToolButton* CmErstellenNeu;
    ui::PanelStatusBar* StatusBarNeuSE;
    // 2 to 6 the types Part, Draft, Assemb, SheetM, Weld; 7 a missing template; 8 the create button.
    ui::ImageList ImageListCm;
    ui::ToolBar* ToolbarNeuSE = nullptr;  // "Template", "Aktive Doku", "Löschen Eingabe", "Speicherort", "Beenden"
    ui::ImageList ImageListNeuSE;

    // The page's set-up, its template store and its type options.
    // The unload: the user's standard templates go into the settings rows (nothing
    // without a database); a failure is reported.
    void unload();
    // Gives each type option the picture of its type, or the missing-template picture
    // when its standard template is no file.
    void showTemplates();
    // The type options: each checks the choice against the CAD application's active
    // document and prepares the page for its type, or refuses and empties the page.
    void OptSEPart_Click();
    void OptSESheetM_Click();
    void OptSEAssemb_Click();
    void OptSEWeld_Click();
    void OptSEDraft_Click();
    // Selects the option of a CAD document type (1 to 4, 6) as the CAD events do: the
    // option checked and its handler run as preset, without boxes, the type's standard
    // template taken but not shown; other types leave the page alone.
    void selectTypeByEvent(int docType);
    // Shows the in-place frame with every kind but the drawing to choose, or the normal
    // frame with every kind.
    void showEntryFrame(bool inPlace);
    // Sets the page up afresh for the next document: the in-place frame while
    // InPlacePartMode, else the normal one (showEntryFrame); no template, template labels or
    // storage captions of an earlier type.
    void startEntry();
    // Puts the focus into the file-name box of the frame shown, when the page is visible.
    void focusNameEntry();
    // A drawing's folder option: the model's folder (0; without a model the working folder
    // after a warning; empty when the active document is no drawing) or the drawings'
    // working folder (1), into the folder boxes and the status bar.
    void OpFolderDraw_Click(int index);
    // The page toolbar's button: the pickers opened or closed, the active unsaved document
    // read, the entries cleared or the program ended; while the naming assistant holds a
    // name, every button but "Löschen Eingabe" only offers to clear the entries.
    void ToolbarNeuSE_ButtonClick(int index);
    // Fills the name boxes from the active drawing's first model (file name with ".dft",
    // document name, a revision other than revision zero, the model's folder under "Wie
    // Modell"); the model's full path in local form, or empty without a model.
    QString DrawingNameFromModel();

    // The tick box couples the document name to the file name (ticked) or frees it.
    void CheckDatei_DokuBez_Click();
    // While the names are coupled the document name is not typed: the focus moves on.
    void TxtDokuBez_GotFocus();
    // The file name changed: kept to the chosen type's extension (a name without a type
    // chosen is refused), the document name derived, the drawing-folder options set.
    void TxtDateiNameNeu_Change();
    // True when type, document name, file name and folder are given (or the naming
    // assistant handed the names over); then NewDokuBez, NewRevBez, NewDateiname and
    // NewFilePath hold the new document's key. Otherwise the missing entry is told.
    bool CheckCompleteNeuSE();

    // Creates the checked new document: refuses a name taken in the folder or the table
    // (a failed look-up refuses too), makes the file as a new file (the active unsaved
    // document saved under the new name, else the template copied), reserves its row unless
    // the naming assistant did, reads its properties and hands it to the workbench; the page
    // is emptied. A file another user made under the name meanwhile keeps its content and
    // refuses the creation, with nothing made and the assistant's reservation as it was.
    // False after the reason was told; a file or row this call made is removed again, or
    // the user is told what is left open in the CAD system.
    bool CreateDateiNew(const QString& strSETemplate, const QString& strSETypeTabelle, const QString& strSENewDokuBez,
                        const QString& strSENewRevBez, int16_t intImageNo, int16_t intDateiTyp);
    // The create button: the chosen type's document created and the workbench laid out
    // for it; a part made inside an assembly only goes to the clipboard as typed.
    void CmErstellenNeu_Click();

    // Closes the storage-location picker: the information frame shown, "Speicherort"
    // released, the focus back in the name entry.
    void closeStoragePicker();
    // Hides the storage-location picker: the information frame shown, "Speicherort" a
    // plain button again and released; the focus stays where it is.
    void hideStoragePicker();
    // After the entries were cleared: "Template" released and the second button back to
    // "Aktive Doku" with its picture.
    void resetPageToolbar();

    // The template picker: a clicked file of a CAD type becomes that type's standard
    // template (and the selected type's template for the next creation).
    void FileTemplate_Click(const QString& fileName);
    // The folder list changed: the file list follows (while the page loads, both go to
    // the folder of the first standard template set).
    void DirTemplate_Change();
    // A failed folder change of the template picker: the warning that names the type and the
    // template path the set-up went to (both empty outside the set-up), no error box.
    void DirTemplate_Failed(const QString& typeWord, const QString& templatePath);
    // The drive list changed: the folder list goes to it.
    void DriveTemplate_Change();
    // One folder up, not above a drive's root.
    void TbUpTemp_Click();
    // Leaves the picker for the information frame.
    void CmTemplate_Click();

    // The storage-location picker; each action but the file click needs a chosen type
    // (else it only warns). A changed drive becomes the storage folder; a folder the
    // user opened also becomes the type's working folder and moves the file list.
    void DriveVerzSENew_Change();
    void DirVerzSENew_Click();
    void DirVerzSENew_Change();
    // A failed folder change (or a folder a double click could not open): "Fehler bei
    // Auswahl Arbeitsverzeichnis!", then the error box.
    void DirVerzSENew_Failed(const std::exception& caught);
    // One folder up (not above a drive's root); it becomes the type's working folder.
    void TbUpSpeicherNeu_Click();
    // A clicked file offers to leave for the workbench's file browser.
    void FileVerzSENew_Click();

    // The in-place frame: the file name, checked against type, revision suffix, forbidden
    // characters, the table and the folder (the assistant's reserved name unchecked), or
    // the folder goes to the clipboard and the main window is minimized.
    void CmClipBoardDateiKIZ_Click();
    void CmClipBoardPfadKIZ_Click();

    NewDocumentHooks hooks;
    bool PageLoading = false;             // the load runs
    bool TypePresetByEvent = false;       // the CAD events select the type: no boxes, no template
    bool DraftPresetByAssistant = false;  // the naming assistant selects the drawing option itself
    QString SelectedTemplate;             // the template a new document is copied from
    QLabel* lblTrenn00;                   // revision separator, shown with revision zero in names
    QLineEdit* TxtRevBez00;
    QCheckBox* CheckDatei_DokuBez;        // "Dokumentename = Dateiname (ohne Dateiendung)"
    QLineEdit* TxtDokuBezAssis;           // the naming assistant's values, below the entry boxes
    QLineEdit* TxtDateinameAssis;
    // "Revision der Zeichnung:", hidden unless a drawing takes its revision from its model:
    // the locked boxes TxtRevBez and TxtRevBezAssis (the assistant's) at one place.
    QGroupBox* FrmZeichnRevNeu;
    std::array<QLabel*, 1> Label6{};
    QLineEdit* TxtRevBezAssis;
    QLabel* LblSpeicherort;
    QGroupBox* FrameSpeicherortDraw;      // FrameSENew(2) "Speicherort" of a drawing
    std::array<QRadioButton*, 2> OpFolderDraw{};
    QGroupBox* FrmTemplate;               // "Standardtemplate" with the type word and the file name
    QLabel* LblTemp;
    QLabel* LblTempWert;
    QGroupBox* FrmTemplateKIZ;
    QLabel* LblTempKIZ;
    QLabel* LblTempWertKIZ;
    QGroupBox* FrameInfoNew;
    QGroupBox* FrameSpeichernIn;          // the storage-location picker's frame
    QGroupBox* FrameTemplate;             // the template picker
    ui::DriveListBox* DriveTemplate;
    ui::DirListBox* DirTemplate;
    ui::FileListBox* FileTemplate;
    ui::ToolBar* TbUpTemp;
    QLabel* LblTempInfo;                  // the template picked last: type word and file name
    QLabel* LblTempWertInfo;
    QPushButton* CmTemplate;
    ui::DriveListBox* DriveVerzSENew;     // the storage-location picker
    ui::DirListBox* DirVerzSENew;
    ui::FileListBox* FileVerzSENew;
    ui::ToolBar* TbUpSpeicherNeu;
    QPushButton* CmSpeichernIn;
    bool FolderListClicked = false;       // the user clicked into the folder list
    QLineEdit* TxtDateinameAssisKIZ;      // the in-place frame: the assistant's file name and the clipboard buttons
    QPushButton* CmClipBoardDateiKIZ;
    QPushButton* CmClipBoardPfadKIZ;

private:
    struct TypeMember;
    void createSetUpControls();
    void createTemplatePicker();
    void createStoragePicker();
    void createPageToolbar();
    void releasePickerButton(int index);
    void pressPickerButton(int index);
    void toggleTemplatePicker();
    void toggleStoragePicker();
    void readActiveDocument();
    void showActiveButton(bool drawing);
    bool drawingFolderFromModel();
    void createInPlaceButtons(QFormLayout& frame);
    bool refuseInPlaceName(const QString& title, const QString& text);
    bool storageTypeChosen();
    void showWorkingFolderOnWorkbench(const QString& folder);
    void deriveDocumentName();
    void SetupNewDocStatusBar();
    void typeOptionClick(const TypeMember& member);
    void refuseType(const QString& title, const QString& text, bool evenWhenPreset);
    void emptyChoice(QRadioButton* option);
    void setFolder(const QString& folder);
    void takeTypeTemplate(const TypeMember& member);
    bool refuseCreation(const QString& title, const QString& text);
    bool nameIsFree(const QString& table, const QString& dokuBez, const QString& revBez);
    // The CAD application's active document when it was never saved: its own new document.
    std::shared_ptr<cad::Document> unsavedActiveDocument();
    // Saves the active document as a new file under the new name and stamps its number; a
    // file made under that name meanwhile stays and refuses the creation.
    bool saveActiveUnderNewName(cad::Document& document, const QString& dokuBez, const QString& revBez);
    // Copies the template to the new name, never over a file made there meanwhile.
    bool copyTemplate(const QString& templatePath, const QString& dokuBez, const QString& revBez);
    // Tells that the new name was taken in the folder while the file was being made; false.
    bool refuseNameTakenMeanwhile();
    // The user as the author of the file copied from the template, written while the file's
    // lock holds the copy as made (copy, noted again then); false after a told refusal.
    bool stampTemplateCopy(os::MadeFile& copy);
    bool readNewProperties(bool savePath, int16_t docType);
    void tellFileLeftOpen();
    void emptyPage();

    BrenvikState& state_;
    bool changingFileName_ = false;  // the change handling writes the file name itself
};
