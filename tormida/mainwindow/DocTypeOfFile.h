#pragma once
// The finder's type code of a file name: the name is tested as it stands, without
// cutting a "!Master" suffix first.

#include <QString>

class QWidget;
namespace ui {
class Ui;
}

namespace mainwindow {

// The DocType by the name's last three characters in any letter case ("par" 1, "dft" 2,
// "asm" 3, "psm" 4, "pwd" 6). Any other ending: mainWindow gets the focus, the box
// "File-Endung <ending> ist nicht zulässig!" is shown and the result is 0.
int DocTypeOfFile(const QString& fileName, ui::Ui& ui, QWidget* mainWindow);

}  // namespace mainwindow
