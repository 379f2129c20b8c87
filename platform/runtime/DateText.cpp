#include "platform/runtime/DateText.h"

#include <cstdlib>
#include <utility>

namespace runtime {

namespace {

const QDate zeroDay(1899, 12, 30);

// Texts are written digit by digit: the database layer formats whole tables of dates.
class DigitWriter {
public:
    explicit DigitWriter(qsizetype length) : text_(length, Qt::Uninitialized), out_(text_.data()) {}

    DigitWriter& digits(int value, int width)
    {
        for (int place = width - 1; place >= 0; --place, value /= 10)
            out_[place] = QChar(u'0' + value % 10);
        out_ += width;
        return *this;
    }

    DigitWriter& put(char16_t c)
    {
        *out_++ = QChar(c);
        return *this;
    }

    QString text() { return std::move(text_); }

private:
    QString text_;
    QChar* out_;
};

// "hh:mm:ss"
QString clockText(const QTime& time)
{
    return DigitWriter(8)
        .digits(time.hour(), 2).put(u':')
        .digits(time.minute(), 2).put(u':')
        .digits(time.second(), 2)
        .text();
}

// The number of up to maxDigits ASCII digits at position i (moved past them);
// digits counts them, 0 when none stands there.
int readNumber(QStringView s, qsizetype& i, int maxDigits, int& digits)
{
    int value = 0;
    for (digits = 0; digits < maxDigits && i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++digits, ++i)
        value = value * 10 + (s[i].unicode() - u'0');
    return value;
}

bool isDateSeparator(QChar c)
{
    return c == u'.' || c == u'/' || c == u'-';
}

// "hh:mm" or "hh:mm:ss" from position i to the end of s.
std::optional<QTime> parseTime(QStringView s, qsizetype i)
{
    int digits = 0;
    const int hour = readNumber(s, i, 2, digits);
    if (digits == 0 || i >= s.size() || s[i] != u':')
        return std::nullopt;
    const int minute = readNumber(s, ++i, 2, digits);
    if (digits == 0)
        return std::nullopt;
    int second = 0;
    if (i < s.size() && s[i] == u':') {
        second = readNumber(s, ++i, 2, digits);
        if (digits == 0)
            return std::nullopt;
    }
    if (i != s.size() || !QTime::isValid(hour, minute, second))
        return std::nullopt;
    return QTime(hour, minute, second);
}

// The date at the start of s ("dd.mm.yy[yy]" in the given order, or year first);
// i ends behind it.
std::optional<QDate> parseDate(QStringView s, qsizetype& i, DayOrder order)
{
    int firstDigits = 0, secondDigits = 0, thirdDigits = 0;
    const int first = readNumber(s, i, 4, firstDigits);
    if (firstDigits == 0 || i >= s.size() || !isDateSeparator(s[i]))
        return std::nullopt;
    const QChar separator = s[i];
    const int second = readNumber(s, ++i, 2, secondDigits);
    if (secondDigits == 0 || i >= s.size() || s[i] != separator)
        return std::nullopt;
    const int third = readNumber(s, ++i, 4, thirdDigits);

    int year = 0, month = 0, day = 0;
    if (firstDigits == 4) {
        if (thirdDigits == 0 || thirdDigits > 2)
            return std::nullopt;
        year = first, month = second, day = third;
    } else {
        if (firstDigits > 2 || (thirdDigits != 2 && thirdDigits != 4))
            return std::nullopt;
        year = thirdDigits == 4 ? third : (third < 30 ? 2000 + third : 1900 + third);
        day = order == DayOrder::DayFirst ? first : second;
        month = order == DayOrder::DayFirst ? second : first;
    }
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

// The local date-time, or nothing when the local clock skips it (the hour the clocks
// are put forward).
std::optional<QDateTime> localMoment(const QDate& date, const QTime& time)
{
    QDateTime moment(date, time);
    if (!moment.isValid() || moment.date() != date || moment.time() != time)
        return std::nullopt;
    return moment;
}

}  // namespace

QString dateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return DigitWriter(8)
        .digits(date.day(), 2).put(u'.')
        .digits(date.month(), 2).put(u'.')
        .digits(std::abs(date.year()) % 100, 2)
        .text();
}

QString dateTimeText(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return {};
    return dateText(dateTime.date()) % u' ' % clockText(dateTime.time());
}

QString isoDateTimeText(const QDateTime& dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    // Years outside 0..9999 have no storage form.
    if (!dateTime.isValid() || date.year() < 0 || date.year() > 9999)
        return {};
    return DigitWriter(19)
        .digits(date.year(), 4).put(u'-')
        .digits(date.month(), 2).put(u'-')
        .digits(date.day(), 2).put(u' ')
        .digits(time.hour(), 2).put(u':')
        .digits(time.minute(), 2).put(u':')
        .digits(time.second(), 2)
        .text();
}

QString generalDateText(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return {};
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    const QString timeText = clockText(time);
    if (date == zeroDay)
        return timeText;
    const QString dayText = DigitWriter(10)
        .digits(date.day(), 2).put(u'.')
        .digits(date.month(), 2).put(u'.')
        .digits(std::abs(date.year()) % 10000, 4)
        .text();
    if (time == QTime(0, 0))
        return dayText;
    return dayText % u' ' % timeText;
}

std::optional<QDateTime> parseDateTime(const QString& text, DayOrder order)
{
    const QStringView s = QStringView(text).trimmed();
    qsizetype i = 0;
    const std::optional<QDate> date = parseDate(s, i, order);
    if (!date) {
        const std::optional<QTime> time = parseTime(s, 0);
        return time ? localMoment(zeroDay, *time) : std::nullopt;
    }
    if (i == s.size())
        return localMoment(*date, QTime(0, 0));
    if (s[i] != u' ')
        return std::nullopt;
    while (i < s.size() && s[i] == u' ')
        ++i;
    const std::optional<QTime> time = parseTime(s, i);
    return time ? localMoment(*date, *time) : std::nullopt;
}

QDateTime zeroDate()
{
    return QDateTime(zeroDay, QTime(0, 0));
}

}  // namespace runtime
