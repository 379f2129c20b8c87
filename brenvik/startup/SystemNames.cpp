/*
 * Both getters pass an operating system call and their own failure text to one helper, so they
 * fail in the same way.
 */
#include "brenvik/startup/SystemNames.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/os/Identity.h"

#include <exception>

namespace startup {

namespace {

// Takes a plain function pointer. An exception derived from std::exception ends here: it is
// reported, and the caller gets an empty string.
QString readName(const BrenvikState& state, QString (*read)(), const QString& failureText)
{
    try {
        return read();
    } catch (const std::exception& caught) {
        reportFailure(*state.ui, state.MainWindow, kModuleErrorTitle, failureText, caught);
        return {};
    }
}

}  // namespace

QString GetComputerNameText(const BrenvikState& state)
{
    return readName(state, os::computerName, QStringLiteral("Fehler beim Ermitteln Rechnername!"));
}

QString GetUserNameText(const BrenvikState& state)
{
    return readName(state, os::loginName, QStringLiteral("Fehler beim Ermittel Name Anwender!"));
}

}  // namespace startup
