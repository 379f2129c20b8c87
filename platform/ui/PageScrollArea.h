#pragma once
// A scroll area around a page of controls: the controls are the stops of the Tab chain, the
// area itself is none (a stop there shows nothing), and Tab scrolls the control it reaches
// into view.

#include <QScrollArea>

namespace ui {

class PageScrollArea : public QScrollArea {
    Q_OBJECT

public:
    // An area without a frame whose page widens and narrows with it.
    explicit PageScrollArea(QWidget* parent = nullptr);
};

}  // namespace ui
