#pragma once
// The checks for missing files and links of the page "Verweise / Inhalt": documents of
// the document tables whose file is gone, and links of assemblies or drawings whose
// target is gone, each listed in the work list (a file whose folder is missing, empty or
// cannot be read may be there: it is not listed, and its folder is named); a missing
// target's replacement is looked for by its file name in the database.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

struct EventLog;
namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace maintenance {

// The fields of the link check's layout of the work list.
inline const QString kStatusField = QStringLiteral("ZWStatusReplace");
inline const QString kPartNameField = QStringLiteral("ZWDateinamePart");
inline const QString kPartPathField = QStringLiteral("ZWfilenamePart");
inline const QString kReplacementField = QStringLiteral("ZWReplacePart");
// The replacement states of a listed link.
inline const QString kStatusOpen = QStringLiteral("Offen");
inline const QString kStatusNoReplacement = QStringLiteral("Kein Ersatz");

// The first lines of a box's list, one a line, with "…" after them when there are more.
QString namedLines(const QStringList& lines);

// A new, empty, open work list in the link check's six-field layout.
std::shared_ptr<db::Recordset> newLinkCheckList();

// What a check works with and reports to.
struct MissingCheck {
    EventLog& log;  // its ui and error box
    const db::Connection& connection;
    db::Recordset& workList;  // receives the rows
    std::array<QString, 3> SpecialTableNames;  // display names of the three special tables
    std::function<bool()> escapePressed;  // polled before each document
    std::function<void(int rows)> tableStarted;  // a table of that many documents is read
    std::function<void()> documentDone;  // after each document
    std::function<void(int missing)> missingCounted;  // LabelAnz(0) or LabelAnz(1)
    std::function<void(int found)> replacementCounted;  // LabelAnz(2)
    bool ZtHoldsMissingEntries = false;  // set when a row was added
    QStringList unjudgedFolders{};  // missing, empty or unreadable: their files are not listed as missing
};

// The tables of the file check's option (0 to 7 one table, 8 all eight) with the
// captions of the work list's name and path columns.
struct FileCheckChoice {
    QStringList tables;
    QString nameCaption;
    QString pathCaption;
};
FileCheckChoice fileCheckChoice(int option);

// Adds the documents of table (distinct name and path) whose file is gone (os::presenceAt;
// the folder of a file that cannot be judged goes to unjudgedFolders); Esc ends the
// table. A failure is reported (box, error box) and ends the table.
void CollectMissingFilesOfTable(MissingCheck& check, const QString& table);
// Lists the links of every assembly (assemblies) or drawing whose target is gone (as above),
// with a replacement by file name when searchFile ("Offen" when found or not searched,
// else "Kein Ersatz"). Esc ends the check. A failure is reported and ends it.
void CheckMissingLinks(MissingCheck& check, bool assemblies, bool searchFile);
// The full path of the one document in the type table of missingPath's extension, else
// in the special tables, whose file name is missingPath's and whose path differs; empty
// when none or when two tables hold the name (that reported in a box). A failure is
// reported and gives the candidate found so far.
QString FindReplacementByFileName(MissingCheck& check, const QString& missingPath);

}  // namespace maintenance
