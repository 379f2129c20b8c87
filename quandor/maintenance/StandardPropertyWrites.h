#pragma once
// Writing the standard properties of the property page into one file and into its
// document row. The file's rows change in one transaction that commits only after the
// file was saved, so that file and rows never part: a failure before the commit leaves
// both as they were, and a failed commit puts the file's former bytes back.

#include "common/fileprops/PropertyTarget.h"

#include <QString>

#include <array>
#include <functional>

struct EventLog;
namespace db { class Connection; }

namespace maintenance {

class FileChangeBatch;

// A standard property of the page: its set, its position in the set, its column.
struct StandardProperty {
    const char16_t* set;
    int position;
    const char* column;
};

// The seven standard properties by their page index (Projekt, Material, Titel, Thema,
// Manager, Firma, Kategorie).
extern const std::array<StandardProperty, 7> kStandardProperties;
// The longest value the page writes.
constexpr qsizetype kMaxPropertyText = 50;

// The page's entries for one standard property; it takes part when newValue is not empty.
struct PropertyEntry {
    QString newValue;  // TxtEigenSE
    QString oldValue;  // the shown text of DataComboEigen
    bool clear = false;  // ChEigenDelete: written as the empty text
};

// What WritePropertiesToFile works with for every file of a run.
struct PropertyWriteJob {
    EventLog& log;
    const db::Connection& connection;
    cad::FileProperties& properties;
    QString table{};  // the document table in database mode; empty: by the file's extension
    bool onlyOldValues = true;  // OpReplaceRow(0): only where the file holds the old value
    std::array<PropertyEntry, 7> entries{};
    qint64 written = 0;  // properties written in the run
    // Where the open file's sets are written and saved; the file object's own by default.
    std::function<fileprops::PropertyTarget(cad::FileProperties&)> target = fileprops::fileTarget;
    // The batch the files' rows are committed in; none: each file commits by itself.
    FileChangeBatch* batch = nullptr;
};

// Writes the taking-part entries into the file at path (Material only into parts,
// sheet-metal parts and weldments) and into the same columns of its row, then saves the
// file and commits. A value over 50 characters is refused with its box and the others
// go on. A failure is reported with the file's path and its cause, counts nothing and
// changes neither file nor rows. True when file and rows were written.
bool WritePropertiesToFile(PropertyWriteJob& job, const QString& path);

}  // namespace maintenance
