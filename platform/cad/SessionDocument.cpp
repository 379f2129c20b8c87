/*
 * Keeps a CAD document's content in memory together with the lock on its file, and tells the
 * owning session about changes. The automation members first pass through session(), which refuses
 * them once the document is detached or its session is gone. openFile, create and reference build
 * the three kinds of document: one held under a lock, a new one without a path, and an unlocked
 * read-only snapshot. Edits change file_ in memory; the document's own file is written by the save
 * members and saveProperties. Event handlers run inside a save and may close the document, so the
 * check is repeated after them.
 */
#include "platform/cad/SessionDocument.h"

#include "platform/cad/CadError.h"
#include "platform/cad/DocumentExport.h"
#include "platform/cad/DocumentPicture.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/Session.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/Clock.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace cad {

namespace {

const QString StatusItem = QStringLiteral("Status");

// Looks the item up in the file's property sets; a missing set or item gives 0, which
// releasedStatus does not count as released.
int statusOf(DocumentFile& file)
{
    PropertySet* set = file.properties().find(QString::fromUtf16(sets::ExtendedSummary));
    const PropertyItem* item = set != nullptr ? set->find(StatusItem) : nullptr;
    return item != nullptr ? item->value().toInt() : 0;
}

// Status 3, 4 and 5 make openFile fall back to read-only; 0 to 2 leave the document writable.
bool releasedStatus(int status)
{
    return status >= 3 && status <= 5;
}

// Lets the revision manager's copy readers in where the file system allows it. One that
// refuses to split the held lock (some network file servers) leaves the document held
// exclusively: its copies are refused until it is closed, but it opens and saves.
void admitCopiesWherePossible(LockedFile& lock)
{
    try {
        lock.admitCopies();
    } catch (const runtime::Error& error) {
        // Only FileAccess means that the lock could not be split; every other error still reaches
        // the caller.
        if (error.number() != errors::FileAccess)
            throw;
    }
}

}  // namespace

// Keeps the session weakly, so a document does not keep its session alive. The session must
// already be owned by a shared_ptr, or weak_from_this yields an empty pointer and session()
// reports NotOpen from the start.
SessionDocument::SessionDocument(Session& session, DocumentFile file, std::optional<LockedFile> lock,
                                 QString fullName, QString name, bool readOnly)
    : session_(session.weak_from_this()), file_(std::move(file)), lock_(std::move(lock)), fullName_(std::move(fullName)),
      name_(std::move(name)), readOnly_(readOnly)
{
}

// Tests existence, kind and the read-only attribute before any lock is taken, then settles whether
// the document is writable. With readOnly false and a file of status 4, the write lock is taken,
// the content read, the status found released, and the document ends up read-only under a read
// lock. A file with the read-only attribute is refused even when readOnly is true.
std::shared_ptr<SessionDocument> SessionDocument::openFile(Session& session, const QString& fileName, bool readOnly)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    const DocumentType type = documentTypeOfPath(path);
    if (!QFileInfo::exists(path))
        failApplication(errors::FileNotFound, QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(fileName));
    if (type == DocumentType::None)
        failApplication(errors::FileAccess, QStringLiteral("%1 ist kein CAD-Dokument.").arg(fileName));
    if (os::isReadOnly(path))
        failApplication(errors::AccessDenied, QStringLiteral("Die Datei %1 ist schreibgeschützt.").arg(fileName));

    std::optional<LockedFile> lock;
    bool writable = !readOnly;
    if (writable) {
        try {
            // Tried without the wait used for the read lock, because a refusal here has a
            // fallback.
            lock.emplace(LockedFile::open(path, LockedFile::Access::Write, ApplicationSource));
        } catch (const runtime::Error& error) {
            if (error.number() != errors::AccessDenied)
                throw;
            writable = false;  // another program reads or writes the file: open it read-only
        }
    }
    // A brief hold of another program (a property batch writing the file) is waited out.
    if (!lock)
        lock.emplace(LockedFile::open(path, LockedFile::Access::Read, ApplicationSource, kBriefHoldWait));

    // Read through the lock just taken, so the content belongs to the file that is held.
    DocumentFile file(lock->readAll(), type, OpenDocumentFirstIndex);
    // The status is stored in the file, so it can be judged only after the content has been read
    // under the first lock.
    if (writable && releasedStatus(statusOf(file))) {
        writable = false;
        // The write lock has to go first: the argument of emplace opens the file before emplace
        // destroys the old value, so the document would run into its own exclusive lock.
        lock.reset();
        lock.emplace(LockedFile::open(path, LockedFile::Access::Read, ApplicationSource, kBriefHoldWait));
    }
    // Only the write lock is exclusive; a read lock is shared already.
    if (writable)
        admitCopiesWherePossible(*lock);
    const QString name = QFileInfo(path).fileName();
    return std::shared_ptr<SessionDocument>(
        new SessionDocument(session, std::move(file), std::move(lock), path, name, !writable));
}

// The new document has neither lock nor full path, and it is writable. save refuses it until
// saveAs or saveAsNew has given it a path; until then name is its only label.
std::shared_ptr<SessionDocument> SessionDocument::create(Session& session, DocumentType type, const QString& name,
                                                         const QString& templateFile)
{
    DocumentFile file = templateFile.isEmpty()
        ? DocumentFile(type, OpenDocumentFirstIndex)
        : DocumentFile::load(templateFile, OpenDocumentFirstIndex);
    // The template's kind is known only once it is loaded, so a mismatch is found here and not
    // before.
    if (!templateFile.isEmpty() && file.type() != type)
        failApplication(errors::InvalidCall, QStringLiteral("Die Vorlage %1 passt nicht zur Dokumentart.").arg(templateFile));
    if (!templateFile.isEmpty()) {
        PropertySets& sets = file.properties();
        // Records the bare file name without its folder: a template at vorlagen/Norm is noted as
        // Norm.
        sets.item(QString::fromUtf16(sets::Summary)).item(QStringLiteral("Template")).setValue(
            QFileInfo(templateFile).fileName());
    }
    return std::shared_ptr<SessionDocument>(
        new SessionDocument(session, std::move(file), std::nullopt, QString(), name, false));
}

// The lock lives only inside the try block, so the file is free again on return and the document
// shows the content as it was at that moment. Being read-only and without a lock, it never writes
// back: save is refused and saveProperties only keeps the changes in memory. A runtime::Error
// while opening or reading becomes null; other exceptions pass through.
std::shared_ptr<SessionDocument> SessionDocument::reference(Session& session, const QString& fileName)
{
    try {
        const LockedFile lock = LockedFile::open(fileName, LockedFile::Access::Read, ApplicationSource);
        DocumentFile file(lock.readAll(), documentTypeOfPath(fileName), OpenDocumentFirstIndex);
        auto document = std::shared_ptr<SessionDocument>(new SessionDocument(
            session, std::move(file), std::nullopt, fileName, QFileInfo(fileName).fileName(), true));
        return document;
    } catch (const runtime::Error&) {
        return nullptr;
    }
}

// The gate of the automation members: first the document must be open and its session alive, then
// the session itself may refuse the named member. The returned reference does not keep the session
// alive, so use it at once and fetch it again after anything that can run event handlers.
Session& SessionDocument::session(const QString& member) const
{
    const std::shared_ptr<Session> session = session_.lock();
    if (!open_ || !session)
        failApplication(errors::NotOpen, QStringLiteral("Das Dokument %1 ist nicht mehr geöffnet.").arg(name_));
    session->checkCall(member);
    return *session;
}

// Passes the gate first, so a closed document reports NotOpen even if it was read-only.
void SessionDocument::checkWritable(const QString& member) const
{
    session(member);
    if (readOnly_)
        failApplication(errors::AccessDenied, QStringLiteral("Das Dokument %1 ist schreibgeschützt geöffnet.").arg(name_));
}

QString SessionDocument::fullName() const
{
    session(QStringLiteral("FullName"));
    return fullName_;
}

QString SessionDocument::path() const
{
    session(QStringLiteral("Path"));
    // The folder only, with the platform's separators: on Windows, C:/Teile/Rad gives C:\Teile. A
    // new document gives an empty string.
    return fullName_.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(fullName_).absolutePath());
}

QString SessionDocument::name() const
{
    session(QStringLiteral("Name"));
    return name_;
}

DocumentType SessionDocument::type() const
{
    session(QStringLiteral("Type"));
    return file_.type();
}

bool SessionDocument::readOnly() const
{
    session(QStringLiteral("ReadOnly"));
    return readOnly_;
}

int SessionDocument::status() const
{
    session(QStringLiteral("Status"));
    // statusOf needs the non-const property sets although it only looks values up, hence the cast.
    // The value comes from memory, so a status set but not yet saved shows here.
    return statusOf(const_cast<DocumentFile&>(file_));
}

// Changes the status in memory only and accepts 0 to 5. It leaves readOnly_ and the lock alone: a
// writable document set to 4 can still be saved, and the released status takes effect when the
// file is next opened.
void SessionDocument::setStatus(int status)
{
    session(QStringLiteral("Status"));
    if (status < 0 || status > 5)
        failApplication(errors::InvalidCall, QStringLiteral("Der Status %1 ist ungültig.").arg(status));
    file_.properties().item(QString::fromUtf16(sets::ExtendedSummary)).item(StatusItem).setValue(status);
    session(QString()).notifyChanged();
}

void SessionDocument::activate()
{
    session(QStringLiteral("Activate")).activateDocument(shared_from_this());
}

// Checks, raises the event before saving, checks again, writes, then raises the event after it.
// The path is tested before the first event, so handlers hear nothing of a save that is refused
// for want of a name.
void SessionDocument::save()
{
    checkWritable(QStringLiteral("Save"));
    if (fullName_.isEmpty())
        failApplication(errors::InvalidCall, QStringLiteral("Das neue Dokument %1 hat noch keinen Dateinamen.").arg(name_));
    session(QString()).raiseBeforeDocumentSave(shared_from_this());
    session(QStringLiteral("Save"));  // the handler may have closed the document or ended the session
    writeFile();
    session(QString()).raiseAfterDocumentSave(shared_from_this());
}

void SessionDocument::writeFile()
{
    PropertySet& summary = file_.properties().item(QString::fromUtf16(sets::Summary));
    // Set before the content is written, so that the file carries the date of this very save.
    summary.item(QStringLiteral("Last Save Date")).setValue(runtime::Clock::now());
    if (!lock_)
        lock_.emplace(LockedFile::open(fullName_, LockedFile::Access::Write, ApplicationSource));
    file_.saveInto(*lock_);
    // A lock freshly taken by saveUnder admits the copy readers for the first time here.
    admitCopiesWherePossible(*lock_);
    session(QString()).notifyChanged();
}

// The target's kind decides: a path that is no CAD document is an export and leaves name, path and
// lock as they are; another CAD kind is refused; the document's own path is a plain save; anything
// else moves the document to the new file. Writability is not required up front, so a read-only
// document can be saved under another name.
void SessionDocument::saveAs(const QString& fileName)
{
    session(QStringLiteral("SaveAs"));
    const QString target = QFileInfo(fileName).absoluteFilePath();
    if (documentTypeOfPath(target) == DocumentType::None) {
        exportTo(target);
        return;
    }
    if (documentTypeOfPath(target) != file_.type())
        failApplication(errors::InvalidCall, QStringLiteral("%1 passt nicht zur Dokumentart.").arg(fileName));
    if (QFileInfo(target).absoluteFilePath() == fullName_) {
        save();
        return;
    }
    if (os::isReadOnly(target))
        failApplication(errors::AccessDenied, QStringLiteral("Die Datei %1 ist schreibgeschützt.").arg(fileName));
    saveUnder(target, true);
}

void SessionDocument::saveAsNew(const QString& fileName)
{
    session(QStringLiteral("SaveAs"));
    const QString target = QFileInfo(fileName).absoluteFilePath();
    if (documentTypeOfPath(target) != file_.type())
        failApplication(errors::InvalidCall, QStringLiteral("%1 passt nicht zur Dokumentart.").arg(fileName));
    // exists() follows links and is false for a link whose target is missing; the second test
    // makes such a link count as a taken name too.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        failApplication(errors::FileExists, QStringLiteral("Die Datei %1 ist bereits vorhanden.").arg(fileName));
    saveUnder(target, false);
}

// Handlers of the first event still see the old name, those of the last one the new name. A file
// not there yet is first placed whole, because the lock needs a file to open; writeFile then
// writes through that lock, adding the save date.
void SessionDocument::saveUnder(const QString& target, bool replace)
{
    session(QString()).raiseBeforeDocumentSave(shared_from_this());
    session(QStringLiteral("SaveAs"));

    // A new file is placed whole under a name nothing holds; another program's file that
    // took the name meanwhile stays.
    if (!replace)
        LockedFile::create(target, file_.toBytes(), ApplicationSource);
    else if (!QFileInfo::exists(target))
        LockedFile::write(target, file_.toBytes(), ApplicationSource);
    // The old lock is given up only after the new one was obtained. If opening throws, the
    // document keeps its former lock, path and name.
    lock_ = LockedFile::open(target, LockedFile::Access::Write, ApplicationSource);
    fullName_ = target;
    name_ = QFileInfo(target).fileName();
    // A document opened read-only becomes writable, since it now holds a write lock on its own new
    // file.
    readOnly_ = false;
    writeFile();
    // The programs learn the new name here: the document they saw saved is now this file.
    session(QString()).raiseAfterDocumentSave(shared_from_this());
}

void SessionDocument::exportTo(const QString& fileName)
{
    // Draws from the content in memory, so unsaved changes are exported too; a new document is
    // identified by its name for want of a path.
    exportDocument(DocumentPicture::of(file_, name_), fullName_.isEmpty() ? name_ : fullName_, fileName);
}

// A wish to save is passed over silently for a read-only or never saved document, whose changes
// are then lost.
void SessionDocument::close(bool saveChanges)
{
    session(QStringLiteral("Close"));
    if (saveChanges && !readOnly_ && !fullName_.isEmpty())
        save();
    // Passes the gate anew, because handlers raised by save may have closed the document already.
    session(QStringLiteral("Close")).closeDocument(shared_from_this());
}

PropertySets& SessionDocument::properties()
{
    session(QStringLiteral("Properties"));
    // The caller gets the live sets: changes made through the reference stay in memory until
    // saveProperties or save writes them.
    return file_.properties();
}

void SessionDocument::saveProperties()
{
    session(QStringLiteral("Properties.Save"));
    // The property sets reach the file now; a read-only or never saved document keeps
    // them for its next save.
    if (!readOnly_ && lock_) {
        try {
            file_.savePropertiesInto(*lock_);
        } catch (...) {
            // The document stays as its file holds it, so that its next save is not
            // refused for the same changes.
            file_.dropPropertyChanges();
            session(QString()).notifyChanged();
            throw;
        }
        admitCopiesWherePossible(*lock_);
    }
    session(QString()).notifyChanged();
}

std::vector<Occurrence> SessionDocument::occurrences()
{
    session(QStringLiteral("Occurrences"));
    if (file_.type() != DocumentType::Assembly)
        return {};
    // Works on a copy, so the names made below are not stored in the document.
    std::vector<Occurrence> occurrences = file_.links().occurrences;
    QHash<QString, int> placements;
    for (Occurrence& occurrence : occurrences) {
        const QString fileName = QFileInfo(occurrence.fileName).fileName();
        // Counts by file name without folder, starting at 1: a/Rad, b/Rad and a/Achse become
        // Rad:1, Rad:2 and Achse:1.
        occurrence.name = fileName + QLatin1Char(':') + QString::number(++placements[fileName]);
    }
    return occurrences;
}

std::shared_ptr<Document> SessionDocument::occurrenceDocument(const Occurrence& occurrence)
{
    return session(QStringLiteral("OccurrenceDocument")).referenceDocument(occurrence.fileName);
}

void SessionDocument::addOccurrence(const QString& fileName)
{
    session(QStringLiteral("Occurrences.AddByFilename"));
    if (file_.type() != DocumentType::Assembly)
        failApplication(errors::InvalidCall, QStringLiteral("Teile können nur in Baugruppen plaziert werden."));
    // An existing file of a foreign kind is reported as not found as well.
    if (documentTypeOfPath(fileName) == DocumentType::None || !QFileInfo::exists(fileName))
        failApplication(errors::FileNotFound, QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(fileName));
    // The last value tells whether the placed file is itself an assembly.
    file_.links().occurrences.push_back(Occurrence{fileName, 1, true,
                                                   documentTypeOfPath(fileName) == DocumentType::Assembly});
    session(QString()).notifyChanged();
}

QStringList SessionDocument::modelLinks()
{
    session(QStringLiteral("ModelLinks"));
    return file_.links().modelLinks;
}

void SessionDocument::addModelLink(const QString& fileName)
{
    session(QStringLiteral("ModelLinks.Add"));
    if (file_.type() != DocumentType::Draft)
        failApplication(errors::InvalidCall, QStringLiteral("Modelle können nur auf Zeichnungen plaziert werden."));
    // Only the existence of the file is tested here, not its kind.
    if (!QFileInfo::exists(fileName))
        failApplication(errors::FileNotFound, QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(fileName));
    file_.links().modelLinks.append(fileName);
    session(QString()).notifyChanged();
}

DrawingSheets SessionDocument::sheets()
{
    session(QStringLiteral("Sheets"));
    return file_.sheets();
}

void SessionDocument::addTextBox(const TextBox& box)
{
    session(QStringLiteral("TextBoxes.AddByTwoPoints"));
    // Points at the sheet inside the document's file, so the box added below becomes part of the
    // content; null when no sheet is active.
    DrawingSheet* sheet = file_.sheets().active();
    if (sheet == nullptr)
        failApplication(errors::InvalidCall, QStringLiteral("Das Dokument %1 hat kein aktives Blatt.").arg(name_));
    sheet->textBoxes.push_back(box);
    session(QString()).notifyChanged();
}

DocumentVariables SessionDocument::variables()
{
    session(QStringLiteral("Variables"));
    return file_.variables();
}

void SessionDocument::print(const PrintJob& job)
{
    // The session gets the job first; if it takes the job over, nothing is printed here.
    if (session(QStringLiteral("PrintOut")).interceptPrint(job))
        return;
    printPicture(DocumentPicture::of(file_, name_), job);
}

void SessionDocument::saveAsImage(const ImageRequest& request)
{
    session(QStringLiteral("SaveAsImage"));
    writeImage(DocumentPicture::of(file_, name_), request);
}

// From here on session() fails with NotOpen, while filePath, caption and file still answer because
// they bypass it. Dropping the lock frees the file for other programs.
void SessionDocument::detach()
{
    open_ = false;
    lock_.reset();
}

}  // namespace cad
