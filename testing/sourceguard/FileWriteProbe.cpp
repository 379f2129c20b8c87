// Each ordinary shape of a file written, renamed, linked or removed by another road than
// platform/os's writers, compiled as production code is compiled and never linked: the
// file-write guard reads this object and this text as if they stood among the production
// sources, and must find every function below.

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <gsf/gsf-output-stdio.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace writeprobe {

QFile& logFile()
{
    static QFile file(QStringLiteral("probe.log"));
    return file;
}

// What the compiler resolved: a file's own rename and copy, on a file reached every way.
bool renamesItself(QFile& file)
{
    return file.rename(QStringLiteral("renamed"));
}

bool copiesItself(QFile& file)
{
    return file.copy(QStringLiteral("copy"));
}

bool renamesEach(const std::vector<QFile*>& files)
{
    bool renamed = true;
    for (QFile* file : files)
        renamed = file->rename(file->fileName() + QStringLiteral(".old")) && renamed;
    return renamed;
}

bool removesReturned()
{
    return logFile().remove();
}

bool removesByName(const QString& path)
{
    return QFile::remove(path);
}

bool unlinks(const char* path)
{
    return ::unlink(path) == 0;
}

bool links(int folder, const char* from, const char* to)
{
    return ::linkat(folder, from, folder, to, 0) == 0;
}

bool renames(const char* from, const char* to)
{
    return std::rename(from, to) == 0;
}

bool savesFile(const QString& path)
{
    QSaveFile file(path);
    return file.commit();
}

bool streams(const char* path)
{
    std::ofstream out(path);
    return static_cast<bool>(out << "probe");
}

bool writesDocument(const QString& path)
{
    QTextDocument document;
    QTextDocumentWriter writer(path);
    return writer.write(&document);
}

GsfOutput* opensOutput(const char* path)
{
    return gsf_output_stdio_new(path, nullptr);
}

sqlite3_backup* backsUp(sqlite3* target, sqlite3* source)
{
    return sqlite3_backup_init(target, "main", source, "main");
}

bool savesImage(const QImage& image, const QString& path)
{
    return image.save(path);
}

bool savesPixmap(const QPixmap& pixmap, const QString& path)
{
    return pixmap.save(path);
}

namespace {

// Called once, so the compiler puts it into its caller: the removal is still this one's.
bool dropLeftover(const QString& path)
{
    return QFile::remove(path);
}

}  // namespace

bool sweeps(const QString& path)
{
    return dropLeftover(path + QStringLiteral(".part"));
}

// What the text shows: the modes a file is opened with.
bool opensWithHeldMode(QFile& file, bool append)
{
    const auto mode = append ? QIODevice::Append : QIODevice::WriteOnly;
    return file.open(mode);
}

bool opensDevice(QIODevice& device)
{
    return device.open(QIODevice::WriteOnly);
}

bool opensEach(const std::vector<QFile*>& files)
{
    for (QFile* each : files)
        if (!each->open(QIODevice::Append))
            return false;
    return true;
}

bool opensReturned()
{
    return logFile().open(QIODevice::Append);
}

int copiesDatabase(sqlite3* database)
{
    return sqlite3_exec(database, "VACUUM INTO 'copy.kvdb'", nullptr, nullptr, nullptr);
}

int attachesDatabase(sqlite3* database)
{
    return sqlite3_exec(database, "ATTACH DATABASE 'kopie.kvdb' AS kopie", nullptr, nullptr, nullptr);
}

// What a header brings along: <QFile> brings <filesystem>, whose function the call finds by
// its argument's type.
bool removesThroughAnInclude(const QFile& file)
{
    return remove(file.filesystemFileName());
}

int makesTemporary(char* name)
{
    return mkstemp(name);
}

// The C library's writers reached by another name, with flags the call does not spell, or
// by the system call's number.
#define OPEN_FOR_LOG fopen

FILE* opensThroughAMacro(const char* path)
{
    return OPEN_FOR_LOG(path, "a");
}

FILE* opensThroughAPointer(const char* path, const char* mode)
{
    FILE* (*const opener)(const char*, const char*) = std::fopen;
    return opener(path, mode);
}

int opensWithHeldFlags(const char* path)
{
    const int flags = O_WRONLY | O_CREAT | O_TRUNC;
    return open(path, flags, 0600);
}

long unlinksByNumber(const char* path)
{
    return ::syscall(SYS_unlink, path);
}

}  // namespace writeprobe
