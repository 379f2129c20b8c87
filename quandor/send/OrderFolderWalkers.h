#pragma once
// Walking an order folder for the copy-and-send pages: counting the files of its tree and
// gathering the files an order mail attaches. Folders and files are listed directly,
// sorted ignoring case; hidden files are left out and links are not followed into.

#include <QString>
#include <QStringList>

#include <array>

namespace send {

// MailAttachmentPaths: the ten attachment slots of an order mail; the list ends at the first empty slot.
using MailAttachmentPaths = std::array<QString, 10>;

// The number of files in folder and in all folders below it; 0 for a missing folder.
qint64 CountFilesInFolder(const QString& folder);

// The files that CountFilesInFolder counts, a folder's own files before its sub-folders'.
QStringList FilesInFolder(const QString& folder);

// Fills the slots from counter on with the files of the first folders of the tree that
// hold files (a folder with files hides its sub-folders), advancing counter; slots it
// does not reach keep their text. The files it leaves out, those beyond the tenth and
// those below a folder with files, go to leftOut.
void CollectMailAttachments(const QString& folder, MailAttachmentPaths& slots, int& counter, QStringList& leftOut);

}  // namespace send
