#pragma once
// A one-line label for a path or name that may be longer than its room: a text too long is
// drawn shortened in the middle ("…"), with the whole text as its tooltip. text() is always
// the whole text, and the label lets its layout give it less room than the whole text needs.
// Empty, it keeps the height of its line, so that what stands below it stays where it is.

#include <QLabel>

namespace ui {

class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // As wide as a shortened text needs: the layout need not make room for the whole text.
    QSize minimumSizeHint() const override;
    // The whole text's size, one line high also when empty.
    QSize sizeHint() const override;
    // Whether the whole text does not fit and is drawn shortened.
    bool elided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Where the text is drawn: inside the frame and margin, less the indent.
    QRect textRoom() const;
};

}  // namespace ui
