#include "quandor/shell/frmKVinout.h"

#include "common/startup/WindowTitle.h"
#include "platform/os/WindowTitleWatcher.h"
#include "quandor/shell/QuandorState.h"

#include <QTabWidget>

frmKVinout::frmKVinout(QuandorState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), tabs_(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmKVinout"));
    setCentralWidget(tabs_);
    resize(900, 680);
    updateCaption();
    new os::WindowTitleWatcher(this, QStringLiteral("Quandor"));
}

void frmKVinout::updateCaption()
{
    setWindowTitle(startup::mainWindowTitle(state_.DbPath, QStringLiteral("Quandor")));
}
