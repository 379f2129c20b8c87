/*
 * Turns a network path into the path below the local mount point of its share. UncToDrive first
 * sorts out paths that are not network paths, then looks for the ends of server and share, and
 * asks the mount table only when both are there. What cannot be converted goes through one report,
 * whose text differs only in the name it shows.
 */
#include "quandor/shell/UncToDrive.h"

#include "platform/os/UncPath.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/import/RunReports.h"
#include "quandor/shell/QuandorState.h"

namespace shell {

namespace unc_to_drive {

    bool isSeparator(QChar ch)
    {
        return ch == u'/' || ch == u'\\';
    }

    // The position of the first separator in path from position from; -1 when none follows.
    qsizetype nextSeparator(const QString& path, qsizetype from)
    {
        for (qsizetype i = from; i < path.size(); ++i)
            if (isSeparator(path.at(i)))
                return i;
        return -1;
    }

    void reportUnconvertible(QuandorState& state, const QString& root)
    {
        const QString text = QStringList{
            QStringLiteral("Dem Universal-Laufwerksnamen:"),
            QString(),
            root,
            QString(),
            QStringLiteral("konnte kein lokales Laufwerk zugeordent werden!"),
            QString(),
            QStringLiteral("Die Umsetzung wird beendet."),
            QStringLiteral("Das Ergebnis ist unvollständig."),
        }.join(QStringLiteral("\r\n"));
        dbimport::ReportStepFailure(state.events, QStringLiteral("Universalname nach Laufwerk"), text, std::nullopt);
    }

}  // namespace unc_to_drive

using namespace unc_to_drive;

QString UncToDrive(QuandorState& state, const QString& path)
{
    if (path.size() < 2 || !isSeparator(path.at(0)) || !isSeparator(path.at(1)))
        return path;
    // Starts behind the two leading separators. For "//srv/cad/a.par" serverEnd is 5 and shareEnd
    // 9.
    const qsizetype serverEnd = nextSeparator(path, 2);
    const qsizetype shareEnd = serverEnd < 0 ? -1 : nextSeparator(path, serverEnd + 1);
    if (shareEnd < 0) {
        // No separator follows the share, so the rest is shown without its leading separators:
        // "//srv" is reported as "srv".
        reportUnconvertible(state, path.mid(2));
        return QString();
    }
    if (const std::optional<QString> local = os::localPathOfUnc(path, state.mounts()))
        return *local;
    // Here the leading separators stay, and the name ends before the separator behind the share,
    // as in "//srv/cad".
    reportUnconvertible(state, path.left(shareEnd));
    return path;
}

}  // namespace shell
