#pragma once
// Texts the workbench's procedures share.

#include <QString>
#include <QStringList>

namespace workbench {

// The title of the workbench's error warnings.
inline const QString kErrorTitle = QStringLiteral("DA-Zada: Fehler");

// The warning that the file path is missing from its folder.
inline QString fileMissingText(const QString& path)
{
    return QStringList{QStringLiteral("Die Datei"), QString(), path, QString(),
                       QStringLiteral("ist im Verzeichnis nicht vorhanden!"), QString(), QStringLiteral("Mögliche Ursache:"),
                       QStringLiteral("- Falscher Pfad- und/oder Dateiname."),
                       QStringLiteral("- Datei wurde im Verzeichnis gelöscht.")}
        .join(QStringLiteral("\r\n"));
}

}  // namespace workbench
