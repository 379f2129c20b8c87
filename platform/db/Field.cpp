/*
 * Gives typed access to one column of a recordset's current row. Every call passes the stored
 * index on to the recordset and nothing is kept here, so the same Field shows another value once
 * the recordset moves; it holds a plain pointer, so the recordset must outlive it. The conversions
 * start from the raw value and throw db::Error when it does not fit.
 */
#include "platform/db/Field.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"

namespace db {

namespace {

[[noreturn]] void invalidNull(const QString& field)
{
    throw Error(Error::Kind::InvalidNull, QStringLiteral("Unzulässige Verwendung von Null (Feld '%1').").arg(field));
}

}  // namespace

QString Field::name() const
{
    return recordset_->fieldName(index_);
}

FieldType Field::type() const
{
    return recordset_->fieldType(index_);
}

QVariant Field::value() const
{
    return recordset_->value(index_);
}

bool Field::isNull() const
{
    return recordset_->isNull(index_);
}

QString Field::text() const
{
    return recordset_->text(index_);
}

QString Field::textOrEmpty() const
{
    return recordset_->isNull(index_) ? QString() : recordset_->text(index_);
}

double Field::number() const
{
    const QVariant v = recordset_->value(index_);
    if (v.isNull())
        invalidNull(name());
    if (v.typeId() == QMetaType::QDateTime)
        return toDayNumber(v.toDateTime());
    // Yes counts as -1, as it is stored; QVariant's own conversion would give 1.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (v.typeId() == QMetaType::QString) {
        if (const std::optional<double> number = runtime::parseNumber(v.toString()))
            return *number;
        throw Error(Error::Kind::TypeMismatch,
                    QStringLiteral("Typen unverträglich: '%1' (Feld '%2') ist keine Zahl.").arg(v.toString(), name()));
    }
    return v.toDouble();
}

qint64 Field::integer() const
{
    const QVariant v = recordset_->value(index_);
    // Returned without the detour over double, which is exact only up to 2^53: 9007199254740993
    // would become 9007199254740992.
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    // 2.5 gives 2 and 3.5 gives 4; Null and unreadable texts already fail in number().
    const double rounded = runtime::roundHalfEven(number());
    // The negated form also refuses NaN, for which both comparisons are false. The bounds lie just
    // inside qint64's range, beyond which the cast is undefined.
    if (!(rounded >= -9.2e18 && rounded <= 9.2e18))
        throw Error(Error::Kind::TypeMismatch, QStringLiteral("Überlauf (Feld '%1').").arg(name()));
    return static_cast<qint64>(rounded);
}

QDateTime Field::dateTime() const
{
    const QVariant v = recordset_->value(index_);
    if (v.isNull())
        invalidNull(name());
    // Stays empty for a yes/no or binary value and for a text that is no date; these end in the
    // TypeMismatch below.
    std::optional<QDateTime> moment;
    if (v.typeId() == QMetaType::QDateTime)
        moment = v.toDateTime();
    else if (v.typeId() == QMetaType::QString)
        moment = runtime::parseDateTime(v.toString());
    else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double)
        moment = fromDayNumber(v.toDouble());
    // An invalid moment (a local time the clock skips) is no date either.
    if (moment && moment->isValid())
        return *moment;
    throw Error(Error::Kind::TypeMismatch,
                QStringLiteral("Typen unverträglich: '%1' (Feld '%2') ist kein Datum.").arg(v.toString(), name()));
}

void Field::setValue(const QVariant& value) const
{
    recordset_->setValue(index_, value);
}

}  // namespace db
