#pragma once
// One archive of a send: the files added by entry name (the full path or the file name),
// an optional password (AES-256) and a compression level, written in one go. A name met a
// second time fails the archive instead of replacing the first entry.

#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace maildispatch {

class ZipRun {
public:
    // An archive at archivePath; keepPaths names entries by their full path, else by file name.
    ZipRun(QString archivePath, QString password, int level, bool keepPaths);

    // Adds the file; false when its entry name is taken already.
    bool add(const QString& path);
    // Writes the archive, calling tick with the progress at most every interval. Throws
    // runtime::Error when it fails, a name was met twice or the file was not written.
    void write(const std::function<void()>& tick, std::chrono::milliseconds interval);
    // The progress of the running write in percent (0 to 100).
    int percent() const { return percent_; }
    // The files added, in order.
    const QStringList& files() const { return files_; }

private:
    QString archivePath_;
    QString password_;
    int level_;
    bool keepPaths_;
    QStringList files_;
    QStringList names_;
    QSet<QString> taken_;  // entry names in lower case
    QString duplicate_;    // the first file whose name was taken
    int percent_ = 0;
};

}  // namespace maildispatch
