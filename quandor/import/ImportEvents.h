#pragma once
// The texts of the events the import reports for a file and its links.

#include <QString>

namespace dbimport {

// Whose model links an event 70 is about.
enum class LinkOwnerKind { Drawing, Weldment };

// Event 60: the file could not be opened.
QString fileNotOpenedEvent();
// Event 70: the model links of a drawing or weldment could not be read.
QString modelLinksEvent(LinkOwnerKind kind);
// Event 81: the first level of an assembly could not be read.
QString assemblyLinksEvent();
// Event 18: a path longer than the 255 characters of its column.
QString pathTooLongEvent();

}  // namespace dbimport
