#pragma once
// The loaded record shown on the workbench, with the condition over its structure
// characteristics, and the main values taken from the active document's variables.

#include "common/records/DocumentRecord.h"

#include <QList>
#include <QString>

#include <utility>

class QLineEdit;
struct BrenvikState;

namespace fileprops {

// "Hauptmerkmal_C = '…'" and, level by level while each is filled, " AND Hauptmerkmal_D
// = '…'" up to G; empty when C is empty. Apostrophes inside a value are doubled.
QString structurePathClause(const records::DocumentRecord& record);
// The same levels as (column, value) pairs, Hauptmerkmal_C first, for bound statements.
QList<std::pair<QString, QString>> structurePathPairs(const records::DocumentRecord& record);

// The text a main-value box shows for that number: three decimals ("0,000").
QString shownMainValue(double value);
// Shows the number in a main-value box in that form; the box keeps the number itself.
void showMainValue(QLineEdit& box, double value);
// The main value a box gives: the number it was last shown with while its text is still
// that number's shown form, else the number its text reads as (0 when none), so that
// rounding for the display never reaches the file.
double mainValueOfBox(const QLineEdit& box);
// True when two main values are the same stored number, bit for bit (so NaN is NaN), the
// test of whether a main value was left as it was.
bool sameMainValue(double a, double b);

// Shows CurrentDocument on the workbench: status option (its handler runs only while
// StatusOptionFireClick is set), texts, characteristics, main values ("0,000"), their
// names, and, for the standard tables, the three lists in their grids; sets
// StructurePathClause. A failure is reported; what was filled stays.
void BuildCharacteristicFilter(BrenvikState& state);

// Takes the main values a to g from the variables "hwa" to "hwg" of the active
// document (metres, shown in millimetres) into EditedDocument and the workbench; a
// missing variable gives 0, one that is no number changes nothing. Silent.
void ReadDraftVariables(BrenvikState& state);

}  // namespace fileprops
