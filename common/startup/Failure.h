#pragma once
// The failure handling at a procedure's boundary: focus, the procedure's own warning,
// then the error box. Any caught std::exception is turned into an error with number,
// source and description; one that is not a runtime::Error is the program's own
// error, whose source is the program's name.

#include "common/startup/ErrorBox.h"
#include "platform/runtime/Error.h"

#include <QString>

#include <exception>

class QWidget;
namespace ui { class Ui; }

namespace startup {

// Number of a failure of the program's own code that carries no number of its own.
inline constexpr int kProgramErrorNumber = 5;
// Number of a failure to get memory.
inline constexpr int kOutOfMemoryNumber = 7;

// The error a caught exception stands for: a runtime::Error as it is; any other
// exception with the program's name as source and its message as description.
runtime::Error errorOf(const std::exception& caught, const QString& programName);

// Gives focusWindow the focus (when given), shows the warning box (warning icon, OK)
// and then the error box for caught, with or without its advice line. Returns on OK;
// Cancel ends the program.
void reportFailure(ui::Ui& ui, QWidget* focusWindow, const QString& warningTitle, const QString& warningText,
                   const std::exception& caught, ErrorAdvice advice = ErrorAdvice::EndProgram);

}  // namespace startup
