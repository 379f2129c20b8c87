/*
 * Reads setting texts as integers in two stages: a text that is not numeric gives 0, and a number
 * that does not fit the type throws. Read as 16 bits, "kein" therefore gives 0, while "70000" ends
 * in the overflow error.
 */
#include "tormida/startup/StepNumbers.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <optional>

namespace startup {

namespace {

    // The error number of a number beyond the range of its integer type.
    constexpr int kStepOverflowNumber = 6;

    runtime::Error stepOverflow(const TormidaState& state)
    {
        return runtime::Error(kStepOverflowNumber, state.ui->programName(), QStringLiteral("Überlauf"));
    }

}  // namespace

int16_t int16OfSetting(const TormidaState& state, const QString& text)
{
    if (!runtime::isNumeric(text))
        return 0;
    const std::optional<int16_t> value = runtime::textToInt16(text);
    if (!value)
        throw stepOverflow(state);
    return *value;
}

int16_t switchOfSetting(const TormidaState& state, const QString& text)
{
    // The range check comes first: "2" gives 0, but "70000" throws and does not count as off.
    return int16OfSetting(state, text) == 1 ? 1 : 0;
}

int32_t int32OfSetting(const TormidaState& state, const QString& text)
{
    // Empty for a text that is not numeric as well as for one parseNumber cannot read; both give
    // 0.
    const std::optional<double> number = runtime::isNumeric(text) ? runtime::parseNumber(text) : std::nullopt;
    if (!number)
        return 0;
    const std::optional<int32_t> value = runtime::toInt32(*number);
    if (!value)
        throw stepOverflow(state);
    return *value;
}

}  // namespace startup
