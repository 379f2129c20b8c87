#pragma once
// Property values finer than the workbench's boxes show them, written into a closed CAD
// document, to prove that a store leaves what nobody edited as the file holds it.

#include <QString>

namespace cadfiles {

// Writes into the closed file at path: main values as numbers and as texts with more
// decimals than the box shows, characteristics and names that look like numbers or
// carry blanks, long texts, revision dates and a user-defined date with seconds, and
// user-defined numbers. Throws runtime::Error when the file cannot be written.
void fillFinerValues(const QString& path);

// Rewrites the user-defined section of the closed file in code page 1252, as files
// made on a Western installation keep it, its texts as 8-bit texts; with withTextList
// also a list of 8-bit texts named "Liste", a kind kept as stored bytes, which keeps the
// section from being converted. Throws runtime::Error when the file cannot be read or
// written.
void storeCustomSectionInWesternCodePage(const QString& path, bool withTextList = false);

}  // namespace cadfiles
