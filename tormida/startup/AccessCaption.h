#pragma once
// The rights legend of the browser's access header, the database form and the filter window:
// which states of documents the user sees.

#include <QString>

#include <array>
#include <cstdint>

namespace startup {

// The header of a user who sees every status, and of the special tables.
inline const QString kAllStatesCaption = QStringLiteral("Zugriffsberechtigung:             Alle Stati von 0 bis 5");

// The legend of the user's rights: kAllStatesCaption when rightsClause is empty;
// otherwise "Berechtigung:" with " n=<name>;" for each visible status (visibility exactly
// 1), except that a user who of the states 0 to 4 sees 3 alone reads
// "Zugriffsberechtigung:             3=Freigegeben", followed by " 5=Ungültig;" when
// status 5 is visible too.
QString accessCaptionOf(const QString& rightsClause, const std::array<int16_t, 6>& statusVisible);

}  // namespace startup
