#pragma once
// The busy mouse pointer for the lifetime of a guard, so that every way out of a block
// (return or exception) sets the pointer back.

#include "platform/ui/Ui.h"

namespace ui {

// Shows the busy pointer from construction and the normal one again at destruction.
class BusyPointer {
public:
    explicit BusyPointer(Ui& ui) : ui_(ui) { ui_.setBusy(true); }
    ~BusyPointer() { ui_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Ui& ui_;
};

}  // namespace ui
