#pragma once
// The status bar of the database picker, which the creator's start page and the finder's
// database form share: "Dateiname", the chosen file, "Pfadname", the picker's folder.

namespace ui { class PanelStatusBar; }

namespace mainwindow {

// Adds three panels to bar (which has its one panel); the file-name panel 2 and the
// folder panel 4 get these widths in twips and start empty. The captions "Dateiname" and
// "Pfadname" are as wide as their text in the bar's font; the folder panel gives up what
// they need beyond their design width.
void SetupStartStatusBar(ui::PanelStatusBar& bar, int fileNameWidth, int folderWidth);

}  // namespace mainwindow
