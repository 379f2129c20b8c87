#include "platform/cad/RemoteConnection.h"

#include "testing/core/KelvanaTest.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cad {
namespace {

class RemoteConnectionTest : public KelvanaTest {};

// A process of another user listening at path; it waits until it is killed.
pid_t listenAsAnotherUser(const QByteArray& path)
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    // The credentials a client sees are those of the process when it starts listening.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0
        || ::listen(fd, 4) != 0)
        ::_exit(1);
    for (;;)
        ::pause();
}

TEST_F(RemoteConnectionTest, ASocketServedByAnotherUserIsNoSession)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can start a process of another user";
    const QByteArray path = QFile::encodeName(rootPath(QStringLiteral("fremd")));
    const pid_t stranger = listenAsAnotherUser(path);
    ASSERT_GT(stranger, 0);
    // Connecting succeeds once the stranger listens; only its credentials tell it apart.
    const QDeadlineTimer deadline(60000);
    bool listening = false;
    while (!listening && !deadline.hasExpired()) {
        const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        listening = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        if (!listening)
            QThread::msleep(20);
    }

    EXPECT_TRUE(listening);
    EXPECT_EQ(RemoteConnection::open(QFile::decodeName(path)), nullptr);
    ::kill(stranger, SIGKILL);
    ::waitpid(stranger, nullptr, 0);
}

}  // namespace
}  // namespace cad
