#pragma once
// The number readings of the finder's settings steps, which fail as the loader's error
// exit expects: a number beyond its integer type throws the overflow error.

#include <QString>

#include <cstdint>

struct TormidaState;

namespace startup {

// A settings value as a 16-bit integer: 0 for a text that is no number; a number beyond
// 16 bits throws runtime::Error (overflow).
int16_t int16OfSetting(const TormidaState& state, const QString& text);
// A switch: 1 when the value reads as 1, else 0; a number beyond 16 bits throws.
int16_t switchOfSetting(const TormidaState& state, const QString& text);
// A settings value as a 32-bit integer: 0 for a text that is no number; a number beyond
// 32 bits throws runtime::Error (overflow).
int32_t int32OfSetting(const TormidaState& state, const QString& text);

}  // namespace startup
