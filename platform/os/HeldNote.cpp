/*
 * Turns lists of texts into line-based bytes and back, and keeps such bytes as files that are
 * claimed through a lock file of the same id. write and takeLeft both take the lock before they
 * touch the note, and both hand it on inside the HeldNote they return. remove works in the other
 * direction, the note first and its lock last. HeldNote never looks into the bytes, so noteTexts
 * is where a caller finds out whether they have the expected form.
 */
#include "platform/os/HeldNote.h"

#include "platform/os/Folders.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/OpenFolder.h"

#include <QFile>
#include <QRandomGenerator>

#include <unistd.h>

namespace os {

namespace held_note {

const QString kNoteEnding = QStringLiteral(".note");
const QString kLockEnding = QStringLiteral(".lock");
constexpr qint64 kMaxNoteBytes = 1024 * 1024;

QString newId()
{
    // Padding gives every id the same 16 hex digits: 0x1f becomes 000000000000001f.
    QRandomGenerator* random = QRandomGenerator::system();
    return QString::number(random->generate64(), 16).rightJustified(16, u'0');
}

}  // namespace held_note

QByteArray noteText(const QByteArray& head, const QStringList& texts)
{
    QByteArray note = head + '\n';
    // A line break inside a name becomes %0A and a percent sign %25, while slashes stay readable.
    for (const QString& text : texts)
        note += QFile::encodeName(text).toPercentEncoding("/") + '\n';
    return note;
}

std::optional<QStringList> noteTexts(const QByteArray& note, const QByteArray& head, qsizetype count)
{
    const QList<QByteArray> lines = note.split('\n');
    // The closing line break yields one empty last piece, so a head with two texts splits into
    // four: head, text, text, empty. A note cut short fails on the count or on that last piece.
    if (lines.size() != count + 2 || lines.first() != head || !lines.last().isEmpty())
        return std::nullopt;
    QStringList texts;
    for (qsizetype line = 1; line <= count; ++line)
        texts << QFile::decodeName(QByteArray::fromPercentEncoding(lines[line]));
    return texts;
}

// Defaulted here because the header only declares InstanceLock, and unique_ptr needs the complete
// type to delete it.
HeldNote::HeldNote() = default;
HeldNote::HeldNote(HeldNote&& other) noexcept = default;
HeldNote& HeldNote::operator=(HeldNote&& other) noexcept = default;
HeldNote::~HeldNote() = default;

HeldNote::HeldNote(QString folder, QString id, QByteArray bytes, std::unique_ptr<InstanceLock> lock)
    : folder_(std::move(folder)), id_(std::move(id)), bytes_(std::move(bytes)), lock_(std::move(lock))
{
}

HeldNote HeldNote::write(const QString& folder, const QByteArray& bytes)
{
    using namespace held_note;
    if (!preparePrivateFolder(folder))
        return {};
    const OpenFolder notes = OpenFolder::openRoot(folder);
    for (int attempt = 0; attempt < 8 && notes.isOpen(); ++attempt) {
        const QString id = newId();
        // The lock comes first: no reader takes a note its writer holds.
        auto lock = std::make_unique<InstanceLock>(notes.filePath(id + kLockEnding));
        if (!lock->isHeld() || notes.kind(id + kNoteEnding) != EntryKind::Missing)
            continue;
        // The fsync is on the folder, since the new name is an entry of the folder and not part of
        // the file.
        if (notes.publish(id + kNoteEnding, bytes) != WriteOutcome::Done || ::fsync(notes.fd()) != 0) {
            notes.removeFile(id + kNoteEnding);
            notes.removeFile(id + kLockEnding);
            return {};
        }
        return HeldNote(folder, id, bytes, std::move(lock));
    }
    return {};
}

std::vector<HeldNote> HeldNote::takeLeft(const QString& folder)
{
    using namespace held_note;
    std::vector<HeldNote> left;
    if (!isPrivateFolder(folder))
        return left;
    const OpenFolder notes = OpenFolder::openRoot(folder);
    if (!notes.isOpen())
        return left;
    for (const QString& name : notes.list({.filePatterns = {u'*' + kNoteEnding}}).files) {
        const QString id = name.chopped(kNoteEnding.size());
        auto lock = std::make_unique<InstanceLock>(notes.filePath(id + kLockEnding));
        if (!lock->isHeld())
            continue;
        const FileBytes note = notes.read(name, kMaxNoteBytes);
        if (note.ok()) {
            // The lock moves along with the note; in the other branches it ends with this pass of
            // the loop.
            left.push_back(HeldNote(folder, id, note.bytes, std::move(lock)));
        } else if (note.outcome == ReadOutcome::Missing) {
            // Another reader removed it meanwhile; the lock file this take made goes too.
            notes.removeFile(id + kLockEnding);
        }
    }
    return left;
}

bool HeldNote::remove()
{
    using namespace held_note;
    if (!lock_)
        return false;
    const OpenFolder notes = OpenFolder::openRoot(folder_);
    // The note goes while the lock is still held. Were the lock file removed first, a reader could
    // make a new one and take a note whose work is done.
    if (!notes.removeFile(id_ + kNoteEnding))
        return false;
    ::fsync(notes.fd());
    notes.removeFile(id_ + kLockEnding);
    lock_.reset();
    return true;
}

}  // namespace os
