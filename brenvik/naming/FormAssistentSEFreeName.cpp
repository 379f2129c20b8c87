// The free file name of the tab "Frei/Verzeichnis": withdrawn on every change, offered
// only after its check passed.

#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/records/FieldLengths.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/FileNameCharacters.h"
#include "common/records/RevisionSuffix.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace formassistentsefreename {

// The caption doubles as the button's state: resetCheckButton compares it with this text to tell
// whether there is a passed check to withdraw.
const QString kUnchecked = QStringLiteral("Prüfen");
const QString kPassed = QStringLiteral("     OK");
constexpr int kCaretLimit = 100;
constexpr int kUncheckedPicture = 6;
constexpr int kPassedPicture = 7;

}  // namespace formassistentsefreename

void FormAssistentSE::resetCheckButton()
{
    using namespace formassistentsefreename;
    // Runs on every edit, so typing on after the first change touches neither picture nor text.
    // Any other caption, an empty one included, is replaced.
    if (CmCheckDateiname->text() == kUnchecked)
        return;
    CmCheckDateiname->setIcon(ImageListCm.icon(kUncheckedPicture));
    CmCheckDateiname->setText(kUnchecked);
}

void FormAssistentSE::TxtDateiName_Change()
{
    resetCheckButton();
    // Emptying this one field withdraws the whole offer, because offeredNamePresent wants document
    // name, file name and path together. The other two may keep old values until the next offer
    // overwrites them.
    state_.ReservedFileName.clear();
    StatusBarAssistent->setPanelText(2, TxtDateiName->text());
}

void FormAssistentSE::refuseFreeName(const QString& title, const QString& text)
{
    using namespace formassistentsefreename;
    // An empty title means that no message is shown here. The failed look-up uses this, since
    // reportFailure has already spoken.
    if (!title.isEmpty())
        warn(title, text);
    resetCheckButton();
    TxtDateiName->setFocus();
    // The caret goes behind the text but no further than the limit: 12 characters put it at 12,
    // 130 characters at 100.
    TxtDateiName->setCursorPosition(std::min(static_cast<int>(TxtDateiName->text().size()), kCaretLimit));
}

void FormAssistentSE::CmCheckDateiname_Click()
{
    using namespace formassistentsefreename;
    QString name = TxtDateiName->text();
    if (name.isEmpty()) {
        TxtDateiName->setFocus();
        return;
    }
    // The old offer goes before the first check, and the new one is written only in the last
    // lines, so every refusal below leaves nothing to reserve.
    state_.ReservedFileName.clear();
    const QString extension = typeExtension();
    // A typed extension of the type is not part of the name.
    if (!extension.isEmpty() && name.endsWith(extension, Qt::CaseInsensitive))
        name.chop(extension.size());
    if (records::HasRevisionSeparator(name, state_.RevSeparator))
        return refuseFreeName(QStringLiteral("Assistent: Dateiname"),
                              QStringLiteral("Bei einer neuen Datei dürfen keine Angabe zur Revision\r\n"
                                             "auf den letzten beiden Stellen des Dateinamens vorkommen!"));
    if (records::HasForbiddenFileNameCharacter(name))
        return refuseFreeName(records::kForbiddenCharacterTitle, records::kForbiddenCharacterText);
    // The look-up needs a table to search, so the check stops here until a file type is chosen.
    if (state_.ReservedTable.isEmpty()) {
        warn(QStringLiteral("Dateityp auswählen"), QStringLiteral("Sie müssen den Dateityp erneut auswählen!"));
        return;
    }
    // The extension always gets the type's own spelling: with ".par" as extension, a typed
    // "Plate.PAR" is cut to "Plate" and becomes "Plate.par".
    const QString fileName = name + extension;
    const records::NameCheck check = records::NameIsFree(
        state_.DbConnection,
        {state_.ReservedTable, name, state_.RevNullBez, fileName, records::NameProposal::FreeName, QString()});
    if (check.answer == records::NameAnswer::Failed) {
        startup::reportFailure(*state_.ui, state_.MainWindow, startup::kModuleErrorTitle,
                               records::kNameCheckFailure, *check.failure);
        return refuseFreeName(QString(), QString());
    }
    if (check.answer == records::NameAnswer::DocumentNameTaken)
        return refuseFreeName(QStringLiteral("Assistent: Dateiname"),
                              QStringLiteral("Dokumentname ( =Dateiname)\r\nist in der Datenbank bereits vorhanden!"));
    // Set before the next refusal, so the bar shows the complete name even when that file name is
    // taken.
    StatusBarAssistent->setPanelText(2, fileName);
    if (check.answer == records::NameAnswer::FileNameTaken)
        return refuseFreeName(QStringLiteral("SE-Assistent: Dateiname"),
                              QStringLiteral("Dateiname\r\n") + fileName + QStringLiteral("\r\nist in der Datenbank bereits vorhanden!"));
    const QString path = targetFolder() + u'/' + fileName;
    if (records::RefuseOverlongKey(*state_.ui, path, name, state_.RevNullBez, fileName))
        return refuseFreeName(QString(), QString());
    // Must stay behind the database check: the message says the file is not entered there, which
    // holds only once NameIsFree has found no entry.
    if (QFileInfo(path).exists())
        return refuseFreeName(QStringLiteral("SE-Assistent: Dateiname"),
                              QStringLiteral("Die Datei ist in der Datenbank NICHT eingetragen\r\naber im Verzeichnis bereits vorhanden!"));
    // reserve() branches on this origin. Left at FirstPart from an earlier offer, it would send
    // the typed name to the draft table.
    OfferedProposal = records::NameProposal::FreeName;
    state_.ReservedDokuBez = name;
    state_.ReservedFileName = fileName;
    state_.ReservedFullPath = path;
    CmCheckDateiname->setIcon(ImageListCm.icon(kPassedPicture));
    CmCheckDateiname->setText(kPassed);
}
