/*
 * Turns a level into indented text, so 3 becomes two blanks and "3", and a status into a palette
 * index.
 */
#include "common/bom/BomSheetCells.h"

#include <algorithm>
#include <array>

namespace bom {

QString LevelText(int level)
{
    return QString(std::max(0, level - 1), QLatin1Char(' ')) + QString::number(level);
}

int StatusFillIndex(int status)
{
    static constexpr std::array<int, 6> kFills{0, 3, 26, 33, 28, 42};
    return status >= 0 && status <= 5 ? kFills[static_cast<size_t>(status)] : -1;
}

}  // namespace bom
