#pragma once
// A check box or option button whose caption breaks into further lines where its width
// ends; layouts give it the height its wrapped caption needs. Made for QCheckBox and
// QRadioButton (WrappingCheckBox.h, WrappingRadioButton.h).

#include <QSize>

class QPaintEvent;
class QString;
class QWidget;

namespace ui {

template <class Button>
class WrappingButton : public Button {
public:
    // A button with the given caption, shown whole on as many lines as its width needs.
    WrappingButton(const QString& text, QWidget* parent);

    // The size at a width of about fifty characters, or less for a short caption.
    QSize sizeHint() const override;
    // The width of about twenty characters, the height of one line.
    QSize minimumSizeHint() const override;
    // Always: the height follows the width.
    bool hasHeightForWidth() const override;
    // The height that shows the whole caption at width.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
