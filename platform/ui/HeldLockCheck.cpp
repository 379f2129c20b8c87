/*
 * Asks the database layer what this process holds and, when something is held, builds one sentence
 * for the installed reporter or, without one, for qWarning.
 */
#include "platform/ui/HeldLockCheck.h"

#include "platform/db/HeldLocks.h"

#include <QtGlobal>

#include <utility>

namespace ui {

namespace {

// A function-local static is constructed at first use, so it does not depend on the order of
// static initialisation.
HeldLockReporter& reporter()
{
    static HeldLockReporter current;
    return current;
}

}  // namespace

void checkNoLockHeld(const char* kind, const QString& title, const QString& text)
{
    if (!db::anyLockHeld())
        return;
    const QStringList held = db::heldLocks();
    if (held.isEmpty())
        return;
    QString shown = QStringLiteral("%1 \"%2\"").arg(QLatin1String(kind), title);
    if (!text.isEmpty())
        shown += QStringLiteral(" / \"%1\"").arg(text);
    const QString problem = shown + QStringLiteral(" shown while this process holds ") + held.join(QStringLiteral("; "));
    if (reporter())
        reporter()(problem);
    else
        qWarning("%s", qUtf8Printable(problem));
}

HeldLockReporter setHeldLockReporter(HeldLockReporter reporter)
{
    // The qualified name is needed: the parameter hides the function of the same name.
    return std::exchange(ui::reporter(), std::move(reporter));
}

}  // namespace ui
