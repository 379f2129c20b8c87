#pragma once
// The file systems mounted on this machine, as the kernel lists them in /proc/self/mounts,
// and those it plans to mount, as /etc/fstab lists them.

#include <QList>
#include <QString>

namespace os {

struct Mount {
    QString source;      // the device or share: "/dev/sda1", "//server/share", "server:/export"
    QString mountPoint;  // where it is mounted
    QString fileSystem;  // "ext4", "cifs", "nfs4", …

    // The UNC form of a network share ("//server/share/folder" for a CIFS source
    // "//server/share/folder" or an NFS source "server:/share/folder"); empty for any
    // other file system.
    QString uncConnection() const;
};

class MountTable {
public:
    // The mounts listed in text of the /proc/self/mounts layout (or of /etc/fstab, whose
    // comment lines are passed over), in its order.
    static MountTable fromText(const QString& text);
    // The mounts of this process now.
    static MountTable current();
    // The mounts the machine plans, as /etc/fstab lists them (mounted now or not).
    static MountTable planned();

    // The mounts in the kernel's order (the order of mounting).
    const QList<Mount>& mounts() const { return mounts_; }

private:
    QList<Mount> mounts_;
};

}  // namespace os
