#pragma once
// An option button whose caption breaks into further lines where its width ends.

#include <QRadioButton>

namespace ui {

class WrappingRadioButton : public QRadioButton {
public:
    // An option with the given caption, shown whole on as many lines as its width needs.
    WrappingRadioButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
