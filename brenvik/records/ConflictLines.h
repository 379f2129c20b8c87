#pragma once
// The lines that set a CAD document beside its entry in the database, shared by the
// conflict and reservation messages.

#include <QString>
#include <QStringList>

namespace records {

// "Solid Edge-Dokument" with name, revision, file name and path, an empty line, then
// "Eintrag in der Datenbank" with name, revision and the stored path's file name and path.
QStringList documentAndEntryLines(const QString& dokuBez, const QString& revBez, const QString& documentFileName,
                                  const QString& documentPath, const QString& storedPath);

// Line breaks of the message texts.
inline const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace records
