#include "brenvik/mainwindow/PageSwitchParts.h"

#include "brenvik/mainwindow/FormStart.h"
#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QLineEdit>
#include <QTableView>

namespace mainwindow::pages {

namespace {

const QString kLeaveTaskTitle = QStringLiteral("Aufgabe verlassen?");
const QString kLeaveProcedureQuestion = QStringLiteral("Möchten Sie den Vorgang verlassen?");
const QString kLeaveTaskQuestion = QStringLiteral("Möchten Sie die Aufgabe verlassen?");
const QString kPendingTask = QStringLiteral("Die anstehende Aufgabe muß zuerst beendet werden!");
const QString kPropertiesNotStored = QStringLiteral("                Eigenschaften und Merkmale nicht gespeichert.");

constexpr int kGuardRevisionButton = 7;
constexpr int kGuardCopyButton = 9;

bool ask(MDIBrenvik& window, const QString& title, const QStringList& lines)
{
    window.state().ui->focus(&window);
    return window.state().ui->askYesNo(title, lines.join(QStringLiteral("\r\n")));
}

QWidget& pageWidget(MDIBrenvik& window, Page page)
{
    switch (page) {
    case Page::Start:
        return window.formStart();
    case Page::NewDocument:
        return window.formNeuSE();
    case Page::Workbench:
        return window.formDozezazAZ();
    case Page::Assistant:
        break;
    }
    return window.formAssistentSE();
}

void showWorkbenchWithWork(MDIBrenvik& window)
{
    hidePage(window, Page::Start);
    hidePage(window, Page::NewDocument);
    window.formDozezazAZ().show();
}

}  // namespace

bool pageLoaded(MDIBrenvik& window, Page page)
{
    const BrenvikState& state = window.state();
    switch (page) {
    case Page::Start:
        return state.StartPageLoaded;
    case Page::NewDocument:
        return state.NewDocPageLoaded;
    case Page::Workbench:
        return state.ExistingDocPageLoaded;
    case Page::Assistant:
        return state.AssistantPageLoaded;
    }
    return false;
}

void hidePage(MDIBrenvik& window, Page page)
{
    if (pageLoaded(window, page))
        pageWidget(window, page).hide();
}

void hideOthers(MDIBrenvik& window, Page shown)
{
    for (Page page : {Page::Start, Page::NewDocument, Page::Workbench, Page::Assistant})
        if (page != shown)
            hidePage(window, page);
}

bool taskButtonPressed(MDIBrenvik& window, bool revisionCounts)
{
    const ui::ToolBar& top = *window.formDozezazAZ().ToolbarBestandTop;
    return top.value(kGuardCopyButton) || (revisionCounts && top.value(kGuardRevisionButton));
}

bool revisionCopyGuard(MDIBrenvik& window, const QString& title)
{
    if (!window.state().TaskRunning)
        return false;
    if (ask(window, title,
            {QStringLiteral("Die Aufgabe"), QStringLiteral("     Revision / Kopie SE"),
             QStringLiteral("muß zuerst beendet werden!"), QStringLiteral("(<Erstellen> oder <Verlassen>)"), QString(),
             kLeaveProcedureQuestion}))
        window.hooks.LeaveExistingDocument();
    return true;
}

bool assistantGuard(MDIBrenvik& window, bool revisionCounts)
{
    BrenvikState& state = window.state();
    if (!state.AssistantPageLoaded || !window.assistantShown())
        return true;
    if (!ask(window, kLeaveProcedureTitle,
             {kPendingTask, QStringLiteral("(<Reservieren>/<Verlassen>)"), QString(), kLeaveProcedureQuestion}))
        return false;
    if (state.ExistingDocPageLoaded) {
        if (taskButtonPressed(window, revisionCounts)) {
            hidePage(window, Page::NewDocument);
            window.formDozezazAZ().show();
        } else {
            window.formNeuSE().show();
            window.formDozezazAZ().hide();
        }
        window.formAssistentSE().hide();
    }
    return true;
}

bool newDocumentGuard(MDIBrenvik& window, bool fromStartPage)
{
    BrenvikState& state = window.state();
    if (!state.NewDocTaskPending)
        return false;
    if (fromStartPage)
        hidePage(window, Page::Start);
    hidePage(window, Page::Workbench);
    window.formNeuSE().show();
    if (ask(window, QStringLiteral("Eingabe löschen?"),
            {QStringLiteral("Die Aufgabe"), QStringLiteral("     Neues Solid Edge-Dokument"),
             QStringLiteral("muß zuerst beendet werden!"), QStringLiteral("(<Erstellen> oder <Löschen Eingabe>)"),
             QString(), QStringLiteral("Möchten Sie die Eingabe löschen?")}))
        window.hooks.ClearNewDocumentEntries();
    return true;
}

bool workbenchHoldsWork(MDIBrenvik& window)
{
    return !window.formDozezazAZ().Txtfilename->text().isEmpty() || window.state().WorkbenchTaskPending;
}

WorkbenchAnswer workbenchGuard(MDIBrenvik& window)
{
    if (!workbenchHoldsWork(window))
        return WorkbenchAnswer::NoWork;
    showWorkbenchWithWork(window);
    if (!ask(window, kLeaveTaskTitle,
             {kPendingTask, QStringLiteral("(<Eintrag SE>/<Verlassen> oder <Schließen>)"), QString(),
              QStringLiteral("Achtung: Bei nur <Verlassen> werden die in diesem Dokument neuen/geänderten"),
              kPropertiesNotStored, QString(), kLeaveTaskQuestion}))
        return WorkbenchAnswer::Kept;
    window.hooks.LeaveExistingDocument();
    return WorkbenchAnswer::Left;
}

std::shared_ptr<db::Recordset> emptyTextList(const QStringList& fields)
{
    auto list = std::make_shared<db::Recordset>();
    for (const QString& field : fields)
        list->appendField(field, db::FieldType::Text);
    list->open();
    return list;
}

void showInGrid(QTableView* grid, db::Recordset* list)
{
    if (auto* model = qobject_cast<db::RecordsetTableModel*>(grid->model()))
        model->setRecordset(list);
}

}  // namespace mainwindow::pages
