#pragma once
// For tests: a share mounted by hand, as an office's own mount or an automounter mounts one,
// so that no mount table of the machine plans it: a folder of the test bound over another
// (the mount point) while the object lives. unmount() leaves the mount point an empty
// folder, as a share that is away leaves it. Mounting takes root's rights: where the system
// does not grant them, the object is not mounted and the test skips.

#include <QString>

class HandMount {
public:
    // Binds the folder share over the folder mountPoint (both made when missing).
    HandMount(const QString& share, const QString& mountPoint);
    // Unmounts it when it is mounted.
    ~HandMount();
    HandMount(const HandMount&) = delete;
    HandMount& operator=(const HandMount&) = delete;

    // Whether it is mounted now; why it could not be mounted otherwise.
    bool mounted() const { return mounted_; }
    const QString& whyNot() const { return whyNot_; }
    // Takes the share away (lazily, should a descriptor still be open); true when it is away.
    bool unmount();
    // Mounts it again; true when it is mounted.
    bool mount();
    // Makes the mount read-only, as a share mounted "ro" is (the folder bound stays
    // writable); true when it is.
    bool makeReadOnly();

private:
    QString share_;
    QString mountPoint_;
    bool mounted_ = false;
    QString whyNot_;
};
