/*
 * Decides whether a text may serve as one path part and whether a path stays inside a root folder.
 * The two containment checks first resolve both paths against the file system, then compare them
 * as text; if either cannot be resolved, the answer is false.
 */
#include "common/orders/OrderPaths.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace orders {

namespace order_paths {

    // The absolute path with every existing part's links resolved; nothing when its deepest
    // existing part is a dangling link, whose target cannot be told.
    std::optional<QString> resolved(const QString& path)
    {
        QFileInfo info(QDir::cleanPath(QDir(path).absolutePath()));
        QStringList missing;
        // exists() follows links and is false for a dangling one, so isSymLink() stops the climb
        // there. With only /a present, /a/b/c leaves b and c in missing, to be put back onto the
        // real path of /a.
        while (!info.exists() && !info.isSymLink()) {
            missing.prepend(info.fileName());
            const QString parent = info.absolutePath();
            // The top is its own parent; without this exit the loop would not end.
            if (parent == info.absoluteFilePath())
                return QDir::cleanPath(path);
            info = QFileInfo(parent);
        }
        QString base = info.canonicalFilePath();
        if (base.isEmpty())
            return std::nullopt;
        for (const QString& part : missing)
            base += QLatin1Char('/') + part;
        return QDir::cleanPath(base);
    }

}  // namespace order_paths

bool isSinglePathComponent(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(".."))
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

bool liesBelow(const QString& path, const QString& root)
{
    // Qt takes an empty path for the current directory, so it is refused before resolving.
    if (path.isEmpty() || root.isEmpty())
        return false;
    const std::optional<QString> base = order_paths::resolved(root);
    const std::optional<QString> target = order_paths::resolved(path);
    // The added slash keeps a sibling such as /a/bc from passing as below /a/b.
    return base && target && target->startsWith(*base + QLatin1Char('/')) && target->size() > base->size() + 1;
}

bool isAtOrBelow(const QString& path, const QString& root)
{
    if (path.isEmpty() || root.isEmpty())
        return false;
    const std::optional<QString> base = order_paths::resolved(root);
    const std::optional<QString> target = order_paths::resolved(path);
    return base && target && (*target == *base || target->startsWith(*base + QLatin1Char('/')));
}

}  // namespace orders
