#pragma once
// Titles of the warnings that several procedures of the workbench's property handling share.

#include <QString>

namespace fileprops {

inline const QString kMainFormErrorTitle = QStringLiteral("Hauptform: Fehler");
inline const QString kDaZadaErrorTitle = QStringLiteral("DA-Zada: Fehler");

}  // namespace fileprops
