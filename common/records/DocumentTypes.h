#pragma once
// The type code (`DocType`) of a file by the last three characters of its name.

#include <QString>

#include <array>

class QWidget;
namespace ui { class Ui; }

namespace records {

// The type code by the name's last three characters in any letter case ("par" 1, "dft" 2,
// "asm" 3, "psm" 4, "pwd" 6; the dot is not tested); 0 for any other ending. Silent.
int FileFormatFromExtension(const QString& name);

// As FileFormatFromExtension, retried on the name with its "!" suffix cut; when that fails
// too, mainWindow gets the focus, the refusal box names the file and its ending, and the
// result is 0.
int DocTypeOfFile(const QString& name, ui::Ui& ui, QWidget* mainWindow);

// The type words of the finder's eight tables in the order of its table index (1 to 8):
// "Part", "SheetM", "Assemb", "Draft", "Weld", "STbl1", "STbl2", "STbl3".
const std::array<QString, 8>& finderTypeWords();

}  // namespace records
