#pragma once
// Finding order protocols (".txt") on disk for the order managers: the user's own list,
// the list of all users' protocols below a folder, and one protocol searched by name.
// Folders and files are taken in alphabetical order regardless of case. A folder holding
// a ".txt" file is a leaf of the lists: its subfolders are not visited.

#include "common/orders/OrderContext.h"
#include "platform/os/FolderFailure.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;
namespace ui { class Ui; }

namespace orders {

// OrderFileList row: file name, "0", full path.
struct OrderFileRow {
    QString fileName;
    QString zero = QStringLiteral("0");
    QString path;
};
using OrderFileList = QList<OrderFileRow>;

// Fills userList with the protocols of <OrderDirectory>/<computer>/<user>; false when that
// folder does not exist, cannot be read (told as the program's listing tells it) or the
// user declines the local folder. An empty folder is reported and leaves the list
// unchanged (true).
bool ListOrderFiles(OrderContext& context, OrderFileList& userList);

// Appends the files matching pattern (protocols by default) below folder to list from row
// count on and adds their number to count; a missing folder adds nothing. Folders named
// "Auftragsarchiv" (any case) are skipped unless enterArchive. Each folder that cannot be
// opened or listed goes to failed, and the walk goes on with the rest.
void CollectOrderFiles(const QString& folder, OrderFileList& list, qsizetype& count, const os::FolderFailure& failed,
                       bool enterArchive = false, const QString& pattern = QStringLiteral("*.txt"));
// As CollectOrderFiles, with folder a real folder reached from root without a link (an
// archive or order folder that is a link adds nothing).
void CollectOrderFilesUnder(const QString& root, const QString& folder, OrderFileList& list, qsizetype& count,
                            bool enterArchive, const os::FolderFailure& failed);

// Searches folder and all its subfolders for a file called name (case-blind); result gets
// the last match in walk order and is left unchanged without one. Each folder that cannot
// be opened or listed goes to failed, and the search goes on with the rest.
void FindOrderFile(const QString& folder, const QString& name, QString& result, const os::FolderFailure& failed);

// For a protocol missing from path: asks in a box titled title whether to search the order
// archive below orderRoot for its file name. Nothing when the user says no or (after saying
// so) the archive holds no such file; an empty path when there is no archive folder; else
// the file found. A folder of the archive that cannot be read is told as program's search
// tells it, focusWindow taking the focus.
std::optional<QString> SearchOrderArchive(ui::Ui& ui, const QString& title, const QString& path,
                                          const QString& orderRoot, Program program, QWidget* focusWindow);

}  // namespace orders
