#pragma once
// The office defaults of a user's plot settings that the rows leave unset.

#include <QString>

#include <functional>

namespace settings {

struct OutputDefaults;

// Fills each plot default that plot leaves unset (printer, paper, colour, copies,
// orientation, scale) and hands its key and the value to store to complete. The default
// printer's name and copies are asked for only when needed.
void fillUnsetPlotDefaults(OutputDefaults& plot, const std::function<QString()>& printerName,
                           const std::function<int()>& printerCopies,
                           const std::function<void(const QString& key, const QString& value)>& complete);

}  // namespace settings
