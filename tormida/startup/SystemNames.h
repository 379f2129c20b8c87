#pragma once
// The names of this computer and of the user who runs the finder, read whole.

#include <QString>

struct TormidaState;

namespace startup {

// The computer's name; a failure reaches the caller.
QString GetComputerNameText(const TormidaState& state);
// The login name of the user from the system's account database; "" when the account
// has no entry. A failure reaches the caller.
QString GetUserNameText(const TormidaState& state);

}  // namespace startup
