/*
 * Runs 7zz as a child process for both calls and turns its technical listing into entries. Each
 * run goes through runSevenZip, which counts only a normal end with exit code 0 as success, so a
 * 7zz warning (exit code 1) is a failure too.
 */
#include "testing/archive/SevenZip.h"

#include <QProcess>

namespace testing_archive {

namespace {

bool runSevenZip(const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.start(QStringLiteral("7zz"), arguments);
    // False also when 7zz could not be started, or when it runs longer than 60 seconds.
    if (!process.waitForFinished(60000))
        return false;
    if (output != nullptr)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

QList<SevenZipEntry> listArchive(const QString& archive)
{
    QByteArray output;
    // -p- keeps 7zz from asking for a password on a terminal.
    if (!runSevenZip({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p-"), archive}, &output))
        return {};
    QList<SevenZipEntry> entries;
    SevenZipEntry current;
    bool folder = false;
    bool inEntries = false;
    const auto finish = [&] {
        if (!current.path.isEmpty() && !folder)
            entries.append(current);
        current = {};
        folder = false;
    };
    for (const QString& line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
        const QString text = line.trimmed();
        // The block above the dashes describes the archive itself and has a Path line of its own,
        // which must not become an entry.
        if (text.startsWith(QStringLiteral("----------"))) {
            inEntries = true;
            continue;
        }
        if (!inEntries)
            continue;
        if (text.startsWith(QStringLiteral("Path = "))) {
            // A Path line opens the next entry, so the previous one is stored first; the last has
            // no successor and needs the call after the loop.
            finish();
            current.path = text.mid(7);
        } else if (text.startsWith(QStringLiteral("Method = "))) {
            current.method = text.mid(9);
        } else if (text == QStringLiteral("Encrypted = +")) {
            current.encrypted = true;
        } else if (text == QStringLiteral("Folder = +")) {
            folder = true;
        }
    }
    finish();
    return entries;
}

bool extractArchive(const QString& archive, const QString& folder, const QString& password)
{
    return runSevenZip({QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-p") + password,
                        QStringLiteral("-o") + folder, archive},
                       nullptr);
}

}  // namespace testing_archive
