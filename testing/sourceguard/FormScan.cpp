#include "testing/sourceguard/FormScan.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace sourceguard {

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

ScanResult scanTree(const QDir& source, const QStringList& folders, const FormFinder& find,
                    const std::function<bool(const QString& file)>& skip, std::span<const AllowedForm> allowed)
{
    ScanResult result;
    const HeaderSource headers = treeHeaders(source);
    QSet<QString> used;
    for (const QString& folder : folders) {
        if (!QDir(source.filePath(folder)).exists()) {
            result.missingFolders << folder;
            continue;
        }
        QStringList files;
        QDirIterator found(source.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext())
            files << source.relativeFilePath(found.next());
        files.sort();
        for (const QString& file : files) {
            if (skip(file))
                continue;
            QFile text(source.filePath(file));
            if (!text.open(QIODevice::ReadOnly)) {
                result.unreadable << file;
                continue;
            }
            for (const QString& finding : find(QString::fromUtf8(text.readAll()), headers)) {
                const QString form = finding.section(QStringLiteral(": "), 1);
                const bool named = std::any_of(allowed.begin(), allowed.end(), [&](const AllowedForm& entry) {
                    return file == QLatin1String(entry.file) && form == QLatin1String(entry.form);
                });
                if (named)
                    used.insert(file + u' ' + form);
                else
                    result.offenders << file + u':' + finding;
            }
        }
    }
    for (const AllowedForm& entry : allowed) {
        const QString key = QLatin1String(entry.file) + u' ' + QLatin1String(entry.form);
        if (!used.contains(key))
            result.stale << key;
    }
    return result;
}

}  // namespace sourceguard
