#include "common/startup/Failure.h"

#include "common/startup/ErrorBox.h"
#include "platform/ui/Ui.h"

#include <new>

namespace startup {

runtime::Error errorOf(const std::exception& caught, const QString& programName)
{
    if (const auto* error = dynamic_cast<const runtime::Error*>(&caught))
        return *error;
    const int number = dynamic_cast<const std::bad_alloc*>(&caught) ? kOutOfMemoryNumber : kProgramErrorNumber;
    return runtime::Error(number, programName, QString::fromLocal8Bit(caught.what()));
}

void reportFailure(ui::Ui& ui, QWidget* focusWindow, const QString& warningTitle, const QString& warningText,
                   const std::exception& caught, ErrorAdvice advice)
{
    const runtime::Error error = errorOf(caught, ui.programName());
    try {
        ui.focus(focusWindow);
        ui.inform(warningTitle, warningText, ui::Icon::Warning);
    } catch (const std::exception&) {
        // The warning is a courtesy; the error box below must still come.
    }
    ShowErrorBox(ui, error, advice);
}

}  // namespace startup
