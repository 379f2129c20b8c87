// The name entries of the new-document page: the file name kept to the chosen type's
// extension, the document name derived from it while the tick box says so, and the
// completeness check that leaves the new document's key for its creation.

#include "brenvik/newdocument/FormNeuSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/CutExtension.h"
#include "common/records/FileNameCharacters.h"
#include "common/records/RevisionSuffix.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

// CutExtension returns the document name and hands the revision back through its second argument,
// so TxtRevBez can be filled only after that call. Existing entries in these boxes are
// overwritten.
void FormNeuSE::deriveDocumentName()
{
    QString revision;
    TxtDokuBez->setText(records::CutExtension(TxtDateiNameNeu->text(), revision,
                                              records::RevisionNaming{state_.RevSeparator, state_.RevTwoDigit},
                                              *state_.ui, state_.MainWindow));
    TxtRevBez->setText(revision);
    // While derived, the revision follows the file name and is not typed; unticking the box in
    // CheckDatei_DokuBez_Click unlocks it again.
    TxtRevBez->setReadOnly(true);
    TxtRevBez00->setText(state_.RevNullBez);
}

// Ticking derives both entries at once from the present file name. Unticking keeps the derived
// texts as a starting point and only makes the revision editable.
void FormNeuSE::CheckDatei_DokuBez_Click()
{
    if (CheckDatei_DokuBez->isChecked()) {
        deriveDocumentName();
        TxtDokuBez->raise();
    } else {
        TxtDokuBez->raise();
        TxtRevBez->setReadOnly(false);
    }
}

// With the box ticked the document name comes from the file name, so focusNameEntry takes over
// instead of letting the user type here.
void FormNeuSE::TxtDokuBez_GotFocus()
{
    if (CheckDatei_DokuBez->isChecked())
        focusNameEntry();
}

void FormNeuSE::TxtDateiNameNeu_Change()
{
    // The setText and clear calls below change the same box; the flag stops them from running this
    // handler again inside itself.
    if (changingFileName_)
        return;
    // An emptied name is not checked for a type, and the document name derived earlier stays in
    // its box.
    if (TxtDateiNameNeu->text().isEmpty()) {
        TxtRevBez00->clear();
        return;
    }
    const QRadioButton* const options[] = {OptSEPart, OptSESheetM, OptSEAssemb, OptSEWeld, OptSEDraft};
    const bool typeChosen = std::any_of(std::begin(options), std::end(options),
                                        [](const QRadioButton* option) { return option->isChecked(); });
    // Set before the first change to the box. Each way out from here on has to reset it, or later
    // input would be ignored.
    changingFileName_ = true;
    if (!typeChosen) {
        state_.ui->inform(QStringLiteral("Eingabe Dateiname"), QStringLiteral("Es ist kein Dateityp ausgewählt!"),
                          ui::Icon::Warning);
        TxtDateiNameNeu->clear();
        TxtRevBez00->clear();
        changingFileName_ = false;
        return;
    }
    // While the type number is 0 there is no extension to fit, so the text stays as typed.
    if (state_.NewDocType != 0) {
        // The caret stays where the user types, ahead of an appended extension.
        const int caret = TxtDateiNameNeu->cursorPosition();
        TxtDateiNameNeu->setText(
            records::CheckExtensionMatchesType(state_.NewDocType, TxtDateiNameNeu->text(), *state_.ui, state_.MainWindow));
        TxtDateiNameNeu->setCursorPosition(caret);
    }
    TxtDateiNameNeuKIZ->setText(TxtDateiNameNeu->text());
    // Released before the derivation, which writes only to the document name and revision boxes.
    changingFileName_ = false;
    if (CheckDatei_DokuBez->isChecked())
        deriveDocumentName();
    // Read again because the extension check may have changed the text since the handler began.
    const QString fileName = TxtDateiNameNeu->text();
    StatusBarNeuSE->setPanelText(2, fileName);
    const bool drawingName = fileName.endsWith(QLatin1String(".dft"), Qt::CaseInsensitive);
    // A ".dft" name while SEActiveDocType is not 2 meets neither branch, so the folder choice
    // keeps its present state.
    if (drawingName && state_.SEActiveDocType == 2) {
        FrameSpeicherortDraw->setEnabled(true);
        for (QRadioButton* option : OpFolderDraw)
            option->setEnabled(true);
        FrmZeichnRevNeu->show();
        if (state_.ShowRevNull)
            TxtRevBez00->hide();
    } else if (!drawingName) {
        FrameSpeicherortDraw->setEnabled(false);
        for (QRadioButton* option : OpFolderDraw)
            option->setEnabled(false);
    }
}

// The key is stored step by step between the checks, so a false result can leave NewDokuBez and
// NewRevBez already replaced. Only after true may the fields be used together. With
// AssistantDrawingName set, it returns true without checking or writing any of them.
bool FormNeuSE::CheckCompleteNeuSE()
{
    if (state_.AssistantDrawingName)
        return true;
    // Returns false so that a failed check can show its message and leave in one statement.
    const auto refuse = [this](const QString& title, const QString& text) {
        state_.ui->focus(this);
        state_.ui->inform(title, text, ui::Icon::Warning);
        return false;
    };
    if (state_.NewDocType == 0)
        return refuse(QStringLiteral("SE-Neu: Dateityp auswählen"),
                      QStringLiteral("Es ist kein Dateityp ausgewählt!\r\nOder\r\nDie Vorlage ist nicht das aktive "
                                     "Dokument."));
    if (TxtDokuBez->text().isEmpty())
        return refuse(QStringLiteral("SE-Neu: Dokumentname"), QStringLiteral("Der Dokumentname fehlt!"));
    state_.NewDokuBez = TxtDokuBez->text();
    // With NameFromModel set and type 2, a "02" in TxtRevBez becomes the new revision; in every
    // other case the document starts at RevNullBez, whatever the box shows.
    state_.NewRevBez = state_.NameFromModel && state_.NewDocType == 2 ? TxtRevBez->text() : state_.RevNullBez;
    if (TxtDateiNameNeu->text().isEmpty()) {
        TxtRevBez00->clear();
        return refuse(QStringLiteral("SE-Neu: Dateiname fehlt"), QStringLiteral("Der Dateiname fehlt!"));
    }
    if (records::HasForbiddenFileNameCharacter(TxtDateiNameNeu->text()))
        return refuse(records::kForbiddenCharacterTitle, records::kForbiddenCharacterText);
    // Fitted once more because the change handler leaves the extension alone while NewDocType is
    // 0, and the type may have been set since.
    state_.NewDateiname =
        records::CheckExtensionMatchesType(state_.NewDocType, TxtDateiNameNeu->text(), *state_.ui, state_.MainWindow);
    // The guard keeps this write-back from running the change handler, which could derive the
    // document name anew after NewDokuBez was taken from its box.
    changingFileName_ = true;
    TxtDateiNameNeu->setText(state_.NewDateiname);
    TxtDateiNameNeuKIZ->setText(state_.NewDateiname);
    changingFileName_ = false;
    // A folder is required for a reserved name too, though its path then comes whole from
    // ReservedFullPath. Otherwise "D:/teile" and "Halter.par" give "D:/teile/Halter.par".
    if (TxtPfad->text().isEmpty())
        return refuse(QStringLiteral("SE-Neu: Speicherort angeben"), QStringLiteral("Es ist kein Speicherort angegeben!"));
    // A reserved name is made where its row says it lies.
    state_.NewFilePath = state_.AssistantReserved ? state_.ReservedFullPath
                                                  : QDir(TxtPfad->text()).filePath(state_.NewDateiname);
    return true;
}
