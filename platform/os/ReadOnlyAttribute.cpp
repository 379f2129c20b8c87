/*
 * Answers from the owner's write bit alone, but clears all the write bits when setting.
 */
#include "platform/os/ReadOnlyAttribute.h"

#include <QFile>
#include <QFileInfo>

namespace os {

bool isReadOnly(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.permissions().testFlag(QFileDevice::WriteOwner);
}

bool setReadOnly(const QString& path, bool readOnly)
{
    // Qt on Unix turns WriteUser into the owner's write bit, so it must go too.
    const QFileDevice::Permissions allWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QFileDevice::Permissions permissions = QFile::permissions(path);
    // Mode 0664 becomes 0444, then 0644.
    if (readOnly)
        permissions &= ~allWrite;
    else
        permissions |= QFileDevice::WriteOwner;
    return QFileInfo::exists(path) && QFile::setPermissions(path, permissions);
}

}  // namespace os
