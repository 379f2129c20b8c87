/*
 * Prepares the state before each test and builds the workbench only on the first call of
 * workbench(), so a test can still change the state before the form loads.
 */
#include "brenvik/loadsave/WorkbenchStateTest.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "platform/ui/ToolBar.h"

#include <QStringList>

void WorkbenchStateTest::SetUp()
{
    DatabaseTest::SetUp();
    state.ui = &ui;
    ui.setProgramName(QStringLiteral("Brenvik"));
    state.DbConnection = connection;
    state.DbPath = databasePath();
    state.DatabaseOpen = true;
    state.UserName = QStringLiteral("mueller");
    state.ForwardOn = 1;
    state.printerNames = [] { return QStringList(); };
}

void WorkbenchStateTest::TearDown()
{
    // The form was built on the state and its connection, so it goes before the base class tears
    // down.
    form.reset();
    DatabaseTest::TearDown();
}

FormDozezazAZ& WorkbenchStateTest::workbench()
{
    if (!form) {
        form = std::make_unique<FormDozezazAZ>(state);
        // Set up before load(), so that hook calls made while loading are recorded too.
        recordWorkbenchHookCalls(form->hooks);
        form->load();
    }
    return *form;
}

QString shownIndexes(const ui::ToolBar& bar)
{
    QStringList shown;
    for (int i = 1; i <= bar.buttonCount(); ++i) {
        if (bar.buttonVisible(i))
            shown << QString::number(i);
    }
    return shown.join(QLatin1Char(' '));
}
