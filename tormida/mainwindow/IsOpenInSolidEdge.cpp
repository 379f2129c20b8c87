#include "tormida/mainwindow/IsOpenInSolidEdge.h"

#include "platform/cad/Application.h"
#include "platform/cad/ApplicationConnector.h"
#include "platform/cad/Document.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <QStringList>

#include <exception>
#include <memory>

namespace mainwindow {

bool IsOpenInSolidEdge(TormidaState& state, const QString& file, bool showBox)
{
    try {
        const std::shared_ptr<cad::Application> application =
            state.solidEdge ? state.solidEdge->attachRunning() : nullptr;
        if (!application)
            return false;
        for (int index = 1; index <= application->documentCount(); ++index) {
            // The same file by the path's bytes: a name that differs only in letter case is another file.
            if (application->document(index)->fullName() != file)
                continue;
            if (showBox) {
                state.ui->focus(state.MainWindow);
                state.ui->inform(QStringLiteral("Geöffnetes Dokument"),
                                 QStringList{QStringLiteral("Die Solid Edge-Datei"), file,
                                             QStringLiteral("ist eines der geöffneten Dokumente!")}
                                     .join(QStringLiteral("\r\n")),
                                 ui::Icon::Warning);
            }
            return true;
        }
    } catch (const std::exception&) {
        // The test ends with what it found: nothing.
    }
    return false;
}

}  // namespace mainwindow
