#pragma once
// The five states of the offline panel, as its controls show them.

namespace offline {

enum class OfflineRunState { Stopped, WaitingForStart, Processing, StopWindow, WaitingForOrders };

}  // namespace offline
