/*
 * Builds an ACL as raw bytes and moves attribute values between byte arrays and the kernel,
 * following symbolic links.
 */
#include "testing/core/ExtendedAttributes.h"

#include <QFile>

#include <sys/xattr.h>

QByteArray accessAcl()
{
    // The fields pack without padding into 8 bytes, so the value is 4 + 5 * 8 = 44 bytes.
    struct Entry {
        quint16 tag;
        quint16 permissions;
        quint32 id;
    };
    const quint32 version = 2;
    const Entry entries[] = {{0x01, 6, ~0u}, {0x02, 4, 4242}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 0, ~0u}};
    QByteArray acl(reinterpret_cast<const char*>(&version), sizeof version);
    acl.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return acl;
}

QByteArray attribute(const QString& path, const char* name)
{
    // A value over 4096 bytes fails with ERANGE and also comes back empty.
    QByteArray value(4096, Qt::Uninitialized);
    const ssize_t got = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), size_t(value.size()));
    return got < 0 ? QByteArray() : value.left(got);
}

bool setAttribute(const QString& path, const char* name, const QByteArray& value)
{
    // Flags 0 creates the attribute or replaces an existing one.
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}
