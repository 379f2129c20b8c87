/*
 * Keeps the figures of a progress display in a ProgressCounters that the caller owns. restartClock
 * comes first, since the gate and the elapsed time in elapsedSecondDue both count from it.
 * recountWorkList sorts its rows with typeIndexOfFileName, while percentDone works on plain
 * numbers.
 */
#include "quandor/worklist/ProgressCounters.h"

#include "common/records/DocumentTypes.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "quandor/worklist/WorkListTable.h"

#include <cmath>

namespace worklist {

void restartClock(ProgressCounters& counters)
{
    counters.RunStartTime = runtime::Clock::monotonicMs();
    counters.NextSecondTick = counters.RunStartTime;
}

std::optional<qint64> elapsedSecondDue(ProgressCounters& counters)
{
    if (runtime::Clock::monotonicMs() - counters.NextSecondTick < 1000)
        return std::nullopt;
    // Steps by 1000 and not to the present time, so a stall is made up call by call: after 1200 ms
    // the tick stands at 1000.
    counters.NextSecondTick += 1000;
    return (runtime::Clock::monotonicMs() - counters.RunStartTime) / 1000;
}

int percentDone(int edited, int total)
{
    if (total <= 0)
        return 0;
    return int(std::nearbyint(double(edited) * 100.0 / double(total)));
}

int typeIndexOfFileName(const QString& fileName)
{
    const int docType = records::DocTypeOfExtension(fileName);
    for (int index = 0; index < kFileTypes; ++index)
        if (docType != records::kDocTypeNone && kCountedDocTypes[size_t(index)] == docType)
            return index;
    return -1;
}

void recountWorkList(ProgressCounters& counters, db::Recordset& table)
{
    counters.RunTotalCount = 0;
    counters.CachedTypeCount.fill(0);
    const int nameField = table.fieldIndex(kFileNameField);
    for (table.moveFirst(); !table.eof(); table.moveNext()) {
        const int index = typeIndexOfFileName(table.text(nameField));
        if (index >= 0)
            ++counters.CachedTypeCount[size_t(index)];
    }
    // Rows of no counted type are included, so this can exceed the sum of the type counters.
    counters.RunTotalCount = table.recordCount();
}

}  // namespace worklist
