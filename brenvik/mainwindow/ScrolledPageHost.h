#pragma once
// A page whose content grows taller than the client area it lies on scrolls there instead
// of being cut at the window's edge; while the content fits, the page fills the client
// area's height without a scroll bar. The scroll area follows the page: it shows, hides and
// comes to the front when the page does, and takes the client area's height.

#include <QObject>

class QScrollArea;
class QWidget;

namespace mainwindow {

class ScrolledPageHost : public QObject {
    Q_OBJECT

public:
    // Puts page, at its width, into a scroll area at the top left of client.
    ScrolledPageHost(QWidget& page, QWidget& client);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToClient();

    QWidget& page_;
    QWidget& client_;
    QScrollArea* area_;
    int width_;
};

}  // namespace mainwindow
