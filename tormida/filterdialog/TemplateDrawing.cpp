/*
 * Puts the finder's failure box around attributes::LookUpTemplateDrawing: its result passes
 * through unchanged, while a std::exception becomes a box and an empty string, so a caller sees ""
 * both for no template and for a failed query.
 */
#include "tormida/filterdialog/TemplateDrawing.h"

#include "common/attributes/TemplateDrawing.h"
#include "common/startup/Failure.h"

#include <exception>

namespace filterdialog {

QString FindTemplateDrawing(const db::Connection& connection, ui::Ui& ui, QWidget* mainWindow,
                            const QStringList& characteristics, int& count)
{
    try {
        return attributes::LookUpTemplateDrawing(connection, characteristics, count);
    } catch (const std::exception& caught) {
        startup::reportFailure(ui, mainWindow, QStringLiteral("DA-Zada: Ermitteln der Vorlage"),
                               QStringLiteral("Fehler beim Ermitteln der Vorlage!"), caught);
    }
    return QString();
}

}  // namespace filterdialog
