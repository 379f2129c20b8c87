#pragma once
// The users known to the suite, offered on a forwarding choice: every owner of per-user
// rows in the settings table, at most 25.

#include <QPixmap>

#include <vector>

class QToolButton;
class QWidget;
namespace db {
class Connection;
}
namespace ui {
class Ui;
}

namespace startup {

// The controls of a forwarding choice that the list fills.
struct ForwardUserControls {
    QWidget* frame = nullptr;             // the frame that holds the labels
    std::vector<QToolButton*> LblUser;    // the user labels inside it, at least 25
    QPixmap userSymbol;                   // the picture every user label shows
};

// Shows one user per label, from label 0, with the user symbol, and sizes the frame to
// 615 + 300 × (users − 1) twips; with more than 25 users the user is told and the first
// 25 are shown (mainWindow gets the focus). Labels beyond the users keep what they showed;
// no users: nothing changes. A failure shows the warning and the error box.
void FillForwardUserList(const db::Connection& connection, ui::Ui& ui, QWidget* mainWindow,
                         const ForwardUserControls& controls);

}  // namespace startup
