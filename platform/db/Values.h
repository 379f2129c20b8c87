#pragma once
// Internal to platform/db: conversions between Qt values and stored cells by field type.
// Dates are stored as ISO text "YYYY-MM-DD HH:MM:SS"; the texts "dd.mm.yy hh:mm:ss" and
// numbers (days since 30.12.1899, the fraction the time of day) written into a date field
// store the date they mean.

#include "platform/db/FieldType.h"
#include "platform/db/RowStore.h"

#include <QDateTime>
#include <QVariant>

#include <optional>

namespace db {

// The cell that a value written into a field (column) of the type stores; fails with
// TypeMismatch.
Cell toCell(RowStore& store, int column, const QVariant& value, FieldType type);
// The value a cell holds, read as the field's type (Null is an invalid QVariant).
QVariant toVariant(const RowStore& store, Cell cell, FieldType type);
// The text of a cell as the programs convert it: German numbers, dates "dd.mm.yyyy
// hh:mm:ss", yes/no as "Wahr"/"Falsch"; the empty text for Null.
QString toText(const RowStore& store, Cell cell, FieldType type);
// The date of a cell (ISO or date texts, day numbers); nullopt when it has none.
std::optional<QDateTime> toDate(const RowStore& store, Cell cell);

// True when the bytes are the ISO storage form "YYYY-MM-DD HH:MM:SS".
bool isIsoDateTime(QByteArrayView bytes);
// The date of a day number (whole days since 30.12.1899, the fraction the time of day).
QDateTime fromDayNumber(double days);
// The day number of a date.
double toDayNumber(const QDateTime& moment);

}  // namespace db
