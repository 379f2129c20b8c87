#pragma once
// Reads and writes OLE property-set streams. Reads texts in any code page (VT_LPSTR)
// and UTF-16 (VT_LPWSTR), 8/16/32/64-bit integers, floats and doubles, booleans, file
// times, OLE dates and the dictionary of names; other kinds are kept as stored bytes.
// Writes new texts as VT_LPWSTR; a new section's code page is 1200 (UTF-16).

#include "platform/cad/PropertyStream.h"

#include <QByteArray>

namespace cad {

// Decodes a property-set stream; throws runtime::Error (FileAccess) when it is malformed.
PropertyStream decodePropertyStream(const QByteArray& bytes);
// Encodes a property-set stream.
QByteArray encodePropertyStream(const PropertyStream& stream);

}  // namespace cad
