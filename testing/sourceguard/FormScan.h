#pragma once
// A guard's run over the source tree: the forms a guard finds in the .cpp and .h files
// below some folders, measured against the guard's allow list, whose every entry must
// still stand for a form found.

#include "testing/sourceguard/FileForms.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

namespace sourceguard {

// A form that a guard lets stand in one file, with the reason.
struct AllowedForm {
    const char* file;  // relative to the source folder
    const char* form;  // as the guard's finder names it
    const char* reason;
};

// The forms a guard finds in one file's code, as "line: form" in the order of the code;
// headers gives the texts of the tree's headers by the names an include gives them.
using FormFinder = std::function<QStringList(const QString& code, const HeaderSource& headers)>;

// The file operations of set (fileForms), with the types the headers the code includes
// declare, those it reaches through other headers too.
FormFinder formsOf(FileForms set);

struct ScanResult {
    QStringList missingFolders;  // folders to scan that are not there
    QStringList unreadable;      // files that could not be read
    QStringList offenders;       // "file:line: form" for each form the allow list does not name
    QStringList stale;           // "file form" for each entry of the allow list no form stands for

    // What the scan found to mend, the offenders under advice; empty when it found nothing.
    QString faults(const QString& advice) const;
};

// A form found: the file it stands in, relative to the source folder, and "line: form".
struct Found {
    QString file;
    QString finding;
};

// The forms of find in the .cpp and .h files below folders of source (an empty folder: the
// whole tree), but in those that skip names, and in the texts of placed as if each stood at
// its path (a guard's probe); what could not be read goes into result.
QList<Found> findInTree(const QDir& source, const QStringList& folders, const FormFinder& find,
                        const std::function<bool(const QString& file)>& skip, ScanResult& result,
                        const QHash<QString, QString>& placed = {});

// Measures found against allowed: each form no entry names into result's offenders, each
// entry no form stands for into its stale.
void measure(const QList<Found>& found, std::span<const AllowedForm> allowed, ScanResult& result);

// Finds the forms of find in the tree (findInTree) and measures them against allowed.
ScanResult scanTree(const QDir& source, const QStringList& folders, const FormFinder& find,
                    const std::function<bool(const QString& file)>& skip, std::span<const AllowedForm> allowed,
                    const QHash<QString, QString>& placed = {});

}  // namespace sourceguard
