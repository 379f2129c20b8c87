/*
 * Checks the drive listing against a fixed mount table, then the path lookup and the default table
 * against the machine the test runs on.
 */
#include "platform/os/Drives.h"

#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A mount table as /proc/self/mounts lists it.
const os::MountTable kMounts = os::MountTable::fromText(QStringLiteral(
    "overlay / overlay rw,relatime 0 0\n"
    "proc /proc proc rw,nosuid 0 0\n"
    "tmpfs /dev/shm tmpfs rw 0 0\n"
    "/dev/loop3 /snap/core/17 squashfs ro 0 0\n"
    "/dev/sda1 /home ext4 rw 0 0\n"
    "//srv/cad /mnt/cad cifs rw,vers=3.0 0 0\n"
    "nas:/export/data /mnt/data nfs4 rw 0 0\n"
    "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
    "//srv/home /home cifs rw 0 0\n"));

// Of the nine mounts, proc, the tmpfs and the squashfs loop device drop out and the two on /home
// become one, which leaves five. The overlay counts only because it is mounted at "/".
TEST(DrivesTest, ListsDrivesWithTheirShares)
{
    QStringList listed;
    for (const os::Drive& drive : os::drives(kMounts))
        listed.append(drive.mountPoint + u' ' + drive.connection);
    // The share mounted over /home last hides the disk below it.
    EXPECT_EQ(listed, (QStringList{"/ ", "/home //srv/home", "/mnt/cad //srv/cad", "/mnt/data //nas/export/data",
                                   "/media/usb stick "}));
}

TEST(DrivesTest, FindsTheDriveOfARealPath)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString drive = QStorageInfo(folder.path()).rootPath();
    ASSERT_FALSE(drive.isEmpty());
    EXPECT_EQ(os::driveOfPath(folder.path()), drive);
    // Neither "not" nor "not/yet" exists, so the lookup has to climb back to the temporary folder.
    EXPECT_EQ(os::driveOfPath(folder.filePath(QStringLiteral("not/yet/there.par"))), drive);

    // The root is a drive whatever its source, so it can be expected on any machine.
    bool rootListed = false;
    for (const os::Drive& known : os::drives())
        rootListed = rootListed || known.mountPoint == u"/";
    EXPECT_TRUE(rootListed) << "the mount table of this process was not read";
}

}  // namespace
