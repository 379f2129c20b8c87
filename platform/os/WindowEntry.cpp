#include "platform/os/WindowEntry.h"

#include "platform/os/FileLock.h"
#include "platform/os/FileNames.h"
#include "platform/os/Folders.h"
#include "platform/os/OpenFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <ctime>

#include <sys/stat.h>

namespace os {

namespace {

constexpr QLatin1StringView kSuffix{".window"};
constexpr int kOrderDigits = 16;
constexpr QLatin1StringView kLockName{"/register.lock"};

std::optional<quint64> orderOfFile(const QString& fileName)
{
    bool ok = false;
    const quint64 order = fileName.chopped(kSuffix.size()).toULongLong(&ok);
    return ok ? std::optional<quint64>(order) : std::nullopt;
}

// A listing of the entries' folder with the folder's identity and last change when listed
// (no folder: not to be reused), and the entries read from it once asked for.
struct EntryListing {
    QString folder;
    struct stat info {};
    QStringList paths;
    std::optional<QList<WindowEntry>> entries;

    bool matches(const QString& path, const struct stat& now) const
    {
        return !folder.isEmpty() && folder == path && info.st_dev == now.st_dev && info.st_ino == now.st_ino
               && info.st_mtim.tv_sec == now.st_mtim.tv_sec && info.st_mtim.tv_nsec == now.st_mtim.tv_nsec;
    }
};

bool changedOverASecondAgo(const struct stat& info)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - info.st_mtim.tv_sec > 1;
}

// The entries' folder, made when missing; nothing when the runtime folder is refused.
std::optional<QString> preparedEntryFolder()
{
    if (!privateRuntimeFolder() || !QDir().mkpath(windowEntryFolder()))
        return std::nullopt;
    return windowEntryFolder();
}

// The registry is read at every step of long runs: the listing, and the entries read from
// it, are reused while the folder is the same and unchanged. An entry's file is only ever
// replaced whole (writeWindowEntry), which changes the folder too. A change less than a
// second back is not trusted, as a second change within the file system's clock tick
// would leave the time as it is.
EntryListing& currentListing()
{
    thread_local EntryListing kept;
    const QString folderPath = windowEntryFolder();
    struct stat info {};
    const bool known = ::stat(QFile::encodeName(folderPath).constData(), &info) == 0 && S_ISDIR(info.st_mode);
    // A folder present needs only the runtime folder's check; a missing one is made.
    const bool usable = known ? isPrivateFolder(runtimeFolder()) : preparedEntryFolder().has_value();
    if (usable && kept.matches(folderPath, info))
        return kept;
    kept = EntryListing{};
    if (!usable)
        return kept;
    const std::optional<QStringList> names = fileNamesIn(folderPath);
    if (!names)
        return kept;
    // Fixed-width numbers: name order is registration order. The suffix is matched as a
    // text (as the pattern "*.window" would, ignoring case).
    QStringList sorted = *names;
    std::sort(sorted.begin(), sorted.end());
    for (const QString& name : sorted)
        if (name.endsWith(kSuffix, Qt::CaseInsensitive) && orderOfFile(name))
            kept.paths.append(folderPath + u'/' + name);
    if (known && changedOverASecondAgo(info)) {
        kept.folder = folderPath;
        kept.info = info;
    }
    return kept;
}

// The registration number following every entry present (1 for an empty registry).
quint64 nextWindowOrder()
{
    const QStringList paths = windowEntryPaths();
    return paths.isEmpty() ? 1 : *orderOfFile(QFileInfo(paths.last()).fileName()) + 1;
}

}  // namespace

QString windowEntryFolder()
{
    return runtimeFolder() + QStringLiteral("/windows");
}

QString windowEntryPath(quint64 order)
{
    return windowEntryFolder() + u'/' + QStringLiteral("%1").arg(order, kOrderDigits, 10, QChar(u'0')) + kSuffix;
}

QStringList windowEntryPaths()
{
    return currentListing().paths;
}

QList<WindowEntry> windowEntries()
{
    EntryListing& listing = currentListing();
    if (!listing.entries) {
        QList<WindowEntry> entries;
        for (const QString& path : listing.paths)
            if (const std::optional<WindowEntry> entry = readWindowEntry(path))
                entries.append(*entry);
        listing.entries = entries;
    }
    return *listing.entries;
}

bool writeWindowEntry(const WindowEntry& entry)
{
    if (!preparedEntryFolder())
        return false;
    const QJsonObject json{{QStringLiteral("program"), entry.program},
                           {QStringLiteral("pid"), entry.pid},
                           {QStringLiteral("processStart"), QString::number(entry.processStart)},
                           {QStringLiteral("title"), entry.title}};
    // The one writer's way: readers see the old entry or the new one, never a part.
    const OpenFolder folder = OpenFolder::openRoot(windowEntryFolder());
    if (!folder.isOpen()
        || folder.replace(QFileInfo(windowEntryPath(entry.order)).fileName(),
                          QJsonDocument(json).toJson(QJsonDocument::Compact))
               != WriteOutcome::Done)
        return false;
    // What writers killed in their write left; a writer at work holds its file locked.
    folder.removeOwnLeftovers(QStringLiteral("*") + kSuffix);
    return true;
}

std::optional<WindowEntry> readWindowEntry(const QString& path)
{
    QFile file(path);
    const std::optional<quint64> order = orderOfFile(QFileInfo(path).fileName());
    if (!order || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    bool startOk = false;
    WindowEntry entry{*order,
                      json.value(QStringLiteral("program")).toString(),
                      json.value(QStringLiteral("pid")).toInteger(),
                      json.value(QStringLiteral("processStart")).toString().toULongLong(&startOk),
                      json.value(QStringLiteral("title")).toString()};
    if (!startOk || entry.pid <= 0)
        return std::nullopt;
    return entry;
}

std::optional<WindowEntry> addWindowEntry(const QString& program, qint64 pid, quint64 processStart,
                                          const QString& title)
{
    const std::optional<QString> folder = preparedEntryFolder();
    if (!folder)
        return std::nullopt;
    // The lock keeps two processes from taking the same number.
    const FileLock lock(*folder + kLockName);
    if (!lock.isLocked())
        return std::nullopt;
    const WindowEntry entry{nextWindowOrder(), program, pid, processStart, title};
    return writeWindowEntry(entry) ? std::optional(entry) : std::nullopt;
}

void removeWindowEntry(const WindowEntry& entry)
{
    const std::optional<QString> folder = preparedEntryFolder();
    if (!folder)
        return;
    const FileLock lock(*folder + kLockName);
    if (!lock.isLocked())
        return;
    const QString path = windowEntryPath(entry.order);
    const std::optional<WindowEntry> present = readWindowEntry(path);
    if (present && present->pid == entry.pid && present->processStart == entry.processStart)
        QFile::remove(path);
}

}  // namespace os
