#pragma once
// The CAD installation as it is registered in the machine's registry: the first of the
// keys of a program's versions (oldest first) that exists gives the version, its build
// and its path.

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace startup {

// The CAD versions each program looks for, oldest first.
inline constexpr std::array<int16_t, 3> kCreatorSolidEdgeVersions{12, 14, 15};
inline constexpr std::array<int16_t, 3> kFinderSolidEdgeVersions{14, 15, 16};

// Sets solidEdgeVersion to the first of versions that is registered (0 when none is);
// true when that version's "Build" value was read into text (text unchanged otherwise).
bool GetSolidEdgeBuild(QString& text, int16_t& solidEdgeVersion, std::span<const int16_t> versions);

// True when the "PathName" value of the first of versions that is registered was read
// into text (text unchanged otherwise).
bool GetSolidEdgePathName(QString& text, std::span<const int16_t> versions);

}  // namespace startup
