/*
 * Sets three properties on a plain QScrollArea; scrolling to the focused control is Qt's own
 * behaviour.
 */
#include "platform/ui/PageScrollArea.h"

namespace ui {

PageScrollArea::PageScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
}

}  // namespace ui
