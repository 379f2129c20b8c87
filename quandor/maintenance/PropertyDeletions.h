#pragma once
// Deleting in one file: its document number and revision (the file only), or the marked
// standard properties and families of user-defined properties with their database side.
// File and rows change together: the rows commit only after the file was saved.

#include "common/fileprops/PropertyTarget.h"

#include <QString>

#include <functional>

struct EventLog;
namespace db { class Connection; }

namespace maintenance {

// The marks of the property deletion, by the page's check boxes.
struct PropertyDeleteMarks {
    bool Projekt = false;  // ChProjekt
    bool Material = false;  // ChMaterial: parts, sheet-metal parts and weldments only
    bool Titel = false;  // ChTitel
    bool Thema = false;  // ChThema
    bool Stichwoerter = false;  // Chkeyword
    bool Manager = false;  // ChManager
    bool Firma = false;  // ChFirma
    bool Kategorie = false;  // ChKategorie
    bool HauptMerk = false;  // ChHauptMerk: "Hauptmerkmal …"
    bool HauptWert = false;  // ChHauptWert: "Hauptwert …"
    bool ZusDoku = false;  // ChZusDoku: "ZusDoku_…"
    bool DokuRev = false;  // ChDokuRev: "Revision_…"
    bool Sonstige = false;  // ChSonstige: every other user-defined property
};

// What the deletion works with for every file of a run.
struct PropertyDeleteJob {
    EventLog& log;
    const db::Connection& connection;
    cad::FileProperties& properties;
    QString table{};  // the document table in database mode; empty: by the file's extension
    PropertyDeleteMarks marks{};
    // Where the open file's sets are written and saved; the file object's own by default.
    std::function<fileprops::PropertyTarget(cad::FileProperties&)> target = fileprops::fileTarget;
};

// Writes the empty text into the document number and/or the revision of the file at path
// and saves it through the journal on connection's database; no row changes. A failure
// is reported and leaves the file as it was.
bool DeleteDocNameRevInFile(EventLog& log, const db::Connection& connection, cad::FileProperties& properties,
                            const QString& path, bool number, bool revision);
// Empties the marked standard properties of the file at path (a column is emptied also
// when the file's value is empty already) and deletes its user-defined properties of the
// marked families, each family with its database side; a main characteristic or value
// whose last letter is not A–G sets no column. A failure is reported and changes neither
// file nor rows. True when file and rows were changed.
bool DeletePropertiesInFile(PropertyDeleteJob& job, const QString& path);

}  // namespace maintenance
