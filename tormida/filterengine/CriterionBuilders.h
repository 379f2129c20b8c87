#pragma once
// The criterion builders: one filter entry (field, value, kind) as the text of a
// criterion, for a recordset's Filter (dates day first) or, month first, for a database
// statement, which takes it only through db::Criteria::parse(…, MonthFirst).toSql().
// Dates carry four-digit years. Values stand between apostrophes, an apostrophe inside
// doubled. Each builder traps its failures: focus to the main window, its box, then the
// error box of its module; the result is then the empty text.

#include "tormida/filterengine/FilterModel.h"

#include <QString>
#include <QVariant>

namespace db {
class Recordset;
}

namespace filterengine {

// Whose error box a builder's failure ends in: the main module's (with the advice to end
// the program) or the filter module's.
enum class BuilderOwner { MainModule, FilterModule };

// Where the builders report failures.
struct BuilderContext {
    ui::Ui& ui;
    QWidget* mainWindow = nullptr;
};

// The document columns a criterion may name.
bool isFilterColumn(const QString& field);

// field = 'value'.
QString FilterExprEquals(const BuilderContext& context, const QString& field, const QVariant& value);
// field Like 'value': the value's "*" is its only wildcard, every other character stands
// for itself.
QString FilterExprLike(const BuilderContext& context, const QString& field, const QVariant& value);
// field = the value times 100 rounded half to even ("Gewicht = 125" for 1,25).
QString FilterExprValue(const BuilderContext& context, const QString& field, const QVariant& value);
// Dateiname, filename or (any other field, compared exactly) DokuBez Like 'value', "*"
// the only wildcard of the value.
QString FilterExprFileName(const BuilderContext& context, const QVariant& field, const QVariant& value);
// As FilterExprFileName; the empty text for an empty value.
QString FilterExprFileNameIfSet(const BuilderContext& context, const QVariant& field, const QVariant& value,
                                BuilderOwner owner = BuilderOwner::FilterModule);
// "Erstellt >= #DD/MM/YYYY 00:00:00#".
QString FilterExprCreatedFrom(const BuilderContext& context, const QVariant& date);
// The same, month first.
QString FilterExprCreatedFromQuery(const BuilderContext& context, const QVariant& date);
// "Geaendert >= #DD/MM/YYYY 00:00:00#".
QString FilterExprChangedFrom(const BuilderContext& context, const QVariant& date);
// The same, month first.
QString FilterExprChangedFromQuery(const BuilderContext& context, const QVariant& date);
// By kind 20 (from the day), 21 (on the day), 22 (up to the day), day first; any other
// kind the empty text.
QString FilterExprCreated(const BuilderContext& context, const QVariant& date, int kind);
// The same, month first.
QString FilterExprCreatedQuery(const BuilderContext& context, const QVariant& date, int kind);
// As FilterExprCreated on Geaendert with the kinds 30 to 32.
QString FilterExprChanged(const BuilderContext& context, const QVariant& date, int kind);
// The same, month first.
QString FilterExprChangedQuery(const BuilderContext& context, const QVariant& date, int kind);

// Appends to start " AND Hauptwert_x >= lower AND Hauptwert_x <= upper" for each main
// value of table tableIndex (1 to 8) with a bound other than 0 (the first without its
// " AND " when start is empty) and sets the result as recordset's filter; no range and
// no start lifts the filter. A failure leaves the filter as it was.
void MainValueRangeFilter(const BuilderContext& context, int tableIndex, db::Recordset& recordset,
                          const std::array<MainValueRanges, kDocTables>& bounds, const QString& start);

}  // namespace filterengine
