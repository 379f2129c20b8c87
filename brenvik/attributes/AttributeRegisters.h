#pragma once
// The workbench's attribute registers "Eigenschaften", "Hauptmerkmale", "Hauptwerte" and
// "Stichw./Komm.": the controls the workbench does not hold itself, the register switch
// that prepares a register when it is shown, and the handlers of its value lists.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <utility>

class FormDozezazAZ;
class frmViewVorlage;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
struct BrenvikState;

namespace attributes {

class AttributeRegisters : public QObject {
    Q_OBJECT

public:
    // Creates the register controls on form's tabs and follows its tab changes.
    AttributeRegisters(BrenvikState& state, FormDozezazAZ& form);

    // The register switch: prepares the register now shown; a failure is reported.
    void SSTabDataGrid_Click();

    // Builds the seven property lists, material from Material, the rest from table.
    void ComboListenEigenschaft(const QString& table);
    // The user changed the mark of property i: rebuilds list i from the type's table.
    void ChEigen_Click(int i);
    // Builds the property lists from the table of option i and records that table.
    void OpEigenTabelle_Click(int i);
    // The user clicked list i (area: ui::ComboArea): but for its drop-down button, its value
    // is copied into TxtEigenSE(i) and the entries are marked changed.
    void DataComboEigen_Click(int i, int area);

    // Builds the lists of characteristics A and B from the two tables.
    void ComboMerkmaleAB(const QString& tableA, const QString& tableB);
    // The user clicked list A (0) or B (1) (area as for the property lists): but for its
    // drop-down button, its value is copied into its box.
    void DataComboMerkAB_Click(int i, int area);
    // Empties A and B.
    void CmDeleteMerkAB_Click();

    // Builds the tree anew: the root and level C of StructureTableName.
    void TreeViewStrukturMerkC();
    // A node was clicked: its next level is built, the path rule decides its box.
    void TreeViewStrukMerk_NodeClick(QStandardItem* node);
    // Rebuilds the tree and empties C to G (warning when a main-value name is set).
    void CmDeleteMerkCG_Click();
    // Feeds tree and A/B lists from the tables of type option i.
    void OpHauptMerkTabelle_Click(int i);

    // Lists the keyword table of docType (predefined keywords).
    void CbLstStichwortTabelle(int docType);
    // Lists the keyword texts used in docType's document table.
    void ComboListenStichwoerter(int docType);
    // The user clicked the keyword list (area as above): but for its drop-down button, only
    // the keyword text is tidied.
    void DataComboStichw_Click(int area);
    // Appends the picked keyword with the separator and a blank.
    void CmStichwAdd_Click();
    // Empties the keyword text.
    void CmStichwDelete_Click();
    // The type option i of the keyword list.
    void OpStichTabelle_Click(int i);
    // The source option: 0 "Vorgegeben", 1 "Verwendet".
    void OpKeywordTable_Click(int i);

    // Key filter of main-value box i for a released Qt key with its modifiers.
    void TxtHW_KeyUp(int i, int key, Qt::KeyboardModifiers modifiers);
    // Leaving main-value box i: the box text is parsed again and shown as "0,000".
    void TxtHW_LostFocus(int i);
    // Reads the values from the variables hwa to hwg of the active document.
    void CmVarWerte_Click();
    // Empties the seven values and names.
    void CmDeleteVarWerte_Click();

    // Builds the seven general name lists from the 'Dimension' settings rows.
    void ComboListenDimIni();
    // Builds the seven characteristic name lists of table under StructurePathPairs.
    void ComboListenDimMerk(const QString& table);
    // The user clicked list i of the general (general true) or characteristic set (area as
    // above): but for its drop-down button, its name is copied into TxtDimName(i).
    void DcDimName_Click(int i, bool general, int area);
    // Shows the characteristic set (true) or the general set.
    void showNameSet(bool characteristic);
    // Empties the shown text of the fourteen name lists (part of emptying the workbench).
    void clearNameListTexts();

    // The registers created on workbench, nullptr when there are none.
    static AttributeRegisters* of(FormDozezazAZ& workbench);

    // Register 1.
    std::array<QLabel*, 7> LblAnzEigen{};
    std::array<QRadioButton*, 5> OpEigenTabelle{};
    QGroupBox* FrmStatus = nullptr;             // FrmArray(5) "Status ändern in:"
    QCheckBox* ChVorlage = nullptr;
    QLabel* LabelEigenVomTeil = nullptr;        // LabelDoku(58)
    QPushButton* CmEigenVomTeil = nullptr;
    // Register 2.
    std::array<QComboBox*, 2> DataComboMerkAB{};
    std::array<QLabel*, 2> LblAnzMerkAB{};
    QPushButton* CmDeleteMerkAB = nullptr;
    QTreeView* TreeViewStrukMerk = nullptr;
    QStandardItemModel* treeModel = nullptr;
    QPushButton* CmDeleteMerkCG = nullptr;
    std::array<QRadioButton*, 5> OpHauptMerkTabelle{};
    // Register 3.
    QPushButton* CmVarWerte = nullptr;
    QPushButton* CmDeleteVarWerte = nullptr;
    QLabel* LabelVarWerte = nullptr;            // LabelDoku(69)
    std::array<QComboBox*, 7> DcDimNameMerk{};
    std::array<QLabel*, 7> LblAnzDimMerk{};
    std::array<QComboBox*, 7> DcDimNameIni{};
    std::array<QLabel*, 7> LblAnzDimIni{};
    QRadioButton* OpDimMerk = nullptr;
    QRadioButton* OpDimIni = nullptr;
    QLineEdit* TxtPfadDateiVorlage = nullptr;
    QLabel* LabelPfadVorlage = nullptr;         // LabelDoku(64)
    QLabel* LabelVorlageEbene = nullptr;        // LabelDoku(62): the level of the last template lookup
    // The take-over buttons "Übernehmen" of registers 2 to 6, with their labels.
    QPushButton* CmMerkABVomTeil = nullptr;
    QPushButton* CmMerkCGVomTeil = nullptr;
    QPushButton* CmMerkWertVomTeil = nullptr;
    QLabel* LabelMerkWertVomTeil = nullptr;     // LabelDoku(70)
    QPushButton* CmBenutzDefVomTeil = nullptr;
    QLabel* LabelBenutzDefVomTeil = nullptr;    // LabelDoku(57)
    QCheckBox* ChBenutzDefWert = nullptr;
    QPushButton* CmStichVomTeil = nullptr;
    QLabel* LabelStichVomTeil = nullptr;        // LabelDoku(67)
    QPushButton* CmKommVomTeil = nullptr;
    QLabel* LabelKommVomTeil = nullptr;         // LabelDoku(61)
    QPushButton* CmZusDokuVomTeil = nullptr;
    QLabel* LabelZusDokuVomTeil = nullptr;      // LabelDoku(72)
    // Register 4.
    std::array<QRadioButton*, 2> OpBenutzDefTable{};   // "Vorgegeben", "Verwendet"
    QComboBox* ComboBenutzDefName = nullptr;
    QLabel* LblAnzBenutzDefName = nullptr;      // LabelDoku(53)
    QComboBox* ComboBenutzDefWert = nullptr;
    QLabel* LblAnzBenutzDefWert = nullptr;      // LabelDoku(54)
    QPushButton* CmAddBenutzDef = nullptr;
    QPushButton* CmDeleteBenutzDef = nullptr;
    QPushButton* CmViewOrder = nullptr;
    std::array<QRadioButton*, 5> OpBenutzDefTabelle{};
    QString BenutzDefListTable;                 // the table of the name and value lists
    // Register 6.
    QCheckBox* ChZusDokuSendTo = nullptr;       // in FrmArray(22) "Senden"
    QPushButton* CmInsertZusDoku = nullptr;
    QPushButton* CmDeleteZusDoku = nullptr;
    QCheckBox* ChDeleteZusDokuFile = nullptr;   // with LabelDoku(21)
    QPushButton* CmStartZusDoku = nullptr;
    QPushButton* CmGetLinksAsZusDoku = nullptr;  // with LabelDoku(79) and LabelDoku(80)
    QString SelectedZusDokuNr;                  // Nr and path of the row last selected
    QString SelectedZusDokuFile;
    // Register 5.
    QGroupBox* FrmStichwort = nullptr;          // FrmArray(31)
    std::array<QRadioButton*, 2> OpKeywordTable{};
    QComboBox* DataComboStichw = nullptr;
    QLabel* LblAnzStichw = nullptr;             // LabelDoku(56)
    QPushButton* CmStichwAdd = nullptr;
    QPushButton* CmStichwDelete = nullptr;
    std::array<QRadioButton*, 5> OpStichTabelle{};

    // The path of the template drawing for the characteristics C onwards (their count is
    // the level, 1 to 5); empty when there is none or on a failure, which is reported.
    QString FVorlage(const QStringList& characteristics);
    // Opens the template preview, or closes it while it is open; a missing file is told.
    void CmViewVorlage_Click();
    // A checked "Vorlage" makes the Kategorie "KV_Vorlage".
    void ChVorlage_Click();

    // Lists the names of docType's predefined user-defined properties.
    void BenutzerDefNameTabelle(int docType);
    // Lists the names docType's documents use, without the recipients of dispatch stamps.
    void BenutzerDefUsedTabelle(int docType);
    // Lists the values of name in table, without the empty text and a single blank.
    void BenutzerDefWertTabelle(const QString& table, const QString& name);
    // The list source: 0 "Vorgegeben", 1 "Verwendet", for the document's type.
    void OpBenutzDefTable_Click(int i);
    // The type option i of the user-defined property lists.
    void OpBenutzDefTabelle_Click(int i);
    // The name box changed: finds the document's row of that name (case-blind) and
    // sets the add button to "Ändern" or "Hinzufügen".
    void ComboBenutzDefName_Change();
    // The user clicked the name list (area as above): but for its drop-down button, the
    // values of its name are listed.
    void ComboBenutzDefName_Click(int area);
    // Adds the property of the two boxes (replacing the current row on "Ändern"); refused
    // when a box is empty or the 100 names are taken.
    void CmAddBenutzDef_Click();
    // Deletes the current row and its name slots.
    void CmDeleteBenutzDef_Click();
    // Shows the current row in the boxes; a dispatch stamp enables only "Anschauen".
    void SelectBenutzDefRow();
    // Opens the dispatch protocol of the selected stamp while "Anschauen" is enabled.
    void DataGridBenutzDef_DblClick();
    // Opens the dispatch protocol the value box names, searching the order archive when
    // it is missing.
    void CmViewOrder_Click();
    // Opens path in the application the desktop associates with its type; a failure is told.
    void StartAssociatedApplication(const QString& path);

    // The current row of the additional documents was chosen: remembered, its date
    // refreshed and its send mark shown.
    void SelectZusDokuRow();
    // Shows the picker of additional documents without waiting for it.
    void CmInsertZusDoku_Click();
    // Adds the saved file's links that are no models, marked to be sent.
    void CmGetLinksAsZusDoku_Click();
    // Opens the selected additional document: CAD files in the CAD system, others in
    // their application; a missing file is told first.
    void CmStartZusDoku_Click();
    // The send mark of the current row, written to its link rows at once.
    void ChZusDokuSendTo_Click();
    // Deletes the selected entry after asking, with its link rows (and a drawing's own
    // TIFF row), and the file itself when ChDeleteZusDokuFile is checked and confirmed.
    void CmDeleteZusDoku_Click();
    // "Übernehmen" of the properties: an assembly's first component gives six properties
    // (never the material); a drawing with "Nur Material übernehmen" not unchecked only
    // its model's material; else the take-over of the seven properties.
    void CmEigenVomTeil_Click();
    // The take-over button of a group: the group of mode from the drawing's model.
    void takeOverGroup(int mode);

private:
    void createPropertyRegister();
    void createCharacteristicRegister();
    void createMainValueRegister();
    void createKeywordRegister();
    void createUserPropertyRegister();
    void createAdditionalDocumentRegister();
    void createTakeOverButtons();
    void showTakeOverButtons(bool drawing);
    void switchSteps(int index);
    void preparePropertyRegister();
    void prepareCharacteristicRegister();
    void prepareMainValueRegister();
    void prepareKeywordRegister();
    void prepareUserPropertyRegister();
    void setUserPropertyName(const QString& name);
    void showUserProperties();
    void prepareAdditionalDocumentRegister();
    void showAdditionalDocuments();
    void deleteAdditionalFile(const QString& path, const QString& fileName);
    void buildPropertyList(int i, const QString& table);
    void buildLevel(QStandardItem* parent, const QList<std::pair<QString, QString>>& pairs, int level);
    void tidyKeywords();
    void rejectMainValue(int i);

    BrenvikState& state_;
    FormDozezazAZ& form_;
    QPointer<frmViewVorlage> preview_;  // the template preview while it is open
    bool suppressSendToClick_ = false;  // the row selection sets ChZusDokuSendTo
};

// Clears every list flag of the registers, so that each list is read again (after
// another database was chosen).
void resetListFlags(BrenvikState& state);

}  // namespace attributes
