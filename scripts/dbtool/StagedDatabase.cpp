#include "scripts/dbtool/StagedDatabase.h"

#include "common/secrets/ZipPasswordSeal.h"
#include "platform/crypto/KeyFile.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/os/Identity.h"
#include "platform/os/NewFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/ProcessStart.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "schema/Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tools {

namespace {

// Error number of a file that cannot be written.
constexpr int kStagingFileAccessNumber = 75;

// The run a staging name tells: this computer, this process and when it started.
QString ownRun()
{
    const qint64 pid = ::getpid();
    return QStringLiteral("%1.%2.%3").arg(os::computerName()).arg(pid).arg(os::processStartTime(pid).value_or(0));
}

// The names of the files of a build of the database named name: the database, the files
// beside it of its connection (its journal, its writers' turn) and its key file, with the
// build's computer, process and start.
QRegularExpression stagingNames(const QString& name)
{
    return QRegularExpression(QStringLiteral("^\\.%1\\.(.+)\\.([0-9]+)\\.([0-9]+)\\.[0-9a-f]{8}\\.part\\.kvdb"
                                             "(-journal|-turn|-wal|-shm|\\.key)?$")
                                  .arg(QRegularExpression::escape(name)));
}

// A name beside path that no file has: the database is built under it.
QString stagingPathOf(const QString& path)
{
    const QFileInfo info(path);
    QString staging;
    do {
        staging = info.dir().filePath(QStringLiteral(".%1.%2.%3.part.kvdb")
                                          .arg(info.fileName(), ownRun())
                                          .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
    } while (QFileInfo::exists(staging) || QFileInfo::exists(secrets::keyFileOf(staging)));
    return staging;
}

// Removes what builds of path on this computer left when they were killed: their files of
// this user whose process runs no more (or is another one now), and the temporary files of
// their key files. The builds of other computers and of running processes keep theirs.
void removeLeftStagings(const QString& path)
{
    const QFileInfo info(path);
    const os::OpenFolder folder = os::OpenFolder::openRoot(info.absolutePath());
    const QRegularExpression names = stagingNames(info.fileName());
    const QString computer = os::computerName();
    for (const QString& name : folder.list().files) {
        const QRegularExpressionMatch match = names.match(name);
        if (!match.hasMatch() || match.captured(1) != computer)
            continue;
        struct stat status {};
        if (!os::processRuns(match.captured(2).toLongLong(), match.captured(3).toULongLong())
            && ::fstatat(folder.fd(), QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            folder.removeFile(name);
    }
    folder.removeOwnLeftovers(QStringLiteral(".%1.*.part.kvdb.key").arg(os::wildcardOfName(info.fileName())));
}

// Removes the files of a database that is given up.
void removeDatabaseFiles(const QString& path, bool withKey)
{
    const os::PathParts parts = os::splitPath(path);
    const os::OpenFolder folder = os::OpenFolder::openRoot(parts.folder);
    folder.removeFile(parts.name);
    folder.removeFile(parts.name + QStringLiteral("-journal"));
    if (withKey)
        folder.removeFile(os::splitPath(secrets::keyFileOf(path)).name);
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

// The failure of a build of path under the temporary name staging, told by path alone.
runtime::Error toldByPath(const runtime::Error& error, const QString& staging, const QString& path)
{
    QString description = error.description();
    description.replace(staging, path);
    return runtime::Error(error.number(), error.source(), description, error.cause());
}

}  // namespace

void shareWithGroup(const QString& path, gid_t group, unsigned mode)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // The mode goes last: a change of group may clear its set-id bits.
    const bool given = fd >= 0 && ::fchown(fd, uid_t(-1), group) == 0 && ::fchmod(fd, mode) == 0;
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (!given)
        throw runtime::systemError(kStagingFileAccessNumber, QStringLiteral("kelvana-db"),
                                   QStringLiteral("Die Gruppe kann nicht gegeben werden: ") + path, error);
}

KeyWithoutDatabase keyWithoutDatabase(const QString& path)
{
    const QByteArray database = QFile::encodeName(path);
    const QString key = secrets::keyFileOf(path);
    struct stat status {};
    if (::lstat(database.constData(), &status) == 0 || errno != ENOENT)
        return KeyWithoutDatabase::Refused;
    if (::lstat(QFile::encodeName(key).constData(), &status) != 0)
        return errno == ENOENT ? KeyWithoutDatabase::None : KeyWithoutDatabase::Refused;
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return KeyWithoutDatabase::Refused;
    try {
        crypto::readKeyFile(key);
        return KeyWithoutDatabase::TakeOver;
    } catch (const runtime::Error&) {
        return KeyWithoutDatabase::Refused;
    }
}

void buildDatabase(const QString& path, const std::function<void(const db::Connection&)>& fill,
                   std::optional<gid_t> group)
{
    removeLeftStagings(path);
    const KeyWithoutDatabase key = keyWithoutDatabase(path);
    if (key == KeyWithoutDatabase::Refused)
        throw runtime::Error(kStagingFileAccessNumber, QStringLiteral("kelvana-db"),
                             QStringLiteral("cannot take %1 for the key file: something else stands there")
                                 .arg(secrets::keyFileOf(path)));
    const QString staging = stagingPathOf(path);
    const bool takeOver = key == KeyWithoutDatabase::TakeOver;
    try {
        {
            const db::Connection connection = schema::createDatabase(staging);
            // The rows in one commit: each commit of a new file waits for the disk.
            db::Transaction transaction(connection);
            if (takeOver) {
                secrets::writeDefaultZipPassword(connection, secrets::keyFileOf(path));
            } else {
                crypto::createKeyFile(secrets::keyFileOf(staging));
                secrets::writeDefaultZipPassword(connection, secrets::keyFileOf(staging));
            }
            fill(connection);
            transaction.commit();
        }
        if (group) {
            shareWithGroup(secrets::keyFileOf(takeOver ? path : staging), *group, 0640);
            shareWithGroup(staging, *group, 0660);
        }
        // The key first: a key without its database is taken over by the next build, a
        // database without its key would load no settings.
        if (!takeOver)
            moveIntoPlace(secrets::keyFileOf(staging), secrets::keyFileOf(path));
    } catch (const runtime::Error& error) {
        removeDatabaseFiles(staging, !takeOver);
        throw toldByPath(error, staging, path);
    } catch (...) {
        removeDatabaseFiles(staging, !takeOver);
        throw;
    }
    try {
        moveIntoPlace(staging, path);
    } catch (const runtime::Error& error) {
        removeDatabaseFiles(staging, false);
        throw toldByPath(error, staging, path);
    }
}

}  // namespace tools
