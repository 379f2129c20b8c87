#include "platform/ui/WrappingRadioButton.h"

#include "platform/ui/WrappedCaption.h"

#include <QStyleOptionButton>

namespace ui {

WrappingRadioButton::WrappingRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    // Unlike a one-line button it may be narrower than its preferred size: it grows taller.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, sizePolicy().controlType());
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrappingRadioButton::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return wrapped_caption::preferredSize(*this, option, QStyle::CT_RadioButton);
}

QSize WrappingRadioButton::minimumSizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return wrapped_caption::leastSize(*this, option, QStyle::CT_RadioButton);
}

bool WrappingRadioButton::hasHeightForWidth() const
{
    return true;
}

int WrappingRadioButton::heightForWidth(int width) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return wrapped_caption::sizeAtWidth(*this, option, QStyle::CT_RadioButton, width).height();
}

void WrappingRadioButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    wrapped_caption::paint(*this, option, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents);
}

}  // namespace ui
