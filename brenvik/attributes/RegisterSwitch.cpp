// The register switch: each time the shown register changes, the register now shown is
// prepared: its value lists are built or kept, its table option marked, its entries
// locked or unlocked by type, load mode and write protection.

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/attributes/RegisterTypes.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/DocumentTables.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>

namespace attributes {

namespace {

// Ordered by option number, which prepareKeywordRegister uses as index. The texts contain umlauts
// and are therefore converted with fromUtf8.
const char* const kKeywordFrameCaptions[] = {
    "Stichwörter Bauteil (mehrere Stichwörter gelten als ein Suchbegriff)",
    "Stichwörter Blechteil (mehrere Stichwörter gelten als ein Suchbegriff)",
    "Stichwörter Baugruppe (mehrere Stichwörter gelten als ein Suchbegriff)",
    "Stichwörter Zeichnung (mehrere Stichwörter gelten als ein Suchbegriff)",
    "Stichwörter Schweißteil (mehrere Stichwörter gelten als ein Suchbegriff)"};

// Sets flag option of a family and clears the other four; -1 clears all five.
void setOnlyFlag(std::array<bool, 5>& flags, int option)
{
    // One pass sets and clears: option 3 gives false, false, false, true, false. With -1 no index
    // matches.
    for (int i = 0; i < 5; ++i)
        flags[i] = i == option;
}

}  // namespace

// Wraps switchSteps in the busy display. It has to be ended on both ways out, and in the failure
// case before the report, so that the message does not appear in the busy state.
void AttributeRegisters::SSTabDataGrid_Click()
{
    state_.ui->setBusy(true);
    try {
        switchSteps(form_.SSTabDataGrid->currentIndex());
    } catch (const std::exception& caught) {
        state_.ui->setBusy(false);
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Wechsel der Register!"), caught);
        return;
    }
    state_.ui->setBusy(false);
}

void AttributeRegisters::switchSteps(int index)
{
    const bool drawing = state_.CurrentDocument.DocType == 2;
    // The check box may be absent, hence the pointer test; without it the document does not count
    // as shown with all data.
    const bool allData = form_.ChAlleDaten && form_.ChAlleDaten->isChecked();
    // The two labels exclude each other: for a drawing exactly one is visible, for other types
    // neither.
    form_.LabelDoku[65]->setVisible(drawing && !allData);
    form_.LabelDoku[52]->setVisible(drawing && allData);
    form_.CmRevisionenVomTeil->setVisible(drawing);
    showTakeOverButtons(drawing);
    // The index is the position of the tab, so moving a tab means changing the cases. Index 0 gets
    // only the common steps above.
    switch (index) {
    case 1:
        preparePropertyRegister();
        break;
    case 2:
        prepareCharacteristicRegister();
        break;
    case 3:
        prepareMainValueRegister();
        break;
    case 4:
        prepareUserPropertyRegister();
        break;
    case 5:
        prepareKeywordRegister();
        break;
    case 6:
        prepareAdditionalDocumentRegister();
        break;
    default:
        break;
    }
}

void AttributeRegisters::showTakeOverButtons(bool drawing)
{
    // The widgets have different classes, so each is cast to QWidget* to give the list one element
    // type.
    for (QWidget* widget :
         {static_cast<QWidget*>(CmMerkABVomTeil), static_cast<QWidget*>(CmMerkCGVomTeil),
          static_cast<QWidget*>(CmBenutzDefVomTeil), static_cast<QWidget*>(LabelBenutzDefVomTeil),
          static_cast<QWidget*>(ChBenutzDefWert), static_cast<QWidget*>(CmStichVomTeil),
          static_cast<QWidget*>(LabelStichVomTeil), static_cast<QWidget*>(CmKommVomTeil),
          static_cast<QWidget*>(LabelKommVomTeil), static_cast<QWidget*>(CmZusDokuVomTeil),
          static_cast<QWidget*>(LabelZusDokuVomTeil)})
        widget->setVisible(drawing);
}

// Locks and lists depend on three things in turn: a special table, which ends the method early,
// then whether the document is open in CAD, then its type (2 drawing, 3 assembly).
void AttributeRegisters::preparePropertyRegister()
{
    const int docType = state_.CurrentDocument.DocType;
    const bool drawing = docType == 2;
    const bool assembly = docType == 3;
    QLineEdit* material = form_.TxtEigenSE[1];
    QComboBox* materialList = form_.DataComboEigen[1];
    if (state_.TargetTable > 0) {
        // TargetTable counts from 1 and 0 means no special table, so 1 reads entry 0. A number
        // past the end makes at() throw, which SSTabDataGrid_Click reports.
        ComboListenEigenschaft(records::specialTables().at(state_.TargetTable - 1));
        // The lists now hold a special table's values, which belong to none of the five options.
        // Clearing the flags forces a rebuild when an ordinary document is shown next.
        setOnlyFlag(state_.PropertyListsLoaded, -1);
        ChVorlage->setChecked(false);
        ChVorlage->hide();
        LabelEigenVomTeil->hide();
        CmEigenVomTeil->hide();
        material->setFrame(!assembly);
        if (assembly) {
            materialList->setEnabled(false);
        } else {
            material->setEnabled(true);
            // Write protection only withholds the unlocking of the list; this branch does not lock
            // it.
            if (!state_.CurrentReadOnly)
                materialList->setEnabled(true);
        }
        form_.ChOnlyMaterial->hide();
        return;
    }
    const bool inCad = state_.CurrentDocument.DocumentSource == 2;
    if (inCad) {
        std::shared_ptr<cad::Document> active =
            state_.SEApplication ? state_.SEApplication->activeDocument() : nullptr;
        // The status is unlocked only for an active document that can be written and has a status
        // below 3.
        if (active && !active->readOnly() && active->status() < 3) {
            FrmStatus->setEnabled(true);
            for (QRadioButton* option : form_.OpStatusBestand)
                option->setEnabled(true);
        }
        form_.CheckWorkflow->setEnabled(state_.ForwardOn == 1);
        form_.FrmArray[20]->setEnabled(state_.ForwardOn == 1);
        const int status = state_.CurrentDocument.Status;
        // Status serves as an index into the option buttons; a value outside 0 to 5 marks none.
        if (status >= 0 && status <= 5)
            form_.OpStatusBestand[size_t(status)]->setChecked(true);
    } else {
        FrmStatus->setEnabled(false);
        for (QRadioButton* option : form_.OpStatusBestand)
            option->setEnabled(false);
        if (state_.ForwardOn == 1) {
            form_.CheckWorkflow->setEnabled(false);
            form_.FrmArray[20]->setEnabled(false);
        }
    }
    ChVorlage->setChecked(false);
    ChVorlage->setVisible(drawing);
    // Drawings and assemblies have no material entry of their own here: box and list are locked,
    // and the button for taking properties over from the part is offered instead.
    if (drawing || assembly) {
        LabelEigenVomTeil->show();
        CmEigenVomTeil->show();
        material->setEnabled(false);
        material->setFrame(false);
        materialList->setEnabled(false);
        form_.ChOnlyMaterial->setVisible(drawing);
    } else {
        LabelEigenVomTeil->hide();
        CmEigenVomTeil->hide();
        material->setEnabled(true);
        material->setFrame(true);
        if (!state_.CurrentReadOnly)
            materialList->setEnabled(true);
        form_.ChOnlyMaterial->hide();
    }
    const int option = optionOfDocType(docType);
    // Lists already built for this option are kept, which saves seven queries on returning to the
    // register or moving to another document of the same type.
    if (option >= 0 && !state_.PropertyListsLoaded[size_t(option)]) {
        ComboListenEigenschaft(tableOfOption(option));
        OpEigenTabelle[size_t(option)]->setChecked(true);
        setOnlyFlag(state_.PropertyListsLoaded, option);
    }
}

void AttributeRegisters::prepareCharacteristicRegister()
{
    const int special = state_.TargetTable;
    if (special > 0) {
        // With a special table the option argument is 0 and the table is selected by the special
        // number. These lists are built on each switch because no flag records them.
        state_.StructureTableName = auxTable(state_, startup::StrukturMerkmale, 0, special);
        TreeViewStrukturMerkC();
        ComboMerkmaleAB(auxTable(state_, startup::MerkmalA, 0, special),
                        auxTable(state_, startup::MerkmalB, 0, special));
        setOnlyFlag(state_.CharacteristicListsLoaded, -1);
        return;
    }
    const int option = optionOfDocType(state_.CurrentDocument.DocType);
    if (option < 0)
        return;
    state_.StructureTableName = auxTable(state_, startup::StrukturMerkmale, option);
    // The tree is built anew on each switch, while the lists for A and B below are kept as long as
    // their flag is set.
    TreeViewStrukturMerkC();
    if (!state_.CharacteristicListsLoaded[size_t(option)]) {
        ComboMerkmaleAB(auxTable(state_, startup::MerkmalA, option), auxTable(state_, startup::MerkmalB, option));
        setOnlyFlag(state_.CharacteristicListsLoaded, option);
    }
    OpHauptMerkTabelle[size_t(option)]->setChecked(true);
}

void AttributeRegisters::prepareMainValueRegister()
{
    const records::DocumentRecord& document = state_.CurrentDocument;
    // Starts from the values of the document record, so numbers left from the document shown
    // before do not remain.
    for (size_t i = 0; i < 7; ++i)
        state_.MainValueNumbers[i] = document.Hauptwert[i];
    // The general names come from the Ini table and do not depend on the document's type, so they
    // are read once until resetListFlags clears the flag.
    if (!state_.GeneralNameListLoaded) {
        ComboListenDimIni();
        state_.GeneralNameListLoaded = true;
    }
    TxtPfadDateiVorlage->clear();
    form_.CmViewVorlage->setIcon(form_.ImageList[2].value(2));
    if (!form_.TxtMerkA_G5[2]->text().isEmpty()) {
        QStringList characteristics;
        // Collects the filled levels from index 2 up to the first empty box: with 2 and 3 filled
        // and 4 empty there are two, even if 5 has a text.
        for (size_t level = 2; level < 7 && !form_.TxtMerkA_G5[level]->text().isEmpty(); ++level)
            characteristics << form_.TxtMerkA_G5[level]->text();
        // Looks for a template from the deepest level upwards and stops at the first one found.
        // With three levels it tries three, then two, then one characteristic, so the most
        // specific template wins.
        for (int level = int(characteristics.size()); level >= 1 && TxtPfadDateiVorlage->text().isEmpty(); --level) {
            TxtPfadDateiVorlage->setText(FVorlage(characteristics.mid(0, level)));
            // The letter follows from the level: level 1 gives "Ebene C1", level 5 "Ebene G5".
            LabelVorlageEbene->setText(QStringLiteral("Ebene %1%2").arg(QChar(char16_t(u'B' + level))).arg(level));
        }
    }
    const int special = state_.TargetTable;
    const int option = optionOfDocType(document.DocType);
    // A special table's names are read on each switch and clear the flags; ordinary tables are
    // read only while their flag is unset.
    if (special > 0) {
        ComboListenDimMerk(auxTable(state_, startup::StrukturMerkmale, 0, special));
        setOnlyFlag(state_.MainValueNameListsLoaded, -1);
    } else if (option >= 0 && !state_.MainValueNameListsLoaded[size_t(option)]) {
        ComboListenDimMerk(auxTable(state_, startup::StrukturMerkmale, option));
        setOnlyFlag(state_.MainValueNameListsLoaded, option);
    }
    // Runs whether the lists were rebuilt or kept, so a name picked earlier does not stay in the
    // combo boxes.
    clearNameListTexts();
    LabelMerkWertVomTeil->setVisible(document.DocType == 2);
    CmMerkWertVomTeil->setVisible(document.DocType == 2);
    const bool assembly = document.DocType == 3;
    LabelVarWerte->setVisible(!assembly);
    CmVarWerte->setVisible(!assembly);
    if (!assembly) {
        // Reading the CAD variables needs a document open in CAD, so the button is locked for
        // other sources. Assemblies do not get this far, as the button is hidden for them.
        if (document.DocumentSource != 2)
            CmVarWerte->setEnabled(false);
        else if (!state_.CurrentReadOnly)
            CmVarWerte->setEnabled(true);
    }
}

void AttributeRegisters::prepareUserPropertyRegister()
{
    OpBenutzDefTable[0]->setChecked(true);
    const int docType = state_.CurrentDocument.DocType;
    const int option = optionOfDocType(docType);
    if (option >= 0) {
        BenutzerDefNameTabelle(docType);
        OpBenutzDefTabelle[size_t(option)]->setChecked(true);
    }
    // Name and value are emptied after the name list is built, so the register starts without a
    // selection even if the building left a text.
    setUserPropertyName(QString());
    ComboBenutzDefWert->setEditText(QString());
    // CmViewOrder_Click takes its path from the value box just emptied, so there is nothing to
    // open yet.
    CmViewOrder->setEnabled(false);
    CmAddBenutzDef->setText(QStringLiteral("Hinzufügen"));
}

void AttributeRegisters::prepareAdditionalDocumentRegister()
{
    // Unchecked before anything can return, so a tick set for an earlier file does not carry over
    // to the file selected now.
    ChDeleteZusDokuFile->setChecked(false);
    try {
        // Only borrowed: the recordset stays owned by the state. If it is absent or has no rows,
        // SelectedZusDokuFile keeps its value; otherwise the first row's file is selected.
        db::Recordset* rows = state_.ZusDokuRecordset.get();
        if (!rows || rows->recordCount() == 0)
            return;
        rows->moveFirst();
        SelectedZusDokuFile = rows->field(QStringLiteral("filename")).textOrEmpty();
    } catch (const std::exception&) {
        // An unreadable list leaves the selection as it was.
    }
}

void AttributeRegisters::prepareKeywordRegister()
{
    // The keyword table is made the source first, matching CbLstStichwortTabelle below, which
    // reads exactly that table.
    OpKeywordTable[0]->setChecked(true);
    tidyKeywords();
    const int docType = state_.CurrentDocument.DocType;
    const int option = optionOfDocType(docType);
    if (option < 0)
        return;
    CbLstStichwortTabelle(docType);
    // Marking the option may run OpStichTabelle_Click, which would empty the box and build the
    // list again. The flag must be cleared directly afterwards, or later clicks on the options
    // would have no effect.
    state_.SuppressTableOptionClick = true;
    OpStichTabelle[size_t(option)]->setChecked(true);
    state_.SuppressTableOptionClick = false;
    FrmStichwort->setTitle(QString::fromUtf8(kKeywordFrameCaptions[option]));
}

void AttributeRegisters::clearNameListTexts()
{
    for (size_t i = 0; i < 7; ++i) {
        DcDimNameMerk[i]->setEditText(QString());
        DcDimNameIni[i]->setEditText(QString());
    }
}

// Only forgets that the lists were built; their content stays until the register concerned is
// shown again and reads the database anew.
void resetListFlags(BrenvikState& state)
{
    state.PropertyListsLoaded = {};
    state.CharacteristicListsLoaded = {};
    state.MainValueNameListsLoaded = {};
    state.GeneralNameListLoaded = false;
}

}  // namespace attributes
