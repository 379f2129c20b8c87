#pragma once
// A guard's run over the source tree: the forms of a set found in the .cpp and .h files
// below some folders, measured against the guard's allow list, whose every entry must
// still stand for a call.

#include "testing/sourceguard/FileForms.h"

#include <QDir>
#include <QStringList>

#include <functional>
#include <span>

namespace sourceguard {

// A form that a guard lets stand in one file, with the reason.
struct AllowedForm {
    const char* file;  // relative to the source folder
    const char* form;  // as FileForms names it
    const char* reason;
};

struct ScanResult {
    QStringList missingFolders;  // folders to scan that are not there
    QStringList unreadable;      // files that could not be read
    QStringList offenders;       // "file:line: form" for each form the allow list does not name
    QStringList stale;           // "file form" for each entry of the allow list no form stands for
};

// Finds the forms of set in the .cpp and .h files below folders of source (each with the
// headers it includes, those it reaches through others too), but those that skip names.
ScanResult scanTree(const QDir& source, const QStringList& folders, FileForms set,
                    const std::function<bool(const QString& file)>& skip, std::span<const AllowedForm> allowed);

}  // namespace sourceguard
