/*
 * Collects files for one zip archive and writes them with throttled progress. The constructor sets
 * password and level, add registers files with the writer through opened folders, and write then
 * creates the archive and checks that it exists.
 */
#include "common/orders/ZipRun.h"

#include "platform/os/OpenFolder.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace orders {

namespace zip_run {

constexpr int kFileNotFound = 53;

}  // namespace zip_run

int DeflateLevelOf(int option)
{
    // Option 0 and unknown options both end in the default.
    switch (option) {
    case 1:
        return 9;
    case 2:
        return 1;
    case 3:
        return 3;
    default:
        return 6;
    }
}

QString KiloByteText(double kiloBytes)
{
    // The range is chosen from the unrounded value, so 9999.999 still gets two decimals.
    const int decimals = kiloBytes < 10000.0 ? 2 : kiloBytes < 100000.0 ? 1 : 0;
    return runtime::formatNumber(kiloBytes, decimals, runtime::Grouping::Thousands);
}

// The parameters are moved from, so writer_ must be built from the members. This works because
// archivePath_ and root_ are declared before writer_; members are initialised in the order of
// declaration.
ZipRun::ZipRun(QString archivePath, QString password, int level, bool keepPaths, QString root)
    : archivePath_(std::move(archivePath)), keepPaths_(keepPaths), root_(std::move(root)), writer_(archivePath_, root_)
{
    writer_.setPassword(password);
    writer_.setLevel(level);
}

bool ZipRun::add(const QString& path)
{
    const QFileInfo file(path);
    QString name = keepPaths_ ? file.absoluteFilePath() : file.fileName();
    // Entry names must not start with a slash: "/a/b.pdf" is entered as "a/b.pdf".
    while (name.startsWith(u'/'))
        name.remove(0, 1);
    const os::PathParts parts = os::splitPath(file.absoluteFilePath());
    // The reference points into the hash, so the assignment below stores the folder for later
    // files from the same place.
    std::shared_ptr<const os::OpenFolder>& folder = folders_[parts.folder];
    if (!folder)
        folder = std::make_shared<const os::OpenFolder>(os::openFolderFrom(root_, parts.folder));
    if (writer_.addFile(folder, parts.name, name) != office::ZipWriter::Added::Added)
        return false;
    files_ << path;
    return true;
}

void ZipRun::write(const std::function<void()>& tick, std::chrono::milliseconds interval)
{
    QElapsedTimer sinceTick;
    sinceTick.start();
    // percent_ follows each report, 0.426 giving 42, while tick waits until the interval has
    // passed.
    writer_.setProgress([&](double done) {
        percent_ = qBound(0, int(done * 100.0), 100);
        if (sinceTick.elapsed() >= interval.count()) {
            sinceTick.restart();
            tick();
        }
    });
    writer_.write();
    percent_ = 100;
    if (!QFileInfo::exists(archivePath_))
        throw runtime::Error(zip_run::kFileNotFound, QStringLiteral("Zip"),
                             QStringLiteral("Die Zip-Datei '%1' wurde nicht erstellt.").arg(archivePath_));
}

}  // namespace orders
