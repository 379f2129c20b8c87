/*
 * Composes the error text, shows it with OK and Cancel, and ends the program only on Cancel. The
 * overload for a caught error unpacks it and calls the one with single values, so both behave
 * alike.
 */
#include "common/startup/ErrorBox.h"

#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <exception>

namespace startup {

QString errorBoxText(int number, const QString& source, const QString& description, ErrorAdvice advice)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("Fehler Nr. ") + QString::number(number) + QStringLiteral(" wurde erzeugt durch ") +
                   crlf + source + crlf + description + crlf + crlf;
    // Without the advice its blank line is missing too, so the button legend follows the
    // description after a single blank line.
    if (advice == ErrorAdvice::EndProgram)
        text += QStringLiteral("Es wird empfohlen das Programm abzubrechen!") + crlf + crlf;
    return text + QStringLiteral("OK =               Programm fortsetzen") + crlf +
           QStringLiteral("Abbrechen =   Programm beenden");
}

void ShowErrorBox(ui::Ui& ui, int number, const QString& source, const QString& description, ErrorAdvice advice)
{
    // Starts as OK, so an exception from the box leaves that answer standing and the program goes
    // on.
    ui::Answer answer = ui::Answer::Ok;
    try {
        answer = ui.message(ui::Box{QStringLiteral("Fehlermeldung"), errorBoxText(number, source, description, advice),
                                    ui::Icon::Critical, ui::Buttons::OkCancel, 0});
    } catch (const std::exception&) {
        // A box that cannot be shown counts as OK: the error box never raises a second error.
    }
    // Stands outside the try block, so an exception from ending the program is not swallowed.
    if (answer == ui::Answer::Cancel)
        ui.endProgram();
}

void ShowErrorBox(ui::Ui& ui, const runtime::Error& error, ErrorAdvice advice)
{
    ShowErrorBox(ui, error.number(), error.source(), error.description(), advice);
}

}  // namespace startup
