#pragma once
// The warning of a drive list whose drive cannot be read.

namespace ui { class Ui; }

namespace mainwindow {

// Shows "Fehler mit Laufwerk": the drive is not set up or has no medium.
void ShowDriveNotReady(ui::Ui& ui);

}  // namespace mainwindow
