#pragma once
// The workbench's "Aufträge..." and "Aufträge verwalten..." open the order manager window.

class FormDozezazAZ;
struct BrenvikState;

namespace ordermanager {

// Points the workbench's hook frmManageOrders at the window: one at a time, not modal,
// loaded at each opening; a window whose loading fails unloads itself unseen. The order
// lists live as long as the workbench's hooks.
void connectOrderManager(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace ordermanager
