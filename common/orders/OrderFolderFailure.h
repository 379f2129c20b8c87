#pragma once
// What the order-file routines tell when a folder of their walk cannot be opened or
// listed: each routine's warning in each program's words. The walk goes on with the rest,
// and tells the folders it could not read once, at its end: in a shared directory many
// folders may be private to other users, and none of them is a reason to end the program.

#include "common/orders/OrderContext.h"
#include "common/startup/ErrorBox.h"
#include "platform/os/FolderFailure.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class QWidget;
namespace ui { class Ui; }

namespace orders {

// The routines of the order-file lists.
enum class OrderFileRoutine { List, Collect, Find };

// A routine's warning, and the error box that follows it (none where the routine shows none).
struct OrderFolderWarning {
    QString title;
    QString text;
    std::optional<startup::ErrorAdvice> errorBox;
};

// The warning of routine in program; shownFolder is the folder it names (the folder listed
// or searched, or the order directory of a collection).
OrderFolderWarning orderFolderWarning(Program program, OrderFileRoutine routine, const QString& shownFolder);

// Tells that routine of program could not open or list folder (the one folder of a
// listing): focusWindow takes the focus, the warning names shownFolder, the error box
// (where the routine shows one) the folder and its failure.
void ReportOrderFolderFailure(ui::Ui& ui, QWidget* focusWindow, Program program, OrderFileRoutine routine,
                              const QString& shownFolder, const QString& folder, int error);

// The folders one walk could not open or list, gathered while it runs.
class UnreadFolders {
public:
    // The walk's failure callback: notes each folder and its failure; valid while this lives.
    os::FolderFailure noter();
    // True when the walk read every folder.
    bool empty() const { return folders_.isEmpty(); }
    // The folders noted, in walk order, each with its failure (an errno).
    const QList<std::pair<QString, int>>& folders() const { return folders_; }

private:
    QList<std::pair<QString, int>> folders_;
};

// The folders named in the one warning of a walk; the rest are counted.
inline constexpr qsizetype kUnreadFoldersNamed = 5;

// What the one warning of a walk adds to its words: how many folders of unread could not
// be read, the failure of the first kUnreadFoldersNamed, and how many more there are.
QString unreadFoldersText(const QString& programName, const UnreadFolders& unread);

// The one warning of a walk of routine in program that could not read the folders of
// unread: the routine's warning naming shownFolder, then unreadFoldersText; never an error
// box. Nothing when the walk read every folder.
std::optional<OrderFolderWarning> unreadFoldersWarning(const QString& programName, Program program,
                                                       OrderFileRoutine routine, const QString& shownFolder,
                                                       const UnreadFolders& unread);

// Shows that warning once (OK only), focusWindow taking the focus; nothing when the walk
// read every folder.
void ReportUnreadFolders(ui::Ui& ui, QWidget* focusWindow, Program program, OrderFileRoutine routine,
                         const QString& shownFolder, const UnreadFolders& unread);

}  // namespace orders
