/*
 * Turns the default printer into the values that the output steps store. The printer is looked up
 * only when a setting needs it, so a user whose rows are complete can start on a computer without
 * one. Failures leave as runtime errors, which end the step that asked.
 */
#include "brenvik/startup/OutputDefaultRows.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/PlotOptionLists.h"
#include "brenvik/startup/SettingsRows.h"
#include "platform/print/PaperSizeCodes.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

namespace startup {

namespace {

// The error numbers of a missing printer and of an index outside an array.
constexpr int kNoPrinterNumber = 482;
constexpr int kIndexOutOfRangeNumber = 9;

}  // namespace

// The reference points into this object and is valid only as long as it lives. A lookup that finds
// no printer is not remembered, so the next call asks again.
const print::PrinterSettings& PrinterOnDemand::get()
{
    if (!printer_)
        printer_ = defaultPrinterOf(state_);
    if (!printer_)
        throw runtime::Error(kNoPrinterNumber, state_.ui->programName(), QStringLiteral("Druckerfehler"));
    return *printer_;
}

QString paperWordOf(const BrenvikState& state, const print::PrinterSettings& printer)
{
    // Must come before the range check: the code for a user-defined size lies outside the list and
    // would throw there.
    if (printer.paperSize == print::kUserPaperSize)
        return kKeineAngabe;
    if (printer.paperSize < 0 || printer.paperSize >= int(state.PaperSizeNames.size()))
        throw runtime::Error(kIndexOutOfRangeNumber, state.ui->programName(),
                             QStringLiteral("Index außerhalb des gültigen Bereichs"));
    // Code 9, for example, gives "DIN A4, 210 x 297 mm".
    return state.PaperSizeNames[size_t(printer.paperSize)];
}

QString orientationWordOf(const print::PrinterSettings& printer)
{
    return printer.orientation == print::kPortrait ? settings::kPortraitWord : settings::kLandscapeWord;
}

}  // namespace startup
