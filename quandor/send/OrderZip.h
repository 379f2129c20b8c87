#pragma once
// The zip archive of an order folder: which files it takes under which names, its writing
// with every file read through the door as planned, the deflate level of each compression
// choice, and the size line of a finished archive.

#include "common/orders/OrderFolderFailure.h"
#include "common/orders/ZipRun.h"
#include "platform/office/ZipWriter.h"
#include "platform/os/OpenFolder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace send {

// One file of the order folder (its path below the folder) and its name in the archive.
struct ZipEntry {
    QString source;
    QString name;
};

// The files of the open order folder (the files CountFilesInFolder counts) as archive
// entries: with keepFolders named "<folder's name>/<path below it>", else by their file
// name. Without keepFolders, files in sub-folders are not taken but listed in inSubfolders.
// Nothing for an order folder that is not there (or is a link). Each folder of the tree
// that cannot be opened or listed goes to unread: the archive would lack its files, so
// none is written then.
struct OrderZipPlan {
    QList<ZipEntry> entries;
    QStringList inSubfolders;
    orders::UnreadFolders unread;
};
OrderZipPlan PlanOrderZip(const os::OpenFolder& orderFolder, bool keepFolders);

// How one order archive is written: where (its folder reached from the order directory
// without a link), under which password (empty: none), at which deflate level, with the
// writer's progress and cancel functions.
struct OrderZipRun {
    QString orderDirectory;
    QString archivePath;
    QString password;
    int level = 6;
    std::function<void(double done)> progress;
    std::function<bool()> cancel;
};

// Writes the planned entries of the open order folder as run says, each file opened through
// the door from the folder. Throws runtime::Error when two entry names differ only in letter
// case, a file is not a regular file of one name or changed since the plan, or the write
// fails; Cancelled when run's cancel asked to stop.
office::ZipWriter::Outcome WriteOrderZip(const os::OpenFolder& orderFolder, const OrderZipPlan& plan,
                                         const OrderZipRun& run);

// The deflate level of a compression choice, shared with the other programs.
using orders::DeflateLevelOf;

// bytes / 1000 rounded half to even and grouped by thousands ("1.235").
QString KByteText(qint64 bytes);

// "Zip-Datei wurde erstellt!  Dateigrösse: ", KByteText(bytes), " KByte.".
QString ZipDoneText(qint64 bytes);

}  // namespace send
