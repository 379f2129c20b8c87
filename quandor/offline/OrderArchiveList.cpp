#include "quandor/offline/OrderArchiveList.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Text.h"

#include <QDate>
#include <QDir>

namespace offline {

namespace order_archive_list {

    // The day of the stamp yymmdd... in the 16 characters before the end of name; invalid when none.
    QDate dayOfStamp(const QString& name)
    {
        if (name.size() < 16)
            return {};
        const QString stamp = name.right(16).left(6);
        for (const QChar c : stamp)
            if (!c.isDigit())
                return {};
        return QDate(2000 + stamp.left(2).toInt(), stamp.mid(2, 2).toInt(), stamp.mid(4, 2).toInt());
    }

}  // namespace order_archive_list

std::unique_ptr<db::Recordset> newOrderArchive()
{
    auto archive = std::make_unique<db::Recordset>();
    archive->appendField(kYM, db::FieldType::DateTime);
    for (const QString& name : {kReceiver, kOrder, kFilenameArchive})
        archive->appendField(name, db::FieldType::Text);
    archive->open();
    return archive;
}

void BuildOrderArchiveList(db::Recordset& archive, const QString& orderDirectory, orders::OrderFileList& files,
                           const os::FolderFailure& failed)
{
    if (orderDirectory.isEmpty())
        return;
    const QString archiveFolder = QDir(orderDirectory).filePath(kArchiveFolderName);
    qsizetype count = 0;
    orders::CollectOrderFilesUnder(orderDirectory, archiveFolder, files, count, true, failed);
    for (qsizetype i = 0; i < count; ++i) {
        const orders::OrderFileRow& file = files[i];
        const QString upper = runtime::upper(file.fileName);
        if (upper.startsWith(QLatin1String("KOPIES")) || upper.startsWith(QLatin1String("VERSAND")))
            continue;
        const QString below = QDir(archiveFolder).relativeFilePath(file.path);
        if (below.size() < 25)
            continue;
        const QStringList parts = below.split(QLatin1Char('/'));
        if (parts.size() < 3)
            continue;
        const QDate day = order_archive_list::dayOfStamp(parts[2]);
        if (!day.isValid())
            continue;
        archive.addNew();
        archive[kYM].setValue(QDateTime(day, QTime(0, 0)));
        archive[kReceiver].setValue(parts[1]);
        archive[kOrder].setValue(parts[2].left(parts[2].size() - 4));
        archive[kFilenameArchive].setValue(file.path);
        archive.update();
    }
    archive.setSort(QStringLiteral("YM ASC"));
    if (archive.recordCount() > 0)
        archive.moveFirst();
}

}  // namespace offline
