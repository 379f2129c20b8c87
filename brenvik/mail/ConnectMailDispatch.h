#pragma once
// Attaches the e-mail side of the task "Versenden" to the workbench, with the desktop's
// mail client as its mail session.

class FormDozezazAZ;
struct BrenvikState;

namespace maildispatch {

// Makes the workbench's mail task; it lives as long as the workbench.
void connectMailDispatch(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace maildispatch
