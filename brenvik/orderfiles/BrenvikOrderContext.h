#pragma once
// Brenvik's values as the context of the shared order routines.

#include "brenvik/startup/BrenvikState.h"
#include "common/orders/OrderContext.h"

namespace orderfiles {

// The context over state; OrderDirectory stays the state's own, so a replacement lasts.
inline orders::OrderContext orderContext(BrenvikState& state)
{
    return orders::OrderContext{*state.ui,          state.MainWindow,    &state.DbConnection,
                                orders::Program::Brenvik, state.ComputerName, state.UserName,
                                state.OrderDirectory, state.OfflineDispatchFolder};
}

}  // namespace orderfiles
