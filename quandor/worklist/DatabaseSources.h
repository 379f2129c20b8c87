#pragma once
// The six database sources of Quandor's work list: parts and assemblies that assemblies
// use but no table registers, parts and assemblies that nothing uses, models without a
// drawing, and file names registered under several paths. Each look-up is one query,
// prepared once per connection; every value a bound parameter.

#include "platform/db/ReadSnapshot.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace worklist {

enum class DatabaseSource {
    OpZusBauPart,  // "Verbaute aber nicht erfaßte Teile"
    OpZusBauSubAss,  // "Verbaute aber nicht erfaßte Baugruppen"
    OpNoUsePart,  // "Nicht verbaute Teile"
    OpNoUseAssemb,  // "Nicht verbaute Baugruppen"
    OpNoUseDrawing,  // "Keine Zeichnung"
    OpDoubleFileName,  // "Doppelter oder mehrfacher Dateiname"
};

// What the sources need of the window around them.
struct DatabaseSourceHooks {
    std::function<bool()> escapePressed;  // polled before each row
    std::function<void()> ZeitAngabe;  // after each row
    std::function<QString(const QString& path)> UncToDrive;  // a network path's local form
    std::function<void()> rowEntered;  // a path was entered into the work list
    std::function<void(int groups)> groupCounted;  // the duplicate search found one group more
    // A failure handled where it happened (no read snapshot is held then): the warning (always, or only in the
    // show-and-log mode when alwaysShown is false), the protocol line, the error box.
    std::function<void(const QString& title, const QString& text, const std::exception& caught, bool alwaysShown)>
        report;
};

class DatabaseSources {
public:
    // Sources over connection that enter into workList; preview (may be null) receives the
    // first 20 rows of the duplicate search.
    DatabaseSources(const db::Connection& connection, db::Recordset& workList, db::Recordset* preview,
                    DatabaseSourceHooks hooks);

    // Runs one source; returns its count (entered paths, or groups for the duplicate
    // search). A failure outside the table searches propagates; rows entered stay.
    int run(DatabaseSource source);

    // True when table, else a special table, registers path; false after a reported failure.
    bool IsFileRegistered(const QString& table, const QString& path);
    // True when an assembly uses path as a part; false after a reported failure.
    bool IsPartUsed(const QString& path);
    // True when an assembly uses path as a subassembly; false after a reported failure.
    bool IsSubAssemblyUsed(const QString& path);
    // True when a drawing shows the model at path; false after a reported failure.
    bool HasDrawing(const QString& path);
    // Enters every path of table without a drawing; a failure ends only this table's search.
    void FindMissingDrawings(int& count, const QString& table);
    // Enters every group of paths of table sharing one file name, with a separator row;
    // a failure ends only this table's search.
    void FindDuplicateFileNames(int& count, const QString& table);

private:
    int runSource(DatabaseSource source);
    // After each row: the time display when tick, and a new read snapshot now and then.
    void rowDone(bool tick);
    // Runs step with the read snapshot ended, then begins a new one.
    void withoutSnapshot(const std::function<void()>& step);
    // Reports a failure through the hook with the read snapshot ended, so that no box
    // holds the shared lock; the snapshot begins again afterwards.
    void report(const QString& title, const QString& text, const std::exception& caught, bool alwaysShown);
    // The local form of a network path, whose failure box likewise shows outside the snapshot.
    QString localPath(const QString& path);
    void enter(const QString& path);
    void enterRow(const QString& name, const QString& path);
    bool lookup(const QString& sql, const QString& value, const QString& failureText, bool alwaysShown);
    int usedPartsNotRegistered();
    int usedAssembliesNotRegistered();
    int unusedPaths(const QStringList& tables, bool parts);

    const db::Connection& connection_;
    db::Recordset& workList_;
    db::Recordset* preview_;
    DatabaseSourceHooks hooks_;
    std::optional<db::ReadSnapshot> snapshot_;  // the snapshot of the running source
    int rowsInSnapshot_ = 0;
    QSet<QString> listedPaths_;  // the work list's paths while duplicates are searched
    // The look-ups' statement texts, built once: building one costs more than its look-up.
    const QString partUsedSql_;
    const QString subAssemblyUsedSql_;
    const QString drawingSql_;
    QHash<QString, QString> registeredSql_;  // by document table
};

}  // namespace worklist
