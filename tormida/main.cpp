// Tormida, the finder.

#include "common/app/ProgramFrame.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/startup/TormidaState.h"

int main(int argc, char** argv)
{
    app::ProgramFrame frame(argc, argv, QStringLiteral("Tormida"));
    TormidaState state;
    state.ui = &frame.ui();
    MDIForm1 window(state);
    window.show();
    return frame.exec(&window);
}
