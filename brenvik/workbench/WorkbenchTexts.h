#pragma once
// Texts the workbench's procedures share.

#include <QString>

namespace workbench {

// The title of the workbench's error warnings.
inline const QString kErrorTitle = QStringLiteral("DA-Zada: Fehler");

// The refusal of a command while the workbench shows no document.
inline const QString kNoFileTitle = QStringLiteral("DA-Zada: Keine Datei ausgewählt");
inline const QString kNoFileText = QStringLiteral("Es ist keine Datei ausgewählt!");

// The refusal of a command on the CAD application's active document while none is open.
inline const QString kNoActiveDocumentTitle = QStringLiteral("DA-Zada: Kein aktives Dokument");
inline const QString kNoActiveDocumentText = QStringLiteral("Es ist kein aktives Dokument geöffnet!");

}  // namespace workbench
