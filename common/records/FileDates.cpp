#include "common/records/FileDates.h"

#include "platform/os/FileTimes.h"
#include "platform/runtime/Clock.h"

#include <QFileInfo>

namespace records {

namespace {

const QString kFileDateFormat = QStringLiteral("dd.MM.yy hh:mm");

}  // namespace

QString TimeStampText(bool withSeconds, TimeStampParts& parts)
{
    const QDateTime now = runtime::Clock::now();
    parts = {now.toString(QStringLiteral("dd")), now.toString(QStringLiteral("MM")),
             now.toString(QStringLiteral("yy")), now.toString(QStringLiteral("hh")),
             now.toString(QStringLiteral("mm")), now.toString(QStringLiteral("ss"))};
    const QString stamp = parts[2] + parts[1] + parts[0] + parts[3] + parts[4];
    return withSeconds ? stamp + parts[5] : stamp;
}

QString FileDateText(const QString& path)
{
    QDateTime time = os::modificationTime(path);
    if (!time.isValid())
        time = os::creationTime(path);
    if (!time.isValid())
        time = runtime::Clock::now();
    return time.toString(kFileDateFormat);
}

bool SetFileCreationDate(const QString& path, int year, int month, int day, int hour, int minute)
{
    if (path.isEmpty() || minute < 0 || minute > 59 || hour < 0 || hour > 23 || day < 0 || day > 31 || month < 0
        || month > 12)
        return false;
    const int thisYear = runtime::Clock::now().date().year();
    if (year < 0)
        year = thisYear;
    if (year < 100)
        year += thisYear - thisYear % 100;
    if (year < 1601 || year > 5000)
        return false;
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isWritable())
        return false;
    return os::setModificationTime(path, QDateTime(date, QTime(hour, minute)));
}

}  // namespace records
