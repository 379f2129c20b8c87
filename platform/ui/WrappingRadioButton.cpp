#include "platform/ui/WrappingRadioButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

WrappingRadioButton::WrappingRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

void WrappingRadioButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the indicator alone; the caption fills the rest of the width, wrapped.
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    painter.drawItemText(contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(), isEnabled(), caption,
                         QPalette::WindowText);
}

}  // namespace ui
