#pragma once
// Tormida's start as its main runs it, for the program and for drivers that start it the
// same way.

#include <memory>

struct TormidaState;

namespace app {

class FinderWindows;

// Runs startup::Main on state with the finder's windows made into windows and the main
// window loaded and shown; false when the start failed.
bool StartTormida(TormidaState& state, std::unique_ptr<FinderWindows>& windows);

}  // namespace app
