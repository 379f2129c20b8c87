#include "common/records/SetAsideFiles.h"

#include "common/records/DocumentTables.h"
#include "common/startup/LocalFolderTree.h"
#include "platform/db/Connection.h"
#include "platform/db/SamePath.h"
#include "platform/os/FilePresence.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/ui/Ui.h"

#include <QFile>
#include <QRandomGenerator>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

namespace records {

namespace set_aside_files {

// The notes' heads: the first kind names no row, so a later start judges its file by any
// row of the path, as the deletions that wrote it did.
const QByteArray kFirstNoteHead = "Kelvana: zum Loeschen beiseitegelegte Datei 1";
const QByteArray kNoteHead = "Kelvana: zum Loeschen beiseitegelegte Datei 2";

// What one note records: the entry, and the file with the name it was set aside under;
// rowNoted false for a note of the first kind.
struct Note {
    SetAsideEntry entry;
    QString file;
    QString asideName;
    bool rowNoted = true;
};

QByteArray noteBytes(const Note& note)
{
    const std::optional<DeletedEntry>& row = note.entry.row;
    return os::noteText(kNoteHead, {note.entry.database, note.entry.table, note.entry.path, note.file, note.asideName,
                                    row ? QStringLiteral("1") : QStringLiteral("0"), row ? row->dokuBez : QString(),
                                    row ? row->revBez : QString()});
}

std::optional<Note> readNote(const QByteArray& bytes)
{
    std::optional<QStringList> texts = os::noteTexts(bytes, kNoteHead, 8);
    const bool rowNoted = texts.has_value();
    if (!texts)
        texts = os::noteTexts(bytes, kFirstNoteHead, 5);
    if (!texts || texts->at(3).isEmpty() || !os::isEntryName(texts->at(4)))
        return std::nullopt;
    Note note{{texts->at(0), texts->at(1), texts->at(2), std::nullopt}, texts->at(3), texts->at(4), rowNoted};
    if (rowNoted && texts->at(5) == u'1')
        note.entry.row = DeletedEntry{texts->at(6), texts->at(7)};
    return note;
}

// The marked part of a hidden name, 28 bytes with the dot in front.
const QString kAsideMark = QStringLiteral(".geloescht-");
constexpr qsizetype kAsideBytes = 1 + 11 + 16;

// The hidden name a file is set aside under in folder: its own, marked, with a part no
// other takes; its own shortened (by whole characters) where the whole would be longer than
// the folder's file system allows a name.
QString asideNameOf(const os::OpenFolder& folder, const QString& name)
{
    const long longest = ::fpathconf(folder.fd(), _PC_NAME_MAX);
    const qsizetype room = (longest > kAsideBytes ? qsizetype(longest) : qsizetype(NAME_MAX)) - kAsideBytes;
    QString kept = name;
    while (!kept.isEmpty() && QFile::encodeName(kept).size() > room)
        kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() ? 2 : 1);
    return u'.' + kept + kAsideMark
           + QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
}

// Whether name in folder is the file that lock holds (the name itself looked at, no link followed).
bool names(const os::OpenFolder& folder, const QString& name, const cad::LockedFile& lock)
{
    struct stat status {};
    const cad::LockedFile::Identity held = lock.identity();
    return ::fstatat(folder.fd(), QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISREG(status.st_mode) && held == cad::LockedFile::Identity{quint64(status.st_dev), quint64(status.st_ino)};
}

// Whether the row the note's deletion took still stands: its key with the entry's path
// (compared by its bytes); for a note of the first kind, any row of the path.
bool rowStands(const db::Connection& connection, const Note& note)
{
    const SetAsideEntry& entry = note.entry;
    const QString table = knownDocumentTable(entry.table);
    if (table.isEmpty())
        throw std::runtime_error("unknown document table");
    if (entry.path.isEmpty() || (note.rowNoted && !entry.row))
        return false;
    const QString select = QStringLiteral("SELECT 1 FROM ") + db::Connection::quoteIdentifier(table)
                           + QStringLiteral(" WHERE ");
    const QString path = db::samePath(QStringLiteral("filename")) + QStringLiteral(" LIMIT 1");
    if (!entry.row)
        return connection.firstRow(select + path, {entry.path}).has_value();
    return connection
        .firstRow(select + QStringLiteral("DokuBez = ? AND RevBez = ? AND ") + path,
                  {entry.row->dokuBez, entry.row->revBez, entry.path})
        .has_value();
}

// A name not found in its folder: Missing where the file is gone, else (a folder that
// reads empty may be a share's mount point while the share is away) the file stays.
SetAsideFiles::Outcome missingOrRefused(const QString& path)
{
    return os::presenceAt(path) == os::Presence::Gone ? SetAsideFiles::Outcome::Missing
                                                       : SetAsideFiles::Outcome::Refused;
}

}  // namespace set_aside_files

QString setAsideNotesFolder(const QString& computerName)
{
    return startup::workNotesFolder(computerName, QStringLiteral("Loeschen"));
}

SetAsideFiles::SetAsideFiles(QString notesFolder, SetAsideEntry entry)
    : notesFolder_(std::move(notesFolder)), entry_(std::move(entry))
{
}

SetAsideFiles::~SetAsideFiles()
{
    putBack();
}

SetAsideFiles::Outcome SetAsideFiles::setAside(const QString& path)
{
    using namespace set_aside_files;
    const os::PathParts parts = os::splitPath(path);
    // A folder out of reach, or one that reads empty, may still hold the file: only proof tells it is gone.
    os::OpenFolder folder = os::OpenFolder::openRoot(parts.folder);
    const os::EntryKind kind = folder.isOpen() ? folder.kind(parts.name) : os::EntryKind::Other;
    if (kind == os::EntryKind::Missing)
        return missingOrRefused(path);
    if (kind != os::EntryKind::File || os::isReadOnly(path))
        return Outcome::Refused;
    std::optional<cad::LockedFile> lock;
    try {
        lock.emplace(cad::LockedFile::open(path, cad::LockedFile::Access::Write, QStringLiteral("DeleteDocumentFile")));
    } catch (const std::exception&) {
        return folder.kind(parts.name) == os::EntryKind::Missing ? missingOrRefused(path) : Outcome::Refused;
    }
    const QString asideName = asideNameOf(folder, parts.name);
    os::HeldNote note = os::HeldNote::write(notesFolder_, noteBytes({entry_, path, asideName}));
    // The note is on the disk before the file leaves its name, and the name still names
    // the file the lock holds.
    if (!note.held() || !names(folder, parts.name, *lock)
        || folder.rename(parts.name, folder, asideName) != os::WriteOutcome::Done) {
        note.remove();
        return Outcome::Refused;
    }
    files_.push_back({std::move(*lock), std::move(note), std::move(folder), parts.name, asideName});
    return Outcome::Done;
}

void SetAsideFiles::remove()
{
    using namespace set_aside_files;
    for (File& file : files_)
        if (!names(file.folder, file.asideName, file.lock) || file.folder.removeFile(file.asideName))
            file.note.remove();
    files_.clear();
}

void SetAsideFiles::putBack()
{
    using namespace set_aside_files;
    for (auto file = files_.rbegin(); file != files_.rend(); ++file)
        if (names(file->folder, file->asideName, file->lock)
            && file->folder.rename(file->asideName, file->folder, file->name) == os::WriteOutcome::Done)
            file->note.remove();
    files_.clear();
}

LeftDeletions PutRightLeftDeletions(const db::Connection& connection, const QString& notesFolder)
{
    using namespace set_aside_files;
    LeftDeletions done;
    for (os::HeldNote& held : os::HeldNote::takeLeft(notesFolder)) {
        const std::optional<Note> note = readNote(held.bytes());
        if (!note || !connection.isFileAt(note->entry.database))
            continue;
        const os::PathParts parts = os::splitPath(note->file);
        const os::OpenFolder folder = os::OpenFolder::openRoot(parts.folder);
        const os::EntryKind kind = folder.isOpen() ? folder.kind(note->asideName) : os::EntryKind::Other;
        try {
            if (kind == os::EntryKind::Missing) {
                // Settled before the end only where the row is gone or the file is back under
                // its name: a folder that reads without it may be a share's mount point while
                // the share is away.
                if (!rowStands(connection, *note) || folder.kind(parts.name) == os::EntryKind::File)
                    held.remove();
                else
                    done.unsettled << note->file;
            } else if (kind != os::EntryKind::File) {
                done.unsettled << note->file;
            } else if (rowStands(connection, *note)) {
                const bool back = folder.rename(note->asideName, folder, parts.name) == os::WriteOutcome::Done;
                (back ? done.putBack : done.unsettled) << note->file;
                if (back)
                    held.remove();
            } else {
                const bool gone = folder.removeFile(note->asideName);
                (gone ? done.removed : done.unsettled) << note->file;
                if (gone)
                    held.remove();
            }
        } catch (const std::exception&) {
            // The database cannot tell now: the note waits for the next start.
            done.unsettled << note->file;
        }
    }
    return done;
}

void SettleLeftDeletions(ui::Ui& ui, QWidget* window, const db::Connection& connection, const QString& computerName)
{
    const LeftDeletions left = PutRightLeftDeletions(connection, setAsideNotesFolder(computerName));
    if (left.unsettled.isEmpty())
        return;
    ui.focus(window);
    ui.inform(QStringLiteral("Fehler Löschen"),
              QStringLiteral("Nach einem Abbruch beim Löschen liegen diese Dateien noch unter verborgenem Namen "
                             "in ihrem Verzeichnis:\r\n\r\n")
                  + left.unsettled.join(QStringLiteral("\r\n"))
                  + QStringLiteral("\r\n\r\nBeim nächsten Start wird erneut versucht, sie an ihren Platz "
                                   "zurückzulegen oder zu entfernen."),
              ui::Icon::Warning);
}

}  // namespace records
