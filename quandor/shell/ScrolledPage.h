#pragma once
// The main window keeps its fixed size: a tab page taller than its room scrolls instead
// of squeezing its rows to nothing.

class QWidget;

namespace shell {

// A frameless scroll area holding page, which keeps its own height and scrolls.
QWidget* scrolledPage(QWidget* page);

}  // namespace shell
