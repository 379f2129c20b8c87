#pragma once
// One archive of a send: the files added by entry name (the full path or the file name),
// an optional password (AES-256) and a compression level, written in one go. Each file is
// opened through platform/os's door when it is added and zipped as it was then. A name met a
// second time fails the archive instead of replacing the first entry. Beside it the levels
// of the compression choices and the size text of an archive.

#include "platform/office/ZipWriter.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace orders {

// The deflate level of option OpCprLevel(option): 0 "Normal" 6, 1 "Maximum" 9,
// 2 "Minimum" 1, 3 "Schnell" 3.
int DeflateLevelOf(int option);

// A size in KByte with the pattern of its range: "9.999,99" below 10000, "10.000,0"
// below 100000, "100.000" from there on.
QString KiloByteText(double kiloBytes);

class ZipRun {
public:
    // An archive at archivePath; keepPaths names entries by their full path, else by file
    // name. The archive's folder and files under root (the order directory) are reached
    // from it without a link.
    ZipRun(QString archivePath, QString password, int level, bool keepPaths, QString root);

    // Adds the file; false when its entry name is taken already (letter case ignored) or no
    // regular file of a single name stands there, which fails the write.
    bool add(const QString& path);
    // Writes the archive, calling tick with the progress at most every interval. Throws
    // runtime::Error when it fails, a name was met twice, an added file was not there or
    // changed since, or the file was not written.
    void write(const std::function<void()>& tick, std::chrono::milliseconds interval);
    // The progress of the running write in percent (0 to 100).
    int percent() const { return percent_; }
    // The files added, in order.
    const QStringList& files() const { return files_; }

private:
    QString archivePath_;
    bool keepPaths_;
    QString root_;
    office::ZipWriter writer_;
    QHash<QString, std::shared_ptr<const os::OpenFolder>> folders_;  // by path, each opened once
    QStringList files_;
    int percent_ = 0;
};

}  // namespace orders
