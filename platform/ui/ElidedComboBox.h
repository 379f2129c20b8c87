#pragma once
// A closed list of paths or names that may be longer than its room: a current text too long
// is drawn shortened in the middle ("…"), with the whole text as its tooltip. currentText()
// is always the whole text.

#include <QComboBox>

namespace ui {

class ElidedComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    // Whether the whole current text does not fit and is drawn shortened (never while editable).
    bool elided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Where the style draws the current text: the edit field right of the item's icon.
    QRect textRoom() const;
};

}  // namespace ui
