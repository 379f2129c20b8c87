#pragma once
// Who runs the program and on which computer.

#include <QString>

namespace os {

// The login name of the effective user from the system's account database (never from
// the environment, since rights are keyed on it); empty when the account has no entry.
QString loginName();
// The computer's host name.
QString computerName();

}  // namespace os
