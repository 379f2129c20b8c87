#pragma once
// Quandor's two bulk runs as the sudden-death driver repeats them and the test replays
// them for reference: the import of the sample documents, file by file in batches, and
// the change of three standard properties in every document and its row.

#include "common/records/DocumentRecord.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/RevisionManager.h"
#include "platform/db/Connection.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/FileTypes.h"
#include "quandor/import/ImportFile.h"
#include "quandor/journal/BatchJournal.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace suddendeath {

// The document tables and the tables of their satellite rows, which the import fills.
QStringList importTables(const db::Connection& connection);

// The page indexes of the standard properties the property run changes (Titel, Thema, Firma).
inline constexpr int kChangedProperties[] = {2, 3, 5};
// The value the property run of round writes for a changed property.
QString roundValue(int round, int property);
// The round a value of roundValue() names; -1 for any other text.
int roundOfValue(const QString& value, int property);

class QuandorRuns {
public:
    // Runs on the database and documents of root, as user "mueller", events protocolled
    // only, with its protocol and journals in localFolder (by default root's own).
    explicit QuandorRuns(const QString& root, const QString& localFolder = QString());

    // Imports the file as the import run does for one entry of its work list.
    void importFile(const QString& path);
    // Imports every document, a batch committed every few files, as the import run does.
    void importAll();
    // Deletes every row the import wrote, in one transaction.
    void forgetImport();
    // Writes the values of round into every document and its row, in batches of a few
    // files with their journal, as the property run does.
    void changeProperties(int round);
    // Writes the values of round into every document and its row in one batch whose
    // commit waits up to busyMs for other users; whileWaiting is called once, when the
    // commit first waits for another user's lock (every file has its new bytes then).
    // The files a failed commit kept for the next start go into problems. whileStaged,
    // when given, is called once every file's new bytes are staged, before any is placed.
    void changePropertiesInOneBatch(int round, int busyMs, const std::function<void()>& whileWaiting,
                                    const std::function<void()>& whileStaged = {});
    // Changes the document at path by itself through one of the property runs, its
    // commit waiting for other users as long as it takes: "standard" (Titel written),
    // "user" (the user-defined property "Farbe" given a value), "delete" (Titel deleted)
    // "docname" (the document number deleted in the file only) or "links" (the first
    // part link of the assembly at path pointed at another part, and its rows corrected).
    void changeOneDocument(const QString& run, const QString& path);
    // What Quandor's start does with a batch a sudden end left: its files put back unless
    // it committed. Returns what it found.
    filejournal::BatchJournal::Recovery recoverFileChanges();
    // The problems the run met (boxes, error boxes); empty while all went well.
    QStringList problems;

    db::Connection connection;

private:
    QString root_;
    ui::ScriptedUi ui_;
    EventLog log_;
    dbimport::ImportSettings settings_;
    cad::RevisionManager revisions_;
    records::DocumentRecord record_;
    dbimport::TypeFlags flags_;
    worklist::TypeCounts entered_{};
};

}  // namespace suddendeath
