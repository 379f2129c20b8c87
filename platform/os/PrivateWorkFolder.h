#pragma once
// A folder of this user alone (mode 0700) in the temporary folder, for a library or program
// that writes by path (the spreadsheet's, the CAD application's outputs): named
// "kelvana-<purpose>-<process id>-<process start>-XXXXXX", so that its name tells which run it
// serves, and locked for as long as the object lives (a lock the kernel ends with the process).
// It goes with everything in it when the object goes and when its program ends at once
// (removeOwnWorkFolders); a program killed leaves it to a later sweep (removeEndedWorkFolders),
// which takes only this user's folders whose run has ended and whose lock nobody holds.

#include <QString>

namespace os {

class PrivateWorkFolder {
public:
    // Makes a new folder for purpose (lower-case letters) and takes its lock; not made when the
    // temporary folder refuses it (error() tells why).
    explicit PrivateWorkFolder(const QString& purpose);
    // Removes the folder with everything in it.
    ~PrivateWorkFolder();
    PrivateWorkFolder(const PrivateWorkFolder&) = delete;
    PrivateWorkFolder& operator=(const PrivateWorkFolder&) = delete;

    // Whether the folder was made.
    bool isMade() const { return !path_.isEmpty(); }
    // Its path; empty when it was not made.
    const QString& path() const { return path_; }
    // Why it was not made (an errno); 0 when it was.
    int error() const { return error_; }
    // The temporary folder it is made in.
    static QString temporaryFolder();

private:
    QString path_;
    int lock_ = -1;  // the folder opened, holding its lock
    int error_ = 0;
};

// Removes this user's work folders for purpose in the temporary folder whose runs have ended
// (killed or crashed) and whose lock nobody holds; those of running programs stay.
void removeEndedWorkFolders(const QString& purpose);
// Removes every work folder of this process: the program ends at once, past the destructors.
void removeOwnWorkFolders();

}  // namespace os
