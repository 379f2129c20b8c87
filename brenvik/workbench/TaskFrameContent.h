#pragma once
// The scrolled content of the workbench's fixed-size task frames: one column below the
// frame's toolbars that scrolls when it outgrows the frame instead of squeezing its rows.

class QFrame;
class QVBoxLayout;
class QWidget;

namespace taskframe {

// A new content widget at the end of the frame's scrolled column (the column is made on first use).
QWidget* content(QFrame* frame);

// The frame's scrolled column (made on first use); rows and strips added to it scroll with the content.
QVBoxLayout* column(QFrame* frame);

}  // namespace taskframe
