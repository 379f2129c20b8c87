#include "quandor/send/CopyRun.h"

#include "quandor/send/OrderFolderWalkers.h"

#include <algorithm>
#include <cerrno>

#include <sys/resource.h>


namespace send {

namespace copy_run {

    // Folders a run keeps open of each kind at most; beyond, those kept before go (a copy
    // staged in one keeps its folder open itself).
    constexpr size_t kMostKeptFolders = 64;

    // Copies staged at most before they are named: each holds its descriptor meanwhile, and
    // the copies may take an eighth of what the process may open, a thousand at most.
    size_t mostStaged()
    {
        static const size_t most = [] {
            struct rlimit limit {};
            const rlim_t open = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 1024;
            return size_t(std::clamp<rlim_t>(open / 8, 16, 1000));
        }();
        return most;
    }

    template <typename Folder>
    const Folder& keep(std::map<QString, Folder>& folders, const QString& key, Folder folder)
    {
        if (folders.size() >= kMostKeptFolders)
            folders.clear();
        return folders.insert_or_assign(key, std::move(folder)).first->second;
    }

    // A source's path splits at its last "/" alone, as the bytes of the path the database
    // registers name the file: its folder ("/" for one at the root) and its name.
    QString folderOf(const QString& path)
    {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        return slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : path.left(slash);
    }

    QString nameOf(const QString& path)
    {
        return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }

}  // namespace copy_run

CopyRun::CopyRun(QString orderDirectory, QString orderFolder, std::optional<quint32> author)
    : orderDirectory_(std::move(orderDirectory)), orderFolderPath_(std::move(orderFolder)),
      author_(orders::authorWalk(author))
{
}

const orders::RegisteredFiles& CopyRun::registered(const db::Connection& connection)
{
    if (!registered_ || &registered_->connection() != &connection)
        registered_.emplace(connection, orders::Registration::SentFile);
    return *registered_;
}

void CopyRun::lookUp(const db::Connection& connection, const QStringList& fullPaths)
{
    registered(connection);
    registered_->lookUp(fullPaths);
}

orders::OrderDocument CopyRun::judge(const db::Connection& connection, const QString& path)
{
    return orders::OrderDocument::judge(registered(connection), path, author_);
}

orders::OrderDocument CopyRun::judgeAfresh(const db::Connection& connection, const QString& path)
{
    os::AccountWalk afresh(author_.account());
    return orders::OrderDocument::judge(registered(connection), path, afresh);
}

os::AccountFile CopyRun::besideFile(const QString& path)
{
    return author_.file(path);
}

const os::OpenFolder& CopyRun::orderFolder()
{
    return outputFolder().folder();
}

const os::OutputFolder& CopyRun::outputFolder()
{
    if (!orderFolder_)
        orderFolder_.emplace([directory = orderDirectory_, folder = orderFolderPath_] {
            return OpenOrderFolder(directory, folder);
        });
    return *orderFolder_;
}

const CopyRun::CopyFolder* CopyRun::copyFolder(const QStringList& parts)
{
    const QString key = parts.join(QLatin1Char('/'));
    const auto kept = copyFolders_.find(key);
    if (kept != copyFolders_.end())
        return &kept->second;
    CopyFolder copy{orderFolder().openFolder(QString()), QString()};
    for (const QString& part : parts) {
        const os::EntryKind kind = copy.folder.kind(part);
        if (kind != os::EntryKind::Missing && kind != os::EntryKind::Folder)
            return nullptr;
        os::OpenFolder next = copy.folder.makeFolder(part);
        if (!next.isOpen())
            break;
        copy.folder = std::move(next);
        copy.relative += QLatin1Char('/') + part;
    }
    if (!copy.folder.isOpen())
        return nullptr;
    return &copy_run::keep(copyFolders_, key, std::move(copy));
}

const os::OpenFolder& CopyRun::sourceFolder(const QString& path)
{
    const QString folder = copy_run::folderOf(path);
    const auto kept = sourceFolders_.find(folder);
    if (kept != sourceFolders_.end())
        return kept->second;
    return copy_run::keep(sourceFolders_, folder, os::OpenFolder::openFromRoot(folder));
}

os::EntryKind CopyRun::sourceKind(const QString& path)
{
    return sourceFolder(path).kind(copy_run::nameOf(path));
}

bool CopyRun::stage(const os::OpenFolder& folder, const os::OpenFile& source, const QString& name,
                    const QString& document)
{
    os::NewFile file;
    const os::WriteOutcome staged = folder.stageCopyIn(source, name, file);
    if (staged != os::WriteOutcome::Done) {
        if (staged == os::WriteOutcome::Taken)
            errno = EEXIST;
        return false;
    }
    files_.add(std::move(file), name, document);
    if (files_.size() >= copy_run::mostStaged())
        placeStaged();
    return true;
}

void CopyRun::placeStaged()
{
    if (files_.size() == 0)
        return;
    // Copies staged in an order folder that was moved away or swapped since take no names there.
    const std::vector<os::StagedFiles::Unplaced> unplaced
        = outputFolder().stands() ? files_.place(folders_) : files_.drop(errno);
    for (const os::StagedFiles::Unplaced& copy : unplaced) {
        // A name taken meanwhile holds a file: what the run takes as done.
        if (copy.outcome == os::WriteOutcome::Taken)
            continue;
        unplaced_.append(copy.path);
        if (error_ == 0)
            error_ = copy.error;
    }
}

FinishedCopies CopyRun::finish()
{
    placeStaged();
    FinishedCopies finished;
    finished.unplaced = std::exchange(unplaced_, {});
    finished.error = std::exchange(error_, 0);
    // The order folder goes to the disk with the copies' folders: where they share its file
    // system, one flush of it stands for all, the folders the run made among them.
    const os::OpenFolder& order = orderFolder();
    finished.flushed = order.isOpen() && folders_.add(order.fd()) && folders_.flush();
    if (!finished.flushed && finished.error == 0)
        finished.error = order.isOpen() ? errno : order.error();
    return finished;
}

}  // namespace send
