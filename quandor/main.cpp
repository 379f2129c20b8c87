// Quandor, the import and order tool.

#include "common/app/ProgramFrame.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DesktopConnector.h"
#include "platform/mail/DesktopMailClient.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmKVinout.h"

#include <QTimer>

int main(int argc, char** argv)
{
    app::ProgramFrame frame(argc, argv, QStringLiteral("Quandor"));
    const cad::AutomationFactory automation;
    cad::DesktopConnector solidEdge;
    mail::DesktopMailClient mailClient;
    QuandorState state;
    state.ui = &frame.ui();
    state.automation = &automation;
    state.solidEdge = &solidEdge;
    state.mailClient = &mailClient;
    frmKVinout window(state);
    // The load runs inside the event loop, so that the session can end the program while
    // one of the start's boxes waits for an answer.
    QTimer::singleShot(0, &window, [&window] {
        window.load();
        window.show();
    });
    return frame.exec(&window);
}
