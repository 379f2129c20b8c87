#pragma once
// The figures of Quandor's progress display: the run's clock with its once-a-second
// gate, the per-type counters (index 0 part, 1 drawing, 2 assembly, 3 sheet-metal part,
// 4 weldment) and the base of the import's percentage.

#include "common/records/DocumentTables.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace db { class Recordset; }

namespace worklist {

constexpr int kFileTypes = 5;
using TypeCounts = std::array<int, kFileTypes>;
// The type code of each counter index.
inline constexpr std::array<int, kFileTypes> kCountedDocTypes{records::kDocTypePart, records::kDocTypeDraft,
                                                              records::kDocTypeAssemb, records::kDocTypeSheetM,
                                                              records::kDocTypeWeld};

struct ProgressCounters {
    qint64 RunStartTime = 0;  // monotonic milliseconds at the start of the run
    qint64 NextSecondTick = 0;  // the last whole second shown, in the same milliseconds
    TypeCounts CachedTypeCount{};  // files of each type in the work list
    TypeCounts EditedTypeCount{};  // files of each type the run handled
    TypeCounts EnteredTypeCount{};  // files of each type the run entered, updated or deleted
    int RunTotalCount = 0;  // the base of the percentage
};

// Starts the run's clock now.
void restartClock(ProgressCounters& counters);
// The gate: nothing while less than a second passed since the last whole second shown;
// otherwise moves that second on by exactly one and gives the elapsed whole seconds.
std::optional<qint64> elapsedSecondDue(ProgressCounters& counters);
// The share of edited in total in whole percent, an exact half to the even neighbour;
// 0 while total is 0.
int percentDone(int edited, int total);
// The counter index of a file name by its last four characters (".par" 0, ".dft" 1,
// ".asm" 2, ".psm" 3, ".pwd" 4, any letter case); -1 for any other file.
int typeIndexOfFileName(const QString& fileName);
// Counts the work list's rows by the type of their file names into CachedTypeCount and
// sets RunTotalCount to the row count; the table then stands after its last row.
void recountWorkList(ProgressCounters& counters, db::Recordset& table);

}  // namespace worklist
