#pragma once
// The names of this computer and of the user who runs Brenvik, read whole at start.

#include <QString>

struct BrenvikState;

namespace startup {

// The computer's name; "" after the warning and the error box when it cannot be read.
QString GetComputerNameText(const BrenvikState& state);
// The login name of the user from the system's account database; "" after the warning
// and the error box when it cannot be read.
QString GetUserNameText(const BrenvikState& state);

}  // namespace startup
