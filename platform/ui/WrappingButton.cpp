#include "platform/ui/WrappingButton.h"

#include "platform/ui/WrappedCaption.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace ui {

namespace wrapping_button {

    // What the style draws and measures for each kind of button.
    template <class Button>
    struct Elements;

    template <>
    struct Elements<QCheckBox> {
        static constexpr QStyle::ContentsType type = QStyle::CT_CheckBox;
        static constexpr QStyle::ControlElement control = QStyle::CE_CheckBox;
        static constexpr QStyle::SubElement contents = QStyle::SE_CheckBoxContents;
    };

    template <>
    struct Elements<QRadioButton> {
        static constexpr QStyle::ContentsType type = QStyle::CT_RadioButton;
        static constexpr QStyle::ControlElement control = QStyle::CE_RadioButton;
        static constexpr QStyle::SubElement contents = QStyle::SE_RadioButtonContents;
    };

}  // namespace wrapping_button

template <class Button>
WrappingButton<Button>::WrappingButton(const QString& text, QWidget* parent) : Button(text, parent)
{
    // Unlike a one-line button it may be narrower than its preferred size: it grows taller.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, this->sizePolicy().controlType());
    policy.setHeightForWidth(true);
    this->setSizePolicy(policy);
}

template <class Button>
QSize WrappingButton<Button>::sizeHint() const
{
    QStyleOptionButton option;
    this->initStyleOption(&option);
    return wrapped_caption::preferredSize(*this, option, wrapping_button::Elements<Button>::type);
}

template <class Button>
QSize WrappingButton<Button>::minimumSizeHint() const
{
    QStyleOptionButton option;
    this->initStyleOption(&option);
    return wrapped_caption::leastSize(*this, option, wrapping_button::Elements<Button>::type);
}

template <class Button>
bool WrappingButton<Button>::hasHeightForWidth() const
{
    return true;
}

template <class Button>
int WrappingButton<Button>::heightForWidth(int width) const
{
    QStyleOptionButton option;
    this->initStyleOption(&option);
    return wrapped_caption::sizeAtWidth(*this, option, wrapping_button::Elements<Button>::type, width).height();
}

template <class Button>
void WrappingButton<Button>::paintEvent(QPaintEvent*)
{
    using Kind = wrapping_button::Elements<Button>;
    QStyleOptionButton option;
    this->initStyleOption(&option);
    wrapped_caption::paint(*this, option, Kind::control, Kind::contents);
}

template class WrappingButton<QCheckBox>;
template class WrappingButton<QRadioButton>;

}  // namespace ui
