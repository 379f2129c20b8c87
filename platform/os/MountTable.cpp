#include "platform/os/MountTable.h"

#include <QFile>
#include <QStringList>

namespace os {

namespace {

// The kernel writes blanks, tabs, line feeds and backslashes in names as three octal digits.
QString unescaped(const QString& field)
{
    QString text;
    for (qsizetype i = 0; i < field.size(); ++i) {
        bool octal = false;
        const int code = field.at(i) == u'\\' ? field.mid(i + 1, 3).toInt(&octal, 8) : 0;
        if (octal && i + 3 < field.size()) {
            text.append(QChar(code));
            i += 3;
        } else {
            text.append(field.at(i));
        }
    }
    return text;
}

bool isCifs(const QString& fileSystem)
{
    return fileSystem == u"cifs" || fileSystem == u"smb3" || fileSystem == u"smbfs";
}

bool isNfs(const QString& fileSystem)
{
    return fileSystem == u"nfs" || fileSystem == u"nfs4";
}

// The mounts listed in the file at path; none when it cannot be read.
MountTable tableOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return MountTable::fromText(QString::fromUtf8(file.readAll()));
}

}  // namespace

QString Mount::uncConnection() const
{
    QString unc;
    if (isCifs(fileSystem) && (source.startsWith(u"//") || source.startsWith(u"\\\\"))) {
        unc = source;
    } else if (isNfs(fileSystem)) {
        const qsizetype colon = source.indexOf(QStringLiteral(":/"));
        if (colon > 0)
            unc = u"//" + source.left(colon) + u'/' + source.mid(colon + 2);
    }
    unc.replace(u'\\', u'/');
    while (unc.size() > 2 && unc.endsWith(u'/'))
        unc.chop(1);
    return unc;
}

MountTable MountTable::fromText(const QString& text)
{
    MountTable table;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (fields.size() >= 3 && !fields.at(0).startsWith(u'#'))
            table.mounts_.append(Mount{unescaped(fields.at(0)), unescaped(fields.at(1)), fields.at(2)});
    }
    return table;
}

MountTable MountTable::current()
{
    return tableOf(QStringLiteral("/proc/self/mounts"));
}

MountTable MountTable::planned()
{
    return tableOf(QStringLiteral("/etc/fstab"));
}

}  // namespace os
