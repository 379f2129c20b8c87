#pragma once
// The window's progress bars: a bar of the share done, without a percentage text (the
// bars count rows down and are filled before a run starts).

class QProgressBar;
class QWidget;

namespace shell {

// A new progress bar in parent that shows no text.
QProgressBar* newProgressBar(QWidget* parent);

}  // namespace shell
