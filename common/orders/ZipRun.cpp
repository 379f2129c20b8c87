#include "common/orders/ZipRun.h"

#include "platform/office/ZipWriter.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace orders {

namespace zip_run {

constexpr int kFileNotFound = 53;
constexpr int kFileAlreadyExists = 58;

}  // namespace zip_run

int DeflateLevelOf(int option)
{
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
    const int decimals = kiloBytes < 10000.0 ? 2 : kiloBytes < 100000.0 ? 1 : 0;
    return runtime::formatNumber(kiloBytes, decimals, runtime::Grouping::Thousands);
}

ZipRun::ZipRun(QString archivePath, QString password, int level, bool keepPaths)
    : archivePath_(std::move(archivePath)), password_(std::move(password)), level_(level), keepPaths_(keepPaths)
{
}

bool ZipRun::add(const QString& path)
{
    const QFileInfo file(path);
    QString name = keepPaths_ ? file.absoluteFilePath() : file.fileName();
    while (name.startsWith(u'/'))
        name.remove(0, 1);
    // Archives are unpacked on file systems that ignore letter case.
    if (taken_.contains(name.toLower())) {
        if (duplicate_.isEmpty())
            duplicate_ = path;
        return false;
    }
    taken_.insert(name.toLower());
    files_ << path;
    names_ << name;
    return true;
}

void ZipRun::write(const std::function<void()>& tick, std::chrono::milliseconds interval)
{
    if (!duplicate_.isEmpty())
        throw runtime::Error(zip_run::kFileAlreadyExists, QStringLiteral("Zip"),
                             QStringLiteral("Der Name der Datei '%1' kommt im Archiv schon vor.").arg(duplicate_));
    office::ZipWriter writer(archivePath_);
    writer.setPassword(password_);
    writer.setLevel(level_);
    QElapsedTimer sinceTick;
    sinceTick.start();
    writer.setProgress([&](double done) {
        percent_ = qBound(0, int(done * 100.0), 100);
        if (sinceTick.elapsed() >= interval.count()) {
            sinceTick.restart();
            tick();
        }
    });
    for (qsizetype i = 0; i < files_.size(); ++i)
        writer.addFile(files_.at(i), names_.at(i));
    writer.write();
    percent_ = 100;
    if (!QFileInfo::exists(archivePath_))
        throw runtime::Error(zip_run::kFileNotFound, QStringLiteral("Zip"),
                             QStringLiteral("Die Zip-Datei '%1' wurde nicht erstellt.").arg(archivePath_));
}

}  // namespace orders
