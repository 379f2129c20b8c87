#include "platform/os/UncPath.h"

#include <QDir>
#include <QStringList>

#include <limits>

namespace os {

namespace {

QStringList components(const QString& path)
{
    return QString(path).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
}

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// The names with "." and ".." resolved below the share; as on a Windows share, ".."
// never climbs above the share itself.
QStringList resolved(const QStringList& names)
{
    QStringList kept = names.mid(0, 2);
    for (const QString& name : names.mid(2)) {
        if (name == u"..") {
            if (kept.size() > 2)
                kept.removeLast();
        } else if (name != u".") {
            kept.append(name);
        }
    }
    return kept;
}

// Whether prefix is the beginning of names, name by name, ignoring letter case.
bool isPrefix(const QStringList& prefix, const QStringList& names)
{
    if (prefix.size() > names.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (prefix.at(i).compare(names.at(i), Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// A mount of exactly the share (server and share: two names) beats every deeper mount;
// among deeper mounts the deeper wins.
qsizetype rank(qsizetype depth)
{
    return depth == 2 ? std::numeric_limits<qsizetype>::max() : depth;
}

}  // namespace

bool isUncPath(const QString& path)
{
    return path.size() >= 2 && isSeparator(path.at(0)) && isSeparator(path.at(1)) && components(path).size() >= 2;
}

std::optional<QString> localPathOfUnc(const QString& path, const MountTable& mounts)
{
    if (!isUncPath(path))
        return std::nullopt;
    const QStringList names = resolved(components(path));
    const Mount* best = nullptr;
    qsizetype bestDepth = 0;
    for (const Mount& mount : mounts.mounts()) {
        const QStringList connection = components(mount.uncConnection());
        if (connection.size() < 2 || !isPrefix(connection, names))
            continue;
        if (best == nullptr || rank(connection.size()) > rank(bestDepth)) {
            best = &mount;
            bestDepth = connection.size();
        }
    }
    if (best == nullptr)
        return std::nullopt;
    const QStringList rest = names.mid(bestDepth);
    return QDir::cleanPath(best->mountPoint + u'/' + rest.join(u'/'));
}

}  // namespace os

