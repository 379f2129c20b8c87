#pragma once
// Boxes that show their text whole: where a Qt font is wider than the design's, a box is
// made as wide as its text needs, never narrower than its design width.

#include <QStringList>

class QLineEdit;

namespace ui {

// The width in pixels box needs to show each of texts whole in its font (frame, margins
// and cursor included), never less than pixels.
int wholeTextWidth(const QLineEdit& box, const QStringList& texts, int pixels);

}  // namespace ui
