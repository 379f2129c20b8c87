// Quandor, the import and order tool.

#include "common/app/ProgramFrame.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmKVinout.h"

int main(int argc, char** argv)
{
    app::ProgramFrame frame(argc, argv, QStringLiteral("Quandor"));
    QuandorState state;
    state.ui = &frame.ui();
    frmKVinout window(state);
    window.show();
    return frame.exec(&window);
}
