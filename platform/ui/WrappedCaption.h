#pragma once
// The caption of a check box or option button broken into lines where the button's
// width ends, beside the indicator the style draws.

#include <QStyle>

class QAbstractButton;
class QSize;
class QStyleOptionButton;

namespace ui::wrapped_caption {

// Draws the indicator of option (set up by button) by the style, and its caption wrapped
// into the rest of button's width.
void paint(QAbstractButton& button, QStyleOptionButton option, QStyle::ControlElement control,
           QStyle::SubElement contents);

// The size button needs at width (type CT_CheckBox or CT_RadioButton) with its whole caption wrapped.
QSize sizeAtWidth(const QAbstractButton& button, const QStyleOptionButton& option, QStyle::ContentsType type,
                  int width);

// The size at which button shows its caption on one line, or on lines of about fifty
// characters when it is longer.
QSize preferredSize(const QAbstractButton& button, const QStyleOptionButton& option, QStyle::ContentsType type);

// The width at which button shows its caption on lines of about twenty characters (or on
// one shorter line), with the height of one line, as layouts that know no height for a
// width take it as the least.
QSize leastSize(const QAbstractButton& button, const QStyleOptionButton& option, QStyle::ContentsType type);

}  // namespace ui::wrapped_caption
