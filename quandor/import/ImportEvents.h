#pragma once
// The texts of the events the import reports for a file and its links.

#include <QString>
#include <QStringList>

namespace dbimport {

// Whose model links an event 70 is about.
enum class LinkOwnerKind { Drawing, Weldment };

// The lines that say why a file could not be opened, read or written: the damage its reader
// found in it (cad::damageOf()), or else "Mögliche Ursache:" and the possible causes.
QStringList failureCauseLines(const QString& damage, const QStringList& causes);
// Event 60: the file could not be opened, for the damage found in it or else its possible cause.
QString fileNotOpenedEvent(const QString& damage = {});
// Event 70: the model links of a drawing or weldment could not be read.
QString modelLinksEvent(LinkOwnerKind kind);
// Event 81: the first level of an assembly could not be read.
QString assemblyLinksEvent();
// Event 18: a path longer than the 255 characters of its column.
QString pathTooLongEvent();

}  // namespace dbimport
