/*
 * Scans a source tree with a guard's finder and turns what it finds into a readable report.
 * scanTree passes one ScanResult first to findInTree, which notes folders and files it could not
 * read, and then to measure, which adds the forms and allow list entries that do not match. A file
 * that cannot be read does not stop the scan. The faults method puts whatever was collected into
 * one text.
 */
#include "testing/sourceguard/FormScan.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace sourceguard {

// The finder keeps its own copy of set, so it may outlive this call. The included headers are
// worked out anew for each text it is given.
FormFinder formsOf(FileForms set)
{
    return [set](const QString& code, const HeaderSource& headers) {
        return fileForms(code, set, includedHeaders(code, headers));
    };
}

QString ScanResult::faults(const QString& advice) const
{
    QStringList parts;
    if (!missingFolders.isEmpty() || !unreadable.isEmpty())
        parts << QStringLiteral("not read:\n") + (missingFolders + unreadable).join(u'\n');
    if (!offenders.isEmpty())
        parts << advice + QStringLiteral(":\n") + offenders.join(u'\n');
    // A form converted leaves its entry: every entry must still stand for a form found.
    if (!stale.isEmpty())
        parts << QStringLiteral("no longer found, remove from the allow list:\n") + stale.join(u'\n');
    return parts.join(QStringLiteral("\n"));
}

QList<Found> findInTree(const QDir& source, const QStringList& folders, const FormFinder& find,
                        const std::function<bool(const QString& file)>& skip, ScanResult& result,
                        const QHash<QString, QString>& placed)
{
    QList<Found> found;
    const HeaderSource headers = treeHeaders(source);
    for (const QString& folder : folders) {
        if (!QDir(source.filePath(folder)).exists()) {
            // The placed texts below a missing folder are passed over with it.
            result.missingFolders << folder;
            continue;
        }
        QStringList files;
        QDirIterator walk(source.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                          QDirIterator::Subdirectories);
        while (walk.hasNext())
            files << source.relativeFilePath(walk.next());
        // The slash keeps "ui" from taking in "uikit/a.cpp". A path the walk has already met is
        // not listed twice; its placed text replaces the one on disk below.
        for (auto probe = placed.begin(); probe != placed.end(); ++probe)
            if ((folder.isEmpty() || probe.key().startsWith(folder + u'/')) && !files.contains(probe.key()))
                files << probe.key();
        // QDirIterator promises no order, so sorting keeps the report the same from run to run.
        files.sort();
        for (const QString& file : files) {
            if (skip(file))
                continue;
            QString code;
            if (placed.contains(file)) {
                code = placed.value(file);
            } else {
                QFile text(source.filePath(file));
                if (!text.open(QIODevice::ReadOnly)) {
                    result.unreadable << file;
                    continue;
                }
                code = QString::fromUtf8(text.readAll());
            }
            for (const QString& finding : find(code, headers))
                found.append({file, finding});
        }
    }
    return found;
}

void measure(const QList<Found>& found, std::span<const AllowedForm> allowed, ScanResult& result)
{
    QSet<QString> used;
    for (const Found& each : found) {
        // Cuts off the line number: "12: fopen" becomes "fopen". Entries therefore still fit when
        // code moves within its file.
        const QString form = each.finding.section(QStringLiteral(": "), 1);
        const bool named = std::any_of(allowed.begin(), allowed.end(), [&](const AllowedForm& entry) {
            return each.file == QLatin1String(entry.file) && form == QLatin1String(entry.form);
        });
        if (named)
            used.insert(each.file + u' ' + form);
        else
            result.offenders << each.file + u':' + each.finding;
    }
    // Needs the complete set from the loop above. An entry whose file was skipped or unreadable
    // counts as stale too.
    for (const AllowedForm& entry : allowed) {
        const QString key = QLatin1String(entry.file) + u' ' + QLatin1String(entry.form);
        if (!used.contains(key))
            result.stale << key;
    }
}

ScanResult scanTree(const QDir& source, const QStringList& folders, const FormFinder& find,
                    const std::function<bool(const QString& file)>& skip, std::span<const AllowedForm> allowed,
                    const QHash<QString, QString>& placed)
{
    ScanResult result;
    measure(findInTree(source, folders, find, skip, result, placed), allowed, result);
    return result;
}

}  // namespace sourceguard
