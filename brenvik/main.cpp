// Brenvik, the creator.

#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/app/ProgramFrame.h"

int main(int argc, char** argv)
{
    app::ProgramFrame frame(argc, argv, QStringLiteral("Brenvik"));
    BrenvikState state;
    state.ui = &frame.ui();
    MDIBrenvik window(state);
    window.show();
    return frame.exec(&window);
}
