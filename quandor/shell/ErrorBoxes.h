#pragma once
// Quandor's error boxes, one of its main window and one of its main module: the last
// step of every failure handling. Each writes its report into the event protocol and
// shows it only in the show-and-log mode; OK goes on, Cancel ends the program.

#include <QString>

#include <exception>

struct QuandorState;
namespace runtime { class Error; }

namespace shell {

// Whose copy reports: the main window's also marks the file in work as logged.
enum class ErrorBoxOwner { Window, Module };

// The report: "Fehler Nr. " with the number in a sign position, the source, the error
// text, an empty line and the two answer keys.
QString errorReportText(int number, const QString& source, const QString& text);
// Writes the report, the file in work and the date into the protocol, then (event mode
// below 2) shows the box. OK returns; Cancel writes its answer, rolls back the write in
// progress, closes the main window and ends the program.
void ShowErrorBox(QuandorState& state, ErrorBoxOwner owner, const runtime::Error& error);
// The usual failure handling of a procedure: the warning (exclamation icon) titled with
// the area when warningShown, the same text and an empty line in the protocol, then the
// error box for the caught exception.
void reportFailure(QuandorState& state, ErrorBoxOwner owner, const QString& title, const QString& text,
                   const std::exception& caught, bool warningShown = true);

}  // namespace shell
