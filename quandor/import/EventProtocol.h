#pragma once
// The event protocol "Quandor_Protokoll.txt": opened and emptied by the first bulk run
// of a program run, then appended to until the program ends. Windows-1252, CR LF.

#include <QString>
#include <QStringList>

struct EventLog;

namespace dbimport {

// The protocol's file name inside the priority folder.
inline const QString kEventProtocolFileName = QStringLiteral("Quandor_Protokoll.txt");

// Which head a run writes when it opens the protocol: the import and the work-list
// fills the full head with the legend, the maintenance runs the short head.
enum class ProtocolHead { Full, Short };

// Unless the protocol is open: creates or empties it in the priority folder and writes
// the head. False when it cannot be opened.
bool OpenEventProtocol(EventLog& log, ProtocolHead head);
// Writes the full head: the framed "P R O T O K O L L" with the date and the legend.
void WriteEventProtocolHeader(EventLog& log);
// Writes each line into the protocol while it is open; nothing otherwise, nor when the
// file in work is written again and an earlier write of it made the same entry. False
// when a write failed or the protocol is not open.
bool writeProtocolLines(EventLog& log, const QStringList& lines);
// Writes a run's heading between two lines of '#' as long as its first line, then an
// empty line, while the protocol is open.
void writeProtocolHeading(EventLog& log, const QStringList& heading);
// A failure entry: the text and an empty line, while the protocol is open.
void writeFailureEntry(EventLog& log, const QString& text);
// A failure entry from outside the bulk runs: the protocol opened with the short head
// unless it is open, then the entry; nothing when it cannot be opened.
void reportEvent(EventLog& log, const QString& text);
// Closes the protocol; the next run opens and empties it again.
void CloseEventProtocol(EventLog& log);

}  // namespace dbimport
