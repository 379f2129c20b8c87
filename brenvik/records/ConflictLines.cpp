/*
 * Builds two blocks of lines, parted by an empty one, for a document and its database entry. Both
 * blocks show the same key, so the texts differ just in file name and path.
 */
#include "brenvik/records/ConflictLines.h"

#include "common/records/PathParts.h"

namespace records {

QStringList documentAndEntryLines(const QString& dokuBez, const QString& revBez, const QString& documentFileName,
                                  const QString& documentPath, const QString& storedPath)
{
    // The entry's file name is cut from storedPath, so it agrees with the path line below it.
    return {QStringLiteral("Solid Edge-Dokument"),
            QStringLiteral("Dokumentnummer: ") + dokuBez,
            QStringLiteral("Revisionsnummer:  ") + revBez,
            QStringLiteral("Dateiname:             ") + documentFileName,
            documentPath,
            QString(),
            QStringLiteral("Eintrag in der Datenbank"),
            QStringLiteral("Dokumentname:       ") + dokuBez,
            QStringLiteral("Revision:                  ") + revBez,
            QStringLiteral("Dateiname:               ") + FileNameOfPath(storedPath),
            storedPath};
}

}  // namespace records
