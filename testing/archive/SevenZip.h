#pragma once
// A zip archive as 7-Zip's own program (7zz) reads it: its entries with their methods, and
// extraction with or without a password. An independent reader, so a test does not check
// the writer with its own library.

#include <QString>
#include <QStringList>

namespace testing_archive {

struct SevenZipEntry {
    QString path;    // the entry's name with "/" between folders
    QString method;  // as 7zz lists it, for example "AES-256 Deflate" or "Store"
    bool encrypted = false;
};

// The file entries of the archive; empty when 7zz cannot list it.
QList<SevenZipEntry> listArchive(const QString& archive);
// Extracts the archive into folder with the password (none when empty); true when 7zz
// reports success.
bool extractArchive(const QString& archive, const QString& folder, const QString& password);

}  // namespace testing_archive
