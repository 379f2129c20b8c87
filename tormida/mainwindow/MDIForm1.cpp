#include "tormida/mainwindow/MDIForm1.h"

#include "common/startup/WindowTitle.h"
#include "platform/os/WindowTitleWatcher.h"
#include "tormida/startup/TormidaState.h"

#include <QMdiArea>

MDIForm1::MDIForm1(TormidaState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), mdiArea_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setCentralWidget(mdiArea_);
    resize(1024, 768);
    updateCaption();
    new os::WindowTitleWatcher(this, QStringLiteral("Tormida"));
}

void MDIForm1::updateCaption()
{
    setWindowTitle(startup::mainWindowTitle(state_.DbPath, QStringLiteral("Tormida")));
}
