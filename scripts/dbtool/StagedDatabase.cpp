#include "scripts/dbtool/StagedDatabase.h"

#include "common/secrets/ZipPasswordSeal.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/os/NewFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/Error.h"
#include "schema/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

namespace tools {

namespace {

// Error number of a file that cannot be written.
constexpr int kStagingFileAccessNumber = 75;

// A name beside path that no file has: the database is built under it.
QString stagingPathOf(const QString& path)
{
    const QFileInfo info(path);
    QString staging;
    do {
        staging = info.dir().filePath(QStringLiteral(".%1.%2.part.kvdb")
                                          .arg(info.fileName())
                                          .arg(QRandomGenerator::global()->generate64(), 16, 16, QChar(u'0')));
    } while (QFileInfo::exists(staging) || QFileInfo::exists(secrets::keyFileOf(staging)));
    return staging;
}

// Removes the files of a database that is given up.
void removeDatabaseFiles(const QString& path)
{
    for (const QString& file : QStringList{path, path + QStringLiteral("-journal"), secrets::keyFileOf(path)})
        QFile::remove(file);
}

// Moves from to to, both in one folder, and flushes the folder; whatever is at to (a file,
// a link, a link to nowhere) stays and the move fails.
void moveIntoPlace(const QString& from, const QString& to)
{
    const QFileInfo target(to);
    const os::OpenFolder folder = os::OpenFolder::openRoot(target.absolutePath());
    os::FolderFlushes flushes;
    const os::WriteOutcome moved = folder.rename(QFileInfo(from).fileName(), folder, target.fileName());
    if (moved == os::WriteOutcome::Done && flushes.add(folder.fd()) && flushes.flush())
        return;
    throw runtime::Error(kStagingFileAccessNumber, QStringLiteral("kelvana-db"),
                         QStringLiteral("cannot put %1 in place: %2")
                             .arg(to, moved == os::WriteOutcome::Taken ? QStringLiteral("the name is taken")
                                                                       : QString::fromLocal8Bit(std::strerror(errno))));
}

}  // namespace

void buildDatabase(const QString& path, const std::function<void(const db::Connection&)>& fill)
{
    const QString staging = stagingPathOf(path);
    try {
        {
            const db::Connection connection = schema::createDatabase(staging);
            // The rows in one commit: each commit of a new file waits for the disk.
            db::Transaction transaction(connection);
            secrets::installZipDefaults(connection);
            fill(connection);
            transaction.commit();
        }
        moveIntoPlace(secrets::keyFileOf(staging), secrets::keyFileOf(path));
        try {
            moveIntoPlace(staging, path);
        } catch (...) {
            QFile::remove(secrets::keyFileOf(path));
            throw;
        }
    } catch (...) {
        removeDatabaseFiles(staging);
        throw;
    }
}

}  // namespace tools
