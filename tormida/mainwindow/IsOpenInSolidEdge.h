#pragma once
// Whether a file is one of the documents open in the running CAD application.

class QString;
struct TormidaState;

namespace mainwindow {

// True when the running CAD application (never started here) has the file open, letter
// case ignored; with showBox the user is told so in the warning "Geöffnetes Dokument".
// False without a running application and after any failure, silently.
bool IsOpenInSolidEdge(TormidaState& state, const QString& file, bool showBox);

}  // namespace mainwindow
