#pragma once
// Changing one user-defined property in a file and in its document's rows: deleted by
// name, deleted where it holds a value, renamed, or given a new value. File and rows
// change together: the file is saved through the journal, then the rows commit.

#include "common/fileprops/PropertyTarget.h"

#include <QString>

#include <functional>

struct EventLog;
namespace db { class Connection; }

namespace maintenance {

// The entries of the user-defined property page.
struct UserPropertyEntry {
    QString name;  // the chosen name (DCBenutzDefName); letter case counts
    QString newName;  // TxtBenutzDefName: renames, or with deleteByName deletes
    QString value;  // TxtBenutzDefWert: the new value, or with deleteWithValue the value to delete
    bool deleteByName = false;  // ChDeletBenutzDef(0)
    bool deleteWithValue = false;  // ChDeletBenutzDef(1)
};

// What the writer works with for every file of a run.
struct UserPropertyJob {
    EventLog& log;
    const db::Connection& connection;
    cad::FileProperties& properties;
    QString documentTable{};  // the page's table in database mode; empty: by the file's extension
    UserPropertyEntry entry{};
    qint64 written = 0;  // properties changed in the run
    // Where the open file's sets are written and saved; the file object's own by default.
    std::function<fileprops::PropertyTarget(cad::FileProperties&)> target = fileprops::fileTarget;
};

// Applies the entry to every property of the file at path named exactly entry.name, and
// to each one's row among the document's user-defined properties: of the properties
// whose names differ only in letter case, the first has the first row of the name (which
// the rows compare ignoring letter case), the second the second, as the import writes them. A rename onto
// a name the file holds already changes nothing in the file and asks whether the run goes
// on; false when the user answers No. A document without a row is reported and the file
// keeps its change; any other failure is reported and changes neither file nor rows.
bool WriteUserPropsToFile(UserPropertyJob& job, const QString& path);

}  // namespace maintenance
