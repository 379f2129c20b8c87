// The option handlers of the assistant: the running number's first digit, taking a name
// over into the free input, the original name and folder of a copy, and the folders.

#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/CutExtension.h"
#include "common/records/PathParts.h"
#include "platform/ui/PanelStatusBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace formassistentseoptions {

// An exclusive option cannot be unchecked by itself.
void uncheck(QRadioButton& option)
{
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}

}  // namespace formassistentseoptions

void FormAssistentSE::OpMaxMin_Click(int digit)
{
    const QString first = QString::number(digit);
    TxtLfdNrMin8->setText(first + QStringLiteral("0000001"));
    TxtLfdNrMax8->setText(first + QStringLiteral("9999999"));
    RunningNumberPattern = first + QStringLiteral("%%%%%%%");
}

void FormAssistentSE::OpLfdSprech_Click()
{
    if (!LblLfdNr->text().isEmpty())
        TxtDateiName->setText(LblLfdNr->text());
    else if (!LblDatumLfdNr->text().isEmpty())
        TxtDateiName->setText(LblDatumLfdNr->text());
    else
        TxtDateiName->clear();
    state_.ReservedFileName.clear();
    showFileName(QString());
    TxtDateiName->end(false);
}

void FormAssistentSE::OpOrigin_Click()
{
    if (!copyOrRevisionTask()) {
        formassistentseoptions::uncheck(*OpOrigin);
        warn(QStringLiteral("Assistent: Dateiname"), QStringLiteral("Der 'Ursprungsname' ist nur bei einer Kopie möglich!"));
        return;
    }
    const QString fileName = state_.CurrentDocument.Dateiname;
    QString revision;
    TxtDateiName->setText(records::CutExtension(fileName, revision, {state_.RevSeparator, state_.RevTwoDigit}, *state_.ui,
                                                state_.MainWindow));
    TxtDateiName->end(false);
    state_.ReservedFileName = TxtDateiName->text();
    showFileName(fileName);
}

void FormAssistentSE::OpOriginPfad_Click()
{
    if (!copyOrRevisionTask()) {
        formassistentseoptions::uncheck(*OpOriginPfad);
        warn(QStringLiteral("Assistent: Verzeichnis"), QStringLiteral("'Wie Original' ist nur bei einer Kopie möglich!"));
        return;
    }
    showTargetFolder(state_.CurrentDocument.Folder, true);
}

void FormAssistentSE::OpWorkingFolder_Click()
{
    showTargetFolder(state_.WorkingFolder.at(static_cast<size_t>(state_.AssistantDocType)), true);
}

void FormAssistentSE::OpZchOrgWrk_Click(int index)
{
    // The option decides the folder: beside the model kept from the read, or the working
    // folder. The offered path follows it, so that the reservation stores where was chosen.
    const bool task = copyOrRevisionTask();
    FormDozezazAZ* workbench = state_.WorkbenchLoaded ? state_.Workbench : nullptr;
    const QString folder = firstPartFolder();
    if (workbench && (index == 0 || task))
        workbench->TxtPfadCopy->setText(folder);
    if (!offerFirstPartIn(folder, index))
        return;
    if (!state_.ReservedFileName.isEmpty() && (index == 0 || !task))
        state_.NewFilePath = state_.ReservedFullPath;
    StatusBarAssistent->setPanelText(4, folder);
    if (workbench)
        workbench->StatusBarDozezazAZ->setPanelText(4, folder);
}
