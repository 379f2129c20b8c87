/*
 * Asks the system for the account behind the effective user id and for the host name.
 */
#include "platform/os/Identity.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace os {

QString loginName()
{
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A missing account is no error to getpwuid_r: it returns 0 and leaves found null.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    return QString::fromLocal8Bit(found->pw_name);
}

QString computerName()
{
    return QSysInfo::machineHostName();
}

}  // namespace os
