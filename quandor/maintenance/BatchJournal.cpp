#include "quandor/maintenance/BatchJournal.h"

#include "platform/os/SharedFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include <stdexcept>

namespace maintenance {

namespace batch_journal {

const QString kJournalFolder = QStringLiteral("Stapeljournal");
const QString kNameFile = QStringLiteral("Kennung.txt");
const QString kListFile = QStringLiteral("Dateien.txt");
// The 'Ini' rows that mark a committed batch: this key and the journal's name.
const QString kMarkerKey = QStringLiteral("!KV_Journal");

QString journalPath(const QString& folder)
{
    return folder + u'/' + kJournalFolder;
}

// Removes the journal folder without following a link inside it.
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

}  // namespace batch_journal

using namespace batch_journal;

BatchJournal::BatchJournal(const db::Connection& connection, const QString& folder)
    : connection_(connection), folder_(journalPath(folder))
{
}

void BatchJournal::begin()
{
    id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    files_ = 0;
    removeJournal(folder_);
    if (!QDir().mkpath(folder_))
        throw std::runtime_error(("Journal nicht angelegt: " + folder_).toLocal8Bit().toStdString());
    writeWhole(folder_ + u'/' + kNameFile, (id_ + u'\n' + connection_.path()).toUtf8());
    connection_.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2) VALUES (?, ?)"), {kMarkerKey, id_});
}

void BatchJournal::record(const QString& path, const QByteArray& before)
{
    const QString copy = QString::number(++files_) + QStringLiteral(".alt");
    writeWhole(folder_ + u'/' + copy, before);
    // The list grows by whole lines; a line names a copy only once the copy is complete.
    QFile list(folder_ + u'/' + kListFile);
    const QByteArray line = (copy + u'\t' + path + u'\n').toUtf8();
    if (!list.open(QIODevice::Append) || list.write(line) != line.size() || !list.flush())
        throw std::runtime_error(("Journal nicht geschrieben: " + list.fileName()).toLocal8Bit().toStdString());
}

void BatchJournal::end()
{
    if (id_.isEmpty())
        return;
    // The name goes first: a journal without it is a removal cut short and puts nothing back.
    QFile::remove(folder_ + u'/' + kNameFile);
    removeJournal(folder_);
    try {
        deleteMarker(connection_, id_);
    } catch (const std::exception&) {
        // A marker left behind names no journal any more; the next recovery removes it.
    }
    id_.clear();
}

QStringList BatchJournal::recover(const db::Connection& connection, const QString& folder)
{
    const QString journal = journalPath(folder);
    const QString name = QString::fromUtf8(readAll(journal + u'/' + kNameFile));
    const QString id = name.section(u'\n', 0, 0);
    // A journal of another database waits until that database is open again.
    if (!id.isEmpty() && name.section(u'\n', 1) != connection.path())
        return {};
    QStringList restored;
    if (!id.isEmpty() &&
        !connection.firstRow(QStringLiteral("SELECT 1 FROM Ini WHERE Feld1 = ? AND Feld2 = ?"), {kMarkerKey, id})) {
        const QList<QByteArray> lines = readAll(journal + u'/' + kListFile).split('\n');
        // Former bytes in reverse order, so that a file saved twice ends with its first bytes.
        for (qsizetype i = lines.size() - 2; i >= 0; --i) {
            const QString line = QString::fromUtf8(lines.at(i));
            const QString path = line.section(u'\t', 1);
            const QString copy = journal + u'/' + line.section(u'\t', 0, 0);
            if (!QFile::exists(copy))
                continue;
            const QByteArray before = readAll(copy);
            QSaveFile file(path);
            if (file.open(QIODevice::WriteOnly) && file.write(before) == before.size() && file.commit())
                restored.prepend(path);
        }
    }
    QFile::remove(journal + u'/' + kNameFile);
    removeJournal(journal);
    if (!id.isEmpty())
        deleteMarker(connection, id);
    return restored;
}

}  // namespace maintenance
