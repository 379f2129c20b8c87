/*
 * Judges what an account may do with a path by walking it from "/" and checking owner, group and
 * mode of each folder on the way. The checks read the status of the already opened descriptor, so
 * what is judged is what is handed out, even if the name comes to mean something else meanwhile.
 * AccountWalk::file() takes its folder from searchable(), which keeps the results of walk(), while
 * folder() walks anew each time. Groups looked up are shared by the whole process under a mutex;
 * the folders kept belong to one AccountWalk and have no lock.
 */
#include "platform/os/AccountAccess.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace account_access {

    // Folders a walk keeps at most; beyond, those kept before go.
    constexpr size_t kMostKeptFolders = 64;

    // Inode numbers repeat from one file system to the next, so a file is told apart only by
    // device and inode together.
    FileIdentity identityOf(const struct stat& status)
    {
        return {quint64(status.st_dev), quint64(status.st_ino)};
    }

    // How a way ends whose step could not be opened for error (an errno).
    AccountOutcome outcomeOf(int error)
    {
        // EACCES falls under Failed, not Denied: here the system refused this process, which says
        // nothing about the account judged for. Denied comes from permits() alone.
        switch (error) {
        case ENOENT:
            return AccountOutcome::Missing;
        case ELOOP:
        case ENOTDIR:
        case EINVAL:
            return AccountOutcome::NotRegular;
        default:
            return AccountOutcome::Failed;
        }
    }

    AccountOutcome outcomeOf(ReadOutcome read)
    {
        // There is no default, so a compiler can warn when ReadOutcome gains a value. TooLong has
        // no outcome of its own and counts as Failed.
        switch (read) {
        case ReadOutcome::Done:
            return AccountOutcome::Done;
        case ReadOutcome::Missing:
            return AccountOutcome::Missing;
        case ReadOutcome::NotRegular:
            return AccountOutcome::NotRegular;
        case ReadOutcome::TooLong:
        case ReadOutcome::Failed:
            break;
        }
        return AccountOutcome::Failed;
    }

    // A way that ended at path, not open, for error (an errno; EACCES where the account may not).
    AccountFolder ended(AccountOutcome outcome, const QString& path, int error)
    {
        // The folder carries the error in every case, but the error field is filled only for
        // Failed; for Denied with EACCES it stays 0.
        AccountFolder folder;
        folder.outcome = outcome;
        folder.error = outcome == AccountOutcome::Failed ? error : 0;
        folder.folder = OpenFolder::notOpened(path, error);
        return folder;
    }

    // The folder at path walked from the root for account, each folder on the way one it may
    // search and the last one it may do access in.
    AccountFolder walk(const Account& account, const QString& path, unsigned access)
    {
        if (!path.startsWith(QLatin1Char('/')))
            return ended(AccountOutcome::NotRegular, path, EINVAL);
        // Empty parts are dropped, so "/a//b/" gives the steps a and b. For "/" no step is left,
        // and the root itself is judged as the last folder.
        const QStringList steps = path.mid(1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // A step that leaves its place is refused before any is walked, wherever it stands.
        for (const QString& step : steps)
            if (step == QLatin1String(".") || step == QLatin1String(".."))
                return ended(AccountOutcome::NotRegular, path, EINVAL);
        OpenFolder folder = OpenFolder::openRoot(QStringLiteral("/"));
        // The loop makes one round more than there are steps, as the root is judged too: for
        // "/a/b" it looks at "/", then a, then b, which is the last at i = 2. A folder is judged
        // before the next one is opened in it.
        for (qsizetype i = 0;; ++i) {
            if (!folder.isOpen())
                return ended(outcomeOf(folder.error()), path, folder.error());
            struct stat status {};
            if (::fstat(folder.fd(), &status) != 0)
                return ended(AccountOutcome::Failed, path, errno);
            const bool last = i == steps.size();
            // On the way the right to search is enough; the access asked for is demanded of the
            // last folder only, together with search.
            if (!permits(account, status, last ? access | kMaySearch : kMaySearch))
                return ended(AccountOutcome::Denied, path, EACCES);
            if (last) {
                AccountFolder reached;
                reached.outcome = AccountOutcome::Done;
                reached.identity = identityOf(status);
                reached.folder = std::move(folder);
                return reached;
            }
            folder = folder.openFolder(steps.at(i));
        }
    }

    // How long an account's groups looked up serve again: the group database is read once for
    // a run of rows, and a change to it counts a few seconds later.
    constexpr std::chrono::seconds kGroupsLast{10};

    struct KnownGroups {
        std::vector<gid_t> groups;
        std::chrono::steady_clock::time_point read;
    };

    // The groups of the account name with its personal group first, as the group database
    // names them (or named them within kGroupsLast).
    std::vector<gid_t> groupsOf(const char* name, gid_t personal)
    {
        // The lock is held for looking up and for storing, not while the group database is read.
        // Two threads may thus read the same account at once, and the later one replaces an equal
        // entry.
        static std::mutex guard;
        static std::map<std::pair<QByteArray, gid_t>, KnownGroups> known;
        const auto now = std::chrono::steady_clock::now();
        const std::pair<QByteArray, gid_t> key{QByteArray(name), personal};
        {
            const std::lock_guard<std::mutex> lock(guard);
            const auto found = known.find(key);
            if (found != known.end() && now - found->second.read < kGroupsLast)
                return found->second.groups;
        }
        int count = 16;
        std::vector<gid_t> listed(static_cast<size_t>(count));
        // A result below 0 means the list was too short, and count then normally tells the size
        // needed, for instance 40 after 16. If it did not grow, the size is doubled, so the loop
        // cannot turn forever at one length.
        while (::getgrouplist(name, personal, listed.data(), &count) < 0) {
            if (count <= int(listed.size()))
                count = int(listed.size()) * 2;
            listed.resize(size_t(count));
        }
        listed.resize(size_t(count));
        // The personal group goes first and is left out where the database lists it again, so it
        // stands there once; the others keep their order.
        std::vector<gid_t> groups{personal};
        for (const gid_t group : listed)
            if (group != personal)
                groups.push_back(group);
        const std::lock_guard<std::mutex> lock(guard);
        known.insert_or_assign(key, KnownGroups{groups, now});
        return groups;
    }

}  // namespace account_access

std::optional<Account> accountOf(uid_t uid)
{
    // sysconf() gives -1 where the system names no limit; the buffer then starts at 16384 bytes.
    // On ERANGE it is doubled until it has reached 4 MiB, which from 16384 takes eight steps.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? int(size) : 16384, Qt::Uninitialized);
    struct passwd entry {};
    struct passwd* found = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(uid, &entry, buffer.data(), size_t(buffer.size()), &found)) == ERANGE
           && buffer.size() < (1 << 22))
        buffer.resize(buffer.size() * 2);
    if (error != 0 || found == nullptr)
        return std::nullopt;
    // The name in entry points into buffer, so the groups have to be looked up while buffer still
    // lives.
    return Account{uid, account_access::groupsOf(entry.pw_name, entry.pw_gid)};
}

// Exactly one set of three bits counts, with no falling back to a wider one: the owner of a file
// with mode 0077 gets nothing. With mode 0640 a member of the group gets 4, which covers kMayRead
// but not kMayRead | kMayWrite, as every bit asked for must be granted.
bool permits(const Account& account, const struct stat& status, unsigned access)
{
    if (account.uid == 0)
        return true;
    unsigned granted = status.st_mode & 07;
    if (status.st_uid == account.uid)
        granted = (status.st_mode >> 6) & 07;
    else if (std::find(account.groups.begin(), account.groups.end(), status.st_gid) != account.groups.end())
        granted = (status.st_mode >> 3) & 07;
    return (granted & access) == access;
}

AccountWalk::AccountWalk(std::optional<Account> account) : account_(std::move(account))
{
}

// Needs an account, which file() checks beforehand. Folders that ended badly are kept too, so
// their outcome is served again. The reference points into kept_ and is good only until a later
// call clears the map or replaces the entry.
const AccountFolder& AccountWalk::searchable(const QString& path)
{
    using namespace account_access;
    const auto kept = kept_.find(path);
    if (kept != kept_.end())
        return kept->second;
    if (kept_.size() >= kMostKeptFolders)
        kept_.clear();
    return kept_.insert_or_assign(path, walk(*account_, path, kMaySearch)).first->second;
}

AccountFile AccountWalk::file(const QString& path)
{
    using namespace account_access;
    AccountFile judged;
    if (!account_) {
        judged.outcome = AccountOutcome::Unknown;
        return judged;
    }
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    if (slash < 0 || !isEntryName(name)) {
        judged.outcome = AccountOutcome::NotRegular;
        judged.error = EINVAL;
        return judged;
    }
    // For "/a.txt" the slash is at 0 and the part before it would be empty, so the folder is named
    // "/" outright.
    judged.folder = slash == 0 ? QStringLiteral("/") : path.left(slash);
    const AccountFolder& folder = searchable(judged.folder);
    if (folder.outcome != AccountOutcome::Done) {
        judged.outcome = folder.outcome;
        judged.error = folder.error;
        return judged;
    }
    judged.folderIdentity = folder.identity;
    ReadOutcome read = ReadOutcome::Failed;
    OpenFile file = folder.folder.openFile(name, &read);
    judged.error = readError(read);
    if (!file.isOpen()) {
        judged.outcome = outcomeOf(read);
        return judged;
    }
    // The outcome still has its initial Failed here, so a refused look needs only the error filled
    // in.
    struct stat status {};
    if (::fstat(file.fd(), &status) != 0) {
        judged.error = errno;
        return judged;
    }
    // The file was opened with the rights of this process, so the account's right to read is
    // judged afterwards on the open file. When it is denied the file is not passed on; only the
    // outcome leaves.
    if (!permits(*account_, status, kMayRead)) {
        judged.outcome = AccountOutcome::Denied;
        return judged;
    }
    judged.outcome = AccountOutcome::Done;
    judged.identity = identityOf(status);
    judged.file = std::move(file);
    return judged;
}

AccountFolder AccountWalk::folder(const QString& path, unsigned access) const
{
    if (!account_)
        return account_access::ended(AccountOutcome::Unknown, path, EACCES);
    return account_access::walk(*account_, path, access);
}

}  // namespace os
