/*
 * Shows one page of the information area and hides the others, FrmInfoDoku's frames and three
 * further views, so that none covers it.
 */
#include "tormida/browser/FormDAZada.h"

#include "platform/cad/viewer/DocumentViewer.h"

#include <QGroupBox>

#include <vector>

namespace browser {

void FormDAZada::showInfoPage(QWidget* page)
{
    std::vector<QWidget*> pages(FrmInfoDoku.begin(), FrmInfoDoku.end());
    pages.insert(pages.end(), {FrmSendTo0, SEDraftX1, SEPartX1});
    for (QWidget* other : pages)
        if (other != page)
            other->hide();
    page->show();
    page->raise();
}

}  // namespace browser
