#pragma once
// The repair of the missing links the link check listed with a replacement: the link is
// pointed at the replacement inside the assembly or drawing through the revision
// manager, then the matching link rows of the database are corrected.

#include <QString>
#include <QStringList>

#include <functional>

struct EventLog;
namespace cad { class AutomationFactory; }
namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace maintenance {

class JournaledChange;

// The status of a repaired row.
inline const QString kStatusOk = QStringLiteral("OK");
inline const QString kStatusOkFileOnly = QStringLiteral("OK SE/Fehler DB");
inline const QString kStatusFailed = QStringLiteral("Fehler");

// What the repair works with.
struct LinkRepair {
    EventLog& log;  // its ui and error box
    const db::Connection& connection;
    const cad::AutomationFactory& automation;  // a revision manager per file
    std::function<QString(const QString&)> UncToDrive;  // a network path's local form
    bool byNameToo = false;  // "Sondervorgang: Nur über Dateiname"
    std::function<void(int replaced)> replacedCounted;  // LabelAnz(3)
    // The links of the same file name that the repair by name left, as it could not judge
    // whether their file is gone: "<file>: <link>".
    QStringList unjudgedLinks{};
};

// Points every link of fileName to oldPath (its local form, a "!" suffix cut, compared by
// its bytes) at newPath and saves the file through change; with byNameToo, when none
// matched, every link with oldPath's file name whose file is gone (os::presenceAt; one that
// cannot be judged goes to unjudgedLinks). True when a link was
// replaced or already points at newPath. A failure after the file was opened undoes change, is reported and
// gives false.
bool ExchangeLinks(LinkRepair& repair, const QString& fileName, const QString& oldPath, const QString& newPath,
                   JournaledChange& change);

// Repairs the rows of the link check's work list that have a replacement, in order:
// "OK" with the link rows corrected, "OK SE/Fehler DB" when no row matched, "Fehler"
// when the file could not be changed and the user goes on. A file to change or a
// replacement that is missing, or an old file that is back under the new file name, ends
// the run with its box; No to going on after a failed file ends it too. At the end a box
// names the links the repair by name could not judge.
void ReplaceMissingLinks(LinkRepair& repair, db::Recordset& workList);

}  // namespace maintenance
