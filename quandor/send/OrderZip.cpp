#include "quandor/send/OrderZip.h"

#include "quandor/send/OrderFolderWalkers.h"

#include <QLocale>

#include <cmath>
#include <memory>

namespace send {

OrderZipPlan PlanOrderZip(const os::OpenFolder& orderFolder, bool keepFolders)
{
    OrderZipPlan plan;
    const QString prefix = os::splitPath(orderFolder.path()).name + QLatin1Char('/');
    // The folder's path with its separator, with which every file's path begins.
    const QString below = orderFolder.filePath(QStringLiteral("x")).chopped(1);
    // An order folder that is not there has no files; any other folder that cannot be read
    // would leave its files out of the archive.
    const os::FolderFailure unread = plan.unread.noter();
    const os::FolderFailure noted = [&orderFolder, &unread](const QString& folder, int error) {
        if (folder != orderFolder.path() || !os::folderIsAbsent(error))
            unread(folder, error);
    };
    for (const QString& file : FilesInFolder(orderFolder, noted)) {
        const QString relative = file.mid(below.size());
        if (keepFolders)
            plan.entries.append({relative, prefix + relative});
        else if (relative.contains(QLatin1Char('/')))
            plan.inSubfolders.append(file);
        else
            plan.entries.append({relative, relative});
    }
    return plan;
}

office::ZipWriter::Outcome WriteOrderZip(const os::OpenFolder& orderFolder, const OrderZipPlan& plan,
                                         const OrderZipRun& run)
{
    office::ZipWriter writer(run.archivePath, run.orderDirectory);
    writer.setPassword(run.password);
    writer.setLevel(run.level);
    if (run.progress)
        writer.setProgress(run.progress);
    if (run.cancel)
        writer.setCancel(run.cancel);
    // The writer's own descriptor of the folder, which lives as long as it does.
    const auto folder = std::make_shared<const os::OpenFolder>(orderFolder.openFolder(QString()));
    for (const ZipEntry& entry : plan.entries)
        writer.addFile(folder, entry.source, entry.name);
    return writer.write();
}

QString KByteText(qint64 bytes)
{
    const auto kilobytes = static_cast<qint64>(std::nearbyint(double(bytes) / 1000.0));
    return QLocale(QLocale::German).toString(kilobytes);
}

QString ZipDoneText(qint64 bytes)
{
    return QStringLiteral("Zip-Datei wurde erstellt!  Dateigrösse: ") + KByteText(bytes) + QStringLiteral(" KByte.");
}

}  // namespace send
