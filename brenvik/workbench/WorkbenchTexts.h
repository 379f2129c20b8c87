#pragma once
// Texts the workbench's procedures share.

#include <QString>

namespace workbench {

// The title of the workbench's error warnings.
inline const QString kErrorTitle = QStringLiteral("DA-Zada: Fehler");

}  // namespace workbench
