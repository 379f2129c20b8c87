#pragma once
// A note that a program keeps on the disk while a task of its own is under way, so that
// a later start finds the work a program killed in the middle left unfinished. Each note
// is a file of a private folder with a lock file beside it: its writer holds the lock as
// long as the note is its own (the kernel lets go when the process ends, killed or not),
// and a reader takes only notes nobody holds, holding each while it deals with it, so two
// readers never deal with one note and no reader takes the note of a writer still at work.

#include <QByteArray>
#include <QString>

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace os {

// A note's bytes: its kind's head line, then one line per text, each text's bytes
// percent-encoded so that no line break ends it early and every byte of a name reads back.
QByteArray noteText(const QByteArray& head, const QStringList& texts);
// The texts of a note written by noteText with that head and count texts; nothing for
// any other note.
std::optional<QStringList> noteTexts(const QByteArray& note, const QByteArray& head, qsizetype count);

class InstanceLock;

class HeldNote {
public:
    HeldNote();
    HeldNote(HeldNote&& other) noexcept;
    HeldNote& operator=(HeldNote&& other) noexcept;
    HeldNote(const HeldNote&) = delete;
    HeldNote& operator=(const HeldNote&) = delete;
    // Lets go of the note; one not removed stays for a later reader.
    ~HeldNote();

    // Writes a new note holding bytes into folder (made for this user alone when missing),
    // on the disk when this returns, and holds it. Not held when it could not be written.
    static HeldNote write(const QString& folder, const QByteArray& bytes);
    // The notes in folder that nobody holds, each held now by the caller. A note that
    // cannot be read stays where it is.
    static std::vector<HeldNote> takeLeft(const QString& folder);

    // Whether this holds a note.
    bool held() const { return lock_ != nullptr; }
    // What the note holds.
    const QByteArray& bytes() const { return bytes_; }
    // Removes the note, whose work is done or put right, and lets go of it; false when it
    // could not be removed (it then stays for a later reader).
    bool remove();

private:
    HeldNote(QString folder, QString id, QByteArray bytes, std::unique_ptr<InstanceLock> lock);

    QString folder_;
    QString id_;
    QByteArray bytes_;
    std::unique_ptr<InstanceLock> lock_;
};

}  // namespace os
