#include "quandor/shell/ScrolledPage.h"

#include <QScrollArea>

namespace shell {

QWidget* scrolledPage(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    return area;
}

}  // namespace shell
