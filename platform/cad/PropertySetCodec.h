#pragma once
// Reads and writes OLE property-set streams. Reads texts in any code page (VT_LPSTR)
// and UTF-16 (VT_LPWSTR), 8/16/32/64-bit integers, floats and doubles, booleans, file
// times, OLE dates and the dictionary of names; other kinds are kept as stored bytes.
// Writes new texts as VT_LPWSTR; a new section's code page is 1200 (UTF-16). A section
// of an 8-bit code page that cannot hold one of its names is written in 1200 instead,
// its 8-bit texts converted, so that no name loses characters. A section's code page is
// read from its entry of any integer kind (1252 without one) and written back in that
// entry's kind.

#include "platform/cad/PropertyStream.h"
#include "platform/runtime/Error.h"

#include <QByteArray>

namespace cad {

// Decodes a property-set stream; throws runtime::Error (FileAccess) when it is malformed
// or a section's code page is none the codec can read.
PropertyStream decodePropertyStream(const QByteArray& bytes);
// Encodes a property-set stream; throws runtime::Error (InvalidCall) when a section's
// code page cannot hold one of its names and the section cannot be converted to 1200.
QByteArray encodePropertyStream(const PropertyStream& stream);

// The failure of a name that a section of that code page cannot store.
runtime::Error nameRefused(const QString& name, int codePage);
// True when a section of that code page stores the text without losing a character.
bool codePageHolds(int codePage, const QString& text);
// True when the section can be written in code page 1200: none of its properties is
// kept as stored bytes of a kind whose form depends on the code page.
bool storableAsUtf16(const PropertySection& section);

}  // namespace cad
