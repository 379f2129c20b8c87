/*
 * Shortens the current text of a closed combo box when it is wider than the room the style leaves
 * for it. textRoom() measures that room, elided() compares the text with it, and both painting and
 * the tooltip go by elided(), so a text has the tooltip exactly when it is drawn shortened.
 */
#include "platform/ui/ElidedComboBox.h"

#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

namespace ui {

QRect ElidedComboBox::textRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QRect room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // As the style lays out the label: the icon and its gap first, a pixel free on each side.
    if (!option.currentIcon.isNull()) {
        // An icon 16 wide takes 20 pixels from the side where the text starts, which is the right
        // one in a right-to-left layout.
        const int icon = option.iconSize.width() + 4;
        if (layoutDirection() == Qt::RightToLeft)
            room.setRight(room.right() - icon);
        else
            room.setLeft(room.left() + icon);
    }
    return room.adjusted(1, 0, -1, 0);
}

bool ElidedComboBox::elided() const
{
    // An editable combo shows its text in a line edit, which scrolls instead.
    return !isEditable() && fontMetrics().horizontalAdvance(currentText()) > textRoom().width();
}

void ElidedComboBox::paintEvent(QPaintEvent* event)
{
    if (!elided()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Only the style option's copy is shortened; the frame and arrow are already drawn, and the
    // label goes on top.
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, textRoom().width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool ElidedComboBox::event(QEvent* event)
{
    // A tooltip set on the widget takes precedence over the whole text.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && elided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), currentText(), this);
        return true;
    }
    return QComboBox::event(event);
}

}  // namespace ui
