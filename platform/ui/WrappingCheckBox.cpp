#include "platform/ui/WrappingCheckBox.h"

#include "platform/ui/WrappedCaption.h"

#include <QStyleOptionButton>

namespace ui {

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    // Unlike a one-line button it may be narrower than its preferred size: it grows taller.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, sizePolicy().controlType());
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrappingCheckBox::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return wrapped_caption::preferredSize(*this, option, QStyle::CT_CheckBox);
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return wrapped_caption::leastSize(*this, option, QStyle::CT_CheckBox);
}

bool WrappingCheckBox::hasHeightForWidth() const
{
    return true;
}

int WrappingCheckBox::heightForWidth(int width) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return wrapped_caption::sizeAtWidth(*this, option, QStyle::CT_CheckBox, width).height();
}

void WrappingCheckBox::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    wrapped_caption::paint(*this, option, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents);
}

}  // namespace ui
