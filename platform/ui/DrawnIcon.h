#pragma once
// A picture the suite draws itself, in vector strokes on a square of 16 units: sharp at every
// size a button asks for, greyed by the style where the button is disabled.

#include <QIcon>

#include <functional>

class QPainter;

namespace ui {

// Draws a picture on a square of 16 by 16 units.
using Drawing = std::function<void(QPainter& painter)>;

// The icon that drawing paints, at each size and look asked for.
QIcon drawnIcon(Drawing drawing);

}  // namespace ui
