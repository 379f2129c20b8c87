#pragma once
// Who is at the other end of a local socket.

#include <QtGlobal>

namespace cad {

// True when the process at the other end of the connected local socket runs as this
// process's user (SO_PEERCRED).
bool peerIsThisUser(qintptr socketDescriptor);

}  // namespace cad
