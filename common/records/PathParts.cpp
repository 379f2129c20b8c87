#include "common/records/PathParts.h"

#include <algorithm>

namespace records {

namespace {

qsizetype lastSeparator(QStringView path)
{
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

}  // namespace

QString PathOfFile(const QString& path)
{
    const qsizetype separator = lastSeparator(path);
    return separator > 0 ? path.left(separator) : QString();
}

QString FileNameOfPath(const QString& path)
{
    return path.mid(lastSeparator(path) + 1);
}

QStringView FileNameOfPath(QStringView path)
{
    return path.sliced(lastSeparator(path) + 1);
}

QString CutMasterSuffix(const QString& name)
{
    const qsizetype mark = name.indexOf(u'!', lastSeparator(name) + 1);
    return mark < 0 ? name : name.left(mark);
}

}  // namespace records
