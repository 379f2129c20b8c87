#include "brenvik/startup/SettingsSteps.h"

namespace startup {

const std::vector<SettingsStep>& settingsSteps()
{
    // Steps 6 "Lesen der Allgemeinen Werte" to 26 "Prüfen der Tabellen" join this list
    // as they are built, each with its step text and its named step function.
    static const std::vector<SettingsStep> steps;
    return steps;
}

}  // namespace startup
