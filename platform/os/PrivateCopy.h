#pragma once
// A private copy of a file the door opened, for a program that reads files only by their
// path (the CAD application): made from the open file into a work folder of this user alone
// (mode 0700, os::PrivateWorkFolder) under the file's own name, so that what the program reads
// is the file judged, whatever the path names by then. The copy goes with the object; the
// first copy of a run removes the folders of this account's ended runs.

#include "platform/os/PrivateWorkFolder.h"

#include <QString>

namespace os {

class OpenFile;

class PrivateCopy {
public:
    // Copies the regular file open as source (as it stands throughout the copy) to a new
    // private file named fileName, write-protected when the source is (no write bit set).
    PrivateCopy(const OpenFile& source, const QString& fileName);
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    // The copy's path; empty when it could not be made (error() tells why).
    const QString& path() const { return path_; }
    // Why no copy was made (an errno); 0 when it was.
    int error() const { return error_; }

private:
    PrivateWorkFolder folder_;
    QString path_;
    int error_ = 0;
};

}  // namespace os
