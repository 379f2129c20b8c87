#include "quandor/maintenance/BatchJournal.h"

#include "platform/cad/CadError.h"
#include "platform/cad/LockedFile.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include <optional>
#include <stdexcept>
#include <vector>

namespace maintenance {

namespace batch_journal {

const QString kJournalFolder = QStringLiteral("Stapeljournal");
const QString kNameFile = QStringLiteral("Kennung.txt");
const QString kListFile = QStringLiteral("Dateien.txt");
// The 'Ini' rows that mark a committed batch: this key and the journal's name.
const QString kMarkerKey = QStringLiteral("!KV_Journal");
// The first field of a list line that is no copy: a further save of a file begins, or a
// save ended with the size and hash that follow.
const QString kSaveBegins = QStringLiteral("~");
const QString kSaveEnded = QStringLiteral("=");

// Removes a journal's folder without following a link inside it.
void removeJournal(const QString& journal)
{
    os::removeUnder(journal, QFileInfo(journal).path());
}

void writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(("Journal nicht geschrieben: " + path).toLocal8Bit().toStdString());
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void deleteMarker(const db::Connection& connection, const QString& id)
{
    connection.execute(QStringLiteral("DELETE FROM Ini WHERE Feld1 = ? AND Feld2 = ?"), {kMarkerKey, id});
}

// What a file holds, as the journal compares it.
struct Content {
    qint64 size = 0;
    QString hash;
    bool operator==(const Content&) const = default;
};

Content contentOf(const QByteArray& bytes)
{
    return {bytes.size(), QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())};
}

// What the file at path holds now; none when it is no regular file or cannot be read.
std::optional<Content> currentContent(const QString& path)
{
    QFile file;
    if (!os::openRegularFile(file, path))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return Content{file.size(), QString::fromLatin1(hash.result().toHex())};
}

// One file of a journal: its former bytes, and what the batch's last save of it left.
struct Entry {
    QString path;
    QString copy;                  // the file in the journal holding the former bytes
    std::optional<Content> saved;  // none while a save of the file has not ended
};

std::vector<Entry> entriesOf(const QString& journal)
{
    std::vector<Entry> entries;
    const auto entryOf = [&entries](const QString& path) -> Entry* {
        for (Entry& entry : entries)
            if (entry.path == path)
                return &entry;
        return nullptr;
    };
    QList<QByteArray> lines = readAll(journal + u'/' + kListFile).split('\n');
    lines.removeLast();  // empty after the last whole line, or a line a sudden end cut short
    for (const QByteArray& bytes : lines) {
        const QString line = QString::fromUtf8(bytes);
        const QString kind = line.section(u'\t', 0, 0);
        if (kind == kSaveEnded) {
            if (Entry* entry = entryOf(line.section(u'\t', 3)))
                entry->saved = Content{line.section(u'\t', 1, 1).toLongLong(), line.section(u'\t', 2, 2)};
        } else if (kind == kSaveBegins) {
            if (Entry* entry = entryOf(line.section(u'\t', 1)))
                entry->saved.reset();
        } else if (!kind.isEmpty() && !entryOf(line.section(u'\t', 1))) {
            entries.push_back({line.section(u'\t', 1), kind, std::nullopt});
        }
    }
    return entries;
}

QString listLines(const Entry& entry)
{
    QString lines = entry.copy + u'\t' + entry.path + u'\n';
    if (entry.saved)
        lines += kSaveEnded + u'\t' + QString::number(entry.saved->size) + u'\t' + entry.saved->hash + u'\t' +
                 entry.path + u'\n';
    return lines;
}

enum class Outcome { Restored, ChangedSince, Unreachable };

// Puts the former bytes of entry back, unless the file holds something other than what
// the batch left there. The file's exclusive lock, which every save takes, is held from
// the comparison to the write, so that no save comes in between.
Outcome putBack(const QString& journal, const Entry& entry)
{
    try {
        cad::LockedFile file = cad::LockedFile::open(entry.path, cad::LockedFile::Access::Write, cad::FilePropertiesSource);
        const Content now = contentOf(file.readAll());
        const QByteArray before = readAll(journal + u'/' + entry.copy);
        if (now == contentOf(before))
            return Outcome::Restored;
        // Without an ended save the sudden end came while the batch was saving the file.
        if (entry.saved && now != *entry.saved)
            return Outcome::ChangedSince;
        file.replace(before);
        return Outcome::Restored;
    } catch (const runtime::Error&) {
        return Outcome::Unreachable;
    }
}

// Recovers the uncommitted journal in journal into recovery; keeps the entries of the
// files that could not be put back and removes the rest.
void recoverJournal(const QString& journal, BatchJournal::Recovery& recovery)
{
    QString kept;
    for (const Entry& entry : entriesOf(journal)) {
        if (!QFileInfo::exists(journal + u'/' + entry.copy))
            continue;
        switch (putBack(journal, entry)) {
        case Outcome::Restored:
            recovery.restored.append(entry.path);
            QFile::remove(journal + u'/' + entry.copy);
            break;
        case Outcome::ChangedSince:
            recovery.changedSince.append(entry.path);
            QFile::remove(journal + u'/' + entry.copy);
            break;
        case Outcome::Unreachable:
            recovery.unreachable.append(entry.path);
            kept += listLines(entry);
            break;
        }
    }
    if (kept.isEmpty()) {
        QFile::remove(journal + u'/' + kNameFile);
        removeJournal(journal);
        return;
    }
    try {
        writeWhole(journal + u'/' + kListFile, kept.toUtf8());
    } catch (const std::exception&) {
        // The former list stays; its entries whose copies are gone are passed over.
    }
    recovery.keptJournals.append(journal);
}

}  // namespace batch_journal

using namespace batch_journal;

BatchJournal::BatchJournal(const db::Connection& connection, const QString& folder)
    : connection_(connection), folder_(folder + u'/' + kJournalFolder)
{
}

void BatchJournal::begin()
{
    id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    journal_ = folder_ + u'/' + id_;
    files_ = 0;
    recorded_.clear();
    if (!QDir().mkpath(journal_))
        throw std::runtime_error(("Journal nicht angelegt: " + journal_).toLocal8Bit().toStdString());
    writeWhole(journal_ + u'/' + kNameFile, (id_ + u'\n' + connection_.path()).toUtf8());
    connection_.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2) VALUES (?, ?)"), {kMarkerKey, id_});
}

void BatchJournal::appendLine(const QString& line)
{
    // The list grows by whole lines; a line names a copy only once the copy is complete.
    QFile list(journal_ + u'/' + kListFile);
    const QByteArray bytes = (line + u'\n').toUtf8();
    if (!list.open(QIODevice::Append) || list.write(bytes) != bytes.size() || !list.flush())
        throw std::runtime_error(("Journal nicht geschrieben: " + list.fileName()).toLocal8Bit().toStdString());
}

void BatchJournal::record(const QString& path, const QByteArray& before)
{
    if (recorded_.contains(path)) {
        appendLine(kSaveBegins + u'\t' + path);
        return;
    }
    const QString copy = QString::number(++files_) + QStringLiteral(".alt");
    writeWhole(journal_ + u'/' + copy, before);
    appendLine(copy + u'\t' + path);
    recorded_.insert(path);
}

void BatchJournal::saved(const QString& path)
{
    const std::optional<Content> content = currentContent(path);
    if (!content)
        return;
    try {
        appendLine(kSaveEnded + u'\t' + QString::number(content->size) + u'\t' + content->hash + u'\t' + path);
    } catch (const std::exception&) {
        // The save then counts as cut short: the recovery puts the file back whatever it holds.
    }
}

void BatchJournal::end()
{
    if (id_.isEmpty())
        return;
    // The name goes first: a journal without it is a removal cut short and puts nothing back.
    QFile::remove(journal_ + u'/' + kNameFile);
    removeJournal(journal_);
    try {
        deleteMarker(connection_, id_);
    } catch (const std::exception&) {
        // A marker left behind names no journal any more; the next recovery removes it.
    }
    id_.clear();
    journal_.clear();
}

BatchJournal::Recovery BatchJournal::recover(const db::Connection& connection, const QString& folder)
{
    const QString journals = folder + u'/' + kJournalFolder;
    Recovery recovery;
    for (const QString& name : os::listFolder(journals).folders) {
        const QString journal = journals + u'/' + name;
        const QString kennung = QString::fromUtf8(readAll(journal + u'/' + kNameFile));
        const QString id = kennung.section(u'\n', 0, 0);
        if (id.isEmpty()) {
            removeJournal(journal);
            continue;
        }
        // A journal of another database waits until that database is open again.
        if (kennung.section(u'\n', 1) != connection.path())
            continue;
        if (connection.firstRow(QStringLiteral("SELECT 1 FROM Ini WHERE Feld1 = ? AND Feld2 = ?"), {kMarkerKey, id})) {
            QFile::remove(journal + u'/' + kNameFile);
            removeJournal(journal);
            deleteMarker(connection, id);
            continue;
        }
        recoverJournal(journal, recovery);
    }
    return recovery;
}

void BatchJournal::letGo(const Recovery& recovery)
{
    for (const QString& journal : recovery.keptJournals) {
        QFile::remove(journal + u'/' + kNameFile);
        removeJournal(journal);
    }
}

}  // namespace maintenance
