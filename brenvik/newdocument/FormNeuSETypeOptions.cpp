// The type options of the new-document page: each choice is checked against the CAD
// application's active document, then the page takes the type's code, a file name of
// the extension, the storage folder, the standard template, the captions and pictures.

#include "brenvik/newdocument/FormNeuSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "platform/cad/Document.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

#include <exception>

// What the five type options differ in.
struct FormNeuSE::TypeMember {
    // Pointer to member, not to a button: the static tables in the handlers thus hold no page
    // object and stay valid for another instance of the form.
    QRadioButton* FormNeuSE::*option;
    // Code stored in NewDocType and compared with SEActiveDocType. It runs 1, 2, 3, 4, 6, so it is
    // no substitute for slot: a weldment has code 6 but slot 4.
    int16_t docType;
    size_t slot;  // of TemplatePaths: Part, Draft, Assemb, SheetM, Weld
    const char* extension;
    const char* word;
    int picture;
    const char* heading;
    const char* storageCaption;
    const char* pickerCaption;
    const char* savedTitle;
    // Title for an active document of another type, unless that document is an assembly; then the
    // next but one field is used. The texts differ between the types and are kept as they are.
    const char* wrongTitle;
    const char* wrongTitleAssembly;  // while an assembly is the active document
    const char* wrongText;
    const char* missingTitle;
    const char* missingFirstLine;
    const char* errorText;
};

namespace {

const QString kNoTypeHeading = QStringLiteral(" Neues Solid Edge-Dokument");
const QString kNoTypeStorageCaption = QStringLiteral("Speicherort (Unterstützung durch Assistent)");
const QString kNoTypePickerCaption = QStringLiteral("Auswahl Speicherort der neuen Solid Edge-Datei:");

}  // namespace

// Chooses a type on behalf of the program instead of the user. A docType missing from the table,
// such as 0 or 5, leaves the page untouched.
void FormNeuSE::selectTypeByEvent(int docType)
{
    struct EventPreset {
        int docType;
        QRadioButton* FormNeuSE::*option;
        void (FormNeuSE::*handler)();
    };
    static const EventPreset presets[] = {
        {1, &FormNeuSE::OptSEPart, &FormNeuSE::OptSEPart_Click},
        {2, &FormNeuSE::OptSEDraft, &FormNeuSE::OptSEDraft_Click},
        {3, &FormNeuSE::OptSEAssemb, &FormNeuSE::OptSEAssemb_Click},
        {4, &FormNeuSE::OptSESheetM, &FormNeuSE::OptSESheetM_Click},
        {6, &FormNeuSE::OptSEWeld, &FormNeuSE::OptSEWeld_Click},
    };
    for (const EventPreset& preset : presets) {
        if (preset.docType != docType)
            continue;
        (this->*preset.option)->setChecked(true);
        // setChecked() does not emit clicked, so the handler is called explicitly. The flag tells
        // it to skip the boxes that a program-made choice should not raise, apart from refusals
        // marked evenWhenPreset.
        TypePresetByEvent = true;
        // Resets the flag on the early returns inside the handler and on an exception as well; a
        // flag left set would silence the user's next click.
        const auto reset = qScopeGuard([this] { TypePresetByEvent = false; });
        (this->*preset.handler)();
        return;
    }
}

void FormNeuSE::OptSEPart_Click()
{
    static const TypeMember member{
        &FormNeuSE::OptSEPart, 1, 0, ".par", "Bauteil", 2, " Neues Solid Edge-Dokument Bauteil:",
        "Speicherort des Bauteils (Unterstützung durch Assistent)", "Auswahl Speicherort des neuen Bauteils:",
        "Wechseln zu 'DA-Zada'", "SE-Neu:  Wechsel der Vorlage", "SE-Neu:  Wechsel der Vorlage",
        "Die aktive Vorlage ist kein Bauteil!", "SE-Neu: Template zur Erstellung Bauteil",
        "Die Template zur Erstellung des Bauteils fehlt!", "Die Template für Bauteil konnte nicht erstellt werden!"};
    typeOptionClick(member);
}

void FormNeuSE::OptSESheetM_Click()
{
    static const TypeMember member{
        &FormNeuSE::OptSESheetM, 4, 3, ".psm", "Blechteil", 5, " Neues Solid Edge-Dokument Blechteil:",
        "Speicherort des Blechteils (Unterstützung durch Assistent)", "Auswahl Speicherort des neuen Blechteils:",
        "Wechseln zu 'DA-Zada'", "SE-Neu: Wechsel der Vorlage", "SE-Neu:  Wechsel der Vorlage",
        "Die aktive Vorlage ist kein Blechteil!", "SE-Neu: Vorlage Blechteil fehlt",
        "Die Template zur Erstellung des Blechteils fehlt!", "Die Template für Blechteile konnte nicht erstellt werden!"};
    typeOptionClick(member);
}

void FormNeuSE::OptSEAssemb_Click()
{
    static const TypeMember member{
        &FormNeuSE::OptSEAssemb, 3, 2, ".asm", "Baugruppe", 4, " Neues Solid Edge-Dokument Baugruppe:",
        "Speicherort der Baugruppe (Unterstützung durch Assistent)", "Auswahl Speicherort der neuen Baugruppe:",
        "SE-Neu: Wechseln zu 'DA-Zada'", "SE-Neu: Vorlage ist keine Baugruppe", "SE-Neu: Vorlage ist keine Baugruppe",
        "Die aktive Vorlage ist keine Baugruppe!", "SE-Neu: Template Baugruppe fehlt",
        "Die Template zur Erstellung der Baugruppe fehlt!", "Die Template für Baugruppe konnte nicht erstellt werden!"};
    typeOptionClick(member);
}

void FormNeuSE::OptSEWeld_Click()
{
    static const TypeMember member{
        &FormNeuSE::OptSEWeld, 6, 4, ".pwd", "Schweißteil", 6, " Neues Solid Edge-Dokument Schweißteil:",
        "Speicherort des Schweißteils (Unterstützung durch Assistent)", "Auswahl Speicherort des neuen Schweißteils:",
        "SE-Neu: Wechseln zu 'DA-Zada'", "SE-Neu: Vorlage ist kein Schweißteil", "SE-Neu:  Wechsel der Vorlage",
        "Die aktive Vorlage ist kein Schweißteil!", "SE-Neu: Template Schweißteil fehlt",
        "Die Template zur Erstellung des Schweißteils fehlt!",
        "Die Template für Schweißteilteil konnte nicht erstellt werden!"};
    typeOptionClick(member);
}

void FormNeuSE::OptSEDraft_Click()
{
    static const TypeMember member{
        &FormNeuSE::OptSEDraft, 2, 1, ".dft", "Zeichnung", 3, " Neues Solid Edge-Dokument Zeichnung:",
        "Speicherort der Zeichnung (Unterstützung durch Assistent)*", "Auswahl Speicherort der neuen Zeichnung:",
        "SE-Neu: Wechseln zu 'DA-Zada'", "SE-Neu: Vorlage ist keine Zeichnung", "SE-Neu: Vorlage ist keine Zeichnung",
        "Die aktive Vorlage ist keine Zeichnung!", "SE-Neu: Template Zeichnung fehlt",
        "Die Template zur Erstellung der Zeichnung fehlt!", "Die Template für Zeichnung konnte nicht erstellt werden!"};
    // While the assistant presets the drawing option, the click changes nothing: not even the CAD
    // state is refreshed and the type chosen before stays in NewDocType.
    if (DraftPresetByAssistant)
        return;
    typeOptionClick(member);
}

// Common path of the five options. It refreshes the CAD state, refuses what does not fit the
// active document, then fills name and folder, and last settles the template. The refusals come
// before NewDocType is assigned, so a refused choice writes no name or folder. Later exits that
// cannot keep the choice take the values back through emptyChoice().
void FormNeuSE::typeOptionClick(const TypeMember& member)
{
    const bool drawing = member.docType == 2;
    try {
        // Must precede every read of the SEActive fields, which otherwise describe the document
        // that was active at some earlier check.
        hooks.CmEventSEaufON();
        const int16_t active = state_.SEActiveDocType;
        // The choice between model folder and working folder exists for drawings; for another type
        // the frame and its options are locked.
        if (!drawing) {
            FrameSpeicherortDraw->setEnabled(false);
            for (QRadioButton* option : OpFolderDraw)
                option->setEnabled(false);
        }
        // An assembly is exempt even when saved, because parts are made in place inside it and a
        // further assembly may be started beside it.
        if (state_.SEActiveDocHasPath && active != 3) {
            // The path flag and the document pointer are separate fields, so the pointer is
            // checked; without it the message simply lacks the file name.
            const QString fullName = state_.ActiveSEDocument ? state_.ActiveSEDocument->fullName() : QString();
            refuseType(QString::fromUtf8(member.savedTitle),
                       fullName
                           + QStringLiteral("\r\n\r\nDie aktive Solid Edge-Datei ist bereits gespeichert!\r\n\r\n"
                                            "Wechseln Sie zu 'DA-Zada'"),
                       false);
            return;
        }
        // isHidden() reports the frame's own setting and works before the page is shown, where
        // isVisible() would be false for both frames.
        const bool inPlace = active == 3 && !FrameSENew[1]->isHidden();
        // Type 0 means no active document, and an equal type is accepted as it is. Part (1) while
        // an unsaved drawing (2) is active is refused below; part while an assembly (3) is active
        // passes if the in-place frame is shown.
        if (active != 0 && active != member.docType) {
            if (drawing && inPlace) {
                // This refusal is shown even for a preset type, unlike the others.
                refuseType(QStringLiteral("SE-Neu:  Wechsel der Vorlage"),
                           QStringLiteral("Auswahl von 'Zeichnung' ist nicht zulässig!"), true);
                return;
            }
            // A part, sheet-metal part or weldment is made in place inside the active assembly.
            if (drawing || member.docType == 3 || !inPlace) {
                refuseType(
                           QString::fromUtf8(active == 3 ? member.wrongTitleAssembly : member.wrongTitle),
                           QString::fromUtf8(member.wrongText), false);
                return;
            }
        }
        // Set before TxtDateiNameNeu_Change() runs below: with no type chosen that handler answers
        // a name with a box and empties it.
        state_.NewDocType = member.docType;
        const QString extension = QString::fromLatin1(member.extension);
        // With separator "_", revision "0" and an assembly the box reads "_0.asm", otherwise just
        // ".asm". A name typed in front then becomes Lager_0.asm or Lager.asm.
        if (state_.ShowRevNull) {
            TxtDateiNameNeu->setText(state_.RevSeparator + state_.RevNullBez + extension);
            TxtRevBez00->setText(state_.RevNullBez);
        } else {
            TxtDateiNameNeu->setText(extension);
            TxtRevBez00->clear();
        }
        TxtDateiNameNeuKIZ->setText(TxtDateiNameNeu->text());
        // Runs before the caret is placed, because setText() and this handler can both move it.
        TxtDateiNameNeu_Change();
        // The caret stands before the extension, so that a name typed at once goes in front of it.
        TxtDateiNameNeu->setCursorPosition(0);
        TxtDateiNameNeuKIZ->setCursorPosition(0);
        if (drawing) {
            // The model is asked for only if a drawing is active. /modelle/welle/Welle.par gives
            // the folder /modelle/welle and option 0; an empty result gives option 1 and the
            // drawing working folder.
            const QString modelFolder = active == 2 ? records::PathOfFile(hooks.DrawingNameFromModel()) : QString();
            const int folderOption = modelFolder.isEmpty() ? 1 : 0;
            OpFolderDraw[size_t(folderOption)]->setChecked(true);
            setFolder(modelFolder.isEmpty() ? state_.WorkingFolder[2] : modelFolder);
        } else {
            // WorkingFolder is indexed by the type code itself, TemplatePaths by slot: a weldment
            // uses WorkingFolder[6] but TemplatePaths[4].
            setFolder(state_.WorkingFolder[size_t(member.docType)]);
        }
        // Leaves before the template file is looked for, so a preset type stands even if its
        // standard template is missing. The heading, the create button's picture and the two task
        // flags are not touched on this path.
        if (TypePresetByEvent) {
            // The CAD program's document brings its own template: no box, and nothing of
            // another type's template or captions stays on the page.
            takeTypeTemplate(member);
            FrmTemplate->hide();
            focusNameEntry();
            return;
        }
        QRadioButton* option = this->*member.option;
        // With the CAD program running but empty, the drawing template has to be picked there. The
        // choice is therefore taken back: type, name and folder set above are emptied and the
        // captions return to the ones without a type.
        if (drawing && active == 0 && state_.SERunning) {
            state_.ui->inform(QStringLiteral("SE-Neu: Template"),
                              QStringLiteral("Solid Edge ist gestartet!\r\n\r\nWählen Sie die Zeichnungsvorlage über "
                                             "'Solid Edge / Datei / Neu'"),
                              ui::Icon::Warning);
            LabelDAZadaNeu[0]->setText(kNoTypeHeading);
            CmErstellenNeu->setIcon(ImageListCm.icon(8));
            emptyChoice(option);
            LblSpeicherort->setText(kNoTypeStorageCaption);
            FrameSpeichernIn->setTitle(kNoTypePickerCaption);
            focusNameEntry();
            return;
        }
        LabelDAZadaNeu[0]->setText(QString::fromUtf8(member.heading));
        const QString templatePath = state_.TemplatePaths[member.slot][1];
        // The file matters only if no document is active, since an open one already supplies the
        // template. isFile() is false for an empty path and for a folder too.
        if (active == 0 && !QFileInfo(templatePath).isFile()) {
            FrmTemplate->hide();
            if (member.docType != 1)
                state_.ui->focus(state_.MainWindow);
            state_.ui->inform(QString::fromUtf8(member.missingTitle),
                              QString::fromUtf8(member.missingFirstLine)
                                  + QStringLiteral("\r\n\r\nAußerhalb von Solid Edge erfolgt die Erstellung von\r\n"
                                                   "'SE-Neu' über die als Standard ausgewählte Template.\r\n\r\n"
                                                   "Die ausgewälte Template wird in der Ini gespeichert."),
                              ui::Icon::Warning);
            // Drops the path of a template chosen earlier, so that none is left selected beside an
            // empty type.
            SelectedTemplate.clear();
            emptyChoice(option);
            return;
        }
        takeTypeTemplate(member);
        FrmTemplate->show();
        CmErstellenNeu->setIcon(ImageListCm.icon(member.picture));
        // Both flags are raised only at the end of the full path; refused, preset and emptied
        // choices return earlier and leave them as they were.
        state_.NewDocTaskPending = true;
        state_.AssistantAllowed = true;
        focusNameEntry();
    } catch (const std::exception&) {
        state_.ui->inform(QStringLiteral("SE-Neu: Fehler"), QString::fromUtf8(member.errorText), ui::Icon::Warning);
    }
}

// Overwrites template path, labels and captions together, so nothing of the former type remains in
// either entry frame. In a TemplatePaths entry [0] is the file name to display and [1] the full
// path.
void FormNeuSE::takeTypeTemplate(const TypeMember& member)
{
    SelectedTemplate = state_.TemplatePaths[member.slot][1];
    for (QLabel* word : {LblTemp, LblTempKIZ})
        word->setText(QString::fromUtf8(member.word));
    for (QLabel* file : {LblTempWert, LblTempWertKIZ})
        file->setText(state_.TemplatePaths[member.slot][0]);
    LblSpeicherort->setText(QString::fromUtf8(member.storageCaption));
    FrameSpeichernIn->setTitle(QString::fromUtf8(member.pickerCaption));
}

// Exactly one of the two entry frames is left unhidden. typeOptionClick() later reads
// FrameSENew[1] to decide whether a part may be made inside the active assembly, so the frame is
// more than display.
void FormNeuSE::showEntryFrame(bool inPlace)
{
    FrameSENew[0]->setVisible(!inPlace);
    FrameSENew[1]->setVisible(inPlace);
    for (QRadioButton* option : {OptSEPart, OptSESheetM, OptSEAssemb, OptSEWeld})
        option->setEnabled(true);
    // A drawing is never made inside an assembly.
    OptSEDraft->setEnabled(!inPlace);
}

// Brings the page to the state without a type: the frame follows InPlacePartMode, template data is
// emptied and the neutral captions return. Name, folder and NewDocType are not reset here.
void FormNeuSE::startEntry()
{
    showEntryFrame(state_.InPlacePartMode);
    SelectedTemplate.clear();
    for (QLabel* label : {LblTemp, LblTempWert, LblTempKIZ, LblTempWertKIZ})
        label->clear();
    FrmTemplate->hide();
    LblSpeicherort->setText(kNoTypeStorageCaption);
    FrameSpeichernIn->setTitle(kNoTypePickerCaption);
}

// A preset choice is refused without a box unless evenWhenPreset is set, but the entries are
// cleared in both cases. The main window gets the focus before the box opens.
void FormNeuSE::refuseType(const QString& title, const QString& text, bool evenWhenPreset)
{
    if (!TypePresetByEvent || evenWhenPreset) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(title, text, ui::Icon::Warning);
    }
    hooks.ClearNewDocumentEntries();
}

void FormNeuSE::emptyChoice(QRadioButton* option)
{
    // Qt ignores setChecked(false) on the checked button of an exclusive set. Exclusivity is
    // lifted for that one call and restored, so the options exclude each other again afterwards.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
    state_.NewDocType = 0;
    for (QLineEdit* box : {TxtDateiNameNeu, TxtRevBez00, TxtDateiNameNeuKIZ, TxtPfad, TxtPfadKIZ})
        box->clear();
}

// The folder stands in both entry frames and in panel 4 of the status bar; setting it in one place
// keeps the three equal.
void FormNeuSE::setFolder(const QString& folder)
{
    TxtPfad->setText(folder);
    TxtPfadKIZ->setText(folder);
    StatusBarNeuSE->setPanelText(4, folder);
}

// Does nothing while the page is not visible. Otherwise the focus goes to the name box of
// whichever frame is showing, the normal one being tested first.
void FormNeuSE::focusNameEntry()
{
    if (isVisible() && FrameSENew[0]->isVisible())
        TxtDateiNameNeu->setFocus();
    else if (isVisible() && FrameSENew[1]->isVisible())
        TxtDateiNameNeuKIZ->setFocus();
}
