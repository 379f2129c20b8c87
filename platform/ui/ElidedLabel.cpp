/*
 * Draws a label's text shortened when it is wider than its room, and otherwise leaves the painting
 * to QLabel. The size hints let a layout shrink the label to the width of an ellipsis while
 * keeping one line's height. textRoom() serves both the test in elided() and the drawing, so the
 * two agree on the width. The text is measured as one plain line, so markup would count with its
 * tags.
 */
#include "platform/ui/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace ui {

namespace {

// The height of one line of label's text with its frame and margins.
int lineHeight(const QLabel& label)
{
    const QMargins margins = label.contentsMargins();
    return label.fontMetrics().height() + margins.top() + margins.bottom() + 2 * label.margin();
}

}  // namespace

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + margins.left() + margins.right() + 2 * margin(),
            std::max(QLabel::minimumSizeHint().height(), lineHeight(*this))};
}

QSize ElidedLabel::sizeHint() const
{
    const QSize whole = QLabel::sizeHint();
    // QLabel's own hint for an empty text can be lower than a line, hence the larger of the two.
    return {whole.width(), std::max(whole.height(), lineHeight(*this))};
}

QRect ElidedLabel::textRoom() const
{
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // As QLabel lays out its text: a framed label without an indent of its own keeps half an "x".
    const int shift = indent() >= 0 ? indent() : frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 - margin() : 0;
    // With an "x" 8 wide and a margin of 1 the shift is 3; with a margin of 4 it is 0 and the room
    // stays whole.
    if (shift > 0) {
        // Resolves leading and trailing alignment to left or right for the layout direction;
        // centred text matches neither and is not shifted.
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + shift);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - shift);
    }
    return room;
}

bool ElidedLabel::elided() const
{
    return fontMetrics().horizontalAdvance(text()) > textRoom().width();
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    if (!elided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel::paintEvent() is bypassed here, so the frame has to be drawn too.
    drawFrame(&painter);
    const QRect room = textRoom();
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width()), foregroundRole());
}

bool ElidedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && elided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

}  // namespace ui
