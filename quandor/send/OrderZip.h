#pragma once
// The zip archive of an order folder: which files it takes under which names, the deflate
// level of each compression choice, and the size line of a finished archive.

#include "common/orders/ZipRun.h"
#include "platform/os/OpenFolder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace send {

// One file of the order folder and its name in the archive.
struct ZipEntry {
    QString source;
    QString name;
};

// The files of the open order folder (the files CountFilesInFolder counts) as archive
// entries: with keepFolders named "<folder's name>/<path below it>", else by their file
// name. Without keepFolders, files in sub-folders are not taken but listed in inSubfolders.
// Nothing for a folder not open.
struct OrderZipPlan {
    QList<ZipEntry> entries;
    QStringList inSubfolders;
};
OrderZipPlan PlanOrderZip(const os::OpenFolder& orderFolder, bool keepFolders);

// The deflate level of a compression choice, shared with the other programs.
using orders::DeflateLevelOf;

// bytes / 1000 rounded half to even and grouped by thousands ("1.235").
QString KByteText(qint64 bytes);

// "Zip-Datei wurde erstellt!  Dateigrösse: ", KByteText(bytes), " KByte.".
QString ZipDoneText(qint64 bytes);

}  // namespace send
