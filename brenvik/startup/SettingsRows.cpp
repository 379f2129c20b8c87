#include "brenvik/startup/SettingsRows.h"

#include "brenvik/startup/BrenvikState.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <optional>

namespace startup {

namespace {

// The error numbers of a value beyond the range of its integer type and of a text that
// is no number.
constexpr int kOverflowNumber = 6;
constexpr int kTypeMismatchNumber = 13;

}  // namespace

runtime::Error overflowError(const BrenvikState& state)
{
    return runtime::Error(kOverflowNumber, state.ui->programName(), QStringLiteral("Überlauf"));
}

runtime::Error typeMismatchError(const BrenvikState& state)
{
    return runtime::Error(kTypeMismatchNumber, state.ui->programName(), QStringLiteral("Typen unverträglich"));
}

int16_t int16OfNumeric(const BrenvikState& state, const QString& text)
{
    const std::optional<int16_t> value = runtime::textToInt16(text);
    if (!value)
        throw overflowError(state);
    return *value;
}

std::optional<print::PrinterSettings> defaultPrinterOf(const BrenvikState& state)
{
    return state.defaultPrinter ? state.defaultPrinter() : print::systemDefaultPrinter();
}

}  // namespace startup
