#pragma once
// The settings table Ini: suite-wide rows carry kSuiteMarker in Feld1, per-user rows the
// user name; Feld2 is the group, Feld3 the key, Feld4 and Feld5 the values, all text.

#include <QString>

namespace settings {

// Feld1 of the rows that hold for the whole office.
inline const QString kSuiteMarker = QStringLiteral("!KV_Ini");

}  // namespace settings
