#pragma once
// The system's event log: syslog, which the journal keeps.

#include <QString>

namespace os {

// Writes text as one warning line to the system log, tagged with the program's name; line
// ends inside it become blanks.
void logSystemWarning(const QString& text);

}  // namespace os
