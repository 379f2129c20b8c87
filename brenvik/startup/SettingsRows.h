#pragma once
// What Brenvik's settings steps share beyond common/settings' Ini rows: the number
// conversions that fail as the loader's error exit expects, and the default printer.

#include "platform/print/DefaultPrinter.h"
#include "platform/runtime/Error.h"

#include <QString>

#include <cstdint>

struct BrenvikState;

namespace startup {

// The error of a number beyond the range of its integer type.
runtime::Error overflowError(const BrenvikState& state);
// The error of a text that cannot be read as a number.
runtime::Error typeMismatchError(const BrenvikState& state);
// A numeric text as a 16-bit integer (rounded half to even); beyond 16 bits throws the
// overflow error.
int16_t int16OfNumeric(const BrenvikState& state, const QString& text);
// The default printer of this computer (or the one the state is given); none without one.
std::optional<print::PrinterSettings> defaultPrinterOf(const BrenvikState& state);

}  // namespace startup
