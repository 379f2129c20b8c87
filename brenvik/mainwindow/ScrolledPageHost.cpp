/*
 * Puts the page into a scroll area once, in the constructor, and from then on a single event
 * filter on page and client carries the page's showing, hiding and raising and the client's
 * resizing over to that area.
 */
#include "brenvik/mainwindow/ScrolledPageHost.h"

#include "platform/ui/PageScrollArea.h"

#include <QEvent>
#include <QScrollBar>

namespace mainwindow {

ScrolledPageHost::ScrolledPageHost(QWidget& page, QWidget& client)
    : QObject(&page), page_(page), client_(client), area_(new ui::PageScrollArea(&client)), width_(page.width())
{
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setBackgroundRole(QPalette::Window);
    // Read before setWidget, which reparents the page and so changes its visibility; page and area
    // then both get the state the page came with.
    const bool shown = !page.isHidden();
    area_->setWidget(&page);
    page.setVisible(shown);
    area_->setVisible(shown);
    fitToClient();
    page.installEventFilter(this);
    client.installEventFilter(this);
}

void ScrolledPageHost::fitToClient()
{
    // The bar's width is added beside the page's, so a bar that appears takes nothing from width_.
    area_->setGeometry(0, 0, width_ + area_->verticalScrollBar()->sizeHint().width(), client_.height());
}

bool ScrolledPageHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &page_) {
        switch (event->type()) {
        case QEvent::ShowToParent:
            area_->show();
            area_->raise();
            break;
        case QEvent::HideToParent:
            area_->hide();
            break;
        case QEvent::ZOrderChange:
            area_->raise();
            break;
        default:
            break;
        }
    } else if (watched == &client_ && event->type() == QEvent::Resize) {
        fitToClient();
    }
    return false;
}

}  // namespace mainwindow
