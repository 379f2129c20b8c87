#include "brenvik/workflow/WorkflowAnnouncements.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/Messages.h"
#include "common/workflow/ShownRows.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

#include <QTimer>
#include <QToolButton>

#include <exception>

namespace workflow {

namespace workflowannouncements {

const QString kFooter = QStringLiteral("(Bei 'Abbrechen' wird Benachrichtigung eingestellt.)\r\n"
                                       "(siehe auch 'Nachrichten...', Sofort benachrichtigen Ja/Nein)");

struct AnswerTexts {
    int kind;
    const char* heading;
    const char* statusLine;
    const char* title;
};

const AnswerTexts kAnswers[] = {
    {11, "WORKFLOW:   Dokument zur Überarbeitung", "auf '0 = Verfügbar' zurückgesetzt.",
     "Statusänderung von '2 = Wird geprüft' auf '0 = Verfügbar'?"},
    {31, "WORKFLOW:   Dokument freigegeben", " auf '3 = Freigeben' festgesetzt.",
     "Statusänderung von '2 = Wird geprüft' auf '3 = Freigeben'?"},
    {41, "WORKFLOW:   Dokument festgeschrieben", " auf '4 = Festgeschrieben' gesetzt.",
     "Statusänderung von '2 = Wird geprüft' auf '4 = Festgeschrieben'?"},
    {51, "WORKFLOW:   Dokument ungültig", " auf '5 = Ungültig' gesetzt.", "Statusänderung '2 = Wird geprüft' auf '5 = Ungültig'"},
};

QString documentLines(db::Recordset& row)
{
    return QStringLiteral("Doku-Bez:   ") + row["DokuBezNutzer"].textOrEmpty() + QStringLiteral("\r\nRev-Bez:    ")
           + row["RevBezNutzer"].textOrEmpty() + QStringLiteral("\r\nDateiname: ") + row["DateinameNutzer"].textOrEmpty()
           + QStringLiteral("\r\n") + row["filenameNutzer"].textOrEmpty();
}

// After a failure of an announcer: Yes releases the workflow toggle.
void askToStop(BrenvikState& state, FormDozezazAZ& workbench, const char* lastLine)
{
    if (state.ui->message({QStringLiteral("Meldungen zum Workflow einstellen?"),
                           QStringLiteral("Fehler bei den Meldungen zum Workflow!\r\n\r\n"
                                          "Soll die Benachrichtigung eingestellt werden?\r\n")
                               + QString::fromUtf8(lastLine),
                           ui::Icon::Question, ui::Buttons::YesNo, 0})
        == ui::Answer::Yes)
        workbench.TggBtForward[1]->setChecked(false);
}

}  // namespace workflowannouncements

void MessageWorkFlowManager(BrenvikState& state, FormDozezazAZ& workbench)
{
    using namespace workflowannouncements;
    try {
        db::Recordset rows(state.DbConnection,
                           QStringLiteral("SELECT * FROM CheckInOut WHERE ADNutzer = ? AND RechnerNutzer = ?"),
                           {6, state.UserName});
        for (; !rows.eof(); rows.moveNext()) {
            const QString text = QStringLiteral("WORKFLOW:   Dokument zur Prüfung\r\n\r\n") + documentLines(rows)
                                 + QStringLiteral("\r\n\r\nAnwender:    ") + rows["AnwenderNutzer"].textOrEmpty()
                                 + QStringLiteral("\r\n\r\nStatusänderung auf '2 = Wird geprüft'.\r\n\r\n") + kFooter;
            if (state.ui->message({QStringLiteral("Statusänderung auf '2 = Wird geprüft'?"), text, ui::Icon::Question,
                                   ui::Buttons::OkCancel, 0})
                != ui::Answer::Ok) {
                workbench.TggBtForward[1]->setChecked(false);
                return;
            }
            setKindWhileUnchanged(rows, 7);
        }
    } catch (const std::exception&) {
        askToStop(state, workbench, "(Siehe auch 'Nachrichten...')");
    }
}

void MessageWorkFlowUser(BrenvikState& state, FormDozezazAZ& workbench)
{
    using namespace workflowannouncements;
    try {
        db::Recordset rows(state.DbConnection,
                           QStringLiteral("SELECT * FROM CheckInOut WHERE ADNutzer IN (11, 31, 41, 51) AND RechnerNutzer = ?"),
                           {state.UserName});
        if (rows.eof())
            return;
        const int kind = rows["ADNutzer"].value().toInt();
        const AnswerTexts* texts = nullptr;
        for (const AnswerTexts& answer : kAnswers)
            if (answer.kind == kind)
                texts = &answer;
        // A row changed since it was read is not the answer read: no box.
        if (!setKindWhileUnchanged(rows, int16_t(kind + 1)))
            return;
        QString text = QString::fromUtf8(texts->heading) + QStringLiteral("\r\n\r\n") + documentLines(rows)
                       + QStringLiteral("\r\n\r\nPrüfer:    ") + rows["AnwenderNutzer"].textOrEmpty()
                       + QStringLiteral("\r\n\r\nStatus wurde von '2 = Wird geprüft'\r\n") + QString::fromUtf8(texts->statusLine);
        if (kind == 11)
            text += QStringLiteral("\r\n\r\nBitte überprüfen Sie die zusätzlichen Dokumente\r\nhinsichtlich Angaben zur Korrektur.");
        text += QStringLiteral("\r\n\r\nNachricht beibehalten?\r\n\r\n") + kFooter;
        const ui::Answer answer =
            state.ui->message({QString::fromUtf8(texts->title), text, ui::Icon::Question, ui::Buttons::YesNoCancel, 0});
        if (answer == ui::Answer::No) {
            deleteWhileUnchanged(rows);
        } else if (answer == ui::Answer::Cancel) {
            setKindWhileUnchanged(rows, int16_t(kind));
            workbench.TggBtForward[1]->setChecked(false);
        }
    } catch (const std::exception&) {
        askToStop(state, workbench, "(siehe auch 'Nachrichten...')");
    }
}

void TimerWorkflow_Timer(BrenvikState& state, FormDozezazAZ& workbench)
{
    workbench.TimerWorkflow->stop();
    try {
        if (workbench.TggBtForward[1]->isChecked())
            MessageWorkFlowManager(state, workbench);
        if (workbench.TggBtForward[1]->isChecked())
            MessageWorkFlowUser(state, workbench);
        if (workbench.TggBtForward[0]->isChecked())
            MessageInfoToUser(state, workbench);
    } catch (const std::exception&) {
        if (state.ui->message({QStringLiteral("Meldungen zum Workflow einstellen?"),
                               QStringLiteral("Fehler bei den Meldungen zu:\r\n\r\n- Workflow\r\n"
                                              "- Weiterleiten von Dokumenten\r\n"
                                              "Soll die Benachrichtigung eingestellt werden?\r\n\r\n"
                                              "(Zur Wiederaufnahme siehe 'Nachrichten'.)"),
                               ui::Icon::Question, ui::Buttons::YesNo, 0})
            == ui::Answer::Yes) {
            workbench.TggBtForward[0]->setChecked(false);
            workbench.TggBtForward[1]->setChecked(false);
            return;
        }
    }
    RestartWorkflowTimer(state, workbench);
}

void RestartWorkflowTimer(const BrenvikState& state, FormDozezazAZ& workbench)
{
    if (state.WriteDbInterval > 0 && state.ForwardOn == 1)
        workbench.TimerWorkflow->start(state.WriteDbInterval);
}

void connectWorkflowTimer(BrenvikState& state, FormDozezazAZ& workbench)
{
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    workbench.hooks.TimerWorkflow = [s, w] { TimerWorkflow_Timer(*s, *w); };
}

}  // namespace workflow
