/*
 * Rounding comes first and everything else builds on it: a double is rounded, then range-checked,
 * then cast to an integer. German number text is parsed to a double, which the text conversion
 * sends down the same path, and formatting goes the other way, from double to text. Nothing here
 * keeps state, and a failure comes back as an empty optional.
 */
#include "platform/runtime/Numbers.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace runtime {

namespace {

template <typename Integer>
std::optional<Integer> toInteger(double value)
{
    // The range is checked after rounding, since rounding can cross the limit: 32767.4 becomes
    // 32767 and fits 16 bits, 32767.5 becomes 32768 and does not. The cast below is undefined for
    // a value out of range.
    const double rounded = roundHalfEven(value);
    // Written so that NaN fails as well.
    if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max()))
        return std::nullopt;
    return static_cast<Integer>(rounded);
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

double roundHalfEven(double value)
{
    // Only exact ties come here. Halving moves the value off the tie, so std::round picks the
    // nearer whole number and doubling makes it even: 2.5 -> 1.25 -> 1 -> 2, and 3.5 -> 1.75 -> 2
    // -> 4.
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

std::optional<int16_t> toInt16(double value)
{
    return toInteger<int16_t>(value);
}

std::optional<int32_t> toInt32(double value)
{
    return toInteger<int32_t>(value);
}

bool isNumeric(const QString& text)
{
    return parseNumber(text).has_value();
}

std::optional<double> parseNumber(const QString& text)
{
    // Rewrites the German text in C notation ("1.234,5E3" -> "1234.5e3") for std::from_chars,
    // which reads it exactly and independent of the locale.
    const QStringView s = QStringView(text).trimmed();
    const qsizetype n = s.size();
    QVarLengthArray<char, 64> c;
    qsizetype i = 0;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-')
            c.append('-');
        // A plus is dropped, because std::from_chars takes only a minus in front of a number.
        ++i;
    }
    int digits = 0;
    while (i < n) {
        if (isAsciiDigit(s[i])) {
            c.append(char(s[i].unicode()));
            ++digits;
        } else if (s[i] == u'.' && digits > 0 && i + 1 < n && isAsciiDigit(s[i + 1])) {
            // A thousands separator: skipped, whatever the size of the group.
        } else {
            break;
        }
        ++i;
    }
    if (i < n && s[i] == u',') {
        c.append('.');
        for (++i; i < n && isAsciiDigit(s[i]); ++i, ++digits)
            c.append(char(s[i].unicode()));
    }
    // Digits on either side of the comma count, so ",5" and "5," pass while "," and "-" fail.
    if (digits == 0)
        return std::nullopt;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        c.append('e');
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            c.append(char(s[i++].unicode()));
        const qsizetype exponentStart = i;
        for (; i < n && isAsciiDigit(s[i]); ++i)
            c.append(char(s[i].unicode()));
        if (i == exponentStart)
            return std::nullopt;
    }
    // Whatever is left over, such as a second comma, makes the whole text non-numeric.
    if (i != n)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), value);
    // A number too large for a double, such as "1e400", fails here.
    if (error != std::errc() || end != c.data() + c.size())
        return std::nullopt;
    return value;
}

QString formatNumber(double value, int decimals, Grouping grouping)
{
    QString text = decimals < 0 ? QString::number(value, 'g', 15) : QString::number(value, 'f', decimals);
    // A value that rounds to zero shows no sign ("-0,0" would puzzle readers).
    if (text.startsWith(u'-') && std::all_of(text.cbegin() + 1, text.cend(), [](QChar ch) { return ch == u'0' || ch == u'.'; }))
        text.remove(0, 1);
    // This must precede the grouping, or the separators inserted there would become commas too.
    text.replace(u'.', u',');
    text.replace(u'e', u'E');
    if (grouping == Grouping::Thousands && !text.contains(u'E')) {
        const qsizetype digitsStart = text.startsWith(u'-') ? 1 : 0;
        const qsizetype comma = text.indexOf(u',');
        // Works from right to left so that an insertion leaves the positions still to come
        // unchanged: 1234567 gets its dots at 4, then at 1. Stopping at digitsStart keeps "-999"
        // from becoming "-.999".
        for (qsizetype at = (comma < 0 ? text.size() : comma) - 3; at > digitsStart; at -= 3)
            text.insert(at, u'.');
    }
    return text;
}

std::optional<int16_t> textToInt16(const QString& text)
{
    const std::optional<double> value = parseNumber(text);
    return value ? toInt16(*value) : std::nullopt;
}

}  // namespace runtime
