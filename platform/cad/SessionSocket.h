#pragma once
// Where cadhost's session listens: a socket in the user's runtime folder, which only the
// user may enter.

#include <QString>

namespace cad {

// The socket path of the desktop's session.
QString defaultSessionSocket();
// Creates the socket's folder for this user alone when missing; false when that fails
// or the folder is not the user's alone (another owner, or open to others).
bool prepareSocketFolder(const QString& socketPath);

}  // namespace cad
