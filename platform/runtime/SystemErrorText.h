#pragma once
// The system's word for a failure, in German: the cause that a message about a file, a
// folder or the database names in parentheses ("… (Kein Speicherplatz auf dem Gerät)").

#include <QString>

namespace runtime {

// What error (an errno) says, in German whatever the system's language; the system's own
// text for a number without a German one.
QString systemErrorText(int error);

// text followed by the system's word for error in parentheses ("… (Kein Speicherplatz auf
// dem Gerät)"); text alone for 0.
QString withCause(const QString& text, int error);
// text followed by cause, already in words, in parentheses; text alone for an empty cause.
QString withCause(const QString& text, const QString& cause);

}  // namespace runtime
