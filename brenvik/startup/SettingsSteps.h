#pragma once
// The settings loader's steps after the rights: each reads one group or setting of the
// settings table into the state it is handed.

#include <QString>

#include <vector>

struct BrenvikState;

namespace startup {

struct SettingsStep {
    QString text;                    // the step text, which the loader's error exit quotes
    void (*run)(BrenvikState& state);  // the step's work on state.DbConnection; throws on failure
};

// Steps 6 to 26 of the loader, in the order they run.
const std::vector<SettingsStep>& settingsSteps();

}  // namespace startup
