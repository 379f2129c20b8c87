/*
 * Turns text in the mount table layout into Mount records and derives the UNC form of network
 * shares from them. Both current() and planned() read a file through tableOf(), which hands its
 * text to fromText() to be split into fields and unescaped. current() reads at each call, while
 * planned() keeps its last table in state shared by all threads and compares the file's stat data
 * before reading again.
 */
#include "platform/os/MountTable.h"

#include <QFile>
#include <QStringList>

#include <mutex>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace os {

namespace {

// The kernel writes blanks, tabs, line feeds and backslashes in names as three octal digits.
QString unescaped(const QString& field)
{
    QString text;
    for (qsizetype i = 0; i < field.size(); ++i) {
        bool octal = false;
        // In "a\040b" the digits 040 give 32, a blank, and i skips them; a backslash too near the
        // end for three digits stays as text.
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
        // A host must stand before the colon; "server:/" becomes "//server/" and loses its last
        // slash below.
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
        // Blanks inside a name are still octal here, so the split cannot cut it; unescaping must
        // come after.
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
    // Read again only when the file changed: a judgement of many files asks for it often.
    static std::mutex guard;
    static std::optional<std::pair<struct stat, MountTable>> known;
    const QString path = QStringLiteral("/etc/fstab");
    struct stat now {};
    if (::stat(QFile::encodeName(path).constData(), &now) != 0)
        return {};
    const std::lock_guard<std::mutex> lock(guard);
    const auto same = [&now](const struct stat& before) {
        return before.st_dev == now.st_dev && before.st_ino == now.st_ino && before.st_size == now.st_size
               && before.st_mtim.tv_sec == now.st_mtim.tv_sec && before.st_mtim.tv_nsec == now.st_mtim.tv_nsec;
    };
    // now was taken before the read, so a change between the two leaves the older stamp stored and
    // the next call reads again.
    if (!known || !same(known->first))
        known.emplace(now, tableOf(path));
    return known->second;
}

}  // namespace os
