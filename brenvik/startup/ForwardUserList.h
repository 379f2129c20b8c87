#pragma once
// The users known to the suite, offered on the workbench's forwarding choice: every
// owner of per-user rows in the settings table, at most 25.

#include <QPixmap>

#include <array>

class QToolButton;
class QWidget;
struct BrenvikState;

namespace startup {

// The controls of the workbench's forwarding choice that the list fills.
struct ForwardUserControls {
    QWidget* FrmArray14 = nullptr;             // the forwarding frame FrmArray(14)
    std::array<QToolButton*, 26> LblUser{};    // the user labels inside it
    QPixmap userSymbol;                        // the first picture of ImageList(7)
};

// Shows one user per label, from label 0, with the user symbol, and sizes the frame to
// the labels shown; with more than 25 users the user is told and the first 25 are shown.
// Labels beyond the users keep what they showed; no users: nothing changes.
void FillForwardUserList(BrenvikState& state, const ForwardUserControls& controls);

}  // namespace startup
