#pragma once
// Another user for the tests that need what root never meets: a folder it may not read, a
// file it may not open. Only the credentials of one thread change, through the kernel's
// own calls (the C library's would change those of every thread of the process).

#include <QStringList>

#include <functional>

#include <sys/types.h>

// The user (and group) the tests act as.
inline constexpr uid_t kOtherUser = 65534;

// Makes the calling thread act as kOtherUser (with its group and no other groups) for the
// rest of its life, which the thread cannot undo; false when it could not (not root).
// For a thread of the test's own, never the main one.
bool becomeOtherUser();

// Runs work on a thread of its own that acts as kOtherUser (with its group and no other
// groups) and waits for it to end. False, work not run, when the thread could not become
// that user: the tests do not run as root.
bool runAsOtherUser(const std::function<void()>& work);

// Creates folder (with its parents) and leaves it to its owner, the test's root, alone (0700);
// each folder of way (the folders above it, from the top) kOtherUser may enter and list. False
// when a step failed.
bool makeOwnersOnlyFolder(const QString& folder, const QStringList& way);
// Creates count such folders below parent ("Privat01", "Privat02", …, each holding an order
// protocol its owner alone may read) as makeOwnersOnlyFolder does; their paths in walk
// order, or none when a step failed.
QStringList makeOwnersOnlyFolders(const QString& parent, int count, const QStringList& way);

// While it lives, the calling thread reaches files as kOtherUser would (its file system
// user and group; root's rights over files are gone meanwhile), for code that must run on
// the thread that owns the windows. Acting tells whether the thread could.
class FilesAsOtherUser {
public:
    FilesAsOtherUser();
    ~FilesAsOtherUser();
    FilesAsOtherUser(const FilesAsOtherUser&) = delete;
    FilesAsOtherUser& operator=(const FilesAsOtherUser&) = delete;

    bool acting() const { return acting_; }

private:
    bool acting_ = false;
};
