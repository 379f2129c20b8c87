#pragma once
// Walking and deleting in folders that every user writes into (the shared order
// directory): a link found there is never followed into, and nothing is deleted that does
// not lie under the root the caller names.

#include <QString>
#include <QStringList>

class QFile;

#include <functional>

namespace os {

// The entries of one folder by name, each list sorted alphabetically ignoring case.
struct FolderEntries {
    QStringList files;    // regular files
    QStringList folders;  // real folders
};

struct ListOptions {
    QStringList filePatterns{};  // wildcards a file name must match one of (ignoring case); none: every file
    bool hidden = true;          // names starting with "." listed too
};

// The regular files and real folders directly in folder; links, fifos, sockets and devices
// are never listed. Empty when the folder cannot be read.
FolderEntries listFolder(const QString& folder, const ListOptions& options = {});

// What a walk does after visiting a folder.
enum class WalkOn { Descend, Skip, Stop };

// Visits folder (which may itself be a link the caller trusts), then the real folders below
// it depth first (each folder's subfolders in the order listFolder gives), never entering a
// link found there; visit gets each folder's path and entries and says whether to enter its
// subfolders, pass them by, or end the walk.
void walkFolders(const QString& folder, const ListOptions& options,
                 const std::function<WalkOn(const QString& path, const FolderEntries& entries)>& visit);

// Deletes path, which must lie strictly under root once the links of its folder are
// resolved: a link is removed as a link, a file as a file, a folder with everything in it
// (links inside removed, never followed). True when path is gone afterwards or was not
// there; false when it lies elsewhere or something in it could not be deleted.
bool removeUnder(const QString& path, const QString& root);

// Opens the regular file at path for reading into file; false for anything else there (a
// folder, a fifo, a device: never opened, so a reader never waits on one) or when it
// cannot be opened.
bool openRegularFile(QFile& file, const QString& path);

}  // namespace os
