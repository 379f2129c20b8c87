#pragma once
// The status-bar panels of the database-change watch, which the creator's and the
// finder's main windows share: a caption with the interval, then per document table a
// label and a date panel (Bauteil 3, Blechteil 5, Baugruppe 7, Zeichnung 9, Schweißteil 11).

#include <array>
#include <cstdint>

namespace ui { class PanelStatusBar; }

namespace mainwindow {

// Adds ten panels to bar (which has its one panel) and sets them up for a watch every
// intervalMs milliseconds; the date panels 3, 5, 7, 9 and 11 get these widths in twips.
// Every panel is at least as wide as its text (a date for the date panels) in the bar's font.
// Without a watch (intervalMs 0 or less) only the caption and the no-watch note stay visible.
void SetupDBChangePanels(ui::PanelStatusBar& bar, int32_t intervalMs, const std::array<int, 5>& datePanelWidths);

}  // namespace mainwindow
