#include "platform/os/UncPath.h"

#include <gtest/gtest.h>

namespace {

// A mount table as /proc/self/mounts lists it.
const os::MountTable kShareMounts = os::MountTable::fromText(QStringLiteral(
    "overlay / overlay rw,relatime 0 0\n"
    "//srv/deep/Teile /mnt/teile cifs rw,vers=3.0 0 0\n"
    "//srv/deep /mnt/deep cifs rw,vers=3.0 0 0\n"
    "//srv/cad /mnt/cad cifs rw,vers=3.0 0 0\n"
    "//srv/other/Teile/ /mnt/other\\040teile smb3 rw 0 0\n"
    "nas:/export/data /mnt/data nfs4 rw 0 0\n"
    "/dev/sda1 /home ext4 rw 0 0\n"));

TEST(UncPathTest, MapsSharesToTheirMountPoints)
{
    struct Case {
        const char* path;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"//srv/cad/Teile/a.par", QStringLiteral("/mnt/cad/Teile/a.par")},
        {"//SRV/Cad/Teile/a.par", QStringLiteral("/mnt/cad/Teile/a.par")},  // letter case ignored, rest kept
        {"\\\\srv\\cad\\Teile\\a.par", QStringLiteral("/mnt/cad/Teile/a.par")},
        {"//srv/cad", QStringLiteral("/mnt/cad")},
        {"//srv/cad/", QStringLiteral("/mnt/cad")},
        {"//srv/other/TEILE/x/a.par", QStringLiteral("/mnt/other teile/x/a.par")},  // folder below a share
        {"//srv/deep/Teile/a.par", QStringLiteral("/mnt/deep/Teile/a.par")},  // the share itself wins
        {"//nas/Export/Data/b.asm", QStringLiteral("/mnt/data/b.asm")},
        {"//srv/cad/x/../y/./a.par", QStringLiteral("/mnt/cad/y/a.par")},
        {"//srv/cad/../../etc/passwd", QStringLiteral("/mnt/cad/etc/passwd")},  // never above the share
        {"//srv/cadx/a.par", std::nullopt},  // whole names only
        {"//srvx/cad/a.par", std::nullopt},
        {"//srv/other/a.par", std::nullopt},  // only a folder of that share is mounted
        {"//nas/export/b.asm", std::nullopt},
        {"//elsewhere/cad/a.par", std::nullopt},
        {"//srv", std::nullopt},  // no share named
        {"/mnt/cad/a.par", std::nullopt},  // no UNC path
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(os::localPathOfUnc(QString::fromUtf8(c.path), kShareMounts), c.expected) << c.path;
}

}  // namespace
