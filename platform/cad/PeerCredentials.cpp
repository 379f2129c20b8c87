#include "platform/cad/PeerCredentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace cad {

bool peerIsThisUser(qintptr socketDescriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return size == sizeof credentials && credentials.uid == geteuid();
}

}  // namespace cad
