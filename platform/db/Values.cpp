/*
 * Converts values on their way into and out of stored cells, steered by the field's type. Writing
 * goes through toCell(), which asks the helpers for a number, date, truth value or text and throws
 * TypeMismatch when a needed one cannot be had. Reading goes through toVariant() and toText(),
 * which do not raise that error: a cell that does not fit its field type comes back by its own
 * kind. Both directions share the day-number functions, and text or bytes live in the RowStore
 * that the cell belongs to.
 */
#include "platform/db/Values.h"

#include "platform/db/Error.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"

#include <cmath>

namespace db {

namespace {

[[noreturn]] void mismatch(const QVariant& value, FieldType type)
{
    // Indexed by the numeric value of FieldType, so the order here has to follow that enum.
    static const char* const names[] = {"Variant", "Text", "Zahl (ganz)", "Zahl", "Ja/Nein", "Datum", "Binär"};
    throw Error(Error::Kind::TypeMismatch, QStringLiteral("Typen unverträglich: '%1' passt nicht in ein Feld vom Typ %2.")
                                               .arg(value.toString(), QLatin1String(names[int(type)])));
}

// Types whose values go straight into a signed 64-bit cell. ULongLong is left to isNumberType(),
// since its upper half would not fit: toCell() takes it through a double and a range check for an
// Integer field, and stores it as a real in a Variant field.
bool isWholeNumberType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isNumberType(int typeId)
{
    return isWholeNumberType(typeId) || typeId == QMetaType::Double || typeId == QMetaType::Float
        || typeId == QMetaType::ULongLong;
}

// Truth counts as -1 or 0, a text is parsed, and a date becomes its day number. No result means
// the value has no numeric reading, which callers turn into a mismatch.
std::optional<double> numberOf(const QVariant& value)
{
    const int id = value.typeId();
    if (id == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    if (isNumberType(id))
        return value.toDouble();
    if (id == QMetaType::QString)
        return runtime::parseNumber(value.toString());
    if (id == QMetaType::QDateTime || id == QMetaType::QDate)
        return toDayNumber(id == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime());
    return std::nullopt;
}

// A bare date means its start of day, a number is read as a day number, and a text is parsed day
// first, so 03.04. is the third of April.
std::optional<QDateTime> dateOf(const QVariant& value)
{
    const int id = value.typeId();
    if (id == QMetaType::QDateTime)
        return value.toDateTime();
    if (id == QMetaType::QDate)
        return value.toDate().startOfDay();
    if (id == QMetaType::QString)
        return runtime::parseDateTime(value.toString(), runtime::DayOrder::DayFirst);
    if (isNumberType(id))
        return fromDayNumber(value.toDouble());
    return std::nullopt;
}

std::optional<bool> truthOf(const QVariant& value)
{
    // Only the four words are settled here; any other text goes on to the numeric reading, where
    // "2" is true and "0" false.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("Falsch"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    const std::optional<double> number = numberOf(value);
    return number ? std::optional(*number != 0.0) : std::nullopt;
}

QString textOf(const QVariant& value)
{
    const int id = value.typeId();
    if (id == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    if (id == QMetaType::Double || id == QMetaType::Float)
        return runtime::formatNumber(value.toDouble());
    if (id == QMetaType::QDateTime || id == QMetaType::QDate)
        return runtime::generalDateText(id == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime());
    return value.toString();
}

// The original value is passed along only for the error message, raised when the moment has no ISO
// text.
Cell dateCell(RowStore& store, int column, const QDateTime& moment, const QVariant& value)
{
    const QString iso = runtime::isoDateTimeText(moment);
    if (iso.isEmpty())
        mismatch(value, FieldType::DateTime);
    return store.textCell(column, iso);
}

// Nothing for a date-time that does not exist, such as a local time the clock skips.
std::optional<QDateTime> validMoment(QDateTime moment)
{
    return moment.isValid() ? std::optional(std::move(moment)) : std::nullopt;
}

// Does no checking of its own: the range must lie inside b and hold digits, which isIsoDateTime()
// establishes first. "2024" builds up as 2, 20, 202, 2024.
int digitsAt(QByteArrayView b, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i)
        value = value * 10 + (b[i] - '0');
    return value;
}

}  // namespace

// Tests the shape only, so "2024-13-45 99:00:00" passes; toDate() rejects such a moment afterwards
// through validMoment().
bool isIsoDateTime(QByteArrayView b)
{
    if (b.size() != 19)
        return false;
    for (qsizetype i = 0; i < 19; ++i) {
        const char c = b[i];
        const bool separator = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        const char expected = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : ':';
        if (separator ? c != expected : (c < '0' || c > '9'))
            return false;
    }
    return true;
}

QDateTime fromDayNumber(double days)
{
    // Whole seconds, as the database stores them.
    const double whole = std::trunc(days);
    // The fraction counts forward from midnight even for negative days: -1.25 is day -1,
    // 29.12.1899, plus 0.25 * 86400 = 21600 s, thus 06:00.
    qint64 seconds = std::llround(std::abs(days - whole) * 86400.0);
    QDate date = runtime::zeroDate().date().addDays(qint64(whole));
    // Rounding can reach a full day: 0.999999 gives 86399.91, rounded 86400. QTime::addSecs()
    // wraps at midnight, so without the carry the result would be 00:00 of the same day, not the
    // next.
    if (seconds >= 86400) {
        seconds -= 86400;
        date = date.addDays(1);
    }
    return QDateTime(date, QTime(0, 0).addSecs(int(seconds)));
}

double toDayNumber(const QDateTime& moment)
{
    const qint64 days = runtime::zeroDate().date().daysTo(moment.date());
    const double fraction = moment.time().msecsSinceStartOfDay() / 86400000.0;
    // Mirrors fromDayNumber(): before the zero date the time of day is subtracted, so 29.12.1899
    // 06:00 gives -1 - 0.25 = -1.25.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

Cell toCell(RowStore& store, int column, const QVariant& value, FieldType type)
{
    // Decided before the type is looked at, so a null value never raises a mismatch.
    if (value.isNull())
        return {};
    const int id = value.typeId();
    switch (type) {
    case FieldType::Text:
        return store.textCell(column, textOf(value));
    case FieldType::Integer: {
        if (isWholeNumberType(id))
            return RowStore::integerCell(value.toLongLong());
        const std::optional<double> number = numberOf(value);
        // Halves go to the even neighbour: 2.5 stores 2, 3.5 stores 4. A missing number becomes
        // NaN.
        const double rounded = number ? runtime::roundHalfEven(*number) : std::nan("");
        // Written as a negated range because every comparison with NaN is false, so this one test
        // catches both missing and too large numbers. The bounds lie just inside the 64-bit range,
        // which keeps the cast below defined.
        if (!(rounded >= -9.2e18 && rounded <= 9.2e18))
            mismatch(value, type);
        return RowStore::integerCell(static_cast<int64_t>(rounded));
    }
    case FieldType::Double: {
        const std::optional<double> number = numberOf(value);
        if (!number)
            mismatch(value, type);
        return RowStore::realCell(*number);
    }
    case FieldType::Boolean: {
        const std::optional<bool> truth = truthOf(value);
        if (!truth)
            mismatch(value, type);
        return RowStore::integerCell(*truth ? -1 : 0);
    }
    case FieldType::DateTime: {
        const std::optional<QDateTime> moment = dateOf(value);
        if (!moment)
            mismatch(value, type);
        return dateCell(store, column, *moment, value);
    }
    case FieldType::Binary: {
        // Anything but bytes is stored as the UTF-8 form of its text, so the number 12 becomes the
        // two bytes "12".
        const QByteArray bytes = id == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
        return store.bytesCell(column, CellKind::Blob, bytes.constData(), bytes.size());
    }
    case FieldType::Variant:
        break;
    }
    // A Variant field has no type to convert to, so the value's own type picks the kind of cell; a
    // text that looks like a number stays text.
    if (id == QMetaType::Bool)
        return RowStore::integerCell(value.toBool() ? -1 : 0);
    if (isWholeNumberType(id))
        return RowStore::integerCell(value.toLongLong());
    if (isNumberType(id))
        return RowStore::realCell(value.toDouble());
    // dateOf() gives a result for both of these types, so it can be dereferenced unchecked.
    if (id == QMetaType::QDateTime || id == QMetaType::QDate)
        return dateCell(store, column, *dateOf(value), value);
    if (id == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return store.bytesCell(column, CellKind::Blob, bytes.constData(), bytes.size());
    }
    return store.textCell(column, value.toString());
}

std::optional<QDateTime> toDate(const RowStore& store, Cell cell)
{
    switch (cell.kind) {
    case CellKind::Integer:
    case CellKind::Real:
        return validMoment(fromDayNumber(RowStore::number(cell)));
    case CellKind::Text: {
        const QByteArrayView b = store.bytes(cell);
        // An ISO-shaped text is settled here: if its date does not exist the result is empty,
        // without a second try by the general parser.
        if (isIsoDateTime(b))
            return validMoment(QDateTime(QDate(digitsAt(b, 0, 4), digitsAt(b, 5, 2), digitsAt(b, 8, 2)),
                                         QTime(digitsAt(b, 11, 2), digitsAt(b, 14, 2), digitsAt(b, 17, 2))));
        return runtime::parseDateTime(QString::fromUtf8(b), runtime::DayOrder::DayFirst);
    }
    default:
        return std::nullopt;
    }
}

QVariant toVariant(const RowStore& store, Cell cell, FieldType type)
{
    if (cell.kind == CellKind::Null)
        return {};
    // Without a readable date the cell falls through to its own kind, so a text that is no date is
    // returned as that text.
    if (type == FieldType::DateTime) {
        if (const std::optional<QDateTime> moment = toDate(store, cell))
            return *moment;
    }
    if (type == FieldType::Boolean && (cell.kind == CellKind::Integer || cell.kind == CellKind::Real))
        return RowStore::number(cell) != 0.0;
    switch (cell.kind) {
    case CellKind::Integer:
        return QVariant(qint64(cell.value));
    case CellKind::Real:
        return RowStore::number(cell);
    case CellKind::Text:
        return store.text(cell);
    case CellKind::Blob:
        return store.bytes(cell).toByteArray();
    case CellKind::Null:
        break;
    }
    return {};
}

QString toText(const RowStore& store, Cell cell, FieldType type)
{
    if (type == FieldType::DateTime && cell.kind != CellKind::Null) {
        if (const std::optional<QDateTime> moment = toDate(store, cell))
            return runtime::generalDateText(*moment);
    }
    switch (cell.kind) {
    case CellKind::Integer:
        if (type == FieldType::Boolean)
            return cell.value != 0 ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
        return QString::number(cell.value);
    case CellKind::Real:
        return runtime::formatNumber(RowStore::number(cell));
    case CellKind::Text:
    case CellKind::Blob:
        return store.text(cell);
    case CellKind::Null:
        break;
    }
    return {};
}

}  // namespace db
