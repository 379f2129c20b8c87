/*
 * Wraps the page in a parentless scroll area that the caller must place.
 */
#include "quandor/shell/ScrolledPage.h"

#include "platform/ui/PageScrollArea.h"

namespace shell {

QWidget* scrolledPage(QWidget* page)
{
    auto* area = new ui::PageScrollArea;
    area->setWidget(page);
    return area;
}

}  // namespace shell
