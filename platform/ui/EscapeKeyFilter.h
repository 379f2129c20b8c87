#pragma once
// Application event filter of the Escape poll: while installed it records Escape key
// presses and swallows all other user input, so that events processed during a bulk
// run never start another handler.

#include <QObject>

namespace ui {

class EscapeKeyFilter : public QObject {
public:
    // True when an Escape key press was seen since the filter was made.
    bool escapePressed() const { return escapePressed_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool escapePressed_ = false;
};

}  // namespace ui
