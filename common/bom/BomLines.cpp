/*
 * Keeps the lines of a bill in the caller's vector, with two indexes that find the line a repeated
 * placement belongs to. A walk asks findRepeat first, then calls addQuantity on a hit or addItem
 * on a miss. Both indexes use the normalised path, so different spellings of one file meet in one
 * line.
 */
#include "common/bom/BomLines.h"

#include "common/records/MarkFileMissing.h"
#include "platform/os/NormalisedPath.h"
#include "platform/ui/Ui.h"

#include <limits>
#include <utility>

namespace bom {

namespace bom_lines {

    QString levelKey(const QString& fileKey, int level)
    {
        // The null character keeps path and number apart: without it "a1" at level 2 and "a" at
        // level 12 would both give "a12".
        return fileKey + QChar(0) + QString::number(level);
    }

}  // namespace bom_lines

int PlacementQuantity(int quantity)
{
    return quantity > 0 ? quantity : 1;
}

BomLines::BomLines(BomWalkContext context) : context_(std::move(context)) {}

bool BomLines::stopRequested()
{
    // Once the flag is set, Escape is not polled again.
    if (!context_.abortFlag && context_.ui.escapePressed())
        context_.abortFlag = true;
    return context_.abortFlag;
}

QString BomLines::fileKey(const QString& path)
{
    auto found = keys_.constFind(path);
    if (found == keys_.constEnd())
        found = keys_.insert(path, os::normalisedPath(path));
    return *found;
}

int BomLines::findRepeat(const QString& path, int level)
{
    switch (context_.kind) {
    case BomKind::PerFileAndLevel:
    case BomKind::FirstLevel:
        return firstByPathLevel_.value(bom_lines::levelKey(fileKey(path), level), -1);
    case BomKind::PerFileAllLevels:
        return firstByPath_.value(fileKey(path), -1);
    case BomKind::PerOccurrence:
        break;
    }
    return -1;
}

void BomLines::addQuantity(int index, int quantity)
{
    records::BomItem& line = item(index);
    // Added in 64 bits, so the range test sees the true sum: 2147483647 + 1 would overflow an int.
    const qint64 sum = qint64(line.StckZahl) + PlacementQuantity(quantity);
    if (sum <= std::numeric_limits<int>::max())
        line.StckZahl = int(sum);
}

int BomLines::addItem(const QString& path, const QString& name, int level, int quantity)
{
    records::BomItem line;
    line.filename = path;
    line.Dateiname = name;
    line.Level = level;
    line.StckZahl = PlacementQuantity(quantity);
    context_.items.push_back(std::move(line));
    const int index = int(context_.items.size()) - 1;
    const QString key = fileKey(path);
    // insert replaces an earlier index; the one a kind reads still names the first line, because
    // the walk adds only after findRepeat returned -1.
    firstByPath_.insert(key, index);
    firstByPathLevel_.insert(bom_lines::levelKey(key, level), index);
    if (context_.progress)
        context_.progress(index + 1);
    return index;
}

void BomLines::markMissing(int index, const QString& path)
{
    records::MarkFileMissing(context_.items, index, path, context_.ui, context_.mainWindow);
}

}  // namespace bom
