#include "quandor/journal/BatchJournal.h"

#include "platform/cad/CadError.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/LockedFile.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/NewFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/SystemErrorText.h"
#include "quandor/journal/JournalNotWritten.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace filejournal {

namespace batch_journal {

const QString kJournalFolder = QStringLiteral("Stapeljournal");
const QString kLockFile = QStringLiteral("Sperre");
const QString kNameFile = QStringLiteral("Kennung.txt");
const QString kListFile = QStringLiteral("Dateien.txt");
const QString kCopiesFile = QStringLiteral("Kopien.alt");
// The 'Ini' rows that mark a committed run: this key and the journal's name.
const QString kMarkerKey = QStringLiteral("!KV_Journal");
// The first field of a list line: the size and hash of bytes the run is about to write
// into the file that follows, at each save after the file's first.
const QByteArray kWriting = QByteArrayLiteral("=");
// The second line of a journal's name file: the form its files are written in. A journal
// without it is of the earlier form, left by a run of a version that wrote names raw.
const QByteArray kForm = QByteArrayLiteral("Form 2");

// How a journal's files write names: encoded (the current form), or raw in UTF-8 as the
// last field of a line (the earlier form, whose name file has no form line).
enum class Form { Earlier, Current };
// The largest journal files read: the name and list, a record's head line and a copy of a CAD file.
constexpr qint64 kMaxNameBytes = 64 * 1024;
constexpr qint64 kMaxListBytes = 64 * 1024 * 1024;
constexpr qint64 kMaxHeadBytes = 64 * 1024;
constexpr qint64 kMaxCopyBytes = qint64(4) * 1024 * 1024 * 1024;

// Fails the run at a journal that could not be written, what naming its folder or file and
// error (an errno) the system's cause.
[[noreturn]] void journalFailure(const QString& what, int error)
{
    throw JournalNotWritten(QStringLiteral("Journal nicht geschrieben: %1 (%2)")
                                .arg(what, runtime::systemErrorText(error)));
}

// Makes folder readable for this user alone: the copies are those of CAD files.
void makePrivate(const os::OpenFolder& folder)
{
    if (!folder.isOpen())
        journalFailure(folder.path(), folder.error());
    if (::fchmod(folder.fd(), 0700) != 0)
        journalFailure(folder.path(), errno);
}

// The folder of every run's journal in folder; made (private) when make is set.
os::OpenFolder journalsIn(const QString& folder, bool make)
{
    const os::OpenFolder local = os::OpenFolder::openRoot(folder);
    if (!make)
        return local.openFolder(kJournalFolder);
    os::OpenFolder journals = local.makeFolder(kJournalFolder);
    makePrivate(journals);
    return journals;
}

void deleteMarker(const db::Connection& connection, const QString& id)
{
    connection.execute(QStringLiteral("DELETE FROM Ini WHERE Feld1 = ? AND Feld2 = ?"), {kMarkerKey, id});
}

// A name as the journal writes it: its bytes percent-encoded, so that no line break or
// tab in it ends its field and every byte of it reads back.
QByteArray encodedName(const QString& path)
{
    return QFile::encodeName(path).toPercentEncoding("/");
}

// The name a journal of form wrote as field; nothing for a field it cannot have written.
std::optional<QString> decodedName(const QByteArray& field, Form form = Form::Current)
{
    if (form == Form::Earlier) {
        const QString name = QString::fromUtf8(field);
        if (field.isEmpty() || name.toUtf8() != field)
            return std::nullopt;
        return name;
    }
    const QByteArray bytes = QByteArray::fromPercentEncoding(field);
    if (field.isEmpty() || bytes.toPercentEncoding("/") != field)
        return std::nullopt;
    return QFile::decodeName(bytes);
}

// The journal's name file: its name, its form and the path of its run's database.
QByteArray nameFile(const QString& id, const QString& database)
{
    return id.toUtf8() + '\n' + kForm + '\n' + encodedName(database);
}

// What a file holds, as the journal compares it.
struct Content {
    qint64 size = 0;
    QString hash;
    bool operator==(const Content&) const = default;
};

// BLAKE2b: as safe a fingerprint as SHA-256 at a fraction of its time, and every save of
// a run hashes the whole file it writes.
Content contentOf(const QByteArray& bytes)
{
    return {bytes.size(), QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256).toHex())};
}

// A save as the journal notes it: the file, and the size and hash of what it writes.
struct Note {
    QString path;
    Content written;
};

// The fields of a note, tab-separated: size, hash and the file's encoded name.
QByteArray noteFields(const QString& path, const Content& content)
{
    return QByteArray::number(content.size) + '\t' + content.hash.toLatin1() + '\t' + encodedName(path);
}

// The note of fields as noteFields() wrote them (in the earlier form the name, raw, takes
// the rest of the line, tabs and all); nothing for fields it cannot have written.
std::optional<Note> noteOf(const QList<QByteArray>& fields, Form form)
{
    if (form == Form::Current ? fields.size() != 3 : fields.size() < 3)
        return std::nullopt;
    bool sized = false;
    const qint64 size = fields[0].toLongLong(&sized);
    const QByteArray& hash = fields[1];
    const std::optional<QString> path = decodedName(fields.mid(2).join('\t'), form);
    if (!sized || size < 0 || hash.size() != 64 || QByteArray::fromHex(hash).toHex() != hash || !path)
        return std::nullopt;
    return Note{*path, {size, QString::fromLatin1(hash)}};
}

QByteArray writingLine(const QString& path, const Content& content)
{
    return kWriting + '\t' + noteFields(path, content) + '\n';
}

// The record of a file's first save in the copies file: a line with the size of the
// former bytes that follow it and what that save is about to write, then those bytes.
// One synced append so notes a file's first save; a record shorter than its line says was
// cut short before that save began.
QByteArray copyRecord(const QString& path, const QByteArray& former, const Content& written)
{
    return QByteArray::number(former.size()) + '\t' + noteFields(path, written) + '\n' + former;
}

// One file of a journal: its former bytes, and everything the run was about to write.
struct Entry {
    QString path;
    qint64 at = 0;                 // where the former bytes stand in the copies file
    qint64 formerSize = 0;
    std::vector<Content> written;  // the bytes of each save the run began
};

// Reads size bytes at offset of file into bytes; false when fewer stand there.
bool readAt(const os::OpenFile& file, qint64 offset, qint64 size, QByteArray& bytes)
{
    bytes.resize(size);
    for (qint64 done = 0; done < size;) {
        const ssize_t got = ::pread(file.fd(), bytes.data() + done, size_t(size - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

// The entries of the records of copies (of length size); nothing when one cannot be read.
// A record cut short at the end, by a sudden end while it was written (before its save
// began), ends them.
std::optional<std::vector<Entry>> entriesOfCopies(const os::OpenFile& copies, qint64 size, Form form)
{
    std::vector<Entry> entries;
    QByteArray head;
    for (qint64 at = 0; at < size;) {
        const qint64 length = std::min(kMaxHeadBytes, size - at);
        if (!readAt(copies, at, length, head))
            return std::nullopt;
        const qsizetype end = head.indexOf('\n');
        if (end < 0 && length == size - at)
            break;
        if (end < 0)
            return std::nullopt;
        QList<QByteArray> fields = head.left(end).split('\t');
        bool sized = false;
        const qint64 formerSize = fields.takeFirst().toLongLong(&sized);
        const std::optional<Note> note = noteOf(fields, form);
        if (!sized || formerSize < 0 || formerSize > kMaxCopyBytes || !note)
            return std::nullopt;
        const qint64 former = at + end + 1;
        if (former + formerSize > size)
            break;
        entries.push_back({note->path, former, formerSize, {note->written}});
        at = former + formerSize;
    }
    return entries;
}

// The journal's entries, read from its copies file, open in copies, and its list, both of
// form; nothing when a record or a whole line of the list cannot be read.
std::optional<std::vector<Entry>> entriesOf(const os::OpenFolder& journal, const os::OpenFile& copies, Form form)
{
    std::vector<Entry> entries;
    if (copies.isOpen()) {
        struct stat status {};
        if (::fstat(copies.fd(), &status) != 0)
            return std::nullopt;
        std::optional<std::vector<Entry>> records = entriesOfCopies(copies, status.st_size, form);
        if (!records)
            return std::nullopt;
        entries = std::move(*records);
    } else if (journal.kind(kCopiesFile) != os::EntryKind::Missing) {
        return std::nullopt;
    }
    const os::FileBytes list = journal.read(kListFile, kMaxListBytes);
    if (!list.ok() && list.outcome != os::ReadOutcome::Missing)
        return std::nullopt;
    QList<QByteArray> lines = list.bytes.split('\n');
    lines.removeLast();  // empty after the last whole line, or a line a sudden end cut short
    for (const QByteArray& line : lines) {
        QList<QByteArray> fields = line.split('\t');
        if (fields.takeFirst() != kWriting)
            return std::nullopt;
        const std::optional<Note> note = noteOf(fields, form);
        if (!note)
            return std::nullopt;
        // A later save is noted only after the file's first.
        const auto entry =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.path == note->path; });
        if (entry == entries.end())
            return std::nullopt;
        entry->written.push_back(note->written);
    }
    return entries;
}

// The list lines of the saves after entry's first, which its record in the copies file notes.
QByteArray listLines(const Entry& entry)
{
    QByteArray lines;
    for (auto content = entry.written.begin() + 1; content < entry.written.end(); ++content)
        lines += writingLine(entry.path, *content);
    return lines;
}

enum class Outcome { Restored, ChangedSince, Unreachable };

// How a put-back deals with temporary files beside the files.
enum class Leftovers { Keep, Remove };

// Puts the former bytes of entry back while the file holds what the run wrote into it.
// The file's exclusive lock, which every save takes, is held from the comparison to the
// write, and the write goes through a temporary file renamed over the file.
Outcome putBack(const os::OpenFile& copies, const Entry& entry, QByteArray& before, Leftovers leftovers)
{
    try {
        // A put-back that an earlier end cut short left its temporary file beside.
        if (leftovers == Leftovers::Remove)
            cad::LockedFile::removeLeftovers(entry.path);
        cad::LockedFile file = cad::LockedFile::open(entry.path, cad::LockedFile::Access::Write, cad::FilePropertiesSource);
        if (!readAt(copies, entry.at, entry.formerSize, before))
            return Outcome::Unreachable;
        const Content now = contentOf(file.readAll());
        if (now == contentOf(before))
            return Outcome::Restored;
        if (std::find(entry.written.begin(), entry.written.end(), now) == entry.written.end())
            return Outcome::ChangedSince;
        file.replace(before);
        return Outcome::Restored;
    } catch (const std::exception&) {
        return Outcome::Unreachable;
    }
}

// A journal's form, and the name file that it gets when it is kept in the current form.
struct JournalForm {
    Form form = Form::Current;
    QByteArray currentNameFile;  // for a journal of the earlier form
};

// Puts back the files of the journal name in journals into recovery; keeps the entries of
// the files that could not be put back (in the current form) and removes the rest. A
// journal with a record that cannot be read puts nothing back and stays whole, named in
// recovery.
void putBackAll(const os::OpenFolder& journals, const QString& name, BatchJournal::Recovery& recovery,
                Leftovers leftovers, const JournalForm& written = {})
{
    const os::OpenFolder journal = journals.openFolder(name);
    QByteArray keptCopies;
    QByteArray kept;
    bool unreadCopy = false;  // former bytes that could not be read, of a file not put back
    {
        const os::OpenFile copies = journal.openFile(kCopiesFile);
        const std::optional<std::vector<Entry>> entries = entriesOf(journal, copies, written.form);
        if (!entries) {
            recovery.unreadJournals.append(journal.path());
            return;
        }
        QByteArray before;
        for (const Entry& entry : *entries) {
            switch (putBack(copies, entry, before, leftovers)) {
            case Outcome::Restored:
                recovery.restored.append(entry.path);
                break;
            case Outcome::ChangedSince:
                recovery.changedSince.append(entry.path);
                break;
            case Outcome::Unreachable:
                recovery.unreachable.append(entry.path);
                if (readAt(copies, entry.at, entry.formerSize, before)) {
                    keptCopies += copyRecord(entry.path, before, entry.written.front());
                    kept += listLines(entry);
                } else {
                    unreadCopy = true;
                }
                break;
            }
        }
    }
    // With former bytes it could not read, the journal stays whole: the next put-back tries again.
    if (unreadCopy) {
        recovery.keptJournals.append(journal.path());
        return;
    }
    if (keptCopies.isEmpty()) {
        // The name goes first: a journal without it is a removal cut short and puts nothing back.
        journal.removeFile(kNameFile);
        journals.remove(name);
        return;
    }
    // Should the shorter files not be written, the former ones stay: putting back again
    // what was put back finds the files holding their former bytes already. A journal of
    // the earlier form says last that its files are of the current one now.
    if (journal.replace(kCopiesFile, keptCopies) == os::WriteOutcome::Done
        && journal.replace(kListFile, kept) == os::WriteOutcome::Done && written.form == Form::Earlier)
        journal.replace(kNameFile, written.currentNameFile);
    recovery.keptJournals.append(journal.path());
}

}  // namespace batch_journal

using namespace batch_journal;

BatchJournal::BatchJournal(const db::Connection& connection, const QString& folder)
    : connection_(connection), folder_(folder)
{
}

BatchJournal::~BatchJournal() = default;

void BatchJournal::begin()
{
    id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    broken_ = false;
    unsyncedName_ = unsyncedCopies_ = unsyncedList_ = false;
    unsyncedFolders_ = true;
    recorded_.clear();
    try {
        const os::OpenFolder journals = journalsIn(folder_, true);
        journal_ = std::make_unique<os::OpenFolder>(journals.makeFolder(id_));
        const os::OpenFolder& journal = *journal_;
        makePrivate(journal);
        // Held before the name is written: a recovery that took the lock first removes the
        // journal, and then the name cannot be written.
        lock_ = std::make_unique<os::InstanceLock>(journal.filePath(kLockFile));
        // The name reaches the disk with the first note: a run that changes no file never waits for it.
        if (!lock_->isHeld() ||
            journal.create(kNameFile, nameFile(id_, connection_.path()), os::Sync::Later) != os::WriteOutcome::Done)
            journalFailure(journal.path(), errno);
        unsyncedName_ = true;
        connection_.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2) VALUES (?, ?)"), {kMarkerKey, id_});
    } catch (...) {
        lock_.reset();
        journal_.reset();
        id_.clear();
        throw;
    }
}

void BatchJournal::record(const QString& path, const QByteArray& before, const QByteArray& after)
{
    note(path, before, after, true);
}

void BatchJournal::note(const QString& path, const QByteArray& before, const QByteArray& after, bool wait)
{
    const os::OpenFolder& journal = *journal_;
    // After a note that failed, the journal's end may be cut: nothing more goes behind it.
    if (broken_)
        journalFailure(journal.path(), brokenBy_);
    const bool first = !recorded_.contains(path);
    const os::Sync sync = wait ? os::Sync::Now : os::Sync::Later;
    const os::WriteOutcome noted = first
        ? journal.append(kCopiesFile, copyRecord(path, before, contentOf(after)), sync)
        : journal.append(kListFile, writingLine(path, contentOf(after)), sync);
    if (noted != os::WriteOutcome::Done) {
        broken_ = true;
        brokenBy_ = errno;
        journalFailure(journal.filePath(first ? kCopiesFile : kListFile), brokenBy_);
    }
    if (first)
        recorded_.append(path);
    (first ? unsyncedCopies_ : unsyncedList_) = !wait;
    // A file's later save may rely on its first note, which may still be on its way.
    if (wait)
        syncNotes();
}

void BatchJournal::syncNotes()
{
    const os::OpenFolder& journal = *journal_;
    const std::pair<bool*, QString> files[] = {
        {&unsyncedName_, kNameFile}, {&unsyncedCopies_, kCopiesFile}, {&unsyncedList_, kListFile}};
    const auto unsynced = std::count_if(std::begin(files), std::end(files), [](const auto& file) { return *file.first; });
    if (unsynced == 0 && !unsyncedFolders_)
        return;
    // A single note waits for its own file. More, or the journal's first notes, whose
    // names in its folder and in the folders above it (up to the local folder, which may
    // have been made for it) must reach the disk too, wait for one flush of the journal's
    // file system together.
    const auto single = std::find_if(std::begin(files), std::end(files), [](const auto& file) { return *file.first; });
    const bool synced = unsynced == 1 && !unsyncedFolders_ ? journal.syncFile(single->second) : journal.syncFileSystem();
    if (!synced) {
        broken_ = true;
        brokenBy_ = errno;
        journalFailure(unsynced == 1 && !unsyncedFolders_ ? journal.filePath(single->second) : journal.path(), brokenBy_);
    }
    for (const auto& file : files)
        *file.first = false;
    unsyncedFolders_ = false;
}

cad::BeforeWrite BatchJournal::recorder()
{
    return [this](const QString& path, const QByteArray& before, const QByteArray& after) {
        record(path, before, after);
    };
}

void BatchJournal::stageSaves(cad::FileProperties& properties)
{
    properties.setBeforeWrite(
        [this](const QString& path, const QByteArray& before, const QByteArray& after) {
            note(path, before, after, false);
        },
        [this](cad::LockedFile&& staged) {
            const cad::LockedFile::Identity identity = staged.identity();
            held_.push_back({std::move(staged), identity});
        });
}

void BatchJournal::placeHeld()
{
    // What throws below drops the files not placed yet.
    std::vector<Held> held = std::move(held_);
    held_.clear();
    if (held.empty())
        return;
    // A file takes its new bytes only once the note that puts it back is on the disk; the
    // new names of their folders go to the disk together, at settle().
    syncNotes();
    std::vector<cad::LockedFile*> files;
    for (Held& file : held)
        files.push_back(&file.file);
    cad::LockedFile::flushStaged(files);
    for (Held& file : held)
        file.file.place(placed_.folders());
}

void BatchJournal::settle()
{
    placeHeld();
    placed_.flush(cad::FilePropertiesSource);
}

bool BatchJournal::holds(const QString& path) const
{
    if (held_.empty())
        return false;
    const cad::LockedFile::Identity identity = cad::LockedFile::identityOf(path);
    return identity != cad::LockedFile::Identity{} &&
           std::any_of(held_.begin(), held_.end(), [&](const Held& held) { return held.identity == identity; });
}

void BatchJournal::end()
{
    held_.clear();
    if (!isOpen())
        return;
    if (const os::OpenFolder journals = journalsIn(folder_, false); journals.isOpen()) {
        journals.openFolder(id_).removeFile(kNameFile);
        journals.remove(id_);
    }
    try {
        deleteMarker(connection_, id_);
    } catch (const std::exception&) {
        // A marker left behind names a journal that is gone, which no recovery looks for again.
    }
    lock_.reset();
    journal_.reset();
    id_.clear();
}

BatchJournal::Recovery BatchJournal::undo()
{
    Recovery recovery;
    // Files held are dropped first: they never took their new bytes, and their locks go.
    held_.clear();
    if (!isOpen())
        return recovery;
    // A live run's own writes ended before: nothing of its own lies beside the files.
    putBackAll(journalsIn(folder_, false), id_, recovery, Leftovers::Keep);
    lock_.reset();
    journal_.reset();
    id_.clear();
    return recovery;
}

BatchJournal::Recovery BatchJournal::recover(const db::Connection& connection, const QString& folder)
{
    Recovery recovery;
    const os::OpenFolder journals = journalsIn(folder, false);
    for (const QString& name : journals.list().folders) {
        const os::OpenFolder journal = journals.openFolder(name);
        if (!journal.isOpen())
            continue;
        // A journal whose lock another holds belongs to a run still going.
        const os::InstanceLock lock(journal.filePath(kLockFile));
        if (!lock.isHeld())
            continue;
        const QByteArray kennung = journal.read(kNameFile, kMaxNameBytes).bytes;
        const QList<QByteArray> lines = kennung.split('\n');
        const QString id = QString::fromUtf8(lines.front());
        if (id.isEmpty()) {
            journals.remove(name);
            continue;
        }
        // A journal of the earlier form names its database raw after its name.
        const bool current = lines.size() == 3 && lines[1] == kForm;
        const std::optional<QString> database =
            current ? decodedName(lines[2]) : decodedName(kennung.mid(lines.front().size() + 1), Form::Earlier);
        if (!database) {
            recovery.unreadJournals.append(journal.path());
            continue;
        }
        // A journal of another database waits until that database is open again.
        if (*database != connection.path())
            continue;
        if (connection.firstRow(QStringLiteral("SELECT 1 FROM Ini WHERE Feld1 = ? AND Feld2 = ?"), {kMarkerKey, id})) {
            journal.removeFile(kNameFile);
            journals.remove(name);
            deleteMarker(connection, id);
            continue;
        }
        putBackAll(journals, name, recovery, Leftovers::Remove,
                   current ? JournalForm{} : JournalForm{Form::Earlier, nameFile(id, *database)});
    }
    return recovery;
}

void BatchJournal::letGo(const Recovery& recovery)
{
    for (const QString& path : recovery.keptJournals) {
        const os::PathParts parts = os::splitPath(path);
        const os::OpenFolder journals = os::OpenFolder::openRoot(parts.folder);
        const os::OpenFolder journal = journals.openFolder(parts.name);
        if (!journal.isOpen())
            continue;
        const os::InstanceLock lock(journal.filePath(kLockFile));
        if (!lock.isHeld())
            continue;
        journal.removeFile(kNameFile);
        journals.remove(parts.name);
    }
}

}  // namespace filejournal
