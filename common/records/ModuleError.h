#pragma once
// The title of the warning boxes by which the main module's procedures report a failure.

#include <QString>

namespace records {

inline const QString kModuleErrorTitle = QStringLiteral("Modul: Fehler");

}  // namespace records
