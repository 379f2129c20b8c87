#pragma once
// The error box, last step of every failure handling: shows an error's number, source
// and description and lets the user go on (OK) or end the program at once (Cancel).

#include <QString>

namespace runtime { class Error; }
namespace ui { class Ui; }

namespace startup {

// Whether the box advises ending the program (the programs' windows and modules) or
// leaves that line out (the finder's filter module).
enum class ErrorAdvice { EndProgram, None };

// The error box's text: number and source lines, description, advice, button legend.
QString errorBoxText(int number, const QString& source, const QString& description,
                     ErrorAdvice advice = ErrorAdvice::EndProgram);

// Shows the error box; returns on OK (or when the box cannot be shown), ends the
// program through ui.endProgram() on Cancel.
void ShowErrorBox(ui::Ui& ui, int number, const QString& source, const QString& description,
                  ErrorAdvice advice = ErrorAdvice::EndProgram);
// The same for a caught error.
void ShowErrorBox(ui::Ui& ui, const runtime::Error& error, ErrorAdvice advice = ErrorAdvice::EndProgram);

}  // namespace startup
