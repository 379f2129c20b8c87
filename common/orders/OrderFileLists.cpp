/*
 * Gathers the order files of one user or of a whole folder tree, and searches a tree for one file
 * by name. The user's own list reads a single folder; the other functions start a folder walk and
 * give it a visitor, which is called with a folder's entries and answers whether to go below it.
 * The visitors keep their results in the caller's variables through references, so those variables
 * must outlive the walk. Failures to read a folder are passed to a callback and do not end the
 * walk.
 */
#include "common/orders/OrderFileLists.h"

#include "common/orders/OrderContext.h"
#include "common/orders/OrderFolderFailure.h"
#include "common/orders/StandardDirectory.h"
#include "common/startup/MissingFileText.h"
#include "platform/os/FolderFailure.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/SharedFolders.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <functional>

namespace orders {

namespace order_file_lists {

    // Whether the folder a walk starting at start visited with entries failed: told to
    // failed unless it is the start folder that is not there.
    bool failedAt(const QString& start, const QString& path, const os::FolderEntries& entries, const os::FolderFailure& failed)
    {
        // An error of 0 means the folder was read, and the visitor goes on with its entries.
        if (entries.error == 0)
            return false;
        // The start folder is recognised by comparing text, so the walk has to hand it back in the
        // spelling it was given. A subfolder that is absent when the walk gets to it is still
        // told, because its path differs from start.
        if (path != start || !os::folderIsAbsent(entries.error))
            failed(path, entries.error);
        // True even when nothing was told: a missing start folder has no entries to work on
        // either.
        return true;
    }

    // Adds one row per file after the first count rows. Starting with 1 row and count 1, two files
    // give 3 rows and count 3, and the next folder's rows follow from there.
    void appendRows(const QDir& dir, const QStringList& files, OrderFileList& list, qsizetype& count)
    {
        // Cuts off rows beyond count, so count and not the list's old size decides what is kept; a
        // count of 0 replaces the whole list.
        list.resize(count);
        for (const QString& file : files)
            list.append(OrderFileRow{file, QStringLiteral("0"), dir.filePath(file)});
        count = list.size();
    }

}  // namespace order_file_lists

bool ListOrderFiles(OrderContext& context, OrderFileList& userList)
{
    // Tormida is never asked for a standard directory; with an empty OrderDirectory it goes
    // straight on to the folder below.
    const bool tormida = context.program == Program::Tormida;
    if (!tormida && context.OrderDirectory.isEmpty()
        && !askForStandardDirectory(context, StandardDirectoryAsker::OrderList)) {
        // Leaves the directory empty after a refusal, so the next call asks again.
        context.OrderDirectory.clear();
        context.ui.setBusy(false);
        return false;
    }
    // With the order directory O, computer R1 and user anna this is O/R1/anna.
    const QDir folder(QDir(context.OrderDirectory).filePath(context.ComputerName + QLatin1Char('/') + context.UserName));
    // The user's folder is listed only as a real folder below the order directory.
    const os::OpenFolder open = os::OpenFolder::openUnder(context.OrderDirectory, folder.path());
    // Only an absent folder means that no orders are entered. Any other failure to open falls
    // through to the listing, whose error is checked next.
    if (!open.isOpen() && os::folderIsAbsent(open.error())) {
        context.ui.focus(context.focusWindow);
        context.ui.inform(QStringLiteral("Liste der Aufträge"),
                          QStringLiteral("Für ") + context.ComputerName + QLatin1Char('/') + context.UserName
                              + QStringLiteral(" sind keine Aufträge eingetragen!"),
                          ui::Icon::Warning);
        return false;
    }
    const os::FolderEntries entries = open.list({{QStringLiteral("*.txt")}});
    if (entries.error != 0) {
        ReportOrderFolderFailure(context.ui, context.focusWindow, context.program, OrderFileRoutine::List,
                                 QDir::toNativeSeparators(folder.path()), folder.path(), entries.error);
        return false;
    }
    const QStringList& files = entries.files;
    if (files.isEmpty()) {
        context.ui.focus(context.focusWindow);
        context.ui.inform(QStringLiteral("Liste der Aufträge"),
                          QStringLiteral("Im Verzeichnis ") + QDir::toNativeSeparators(folder.path())
                              + QStringLiteral(" sind keine Aufträge vorhanden!"),
                          ui::Icon::Warning);
        return true;
    }
    // Starting at 0 makes appendRows drop the rows already in userList. This point is reached only
    // with at least one file, so an empty or unreadable folder leaves the old rows alone.
    qsizetype count = 0;
    order_file_lists::appendRows(folder, files, userList, count);
    return true;
}

namespace order_file_lists {

    // The visitor of a walk from start that collects order files (CollectOrderFiles).
    std::function<os::WalkOn(const QString&, const os::FolderEntries&)> collector(OrderFileList& list, qsizetype& count,
                                                                                  bool enterArchive, const QString& start,
                                                                                  const os::FolderFailure& failed)
    {
        // The start path is copied, but list, count and failed are held by reference: the visitor
        // may be used only while they exist.
        return [&list, &count, enterArchive, start, &failed](const QString& path, const os::FolderEntries& entries) {
            // Comes before the archive test, so an archive folder that cannot be read is told even
            // when archives are not entered. It also keeps a failed listing from passing for a
            // folder without files.
            if (failedAt(start, path, entries, failed))
                return os::WalkOn::Skip;
            const QDir dir(path);
            // Applies to the start folder too: a walk that starts at an archive folder adds
            // nothing unless enterArchive is set.
            if (!enterArchive && dir.dirName().compare(QStringLiteral("Auftragsarchiv"), Qt::CaseInsensitive) == 0)
                return os::WalkOn::Skip;
            // The leaf rule depends on the pattern, since only matching files count. With
            // O/R2/eigen.txt present, O/R2/bert is not visited; without it the walk would go down
            // to bert.
            if (entries.files.isEmpty())
                return os::WalkOn::Descend;
            appendRows(dir, entries.files, list, count);
            return os::WalkOn::Skip;
        };
    }

}  // namespace order_file_lists

void CollectOrderFiles(const QString& folder, OrderFileList& list, qsizetype& count, const os::FolderFailure& failed,
                       bool enterArchive, const QString& pattern)
{
    if (folder.isEmpty())
        return;
    // The pattern may hold several masks separated by semicolons: "*.txt;*.kvp" becomes two
    // filters. Spaces around a semicolon would stay part of the mask.
    os::walkFolders(folder, {pattern.split(QLatin1Char(';'))},
                    order_file_lists::collector(list, count, enterArchive, folder, failed));
}

void CollectOrderFilesUnder(const QString& root, const QString& folder, OrderFileList& list, qsizetype& count,
                            bool enterArchive, const os::FolderFailure& failed)
{
    if (folder.isEmpty())
        return;
    os::walkFoldersUnder(root, folder, {{QStringLiteral("*.txt")}},
                         order_file_lists::collector(list, count, enterArchive, folder, failed));
}

namespace order_file_lists {

    // The visitor of a walk from start that looks for the file name (case-blind) and keeps
    // its path in result.
    std::function<os::WalkOn(const QString&, const os::FolderEntries&)> finder(const QString& name, QString& result,
                                                                               const QString& start,
                                                                               const os::FolderFailure& failed)
    {
        // Both name and result are references into the caller, so the visitor must not be kept
        // beyond the walk.
        return [&name, &result, start, &failed](const QString& path, const os::FolderEntries& entries) {
            if (failedAt(start, path, entries, failed))
                return os::WalkOn::Skip;
            for (const QString& file : entries.files) {
                if (file.compare(name, Qt::CaseInsensitive) == 0) {
                    // The break ends only the search in this folder. The walk continues, and a
                    // match in a later folder overwrites this one.
                    result = QDir(path).filePath(file);
                    break;
                }
            }
            // Goes below a folder even if it holds files or the match itself, unlike the
            // collector, which stops there.
            return os::WalkOn::Descend;
        };
    }

}  // namespace order_file_lists

void FindOrderFile(const QString& folder, const QString& name, QString& result, const os::FolderFailure& failed)
{
    os::walkFolders(folder, {{QStringLiteral("*.txt")}}, order_file_lists::finder(name, result, folder, failed));
}

std::optional<QString> SearchOrderArchive(ui::Ui& ui, const QString& title, const QString& path,
                                          const QString& orderRoot, Program program, QWidget* focusWindow)
{
    const ui::Answer search = ui.message(ui::Box{
        title,
        startup::fileNotInFolderText(path)
            + QStringLiteral("\r\n\r\nMögliche Ursache:\r\n"
                             "- Versandauftrag / Protokoll wurde bereits archiviert.\r\n"
                             "- Versandauftrag / Protokoll wurde im Verzeichnis gelöscht.\r\n\r\n"
                             "Soll im Archiv nach der Datei gesucht werden?"),
        ui::Icon::Question, ui::Buttons::YesNoCancel, 0});
    // No and Cancel are treated alike.
    if (search != ui::Answer::Yes)
        return std::nullopt;
    // If this name is missing, a plain file or a link, the result is an empty string and not
    // nullopt, so a caller can tell "no archive" from "not found".
    const QString archive = QDir(orderRoot).filePath(QStringLiteral("Auftragsarchiv"));
    // The archive lies in the shared directory: a link there leads elsewhere.
    if (os::OpenFolder::openRoot(orderRoot).kind(QStringLiteral("Auftragsarchiv")) != os::EntryKind::Folder)
        return QString();
    // Backslashes are turned round first because QFileInfo splits only at slashes on non-Windows
    // systems: "X:\O\VersandE1.txt" then gives "VersandE1.txt".
    const QString name = QFileInfo(QString(path).replace(u'\\', u'/')).fileName();
    QString found;
    // Gathers the unreadable folders during the walk, so that they are reported together
    // afterwards and not one by one in the middle of it.
    UnreadFolders unread;
    os::walkFoldersUnder(orderRoot, archive, {{QStringLiteral("*.txt")}},
                         order_file_lists::finder(name, found, archive, unread.noter()));
    // Done before the result is looked at, so the user learns of unread folders even when the file
    // was found elsewhere.
    ReportUnreadFolders(ui, focusWindow, program, OrderFileRoutine::Find, QDir::toNativeSeparators(archive), unread);
    if (!found.isEmpty())
        return found;
    ui.inform(QStringLiteral("Im Archiv nicht vorhanden"),
              QStringLiteral("Die Datei\r\n\r\n") + name
                  + QStringLiteral("\r\n\r\nist im Archiv nicht vorhanden!\r\n\r\nMögliche Ursache:\r\n"
                                   "- Versandauftrag wurde auch im Archiv gelöscht."),
              ui::Icon::Warning);
    return std::nullopt;
}

}  // namespace orders
