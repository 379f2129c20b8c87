// Test helper: one of several processes writing values into the same registry hive at
// once. Every write must succeed; the first that fails ends the process with code 1.
//
// Usage: registry_writer ROOT KEY COUNT TAG (ROOT as for os::redirectFolders)

#include "platform/os/Folders.h"
#include "platform/os/Registry.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: registry_writer ROOT KEY COUNT TAG\n");
        return 2;
    }
    os::redirectFolders(QString::fromLocal8Bit(argv[1]));
    const QString key = QString::fromLocal8Bit(argv[2]);
    const int count = QString::fromLocal8Bit(argv[3]).toInt();
    const QString tag = QString::fromLocal8Bit(argv[4]);
    os::Registry user(os::Hive::CurrentUser);
    for (int i = 0; i < count; ++i) {
        if (!user.setNumber(key, tag + u'-' + QString::number(i), quint32(i))) {
            std::fprintf(stderr, "write %d of %s failed\n", i, qPrintable(tag));
            return 1;
        }
    }
    return 0;
}
