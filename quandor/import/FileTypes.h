#pragma once
// The classification of the file in work by its extension (its last three characters,
// any letter case): its type flags and type code, the document table the import writes
// it into, the per-type counters of a run and the change-time stamp of a table.

#include "quandor/worklist/ProgressCounters.h"

#include <QString>

struct EventLog;
namespace db { class Connection; }

namespace dbimport {

// The five type flags of the file in work; at most one is set.
struct TypeFlags {
    bool IsPart = false;
    bool IsDraft = false;
    bool IsAssembly = false;
    bool IsSheetMetal = false;
    bool IsWeldment = false;

    // True when one of the five is set.
    bool any() const { return IsPart || IsDraft || IsAssembly || IsSheetMetal || IsWeldment; }
};

// The target of the import, as the four options "In Tabelle einlesen." choose it.
enum class SaveTable { Standard, Special1, Special2, Special3 };

// Sets flags and, for the five CAD extensions, docType; other files get no flag and
// leave docType alone.
void SetFileTypeFlags(const QString& path, TypeFlags& flags, int& docType);
// As SetFileTypeFlags, and writes the target table of the file into table: the special
// table chosen, else the type's standard table. Special tables 1 and 2 take no drawing.
// Returns whether the chosen table takes the file (TableAllowed); table is left alone
// when not.
bool TableOfExtension(const QString& path, SaveTable target, QString& table, TypeFlags& flags, int& docType);
// Adds 1 to the counter of the flagged type (index 0 part, 1 drawing, 2 assembly,
// 3 sheet-metal part, 4 weldment); a file of no type counts nowhere.
void countFileType(const TypeFlags& flags, worklist::TypeCounts& counters);
// Counts the file at path among the handled files of its type (CountEditedFileType).
void CountEditedFileType(const QString& path, TypeFlags& flags, int& docType, worklist::TypeCounts& edited);
// Stamps the change-time row of a type word ('PART', 'DRAFT', 'ASSEMB', 'SHEETM',
// 'WELD'). A failure shows its box in every event mode, writes it into the protocol and
// ends in the module's error box.
void WriteChangeTime(const db::Connection& connection, const QString& typeWord, EventLog& log);
// Stamps, as WriteChangeTime, the change-time row of every type whose count is above 0.
void WriteChangeTimes(const db::Connection& connection, const worklist::TypeCounts& counts, EventLog& log);

}  // namespace dbimport
