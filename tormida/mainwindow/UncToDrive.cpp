/*
 * Turns a network path into the local path over the mount of its share. The path passes three
 * gates: anything but a network path returns at once, a path without a rest after the share is
 * reported as an error, and only then is the mount table fetched and searched. The root taken from
 * the path serves for the second gate and for the text of the box.
 */
#include "tormida/mainwindow/UncToDrive.h"

#include "common/startup/Failure.h"
#include "platform/os/UncPath.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QRegularExpression>

namespace mainwindow {

namespace {

// The error number of a path that cannot be found.
constexpr int kUncPathNotFound = 76;

// Server and share of a network path with a rest after the share; empty for the bare
// root of a share.
QString shareRoot(const QString& path)
{
    static const QRegularExpression root(QStringLiteral(R"(^[\\/]{2}([^\\/]+)[\\/]([^\\/]+)[\\/].)"));
    const QRegularExpressionMatch match = root.match(path);
    if (!match.hasMatch())
        return {};
    // Written with backslashes whichever slashes the path used.
    return QStringLiteral("\\\\") + match.captured(1) + u'\\' + match.captured(2);
}

}  // namespace

QString UncToDrive(const QString& path, ui::Ui& ui, QWidget* mainWindow, const os::MountTable& mounts)
{
    // The reference captured here stays valid, because the function is called only before this
    // call returns.
    return UncToDrive(path, ui, mainWindow, [&mounts] { return mounts; });
}

QString UncToDrive(const QString& path, ui::Ui& ui, QWidget* mainWindow, const std::function<os::MountTable()>& mounts)
{
    if (!os::isUncPath(path))
        return path;
    const QString root = shareRoot(path);
    if (root.isEmpty()) {
        startup::reportFailure(ui, mainWindow, QStringLiteral("Universalname nach Laufwerksname"),
                               QStringLiteral("Fehler beim Umsetzen Universalname nach Laufwerk!"),
                               runtime::Error(kUncPathNotFound, ui.programName(),
                                              QStringLiteral("Pfad nicht gefunden: %1").arg(path)));
        return {};
    }
    // The first and only request for the mount table; local paths and bare roots have returned by
    // now.
    if (const std::optional<QString> local = os::localPathOfUnc(path, mounts()))
        return *local;
    ui.inform(QStringLiteral("Universalname nach Laufwerksnamen"),
              QStringLiteral("Dem Universal-Laufwerksnamen:\r\n\r\n") + root
                  + QStringLiteral("\r\n\r\nkonnte kein lokales Laufwerk zugeordent werden!\r\n\r\n"
                                   "Die Umsetzung wird beendet.\r\nDas Ergebnis ist unvollständig."),
              ui::Icon::Warning);
    return path;
}

}  // namespace mainwindow
