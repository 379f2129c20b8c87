#pragma once
// Titles of warning boxes that several procedures share.

#include <QString>

namespace startup {

// The title of a module's own warning before the error box.
inline const QString kModuleErrorTitle = QStringLiteral("Modul: Fehler");

}  // namespace startup
