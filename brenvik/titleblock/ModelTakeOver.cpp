/*
 * Copies properties from the model linked to a drawing into the workbench, limited by a mode to
 * one group or covering all of them. GetModelData finds and opens the model, settles what happens
 * to existing lists, then lets TakeOver handle the standard properties and each custom item in
 * turn. Boxes are filled by TakeOver itself, while revisions, additional documents and
 * user-defined properties are handed to ModelLists, whose finish() closes the run. When everything
 * is taken, a text missing in the model does not silently erase one already in the drawing.
 */
#include "brenvik/titleblock/ModelTakeOver.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/fileprops/WorkbenchDisplay.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/titleblock/ModelLists.h"
#include "brenvik/titleblock/ModelSource.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/fileprops/PropertyNames.h"
#include "common/startup/Failure.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySets.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace titleblock {

namespace modeltakeover {

const QString kFailureTitle = QStringLiteral("DozezazAZ: Fehler");

bool in(int mode, std::initializer_list<int> modes)
{
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// A standard property: label, set, position for the file object, target box, modes.
struct StandardProperty {
    const char* label;
    const char16_t* set;
    int position;
    // A member pointer to a single text box; null means that the target is TxtEigenSE[index].
    QLineEdit* FormDozezazAZ::*box;
    size_t index;  // into TxtEigenSE; unused for the single boxes
    int mode;      // 2, 7 or 8 (and 10)
};

QLineEdit* targetOf(FormDozezazAZ& workbench, const StandardProperty& property)
{
    if (property.box)
        return workbench.*property.box;
    return workbench.TxtEigenSE[property.index];
}

// A main value: the number the model's value means (0 when it is none).
double mainValueOf(const QVariant& value)
{
    // Numeric values are used directly instead of going through text; anything else is converted
    // to text and parsed, so an unreadable value like "abc" gives 0.
    const QMetaType::Type type = static_cast<QMetaType::Type>(value.typeId());
    if (type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong)
        return value.toDouble();
    return runtime::parseNumber(fileprops::valueText(value)).value_or(0.0);
}

// The mode-10 question before the lists are touched; false on Cancel.
bool askAboutLists(BrenvikState& state, FormDozezazAZ& workbench, ModelListCounts& counts)
{
    // A list that has not been created yet counts as empty. With both counts at 0 there is nothing
    // to lose and no question is asked.
    counts.revisions = state.RevisionRecordset ? state.RevisionRecordset->recordCount() : 0;
    counts.additionalDocuments = state.ZusDokuRecordset ? state.ZusDokuRecordset->recordCount() : 0;
    if (counts.revisions == 0 && counts.additionalDocuments == 0)
        return true;
    QString text = QStringLiteral("Sollen bei der Übernahme aller Daten vom Modell die vorhandenen Einträge bei");
    if (counts.revisions > 0)
        text += QStringLiteral("\r\n- Revision");
    if (counts.additionalDocuments > 0)
        text += QStringLiteral("\r\n- zusätzliche Dokumente");
    text += QStringLiteral("\r\ngelöscht/überschrieben werden?");
    state.ui->focus(&workbench);
    const ui::Answer answer = state.ui->message(
        {QStringLiteral("Text der Eigenschaft löschen/überschreiben?"), text, ui::Icon::Question, ui::Buttons::YesNoCancel, 0});
    // Up to here nothing has been changed, so Cancel leaves the lists and boxes as they were.
    if (answer == ui::Answer::Cancel)
        return false;
    // Yes empties both lists and sets the counts to 0, which makes ModelLists fill them from the
    // model. No keeps the counts: with 3 revisions and 0 documents the revisions stay, and the
    // documents are still taken from the model.
    if (answer == ui::Answer::Yes) {
        state.RevisionRecordset = fileprops::newRevisionList();
        state.ZusDokuRecordset = fileprops::newZusDokuList();
        workbench.LabelDoku[68]->setEnabled(false);
        workbench.CmEditChange->setEnabled(false);
        counts = {};
    }
    return true;
}

// One pass over a model for a fixed mode. It holds references to state and workbench, so it must
// not outlive the call that creates it.
class TakeOver {
public:
    TakeOver(BrenvikState& state, FormDozezazAZ& workbench, int mode, const QString& model)
        : state_(state), workbench_(workbench), mode_(mode), model_(model)
    {
    }

    QString choose(const QString& label, const QString& modelText, const QString& drawingText)
    {
        // Only the all-data mode protects the drawing's text; when a single group is taken, an
        // empty model text empties the box.
        return mode_ == TakeAll ? AskClearDrawingText(state_, workbench_, label, modelText, drawingText) : modelText;
    }

    void standardProperties(cad::PropertySets& sets)
    {
        // Each row joins a property's place in the model to its box and to the mode that takes it
        // alone. The label is what the user reads in the question about clearing a text.
        const StandardProperty properties[] = {
            {"Titel", cad::sets::Summary, 0, nullptr, 2, TakeProperties},
            {"Thema", cad::sets::Summary, 1, nullptr, 3, TakeProperties},
            {"Stichwörter", cad::sets::Summary, 3, &FormDozezazAZ::TxtStich, 0, TakeKeywords},
            {"Kommentar", cad::sets::Summary, 4, &FormDozezazAZ::TxtKomm, 0, TakeComment},
            {"Manager", cad::sets::DocumentSummary, 9, nullptr, 4, TakeProperties},
            {"Firma", cad::sets::DocumentSummary, 10, nullptr, 5, TakeProperties},
            {"Kategorie", cad::sets::DocumentSummary, 0, nullptr, 6, TakeProperties},
            {"Material", cad::sets::MechanicalModeling, 0, nullptr, 1, TakeProperties},
            {"Projekt", cad::sets::Project, 2, nullptr, 0, TakeProperties},
        };
        for (const StandardProperty& property : properties) {
            if (mode_ != property.mode && mode_ != TakeAll)
                continue;
            // Index 1 means the material box only when box is null, since rows with their own box
            // do not use index.
            const bool material = !property.box && property.index == 1;
            // For an assembly the material box is skipped entirely, so its text stays and no
            // question about clearing it appears.
            if (material && model_.right(4).toLower() == u".asm")
                continue;
            QLineEdit* target = targetOf(workbench_, property);
            const QString value = standardValue(sets, QString::fromUtf16(property.set), property.position);
            target->setText(choose(QString::fromUtf8(property.label), value, target->text()));
        }
    }

    void customItem(const QString& name, const QVariant& value, ModelLists& lists)
    {
        const QString text = fileprops::valueText(value);
        // The fixed names are tested before the prefixes, and each match returns even when the
        // mode does not take it. Otherwise a main value, for example, would end up among the
        // user-defined properties when only those are taken.
        for (int i = 0; i < records::kMainValues; ++i) {
            if (name == fileprops::characteristicName(i)) {
                // The characteristics form two groups with a mode each: indexes 0 and 1 are A and
                // B, the rest begin with C.
                if (in(mode_, {i < 2 ? TakeCharacteristicsAB : TakeCharacteristicsCG, TakeAll}))
                    characteristic(i, name, text);
                return;
            }
            if (name == fileprops::mainValueName(i)) {
                // Passes the original value, not the text, so that a number stored as such needs
                // no parsing.
                if (in(mode_, {TakeMainValues, TakeAll}))
                    mainValue(i, value);
                return;
            }
            if (name == fileprops::valueNameName(i)) {
                if (in(mode_, {TakeMainValues, TakeAll}))
                    workbench_.TxtDimName[size_t(i)]->setText(choose(name, text, workbench_.TxtDimName[size_t(i)]->text()));
                return;
            }
        }
        // The mode is tested inside each prefix branch, so a revision item in a mode without
        // revisions is dropped here and does not reach takeUserProperty.
        if (name.startsWith(fileprops::kRevisionPrefix)) {
            if (in(mode_, {TakeRevisions, TakeAll}))
                lists.collectRevision(name, text);
        } else if (name.startsWith(fileprops::kZusDokuPrefix)) {
            if (in(mode_, {TakeAdditionalDocuments, TakeAll}))
                lists.addDocument(name, text);
        } else if (in(mode_, {TakeUserProperties, TakeAll})) {
            lists.takeUserProperty(name, text);
        }
    }

private:
    void characteristic(int i, const QString& name, const QString& text)
    {
        QLineEdit* box = workbench_.TxtMerkA_G5[size_t(i)];
        box->setText(choose(name, text, box->text()));
        // A and B are not part of the structure path, so the stored path stays as it is.
        if (i < 2)
            return;
        // The path of the structure characteristics from C down to this item's level.
        records::DocumentRecord path;
        // Reads the boxes rather than the model's values, because choose may have kept the
        // drawing's text. For i = 4 the path consists of levels 2, 3 and 4, that is C, D and E;
        // deeper levels stay empty.
        for (int level = 2; level <= i; ++level)
            path.Hauptmerkmal[size_t(level)] = workbench_.TxtMerkA_G5[size_t(level)]->text();
        state_.StructurePathClause = fileprops::structurePathClause(path);
        state_.StructurePathPairs = fileprops::structurePathPairs(path);
    }

    void mainValue(int i, const QVariant& value)
    {
        const double number = mainValueOf(value);
        // The number and its box are set together; the emptying loop in GetModelData keeps the
        // same pairing with 0.
        state_.MainValueNumbers[size_t(i)] = number;
        fileprops::showMainValue(*workbench_.TxtHW[size_t(i)], number);
    }

    BrenvikState& state_;
    FormDozezazAZ& workbench_;
    int mode_;
    QString model_;
};

}  // namespace modeltakeover

// The model's text wins whenever there is one. The question appears only if the model has none and
// the drawing does: with an empty model text and "Stahl" in the drawing, Yes returns an empty text
// and No returns "Stahl".
QString AskClearDrawingText(BrenvikState& state, FormDozezazAZ& workbench, const QString& label,
                            const QString& modelText, const QString& drawingText)
{
    if (!modelText.isEmpty())
        return modelText;
    if (drawingText.isEmpty())
        return QString();
    state.ui->focus(&workbench);
    const bool clear = state.ui->askYesNo(
        QStringLiteral("Text der Eigenschaft löschen?"),
        QStringLiteral("Beim Modell ist für '") + label
            + QStringLiteral("' kein Text eingetragen!\r\n\r\nSoll der bei der Zeichnung vorhandene Text:\r\n")
            + drawingText + QStringLiteral("\r\ngelöscht werden werden?"));
    return clear ? QString() : drawingText;
}

// The order matters: the question about the lists comes before the first change, and the counts it
// settles go into ModelLists. A false result after an error does not mean that nothing was
// changed, since boxes filled before it keep their new text.
bool GetModelData(BrenvikState& state, FormDozezazAZ& workbench, int mode, bool onlyWithValue)
{
    using namespace modeltakeover;
    try {
        const LinkSearchTexts texts{
            QStringLiteral("DA-Zada: Modell der Zeichnung"),
            QStringLiteral("Das Modelle der Zeichnung konnte nicht gelesen werden!"),
            QStringLiteral("DA-Zada: Zeichnung ist leer"),
            QStringLiteral("Die Zeichnung ist leer!\r\n\r\nMögliche Ursache:\r\n- Es wurde kein Modell platziert.\r\n"
                           "- Zum Lesen der Verbindung ist nach dem Eintrag eines\r\n"
                           "   Modells eine Zwischenspeicherung erfoderlich.\r\n"
                           "   Die Speicherung wurde noch nicht durchgeführt.")};
        // With false for lastWhenNone a drawing that links only to other files gives nullopt, and
        // the take-over ends without a message.
        const std::optional<QString> model = FindLinkedModel(state, &workbench, texts, false);
        if (!model)
            return false;
        // Must stay alive until the custom items have been read, because sets and custom below
        // refer to objects it holds.
        ModelSource source = OpenModelSource(state, &workbench, *model);
        ModelListCounts counts;
        if (mode == TakeAll && !askAboutLists(state, workbench, counts))
            return false;
        // Done before the pass, so that a main value the model lacks ends up empty and 0 instead
        // of keeping the drawing's number.
        if (mode == TakeMainValues || mode == TakeAll) {
            // Emptied boxes stand for the number 0, as the register's own "Löschen" leaves them.
            for (size_t i = 0; i < size_t(records::kMainValues); ++i) {
                workbench.TxtHW[i]->clear();
                state.MainValueNumbers[i] = 0.0;
            }
        }
        TakeOver takeOver(state, workbench, mode, *model);
        takeOver.standardProperties(*source.sets);
        ModelLists lists(state, workbench, mode, counts, onlyWithValue);
        cad::PropertySet& custom = source.sets->item(fileprops::kCustomSet);
        const int first = source.sets->firstIndex();
        // The bounds follow the source's first index: with 3 items the loop covers 0 to 2 or 1 to
        // 3.
        for (int i = first; i < first + custom.count(); ++i) {
            const cad::PropertyItem& item = custom.item(i);
            takeOver.customItem(item.name(), item.value(), lists);
        }
        lists.finish();
        return true;
    } catch (const std::exception& caught) {
        // An error during the pass skips the places that normally clear these two flags, namely
        // finish() and the end of addDocument, so both are cleared here.
        state.CustomPropsBusy = false;
        state.ZusDokuListBusy = false;
        state.ui->setBusy(false);
        startup::reportFailure(*state.ui, &workbench, kFailureTitle,
                               QStringLiteral("Fehler beim Lesen der Eigenschaften vom zugehörigen Modell!"), caught);
        return false;
    }
}

}  // namespace titleblock
