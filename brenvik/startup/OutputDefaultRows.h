#pragma once
// What the plot, PDF and TIFF default steps share: the default printer asked only when a
// setting needs it and the words taken from it.

#include "platform/print/DefaultPrinter.h"

#include <QString>

#include <optional>

struct BrenvikState;

namespace startup {

// The default printer, read on first use; a use without one throws.
class PrinterOnDemand {
public:
    explicit PrinterOnDemand(const BrenvikState& state) : state_(state) {}
    // The default printer's settings; throws when this computer has no printer.
    const print::PrinterSettings& get();

private:
    const BrenvikState& state_;
    std::optional<print::PrinterSettings> printer_;
};

// The paper word of the printer's paper code: "Keine Angabe" for a user-defined size, the
// paper name of a code 0 to 41; another code throws.
QString paperWordOf(const BrenvikState& state, const print::PrinterSettings& printer);
// "Hochformat" for a portrait printer, else "Querformat".
QString orientationWordOf(const print::PrinterSettings& printer);

}  // namespace startup
