#pragma once
// The CAD installation as it is registered in the machine's registry: the first of the
// keys of versions 12, 14 and 15 that exists gives the version, its build and its path.

#include <QString>

#include <cstdint>

namespace startup {

// Sets solidEdgeVersion to 12, 14 or 15 by the first registered version (0 when none
// is); true when that version's "Build" value was read into text (text unchanged
// otherwise).
bool GetSolidEdgeBuild(QString& text, int16_t& solidEdgeVersion);

// True when the first registered version's "PathName" value was read into text (text
// unchanged otherwise).
bool GetSolidEdgePathName(QString& text);

}  // namespace startup
