#pragma once
// One field of a recordset's current row, as rs.field("Feld4") or rs["Feld4"] gives it.
// Reads follow the current row; setValue() edits it (see Recordset).

#include "platform/db/FieldType.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

class Recordset;

class Field {
public:
    // The field's name.
    QString name() const;
    // The field's type.
    FieldType type() const;

    // The value of the current row; Null is an invalid QVariant.
    QVariant value() const;
    // True when the current row's value is Null.
    bool isNull() const;
    // The value as text (German numbers, dates "dd.mm.yyyy hh:mm:ss"); Null fails with
    // InvalidNull, as reading Null into a text does.
    QString text() const;
    // The value as text; Null reads as the empty text.
    QString textOrEmpty() const;
    // The value as a number; Null fails with InvalidNull, a text that is no number with TypeMismatch.
    double number() const;
    // The number rounded half to even; fails as number() does.
    qint64 integer() const;
    // The value as a date and time; Null fails with InvalidNull, a non-date with TypeMismatch.
    QDateTime dateTime() const;

    // Sets the current row's value (the row is written back by update() or by moving on).
    void setValue(const QVariant& value) const;

private:
    friend class Recordset;
    Field(Recordset* recordset, int index) : recordset_(recordset), index_(index) {}

    Recordset* recordset_;
    int index_;
};

}  // namespace db
