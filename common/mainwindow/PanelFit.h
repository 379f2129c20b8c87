#pragma once
// Status-bar panels that show their text whole: a panel is as wide as its design width
// or as its text in the bar's font, whichever is larger.

#include <QString>

namespace ui { class PanelStatusBar; }

namespace mainwindow {

// The width in twips a panel of bar needs to show text whole (frame and indent included),
// never less than twips.
int fittingPanelWidth(const ui::PanelStatusBar& bar, const QString& text, int twips);
// Sets the text of panel index and the width that shows it whole, never less than twips.
void setFittingPanel(ui::PanelStatusBar& bar, int index, int twips, const QString& text);

}  // namespace mainwindow
