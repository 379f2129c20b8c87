#include "tormida/workflow/WorkflowWatch.h"

#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "common/workflow/ShownRows.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <QAbstractButton>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <exception>
#include <optional>
#include <utility>

namespace workflow {

namespace finderworkflowwatch {

const QString kCrLf = QStringLiteral("\r\n");
const QString kStopQuestion = QStringLiteral("Soll die Benachrichtigung eingestellt werden?");

struct MessageRow {
    int16_t kind = 0;
    QString dokuBez;
    QString revBez;
    QString dateiname;
    QString path;
    QString sender;
};

// Opens the user's rows of those kinds, in the order they were written, for the writes
// after their boxes.
void openMessageRows(db::Recordset& rows, const TormidaState& state, const QList<int>& kinds)
{
    QStringList marks;
    QVariantList values{state.UserName};
    for (int kind : kinds) {
        marks << QStringLiteral("?");
        values << kind;
    }
    rows.open(state.DbConnection,
              QStringLiteral("SELECT * FROM CheckInOut WHERE RechnerNutzer = ? AND ADNutzer IN (") + marks.join(u',')
                  + QStringLiteral(") ORDER BY ") + db::kRowKey,
              values);
}

MessageRow messageOf(db::Recordset& rows)
{
    return {int16_t(rows["ADNutzer"].value().toInt()), rows["DokuBezNutzer"].textOrEmpty(),
            rows["RevBezNutzer"].textOrEmpty(),        rows["DateinameNutzer"].textOrEmpty(),
            rows["filenameNutzer"].textOrEmpty(),      rows["AnwenderNutzer"].textOrEmpty()};
}

QString documentLines(const MessageRow& row)
{
    return QStringLiteral("Dokumentname:  ") + row.dokuBez + kCrLf + QStringLiteral("Revision:             ")
           + row.revBez + kCrLf + QStringLiteral("Dateiname:          ") + row.dateiname + kCrLf + row.path + kCrLf
           + kCrLf;
}

ui::Answer ask(TormidaState& state, const QString& title, const QString& text, ui::Icon icon, ui::Buttons buttons)
{
    state.ui->focus(state.MainWindow);
    return state.ui->message({title, text + kCrLf + kCrLf, icon, buttons, 0});
}

// A routine's failure: asked whether to stop, Yes turns its switch off.
void routineFailed(TormidaState& state, WorkflowControls& controls, int toggle, const QString& title,
                   const QString& errorLine, const QString& hint)
{
    state.ui->focus(state.MainWindow);
    if (state.ui->askYesNo(title, errorLine + kCrLf + kCrLf + kStopQuestion + kCrLf + hint + kCrLf))
        controls.TggBtForward[size_t(toggle)]->setChecked(false);
}

struct AnswerTexts {
    int16_t kind;
    const char* title;
    const char* head;
    const char* statusLine;
};

const AnswerTexts kAnswers[] = {
    {11, "Statusänderung '2 = Wird geprüft' auf '0 = Verfügbar'", "WORKFLOW:   Dokument zur Überarbeitung",
     "auf '0 = Verfügbar' zurückgesetzt."},
    {31, "Statusänderung '2 = Wird geprüft' auf '3 = Freigeben'", "WORKFLOW:   Dokument freigegeben",
     " auf '3 = Freigeben' festgesetzt."},
    {41, "Statusänderung '2 = Wird geprüft' auf '4 = Festgeschrieben'", "WORKFLOW:   Dokument festgeschrieben",
     " auf '4 = Festgeschrieben' gesetzt."},
    {51, "Statusänderung '2 = Wird geprüft' auf '5 = Ungültig'", "WORKFLOW:   Dokument ungültig",
     " auf '5 = Ungültig' gesetzt."},
};

const QString kCancelHint = QStringLiteral("(Bei 'Abbrechen' wird Benachrichtigung eingestellt.)");

}  // namespace finderworkflowwatch

void MessageWorkFlowManager(TormidaState& state, WorkflowControls& controls)
{
    using namespace finderworkflowwatch;
    try {
        db::Recordset rows;
        openMessageRows(rows, state, {6});
        for (; !rows.eof(); rows.moveNext()) {
            const MessageRow row = messageOf(rows);
            const QString text = QStringLiteral("WORKFLOW:   Dokument zur Prüfung") + kCrLf + kCrLf + documentLines(row)
                                 + QStringLiteral("Anwender:    ") + row.sender + kCrLf + kCrLf
                                 + QStringLiteral("Statusänderung auf '2 = Wird geprüft'.") + kCrLf + kCrLf + kCancelHint
                                 + kCrLf + QStringLiteral("(siehe auch 'Nachrichten...', Sofort benachrichtigen Ja/Nein)");
            if (ask(state, QStringLiteral("Statusänderung '2 = Wird geprüft'."), text, ui::Icon::Warning,
                    ui::Buttons::OkCancel) != ui::Answer::Ok) {
                controls.TggBtForward[1]->setChecked(false);
                return;
            }
            setKindWhileUnchanged(rows, 7);
        }
    } catch (const std::exception&) {
        routineFailed(state, controls, 1, QStringLiteral("Meldungen zum Workflow"),
                      QStringLiteral("Fehler bei den Meldungen zum Workflow!"), QStringLiteral("(Siehe auch 'Nachrichten...')"));
    }
}

void MessageWorkFlowUser(TormidaState& state, WorkflowControls& controls)
{
    using namespace finderworkflowwatch;
    try {
        db::Recordset rows;
        openMessageRows(rows, state, {11, 31, 41, 51});
        if (rows.eof())
            return;
        const MessageRow row = messageOf(rows);
        const AnswerTexts* texts = &kAnswers[0];
        for (const AnswerTexts& candidate : kAnswers)
            if (candidate.kind == row.kind)
                texts = &candidate;
        QString text = QString::fromUtf8(texts->head) + kCrLf + kCrLf + documentLines(row) + QStringLiteral("Prüfer:    ")
                       + row.sender + kCrLf + kCrLf + QStringLiteral("Status wurde von '2 = Wird geprüft'") + kCrLf
                       + QString::fromUtf8(texts->statusLine);
        if (row.kind == 11)
            text += kCrLf + kCrLf + QStringLiteral("Bitte überprüfen Sie die zusätzlichen Dokumente") + kCrLf
                    + QStringLiteral("hinsichtlich Angaben zur Korrektur.");
        text += kCrLf + kCrLf + QStringLiteral("Nachricht beibehalten?") + kCrLf + kCrLf + kCancelHint + kCrLf
                + QStringLiteral("(siehe auch 'Nachrichten...', Sofort benachrichtigen Ja/Nein)");
        try {
            // A row changed since it was read is not the answer read: no box.
            if (!setKindWhileUnchanged(rows, int16_t(row.kind + 1)))
                return;
        } catch (const std::exception&) {
            // The answer is shown all the same; unsaved, it is announced again later.
        }
        switch (ask(state, QString::fromUtf8(texts->title), text, ui::Icon::Question, ui::Buttons::YesNoCancel)) {
        case ui::Answer::Yes:
            break;
        case ui::Answer::No:
            deleteWhileUnchanged(rows);
            break;
        default:
            controls.TggBtForward[1]->setChecked(false);
            setKindWhileUnchanged(rows, row.kind);
            break;
        }
    } catch (const std::exception&) {
        routineFailed(state, controls, 1, QStringLiteral("Meldungen zum Workflow"),
                      QStringLiteral("Fehler bei den Meldungen zum Workflow!"), QStringLiteral("(siehe auch 'Nachrichten...')"));
    }
}

void MessageInfoToUser(TormidaState& state, WorkflowControls& controls)
{
    using namespace finderworkflowwatch;
    try {
        db::Recordset rows;
        openMessageRows(rows, state, {91});
        if (rows.eof())
            return;
        const MessageRow row = messageOf(rows);
        const QString text =
            QStringLiteral("Dokument zur Information/Bearbeitung") + kCrLf + kCrLf + documentLines(row)
            + QStringLiteral("Absender:    ") + row.sender + kCrLf + kCrLf
            + QStringLiteral("Bitte überprüfen Sie die zusätzlichen Dokumente hinsichtlich weiterer Informationen.") + kCrLf
            + kCrLf + QStringLiteral("Nachricht beibehalten?") + kCrLf + kCrLf + kCancelHint + kCrLf
            + QStringLiteral("(siehe auch Nachrichten..., Sofort benachrichtigen Ja/Nein)");
        if (!setKindWhileUnchanged(rows, 92))
            return;
        controls.TimerWorkflow->stop();
        switch (ask(state, QStringLiteral("Weitergeleitetes Dokument"), text, ui::Icon::Question, ui::Buttons::YesNoCancel)) {
        case ui::Answer::Yes:
            break;
        case ui::Answer::No:
            deleteWhileUnchanged(rows);
            break;
        default:
            controls.TggBtForward[0]->setChecked(false);
            setKindWhileUnchanged(rows, 91);
            break;
        }
    } catch (const std::exception&) {
        routineFailed(state, controls, 0, QStringLiteral("Meldungen zu Dokumenten"),
                      QStringLiteral("Fehler bei den Meldungen zu weitergeleiteten Dokumenten"),
                      QStringLiteral("(siehe auch 'Verwaltung')"));
    }
}

void TimerWorkflow_Timer(TormidaState& state, WorkflowControls& controls)
{
    controls.TimerWorkflow->stop();
    try {
        if (controls.TggBtForward[1]->isChecked())
            MessageWorkFlowManager(state, controls);
        if (controls.TggBtForward[1]->isChecked())
            MessageWorkFlowUser(state, controls);
        if (controls.TggBtForward[0]->isChecked())
            MessageInfoToUser(state, controls);
        if (state.WriteDbInterval >= 1)
            controls.TimerWorkflow->start(state.WriteDbInterval);
    } catch (const std::exception&) {
        state.ui->focus(state.MainWindow);
        const bool stop = state.ui->askYesNo(
            QStringLiteral("Meldungen zum Workflow"),
            QStringLiteral("Fehler bei den Meldungen zu:\r\n\r\n- Workflow\r\n- Weiterleiten von Dokumenten\r\n"
                           "Soll die Benachrichtigung eingestellt werden?\r\n\r\n"
                           "(Zur Wiederaufnahme siehe 'Nachrichten'.)\r\n"));
        if (stop) {
            controls.TggBtForward[0]->setChecked(false);
            controls.TggBtForward[1]->setChecked(false);
        } else if (state.WriteDbInterval >= 1) {
            controls.TimerWorkflow->start(state.WriteDbInterval);
        }
    }
}

namespace finderworkflowwatch {

const QString kWords[] = {QStringLiteral("Weiterleiten"), QStringLiteral("Workflow")};

// The user's 'Nachricht' rows of the switch's word for that program, first written first.
QString noticeRowsQuery()
{
    return QStringLiteral("SELECT Feld5 FROM Ini WHERE Feld1 = ? AND Feld2 = 'Nachricht' AND Feld3 = ? AND Feld4 = ? "
                          "ORDER BY ")
           + db::kRowKey;
}

// Feld5 of the first of those rows; null when there is none.
std::optional<QString> noticeRow(const TormidaState& state, int index, const QString& program)
{
    db::Recordset rows(state.DbConnection, noticeRowsQuery(), {state.UserName, kWords[index], program},
                       db::LockType::ReadOnly);
    if (rows.eof())
        return std::nullopt;
    return rows["Feld5"].textOrEmpty();
}

void storeSwitch(TormidaState& state, WorkflowControls& controls, int index, bool on)
{
    controls.LblMsgForward[size_t(index)]->setIcon(on ? controls.lampOn : controls.lampOff);
    // The row is read under the write lock it is written under.
    db::Transaction transaction(state.DbConnection);
    db::Recordset rows(state.DbConnection, noticeRowsQuery(), {state.UserName, kWords[index], QStringLiteral("Tormida")});
    if (rows.eof())
        return;
    rows[QStringLiteral("Feld5")].setValue(on ? QStringLiteral("1") : QStringLiteral("0"));
    rows.update();
    transaction.commit();
}

void switchFailed(TormidaState& state, const std::exception& caught)
{
    const runtime::Error error = startup::errorOf(caught, state.ui->programName());
    state.ui->focus(state.MainWindow);
    if (error.number() == int(0x80004005)) {
        state.ui->inform(QStringLiteral("Zugriffsberechtigung Datenbank"),
                         QStringLiteral("Fehler beim Eintrag in die Datenbank!\r\n\r\nÜberprüfen Sie den Schreibschutz.\r\n"
                                        "Sie benötige alle Rechte für ")
                             + state.DbPath
                             + QStringLiteral(".\r\nWenden Sie sich an ihren Systemadministrator für Kelvana."),
                         ui::Icon::Warning);
        return;
    }
    state.ui->inform(QStringLiteral("Sofort benachrichtigen"), QStringLiteral("Fehler beim Umschalten der Meldungen!"),
                     ui::Icon::Warning);
    startup::ShowErrorBox(*state.ui, error);
}

// The rest of a switch turned on, after its wait: Brenvik's row decides.
void checkTurnedOn(TormidaState& state, WorkflowControls& controls, int index)
{
    try {
        if (const auto brenvik = noticeRow(state, index, QStringLiteral("Brenvik"))) {
            bool number = false;
            const int value = brenvik->toInt(&number);
            if (!number)
                throw runtime::Error(13, QStringLiteral("Tormida"), QStringLiteral("Typen unverträglich"));
            if (value == 1) {
                state.ui->focus(state.MainWindow);
                state.ui->inform(QStringLiteral("Sofort benachrichtigen"),
                                 index == 0 ? QStringLiteral("Die sofortige Nachricht zu weitergeleiteten Dokumenten wird "
                                                             "bereits über Brenvik ausgegeben!")
                                            : QStringLiteral("Die sofortige Nachricht zum Workflow wird bereits über "
                                                             "Brenvik ausgegeben!"),
                                 ui::Icon::Warning);
                controls.TggBtForward[size_t(index)]->setChecked(false);
                return;
            }
        }
        storeSwitch(state, controls, index, true);
    } catch (const std::exception& caught) {
        switchFailed(state, caught);
    }
}

}  // namespace finderworkflowwatch

void TggBtForward_Click(TormidaState& state, WorkflowControls& controls, int index)
{
    using namespace finderworkflowwatch;
    if (!controls.TggBtForward[size_t(index)]->isChecked()) {
        try {
            storeSwitch(state, controls, index, false);
        } catch (const std::exception& caught) {
            switchFailed(state, caught);
        }
        return;
    }
    if (controls.loading()) {
        checkTurnedOn(state, controls, index);
        return;
    }
    // The wait lets Brenvik's switch settle; the window stays responsive meanwhile.
    QTimer::singleShot(controls.switchWaitMs, controls.TimerWorkflow, [&state, &controls, index] {
        if (controls.TggBtForward[size_t(index)]->isChecked())
            checkTurnedOn(state, controls, index);
    });
}

}  // namespace workflow
