#include "common/orders/OrderFileLists.h"

#include "common/orders/OrderContext.h"
#include "common/orders/StandardDirectory.h"
#include "common/startup/MissingFileText.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace orders {

namespace order_file_lists {

    // The names of one kind of entry of dir, alphabetically regardless of case.
    QStringList sortedEntries(const QDir& dir, const QStringList& patterns, QDir::Filters filters)
    {
        QStringList names;
        QDirIterator it(dir.path(), patterns, filters | QDir::Hidden | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            names.append(it.fileName());
        }
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return names;
    }

    QStringList protocolsIn(const QDir& dir, const QString& pattern = QStringLiteral("*.txt"))
    {
        return sortedEntries(dir, pattern.split(QLatin1Char(';')), QDir::Files);
    }

    QStringList subfoldersOf(const QDir& dir)
    {
        return sortedEntries(dir, {}, QDir::Dirs);
    }

    void appendRows(const QDir& dir, const QStringList& files, OrderFileList& list, qsizetype& count)
    {
        list.resize(count);
        for (const QString& file : files)
            list.append(OrderFileRow{file, QStringLiteral("0"), dir.filePath(file)});
        count = list.size();
    }

}  // namespace order_file_lists

bool ListOrderFiles(OrderContext& context, OrderFileList& userList)
{
    const bool tormida = context.program == Program::Tormida;
    if (!tormida && context.OrderDirectory.isEmpty()
        && !askForStandardDirectory(context, StandardDirectoryAsker::OrderList)) {
        context.OrderDirectory.clear();
        context.ui.setBusy(false);
        return false;
    }
    const QDir folder(QDir(context.OrderDirectory).filePath(context.ComputerName + QLatin1Char('/') + context.UserName));
    if (!folder.exists()) {
        context.ui.focus(context.focusWindow);
        context.ui.inform(QStringLiteral("Liste der Aufträge"),
                          QStringLiteral("Für ") + context.ComputerName + QLatin1Char('/') + context.UserName
                              + QStringLiteral(" sind keine Aufträge eingetragen!"),
                          ui::Icon::Warning);
        return false;
    }
    const QStringList files = order_file_lists::protocolsIn(folder);
    if (files.isEmpty()) {
        context.ui.focus(context.focusWindow);
        context.ui.inform(QStringLiteral("Liste der Aufträge"),
                          QStringLiteral("Im Verzeichnis ") + QDir::toNativeSeparators(folder.path())
                              + QStringLiteral(" sind keine Aufträge vorhanden!"),
                          ui::Icon::Warning);
        return true;
    }
    qsizetype count = 0;
    order_file_lists::appendRows(folder, files, userList, count);
    return true;
}

void CollectOrderFiles(const QString& folder, OrderFileList& list, qsizetype& count, bool enterArchive,
                       const QString& pattern)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return;
    if (!enterArchive && dir.dirName().compare(QStringLiteral("Auftragsarchiv"), Qt::CaseInsensitive) == 0)
        return;
    const QStringList files = order_file_lists::protocolsIn(dir, pattern);
    if (!files.isEmpty()) {
        order_file_lists::appendRows(dir, files, list, count);
        return;
    }
    for (const QString& sub : order_file_lists::subfoldersOf(dir))
        CollectOrderFiles(dir.filePath(sub), list, count, enterArchive, pattern);
}

void FindOrderFile(const QString& folder, const QString& name, QString& result)
{
    const QDir dir(folder);
    for (const QString& file : order_file_lists::protocolsIn(dir)) {
        if (file.compare(name, Qt::CaseInsensitive) == 0) {
            result = dir.filePath(file);
            break;
        }
    }
    for (const QString& sub : order_file_lists::subfoldersOf(dir))
        FindOrderFile(dir.filePath(sub), name, result);
}

std::optional<QString> SearchOrderArchive(ui::Ui& ui, const QString& title, const QString& path,
                                          const QString& orderRoot)
{
    const ui::Answer search = ui.message(ui::Box{
        title,
        startup::fileNotInFolderText(path)
            + QStringLiteral("\r\n\r\nMögliche Ursache:\r\n"
                             "- Versandauftrag / Protokoll wurde bereits archiviert.\r\n"
                             "- Versandauftrag / Protokoll wurde im Verzeichnis gelöscht.\r\n\r\n"
                             "Soll im Archiv nach der Datei gesucht werden?"),
        ui::Icon::Question, ui::Buttons::YesNoCancel, 0});
    if (search != ui::Answer::Yes)
        return std::nullopt;
    const QString archive = QDir(orderRoot).filePath(QStringLiteral("Auftragsarchiv"));
    if (!QFileInfo(archive).isDir())
        return QString();
    const QString name = QFileInfo(QString(path).replace(u'\\', u'/')).fileName();
    QString found;
    FindOrderFile(archive, name, found);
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
