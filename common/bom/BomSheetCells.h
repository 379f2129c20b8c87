#pragma once
// What the bills of materials of every program show alike in their tables: the level
// cell and the fill of a status cell.

#include <QString>

namespace bom {

// The level cell: level - 1 blanks before the level number (the number alone for 1 and below).
QString LevelText(int level);

// The palette index of a status cell's fill: 0 (no fill), 3, 26, 33, 28, 42 for status
// 0 to 5; -1 (none set) for any other status.
int StatusFillIndex(int status);

}  // namespace bom
