#include "brenvik/revisions/CreateBestandNew.h"

#include "brenvik/fileprops/StampWriters.h"
#include "brenvik/loadsave/ReleaseReservation.h"
#include "brenvik/loadsave/ShowStatusLabel.h"
#include "brenvik/loadsave/WriteProtection.h"
#include "brenvik/records/FieldLengths.h"
#include "brenvik/records/NameTakenMeanwhile.h"
#include "brenvik/records/ReserveDocumentRecord.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/WriteChangeTime.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "common/records/NameIsFree.h"
#include "common/records/PathParts.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "common/workflow/CheckInOutRows.h"
#include "platform/cad/Application.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/CadError.h"
#include "platform/cad/Document.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/RevisionManager.h"
#include "platform/os/MadeFile.h"
#include "platform/os/NormalisedPath.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cerrno>

namespace revisions {

namespace createbestandnew {

enum class Way { RevisionManager, DiskCopy, SaveAs };

bool refuse(BrenvikState& state, FormDozezazAZ& workbench, const QString& title, const QString& text)
{
    state.ui->focus(&workbench);
    state.ui->inform(title, text, ui::Icon::Warning);
    return false;
}

// True when the key, file name and path are those the naming assistant reserved.
bool isReservedKey(const BrenvikState& state, const NewDocumentKey& key)
{
    const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    return same(key.table, state.ReservedTable) && same(key.dokuBez, state.ReservedDokuBez) &&
           same(key.revBez, state.ReservedRevBez) && same(key.dateiname, state.ReservedFileName) &&
           os::normalisedPath(key.path) == os::normalisedPath(state.ReservedFullPath);
}

// The duplicate and length checks, before any file is made.
bool keyIsFree(BrenvikState& state, FormDozezazAZ& workbench, const NewDocumentKey& key)
{
    if (QFileInfo::exists(key.path))
        return refuse(state, workbench, QStringLiteral("DA-Zada: Datei bereits vorhanden"),
                      QStringLiteral("Im angegebenen Verzeichnis ist eine Datei\r\nmit diesem Pfad- u. Dateinamen bereits "
                                     "vorhanden!"));
    // The assistant's reservation of this very name is the user's own.
    const records::NameCheck check = records::NameIsFree(
        state.DbConnection, {key.table, key.dokuBez, key.revBez, key.dateiname, records::NameProposal::GivenKey,
                             state.AssistantReserved ? state.UserName : QString()});
    if (check.answer == records::NameAnswer::Failed) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               records::kNameCheckFailure, *check.failure);
        return false;
    }
    if (check.answer == records::NameAnswer::FileNameTaken)
        return refuse(state, workbench, QStringLiteral("DA-Zada: Dateiname"),
                      QStringLiteral("In der Datenbank ist ein Datei mit diesem\r\nDateinamen bereits vorhanden!"));
    if (!check.free())
        return refuse(state, workbench, QStringLiteral("DA-Zada: Dokumentname und Revision"),
                      QStringLiteral("In der Datenbank ist eine Datei mit diesem\r\nDokumentnamen u. Revision bereits "
                                     "vorhanden!"));
    return !records::RefuseOverlongKey(*state.ui, key.path, key.dokuBez, key.revBez, key.dateiname);
}

// The active document when the guard finds it to be the workbench's shown one; null
// otherwise, and when the application cannot tell.
std::shared_ptr<cad::Document> shownActiveDocument(BrenvikState& state, const FormDozezazAZ& workbench)
{
    try {
        return workbench::JudgeActiveDocument(state, workbench).document;
    } catch (const std::exception&) {
        return nullptr;
    }
}

enum class StampOutcome { Stamped, Failed, Replaced };

// The history stamps of a file made by a copy, written through its file properties into the
// copy as made (made, noted again as the stamps left it). Replaced: another file stands under
// the name, which stays as it is, unwritten.
StampOutcome stampCopiedFile(BrenvikState& state, const NewDocumentKey& key, Way way, os::MadeFile& made)
{
    cad::FileProperties file;
    file.open(key.path, false);
    // The lock holds the file the name names: it must be the copy as made.
    if (!made.unchanged())
        return StampOutcome::Replaced;
    const fileprops::PropertyTarget target = fileprops::fileTarget(file);
    const bool revision = state.CurrentDocument.NewIsRevision;
    bool written = false;
    if (way == Way::DiskCopy)
        written = fileprops::WriteNumberRevisionStatus(state, target, key.dokuBez, key.revBez, revision);
    else
        written = revision ? fileprops::AddRevisionEntry(state, target, key.revBez, key.changeNote)
                           : fileprops::DeleteRevisionHistoryOnCopy(state, target);
    if (written && !revision && key.path.endsWith(QLatin1String(".dft"), Qt::CaseInsensitive)) {
        fileprops::WriteCreatedProperties(state, file.propertySets());
        file.save();
    }
    // Noted while the lock still holds the file written: no other writer can have put a file
    // under the name since.
    if (written)
        made.noteAgain();
    file.close();
    return written ? StampOutcome::Stamped : StampOutcome::Failed;
}

enum class SaveAsOutcome { Saved, NameTaken, NotStamped };

// Saves the active document as the new file and stamps it; the save guard is set only
// around the calls that raise the save events. A file another user made under the name
// meanwhile is never replaced: the save is refused then, and the document keeps its file.
SaveAsOutcome saveActiveAs(BrenvikState& state, cad::Document& active, const NewDocumentKey& key)
{
    struct SaveGuard {
        bool& flag;
        explicit SaveGuard(bool& f) : flag(f) { flag = true; }
        ~SaveGuard() { flag = false; }
    };
    state.SaveAsRunning = false;
    const SaveGuard guard(state.SavingRevisionOrCopy);
    try {
        active.saveAsNew(key.path);
    } catch (const runtime::Error& error) {
        if (error.number() == cad::errors::FileExists)
            return SaveAsOutcome::NameTaken;
        throw;
    }
    os::setReadOnly(key.path, false);
    const bool revision = state.CurrentDocument.NewIsRevision;
    if (!fileprops::WriteNumberIntoActiveFile(state, active, key.dokuBez, key.revBez, revision, key.changeNote))
        return SaveAsOutcome::NotStamped;
    active.setStatus(0);
    if (!revision && key.path.endsWith(QLatin1String(".dft"), Qt::CaseInsensitive)) {
        fileprops::WriteCreatedProperties(state, active.properties());
        active.saveProperties();
    }
    active.save();
    state.CurrentDocument.CaptionText =
        state.SolidEdgeVersion >= 12
            ? active.properties().item(QStringLiteral("ExtendedSummaryInformation")).item(2).value().toString()
            : QString();
    return SaveAsOutcome::Saved;
}

// Tells that the new file's name was taken while the save ran, naming the file.
bool refuseNameTaken(BrenvikState& state, FormDozezazAZ& workbench, const QString& path)
{
    return refuse(state, workbench, QStringLiteral("DA-Zada: Datei bereits vorhanden"),
                  records::NameTakenMeanwhileText(path, records::NotMade::RevisionOrCopy));
}

// Removes the file this call made (made, as its last own write left it), or tells that the
// CAD system holds it open.
void undoFile(BrenvikState& state, FormDozezazAZ& workbench, const NewDocumentKey& key, Way way,
              const os::MadeFile& made)
{
    if (way != Way::SaveAs) {
        made.undo();
        return;
    }
    refuse(state, workbench, QStringLiteral("DA-Zada: Fehler"),
           QStringLiteral("Die neue Datei\r\n") + key.path +
               QStringLiteral("\r\nbleibt in Solid Edge geöffnet, ohne Eintrag in der Datenbank."));
}

// Reserves the row unless the naming assistant did, the name checked again inside the
// reservation's write; writes the change time.
bool reserve(BrenvikState& state, const NewDocumentKey& key)
{
    if (state.AssistantReserved) {
        state.AssistantReserved = false;
        return true;
    }
    if (!records::ReserveDocumentRecord(
            state, {key.table, key.dokuBez, key.revBez, key.dateiname, records::NameProposal::GivenKey, QString()},
            key.path))
        return false;
    startup::WriteChangeTime(state, int16_t(state.CurrentDocument.DocType));
    return true;
}

// The workbench moved onto the new document.
void completeOnWorkbench(BrenvikState& state, FormDozezazAZ& workbench, const NewDocumentKey& key, int source)
{
    state.EditedDocument.CaptionText = state.CurrentDocument.CaptionText;
    state.CurrentDocument.DocumentSource = source;
    state.EditedDocument.DocumentSource = source;
    const workflow::Context context = workflow::creatorContext(state);
    workflow::DeleteInWorkEntry(context, state.CurrentDocument.filename);
    records::DocumentRecord& edited = state.EditedDocument;
    edited.DokuBez = key.dokuBez;
    edited.RevBez = key.revBez;
    edited.Folder = records::PathOfFile(key.path);
    edited.Dateiname = key.dateiname;
    edited.filename = key.path;
    workbench.StatusBarDozezazAZ->setPanelText(2, key.dateiname);
    workbench.StatusBarDozezazAZ->setPanelText(4, edited.Folder);
    workbench.LblKopfStatus[0]->setFrameShape(QFrame::Box);
    loadsave::ShowStatusLabel(state, workbench, 0, 0, QStringLiteral("xxxx"));
    QString dokuBez = key.dokuBez;
    QString revBez = key.revBez;
    workflow::RegisterInWork(context, dokuBez, revBez, key.dateiname, key.path);
    workbench.ListBrowserFiles(edited.Folder);
    state.DocumentInDatabase = true;
    workbench.ChDokuEqualDatei->setEnabled(false);
    workbench.TxtDokuBezVorh->setText(key.dokuBez);
    workbench.TxtRevBezVorh->setText(key.revBez);
    workbench.TxtDokuBezVorh->raise();
    workbench.TxtRevBezVorh->raise();
    workbench.TxtDateiName->setText(key.dateiname);
    workbench.Txtfilename->setText(key.path);
    state.NoDocumentBound = false;
    workbench.LabelDoku[51]->hide();
    state.StatusOptionLoading = true;
    workbench.OpStatusBestand[0]->setChecked(true);
    state.CurrentDocument.Status = 0;
    state.EditedDocument.Status = 0;
    state.StatusOptionLoading = false;
    workbench.ShowTaskFrame(QStringLiteral("InfoBestand"));
}

}  // namespace createbestandnew

bool CreateBestandNew(BrenvikState& state, FormDozezazAZ& workbench, const NewDocumentKey& key)
{
    using namespace createbestandnew;
    state.CurrentDocument.CaptionText.clear();
    state.EditedDocument.CaptionText.clear();
    // A reservation made for another name or folder is not this document's: it is given
    // back, and the document is checked and reserved as one without.
    if (state.AssistantReserved && !isReservedKey(state, key)) {
        loadsave::ReleaseReservation(state);
        for (QLineEdit* box : {workbench.TxtDokuBezCopy, workbench.TxtRevBezCopy, workbench.TxtDateinameCopy})
            box->raise();
    }
    if (!keyIsFree(state, workbench, key))
        return false;

    const std::shared_ptr<cad::Document> active = shownActiveDocument(state, workbench);
    Way way = Way::SaveAs;
    if (!active)
        way = Way::RevisionManager;
    else if (!state.CurrentDocument.NewIsRevision && !workbench.FrmTask[5]->isHidden() &&
             !workbench.ChKopieAktuell->isChecked())
        way = Way::DiskCopy;

    bool fileMade = false;
    // The copy as made and as its stamps left it: an undo takes back this very file, never
    // one another user put under the name meanwhile.
    os::MadeFile made;
    try {
        if (way == Way::RevisionManager) {
            state.automation->createRevisionManager()->open(state.CurrentDocument.filename)->copy(key.path, key.revBez,
                                                                                                  key.dokuBez);
            fileMade = true;
            made = os::MadeFile::noteAt(key.path);
            made.makeWritable();
            switch (stampCopiedFile(state, key, way, made)) {
            case StampOutcome::Replaced:
                return refuseNameTaken(state, workbench, key.path);
            case StampOutcome::Failed:
                undoFile(state, workbench, key, way, made);
                return false;
            case StampOutcome::Stamped:
                break;
            }
        } else if (way == Way::DiskCopy) {
            // A new document by the one writer: flushed before it takes its name, never replacing one.
            const QFileInfo target(key.path);
            const os::OpenFolder folder = os::OpenFolder::openRoot(target.absolutePath());
            const os::WriteOutcome copied = folder.isOpen()
                                                ? folder.copyIn(state.CurrentDocument.filename, target.fileName())
                                                : os::WriteOutcome::Failed;
            if (copied != os::WriteOutcome::Done)
                throw runtime::Error(
                    cad::errors::FileExists, QStringLiteral("Brenvik"),
                    runtime::withCause(QStringLiteral("Die Datei konnte nicht kopiert werden."),
                                       copied != os::WriteOutcome::Failed ? 0 : folder.isOpen() ? errno : folder.error()));
            fileMade = true;
            made = os::MadeFile::noteAt(key.path);
            made.makeWritable();
            const StampOutcome stamped = stampCopiedFile(state, key, way, made);
            if (stamped == StampOutcome::Replaced)
                refuseNameTaken(state, workbench, key.path);
            else if (stamped == StampOutcome::Failed || !reserve(state, key))
                undoFile(state, workbench, key, way, made);
            workbench.ShowTaskFrame(QStringLiteral("InfoBestand"));
            state.TaskRunning = false;
            state.SavingRevisionOrCopy = false;
            return false;
        } else {
            fileMade = true;
            switch (saveActiveAs(state, *active, key)) {
            case SaveAsOutcome::NameTaken:
                return refuseNameTaken(state, workbench, key.path);
            case SaveAsOutcome::NotStamped:
                undoFile(state, workbench, key, way, made);
                return false;
            case SaveAsOutcome::Saved:
                break;
            }
        }
        if (!reserve(state, key)) {
            undoFile(state, workbench, key, way, made);
            return false;
        }
        // The user made the new file, which names the user as its last author: so do its records.
        for (records::DocumentRecord* record : {&state.CurrentDocument, &state.EditedDocument})
            record->LastAuthor = state.UserName;
        // The old document stays protected until the new one stands with its row.
        state.CurrentReadOnly = false;
        loadsave::ApplyWriteProtection(state, workbench, false);
        completeOnWorkbench(state, workbench, key, way == Way::SaveAs ? 2 : 1);
        return true;
    } catch (const runtime::Error& error) {
        state.SavingRevisionOrCopy = false;
        if (fileMade && QFileInfo::exists(key.path))
            undoFile(state, workbench, key, way, made);
        state.ui->focus(&workbench);
        state.ui->inform(QStringLiteral("DA-Zada: Fehler"),
                         QStringLiteral("Bestand:\r\n") + state.CurrentDocument.filename + QStringLiteral("\r\nNeu:\r\n") +
                             key.path + QStringLiteral("\r\n\r\nFehler beim Erstellen einer Revison oder Kopie!"),
                         ui::Icon::Warning);
        startup::ShowErrorBox(*state.ui, error);
        return false;
    }
}

}  // namespace revisions
