#pragma once
// Walking an order folder for the copy-and-send pages: opening it as a real folder of the
// order directory, counting the files of its tree and gathering the files an order mail
// attaches. Folders and files are listed directly, sorted ignoring case; hidden files are
// left out and links are never followed, the order folder itself included.

#include "common/orders/OrderFolderFailure.h"
#include "platform/os/FolderFailure.h"
#include "platform/os/OpenFolder.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace send {

// MailAttachmentPaths: the ten attachment slots of an order mail; the list ends at the first empty slot.
using MailAttachmentPaths = std::array<QString, 10>;

// The order folder at path, reached from the order directory down without a link (its
// parent from orderDirectory when it lies there, the folder itself never a link); not
// open when it is missing, a link or no folder.
os::OpenFolder OpenOrderFolder(const QString& orderDirectory, const QString& orderFolder);

// The number of files in folder and in all folders below it. Each folder of the tree that
// cannot be opened or listed (folder itself among them, when it is not open) goes to
// failed, and the count goes on with the rest.
qint64 CountFilesInFolder(const os::OpenFolder& folder, const os::FolderFailure& failed);

// The paths of the files that CountFilesInFolder counts, a folder's own files before its
// sub-folders'; each folder that cannot be read goes to failed as there.
QStringList FilesInFolder(const os::OpenFolder& folder, const os::FolderFailure& failed);

// Fills the slots from counter on with the files of the first folders of the tree that
// hold files (a folder with files hides its sub-folders), advancing counter; slots it
// does not reach keep their text. The files it leaves out, those beyond the tenth and
// those below a folder with files, go to leftOut. Each folder that cannot be read goes
// to failed; the slots filled stay.
void CollectMailAttachments(const os::OpenFolder& folder, MailAttachmentPaths& slots, int& counter, QStringList& leftOut,
                            const os::FolderFailure& failed);

// The walks, as the user hears of the folders they could not read.
enum class FolderWalker { Counting, Attaching, Zipping };
// The one warning of a walk of walker that could not read the folders of unread: the
// walker's words ("Fehler beim Zählen der Attachments!", "Fehler beim Lesen der
// Dateianlagen für E-Mail!", or that no archive was made), then the folders as
// orders::unreadFoldersText names them; OK only, never an error box. Nothing when the walk
// read every folder.
std::optional<orders::OrderFolderWarning> unreadFoldersWarning(FolderWalker walker, const QString& programName,
                                                               const orders::UnreadFolders& unread);

}  // namespace send
