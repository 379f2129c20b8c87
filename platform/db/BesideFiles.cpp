#include "platform/db/BesideFiles.h"

#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace beside_files {

    sqlite3_vfs* systemVfs = nullptr;
    sqlite3_vfs shareVfs{};

    void shareLike(int fd, const struct stat& database) noexcept
    {
        // Where this user is no member of the database's group the file keeps its own: then
        // only the database's owner and this user reach it, as before.
        [[maybe_unused]] const int grouped = ::fchown(fd, uid_t(-1), database.st_gid);
        ::fchmod(fd, database.st_mode & 0666);
    }

    // Before SQLite opens the journal or WAL file name of the database at databasePath to
    // write it: makes it with the database's group and mode when none stands there, or gives
    // them to this user's own one that lacks them (one an earlier version made). Another
    // user's file stays as it is; SQLite's open then tells whether it can be used.
    void prepare(const char* name, const char* databasePath) noexcept
    {
        struct stat database {};
        if (databasePath == nullptr || ::stat(databasePath, &database) != 0)
            return;
        struct stat standing {};
        if (::lstat(name, &standing) == 0) {
            if (!S_ISREG(standing.st_mode) || standing.st_uid != ::geteuid()
                || (standing.st_gid == database.st_gid && (standing.st_mode & 0666) == (database.st_mode & 0666)))
                return;
            const int fd = ::open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                shareLike(fd, database);
                ::close(fd);
            }
            return;
        }
        if (errno != ENOENT)
            return;
        // No link is followed, no fifo waited on; the file is SQLite's to write from here.
        const int fd = ::open(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        shareLike(fd, database);
        ::close(fd);
    }

    int openSharing(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        if (name != nullptr && (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) != 0
            && (flags & SQLITE_OPEN_CREATE) != 0)
            prepare(name, sqlite3_filename_database(name));
        return systemVfs->xOpen(systemVfs, name, file, flags, outFlags);
    }

}  // namespace beside_files

void shareLikeDatabase(int fd, const char* databasePath) noexcept
{
    struct stat database {};
    if (::stat(databasePath, &database) == 0)
        beside_files::shareLike(fd, database);
}

const char* besideFilesVfs()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        using namespace beside_files;
        systemVfs = sqlite3_vfs_find(nullptr);
        // The system's own in every other call: its files are opened by the system's xOpen,
        // so they are the system's files, and its other calls read the same settings.
        shareVfs = *systemVfs;
        shareVfs.pNext = nullptr;
        shareVfs.zName = "kelvana-beside-files";
        shareVfs.xOpen = openSharing;
        sqlite3_vfs_register(&shareVfs, 0);
    });
    return beside_files::shareVfs.zName;
}

}  // namespace db
