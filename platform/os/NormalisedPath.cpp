#include "platform/os/NormalisedPath.h"

#include "platform/os/NameBytes.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <climits>
#include <cstdlib>
#include <memory>

namespace os {

namespace {

    // The folder as the kernel resolves it; empty when some step cannot be resolved, or
    // when the resolved path is not UTF-8 (os/NameBytes: no text names it).
    QString resolvedFolder(const QString& folder)
    {
        const QByteArray native = QFile::encodeName(folder);
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(native.constData(), nullptr), &std::free);
        return real ? nameText(real.get()).value_or(QString()) : QString();
    }

}  // namespace

QString normalisedPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path;
    const qsizetype cut = absolute.lastIndexOf(u'/');
    QString name = absolute.mid(cut + 1);
    QString folder = absolute.left(qMax<qsizetype>(cut, 1));
    if (name == u"." || name == u"..") {
        folder = absolute;
        name.clear();
    }
    // The deepest folder on the way that resolves; the steps below it are cleaned as text.
    QStringList below;
    QString resolved = resolvedFolder(folder);
    while (resolved.isEmpty() && folder.size() > 1) {
        const qsizetype step = folder.lastIndexOf(u'/');
        below.prepend(folder.mid(step + 1));
        folder = folder.left(qMax<qsizetype>(step, 1));
        resolved = resolvedFolder(folder);
    }
    if (resolved.isEmpty())
        resolved = folder;
    QString result = below.isEmpty() ? resolved : QDir::cleanPath(resolved + u'/' + below.join(u'/'));
    if (!name.isEmpty())
        result += (result.endsWith(u'/') ? QString() : QStringLiteral("/")) + name;
    return result;
}

}  // namespace os
