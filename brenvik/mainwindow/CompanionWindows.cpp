/*
 * Finds open companion windows by walking the application's top-level widgets and matching their
 * type, so callers need no pointers to them.
 */
#include "brenvik/mainwindow/CompanionWindows.h"

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/revisions/frmExchange.h"
#include "brenvik/workbench/frmSmartView.h"
#include "brenvik/workbench/frmZusDoKInsert.h"

#include <QApplication>

namespace mainwindow {

namespace {

template <typename Window>
void closeShown()
{
    // The list is a copy, so a window that closes inside the loop does not disturb the iteration.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<Window*>(window) && window->isVisible())
            window->close();
    }
}

}  // namespace

void CloseCompanionWindows()
{
    closeShown<frmReportBOM>();
    closeShown<frmExchange>();
    closeShown<frmSmartView>();
    closeShown<frmZusDoKInsert>();
}

}  // namespace mainwindow
