#pragma once
// The one answer to "is this name free, and may this user take it" for every way a new
// document, copy or revision gets its name: the naming assistant's offer and reservation,
// the new-document page, revisions and copies, the exchange of a part by its new
// revision, and the import's unique names. Callers show their own boxes.

#include "platform/runtime/Error.h"

#include <QString>

#include <optional>

namespace db { class Connection; }

namespace records {

// Where a proposed name came from; it decides which rows make it taken.
enum class NameProposal {
    RunningNumber,  // the next running number: its document name in any of the five type tables
    DateNumber,     // today's date with a number: as a running number
    DateTime,       // date and time: as a running number
    FreeName,       // a typed name: its document name in any revision of the table
    FirstPart,      // a drawing named after its model: the key (name and revision) of the table
    GivenKey,       // a key and file name the caller made (new document, revision, copy, exchange)
    ExistingFile,   // a file on disk entering the table by its full write: its key only
};

// What a name asks of the database.
struct NameRequest {
    QString table;      // the table the document goes into
    QString dokuBez;
    QString revBez;     // tested with FirstPart and GivenKey
    QString dateiname;  // tested in the table unless empty or an ExistingFile
    NameProposal proposal = NameProposal::GivenKey;
    // The user whose own reservation of exactly this key and file name (their row with no
    // editor yet) leaves the name free for them; empty: every row takes the name.
    QString reservingUser;
};

enum class NameAnswer {
    Free,
    DocumentNameTaken,  // the document name is in use (running numbers, dates, free names)
    KeyTaken,           // the document name with this revision is in use
    FileNameTaken,      // the file name is in use in the table
    Failed,             // the look-up failed: nothing may be offered or reserved
};

struct NameCheck {
    NameAnswer answer = NameAnswer::Free;
    QString table;        // the table that holds the name when it is taken
    std::optional<runtime::Error> failure;  // the database's error when the look-up failed

    bool free() const { return answer == NameAnswer::Free; }
};

// The warning of a failed look-up of a key, before the error box.
inline const QString kNameCheckFailure = QStringLiteral("Fehler beim Prüfen, ob Doku.-Bez und Rev.-Bez vorhanden!");

// Answers whether the name may be taken, looking at the rows the request's kind of
// proposal asks about (document name or key first, then the file name). Never shows a
// box; a database failure answers Failed with its error.
NameCheck NameIsFree(const db::Connection& connection, const NameRequest& request);

}  // namespace records
