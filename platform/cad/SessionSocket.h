#pragma once
// Where cadhost's session listens: a socket in the user's runtime folder, which only the
// user may enter.

#include <QString>

namespace cad {

// The socket path of the desktop's session.
QString defaultSessionSocket();
// Creates the socket's folder when missing and makes it the owner's alone; false when
// that fails or the folder belongs to another user.
bool prepareSocketFolder(const QString& socketPath);

}  // namespace cad
