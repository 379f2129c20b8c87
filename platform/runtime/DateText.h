#pragma once
// Date texts of the programs ("dd.mm.yy", "dd.mm.yy hh:mm:ss") and one parser for
// date texts with two- or four-digit years, which the database layer reuses.

#include <QDateTime>
#include <QString>

#include <optional>

namespace runtime {

// "dd.mm.yy"
QString dateText(const QDate& date);
// "dd.mm.yy hh:mm:ss"
QString dateTimeText(const QDateTime& dateTime);
// ISO storage form "YYYY-MM-DD HH:MM:SS".
QString isoDateTimeText(const QDateTime& dateTime);
// The general German form of a date value: "dd.mm.yyyy hh:mm:ss", the date alone at
// midnight, the time alone on 30.12.1899 (the zero date); parseDateTime reads it back.
QString generalDateText(const QDateTime& dateTime);

enum class DayOrder { DayFirst, MonthFirst };

// Parses a date or date-time text: "dd.mm.yy[yy]", "dd/mm/yy[yy]", "dd-mm-yy[yy]"
// (or month first when asked), ISO "yyyy-mm-dd", each optionally followed by
// " hh:mm[:ss]"; a time alone ("hh:mm[:ss]") is on 30.12.1899. Two-digit years:
// 00-29 are 2000-2029, 30-99 are 1930-1999. Nullopt when the text is no valid date or
// names a local time the clock skips (the hour the clocks are put forward).
std::optional<QDateTime> parseDateTime(const QString& text, DayOrder order = DayOrder::DayFirst);

// 30.12.1899 00:00:00, the date the number 0 stands for.
QDateTime zeroDate();

}  // namespace runtime
