#pragma once
// The system's word for a failure, in German: the cause that a message about a file, a
// folder or the database names in parentheses ("… (Kein Speicherplatz auf dem Gerät)").

#include "platform/runtime/Error.h"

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

// The error (number, source) of a failure the system refused for error (an errno): its
// description followed by the system's word, which is its cause too; without a cause for 0.
Error systemError(int number, const QString& source, const QString& description, int error);

}  // namespace runtime
