#pragma once
// The list of archived offline order protocols rsOfflineArchive: the protocols filed by
// the order managers as Auftragsarchiv/<yymm>/<recipient>/<order>.txt, without copy and
// dispatch orders.

#include "common/orders/OrderFileLists.h"

#include <QString>

#include <memory>

namespace db { class Recordset; }

namespace offline {

inline const QString kArchiveFolderName = QStringLiteral("Auftragsarchiv");
// The fields of rsOfflineArchive.
inline const QString kYM = QStringLiteral("YM");
inline const QString kReceiver = QStringLiteral("Receiver");
inline const QString kOrder = QStringLiteral("Order");
inline const QString kFilenameArchive = QStringLiteral("filenameArchive");

// A new, empty, open rsOfflineArchive.
std::unique_ptr<db::Recordset> newOrderArchive();

// Collects the protocols below <orderDirectory>/Auftragsarchiv and adds a row for each that
// lies two folders deep, is no copy or dispatch order and ends in a stamp of a valid day;
// sorted "YM ASC", the first row current. The list of files collected is returned in files;
// each folder of the archive that cannot be read goes to failed.
void BuildOrderArchiveList(db::Recordset& archive, const QString& orderDirectory, orders::OrderFileList& files,
                           const os::FolderFailure& failed);

}  // namespace offline
