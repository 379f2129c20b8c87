#pragma once
// Path-text entry points to the door (platform/os/OpenFolder.h) for callers that hold a
// path: walking and deleting in folders that every user writes into, a link found there
// never followed, nothing deleted that does not lie under the root the caller names.

#include "platform/os/OpenFolder.h"

#include <QString>

class QFile;

namespace os {

// The regular files and real folders directly in folder; links, fifos, sockets and devices
// are never listed. A folder that cannot be read gives its failure in FolderEntries::error.
FolderEntries listFolder(const QString& folder, const ListOptions& options = {});

// Visits folder (which may itself be a link the caller trusts), then the real folders below
// it depth first (each folder's subfolders in the order listFolder gives), each opened
// from its parent's descriptor and never a link; visit gets each folder's path and entries
// and says whether to enter its subfolders, pass them by, or end the walk. A folder that
// cannot be opened or listed (folder itself among them) is visited with its failure in
// FolderEntries::error, as OpenFolder::walk does.
void walkFolders(const QString& folder, const ListOptions& options,
                 const std::function<WalkOn(const QString& path, const FolderEntries& entries)>& visit);

// As walkFolders, with folder checked to be a real folder reached from root without a link
// (root itself the caller trusts): nothing is visited when it is not, an order folder that
// is itself a link among them.
void walkFoldersUnder(const QString& root, const QString& folder, const ListOptions& options,
                      const std::function<WalkOn(const QString& path, const FolderEntries& entries)>& visit);

// Deletes path, which must lie strictly under root and be reached from root without a
// link: a link is removed as a link, a file as a file, a folder with everything in it
// (links inside removed, never followed). True when path is gone afterwards or was not
// there; false when it lies elsewhere or something in it could not be deleted.
bool removeUnder(const QString& path, const QString& root);

// Deletes the entry at path unless it is a folder (a link as a link), its folder reached
// from root without a link when it lies under root (else opened as a root the caller
// trusts); true when no such entry stands there afterwards.
bool removeFileUnder(const QString& path, const QString& root);

// Opens the regular file at path for reading into file, a link in its last step refused;
// false for anything else there (a folder, a fifo, a device: never opened, so a reader
// never waits on one) or when it cannot be opened.
bool openRegularFile(QFile& file, const QString& path);

}  // namespace os
