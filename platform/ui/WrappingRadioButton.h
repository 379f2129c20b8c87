#pragma once
// An option button whose caption breaks into further lines where its width ends; layouts
// give it the height its wrapped caption needs.

#include <QRadioButton>

namespace ui {

class WrappingRadioButton : public QRadioButton {
public:
    // An option with the given caption, shown whole on as many lines as its width needs.
    WrappingRadioButton(const QString& text, QWidget* parent);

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
