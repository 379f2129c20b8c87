#pragma once
// Number rules the programs rely on: integer conversion with banker's rounding and
// overflow failure, and number texts under fixed German regional settings (decimal comma).

#include <QString>

#include <cstdint>
#include <optional>

namespace runtime {

// Rounds half to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0).
double roundHalfEven(double value);
// Converts to a 16-bit integer as the programs' "converted to a 16-bit integer":
// rounds half to even; nullopt on overflow (outside -32768..32767) or NaN.
std::optional<int16_t> toInt16(double value);
// The same for 32-bit integers.
std::optional<int32_t> toInt32(double value);

// True when the text reads as a number under German rules: optional blanks and sign,
// digits with an optional decimal comma and "." thousands groups, optional exponent.
bool isNumeric(const QString& text);
// The number a text means under German rules; nullopt when it is not numeric.
std::optional<double> parseNumber(const QString& text);
// Whether a number text groups the thousands of its whole part ("1.234.567").
enum class Grouping { None, Thousands };
// Text of a number under German rules: decimal comma; either the shortest form of at
// most 15 significant digits, with an exponent ("1E+15") for very large or small values
// (decimals < 0), or the given count of decimals ("0,500"); thousands grouped with "."
// when asked (never in the exponent form).
QString formatNumber(double value, int decimals = -1, Grouping grouping = Grouping::None);
// Text converted to a 16-bit integer (parseNumber then toInt16).
std::optional<int16_t> textToInt16(const QString& text);

}  // namespace runtime
