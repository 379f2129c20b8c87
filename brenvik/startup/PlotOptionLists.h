#pragma once
// The paper names by the printer's paper-size code, which the output defaults show.

#include <QString>

struct BrenvikState;

namespace startup {

// The name of a paper size the suite does not name, and the option word for "not given".
inline const QString kKeineAngabe = QStringLiteral("Keine Angabe");

// Fills PaperSizeNames: codes 8 to 11 name the DIN sizes, every other code kKeineAngabe.
void InitPlotOptionLists(BrenvikState& state);

}  // namespace startup
