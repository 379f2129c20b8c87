#pragma once
// Titles the start page and the database viewer use in several places.

#include <QString>

inline const QString kStartErrorTitle = QStringLiteral("Start: Fehler");
inline const QString kViewerTitle = QStringLiteral("Datenbank-Viewer");
