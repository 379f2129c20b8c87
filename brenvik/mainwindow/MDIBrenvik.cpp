#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/CheckAlreadyRunning.h"
#include "common/startup/WindowTitle.h"
#include "platform/os/WindowTitleWatcher.h"

#include <QMdiArea>

MDIBrenvik::MDIBrenvik(BrenvikState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), mdiArea_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIBrenvik"));
    setCentralWidget(mdiArea_);
    resize(1024, 768);
    updateCaption();
    new os::WindowTitleWatcher(this, QStringLiteral("Brenvik"));
}

void MDIBrenvik::load()
{
    state_.MainWindow = this;
    updateCaption();
    startup::CheckAlreadyRunning(state_);
}

void MDIBrenvik::updateCaption()
{
    setWindowTitle(startup::mainWindowTitle(state_.DbPath, QStringLiteral("Brenvik")));
}
