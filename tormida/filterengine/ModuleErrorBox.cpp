#include "tormida/filterengine/ModuleErrorBox.h"

#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/ui/Ui.h"

namespace filterengine {

void ShowModuleErrorBox(ui::Ui& ui, const runtime::Error& error)
{
    ui.setBusy(false);
    startup::ShowErrorBox(ui, error, startup::ErrorAdvice::None);
}

void reportModuleFailure(ui::Ui& ui, QWidget* mainWindow, const QString& title, const QString& text,
                         const std::exception& caught)
{
    ui.setBusy(false);
    startup::reportFailure(ui, mainWindow, title, text, caught, startup::ErrorAdvice::None);
}

}  // namespace filterengine
