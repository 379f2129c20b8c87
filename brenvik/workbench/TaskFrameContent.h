#pragma once
// The content of the workbench's fixed-size task frames: one column below the frame's
// toolbars, laid out to fit the frame's room; a frame whose content cannot fit scrolls it.

class QFrame;
class QVBoxLayout;
class QWidget;

namespace taskframe {

// A new content widget at the end of the frame's column (the column is made on first use).
QWidget* content(QFrame* frame);

// Makes the frame's column scroll upright; called before the column's first use.
void scrollColumn(QFrame* frame);

// Tightens the rows of the frame's content: little spacing, thin margins; the frame's own
// margins and a status bar's stay.
void tighten(QFrame* frame);

// The frame's column (made on first use); rows and strips added to it stand below the content.
QVBoxLayout* column(QFrame* frame);

}  // namespace taskframe
