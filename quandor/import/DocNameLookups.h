#pragma once
// The look-ups and name makers behind a document's unique name and revision: the pair
// registered for a path, whether a pair is taken in the target table, claiming a free
// pair for the import record, and the next free running name.

#include "quandor/import/FileTypes.h"

#include <QString>

#include <optional>

struct EventLog;
namespace db { class Connection; }
namespace records { struct DocumentRecord; }

namespace dbimport {

// The options of the settings page that decide a file's name and revision, read at each use.
struct DocNameSettings {
    SaveTable saveTable = SaveTable::Standard;  // "In Tabelle einlesen."
    bool Option2 = false;  // the name from the number the file carries, else as Option1
    bool ChDokuBezRevBez = false;  // the end of the file name is read for a revision
    QString TxtRevision = QStringLiteral("0");  // revision of a file without one
    QString TxtDoppelt = QStringLiteral("#");  // separator before a running number
    QString RevSeparator = QStringLiteral("-");  // separator before a revision in a file name
};

// Whether a table holds a row at the path of the file in work, as a look-up found it in the
// transaction that writes the file's rows: no other writer changes it there, so the entry
// check takes it rather than asking again.
struct PathLookup {
    QString table;
    bool stored = false;
};

// A pair the naming claimed for the file in work because no row of its table held it, in the
// transaction that writes the file's rows: the entry check takes it as free there.
struct ClaimedPair {
    QString table;
    QString name;
    QString revision;
};

// What the name makers work with.
struct DocNaming {
    EventLog& log;
    const db::Connection& connection;
    const DocNameSettings& settings;
    records::DocumentRecord& record;  // receives the claimed pair
    std::optional<PathLookup> pathLookup = {};  // the path's look-up, once it ran
    std::optional<ClaimedPair> claimed = {};  // the pair last claimed
};

// The table a name of the file at path is unique in: the chosen special table whatever
// the file type, else the standard table of the path's extension (letter case ignored);
// empty for an extension without one.
QString docNameTableOf(const QString& path, SaveTable saveTable);

// True when the target table of path holds a row at path; dokuBez and revBez then get its
// name and revision. An extension without a table and a database failure are reported
// (warning in the show-and-log mode, protocol, error box) and give false.
bool GetDocNameRevByPath(DocNaming& naming, const QString& path, QString& dokuBez, QString& revBez);
// True when the pair is taken in the target table of path (letter case ignored). A
// failure is reported and gives false.
bool DocNameRevExists(DocNaming& naming, const QString& path, const QString& name, const QString& revision);
// True when the pair is free in the target table of path; the record then takes it. When
// taken, holder gets the path of the first row that holds it. A failure is reported and
// gives false.
bool ClaimDocNameRev(DocNaming& naming, const QString& name, const QString& revision, const QString& path,
                     QString& holder);
// The first running name of base that is free with revision: base + separator + "01" to
// "99" (in the third special table first base + "_" + the path's last three characters,
// then that with the running numbers). Empty, after its report, when all are taken or on
// a failure.
QString NextFreeDocName(DocNaming& naming, const QString& path, const QString& base, const QString& revision);
// Puts the next free running name of the carried number into name; true when there is one.
bool ExtendDocNumber(DocNaming& naming, const QString& number, const QString& revision, const QString& path,
                     QString& name);

}  // namespace dbimport
