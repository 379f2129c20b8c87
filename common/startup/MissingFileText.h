#pragma once
// The one text of the three programs for a file that is not in its folder.

#include <QString>

namespace startup {

// "Die Datei", path and "ist im Verzeichnis nicht vorhanden!", a blank line between them.
inline QString fileNotInFolderText(const QString& path)
{
    return QStringLiteral("Die Datei\r\n\r\n") + path + QStringLiteral("\r\n\r\nist im Verzeichnis nicht vorhanden!");
}

// fileNotInFolderText and, after a blank line, the usual causes: a wrong path or file name,
// or the file deleted in its folder.
inline QString missingFileText(const QString& path)
{
    return fileNotInFolderText(path)
           + QStringLiteral("\r\n\r\nMögliche Ursache:\r\n- Falscher Pfad- und/oder Dateiname.\r\n"
                            "- Datei wurde im Verzeichnis gelöscht.");
}

}  // namespace startup
