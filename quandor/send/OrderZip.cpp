#include "quandor/send/OrderZip.h"

#include "quandor/send/OrderFolderWalkers.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace send {

OrderZipPlan PlanOrderZip(const QString& orderFolder, bool keepFolders)
{
    OrderZipPlan plan;
    const QDir folder(orderFolder);
    const QString prefix = QFileInfo(orderFolder).fileName() + QLatin1Char('/');
    for (const QString& file : FilesInFolder(orderFolder)) {
        const QString relative = folder.relativeFilePath(file);
        if (keepFolders)
            plan.entries.append({file, prefix + relative});
        else if (relative.contains(QLatin1Char('/')))
            plan.inSubfolders.append(file);
        else
            plan.entries.append({file, relative});
    }
    return plan;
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
