/*
 * Installs a lambda as the workbench's hook that brings an open order manager window forward or
 * else creates, loads and shows a new one.
 */
#include "brenvik/ordermanager/ConnectOrderManager.h"

#include "brenvik/ordermanager/frmManageOrders.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"

#include <QPointer>

#include <memory>

namespace ordermanager {

void connectOrderManager(BrenvikState& state, FormDozezazAZ& workbench)
{
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    auto lists = std::make_shared<OrderLists>();
    // The QPointer turns null when the window is destroyed, so the next call builds a new one.
    auto window = std::make_shared<QPointer<frmManageOrders>>();
    workbench.hooks.frmManageOrders = [s, w, lists, window] {
        if (*window) {
            (*window)->raise();
            (*window)->activateWindow();
            return;
        }
        auto* opened = new frmManageOrders(*s, *w, *lists, s->MainWindow);
        opened->setAttribute(Qt::WA_DeleteOnClose);
        if (!opened->Form_Load()) {
            opened->Form_Unload();
            delete opened;
            return;
        }
        *window = opened;
        opened->show();
    };
}

}  // namespace ordermanager
