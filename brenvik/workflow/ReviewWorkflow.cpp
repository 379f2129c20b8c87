/*
 * Decides whether a document may leave the status '2 = Wird geprüft', going by the kind of its
 * review entry, and lists the users found in the settings table. CheckWorkflowStatus wraps
 * checkSteps and turns an exception into a refusal. True lets the change go on and false means the
 * loaded status was selected again; after true, an emptied editor means that the workflow does not
 * continue.
 */
#include "brenvik/workflow/ReviewWorkflow.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "common/startup/Failure.h"
#include "common/workflow/CheckInOutRows.h"
#include "common/workflow/ReviewRows.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

#include <QLineEdit>

#include <exception>

namespace workflow {

namespace reviewworkflow {

// Kinds 0 and 9 leave no workflow to continue, and 5 marks a broken sequence whose entries are
// removed; all three allow the change with editor emptied. Kinds other than these and 6 or 7 pass
// with editor kept. For 6 and 7 the user must be the reviewer or agree to end the workflow. For
// example, kind 7 with reviewer "Hahn", user "hahn" and chosen 3 returns true and keeps editor.
bool checkSteps(BrenvikState& state, int chosen, QString& editor)
{
    const Context context = creatorContext(state);
    const QString path = state.Workbench->Txtfilename->text();
    QString reviewer;
    const int16_t kind = ReadReviewKind(context, path, reviewer, editor);
    if (kind == 0 || kind == 9) {
        editor.clear();
        return true;
    }
    if (kind == 5) {
        state.ui->message({QStringLiteral("Workflow wird abgebrochen"),
                           QStringLiteral("WORKFLOW   Unstimmigkeiten in der Reihenfolge\r\n\r\n"
                                          "Eine Benachrichtigung innerhalb des Workflows\r\nkann nicht erfolgen."),
                           ui::Icon::Warning, ui::Buttons::Ok, 0});
        DeleteEntriesOfKind(context, 5, path);
        editor.clear();
        return true;
    }
    if (kind != 6 && kind != 7)
        return true;
    if (state.UserName.compare(reviewer, Qt::CaseInsensitive) != 0) {
        const ui::Answer answer = state.ui->message(
            {QStringLiteral("Mit dem Workflow fortfahren?"),
             QStringLiteral("Als Prüfer für das Dokument ist eingetragen:\r\n") + reviewer
                 + QStringLiteral("\r\n\r\nDie Statusänderung von '2 = Wird geprüft' auf einen anderen Status\r\n"
                                  "(0, 3, 4 oder 5) sollte vom eingetragenen Prüfer durchgeführt werden.\r\n\r\n"
                                  "Wird die Statusänderung durchgeführt so endet der Workflow.\r\n\r\n"
                                  "Möchten Sie mit dem Workflow fortfahren?"),
             ui::Icon::Question, ui::Buttons::YesNo, 0});
        if (answer != ui::Answer::Yes) {
            context.reselectLoadedStatus();
            return false;
        }
        // Going on in the reviewer's place ends the workflow, so its entry is removed and editor
        // emptied.
        DeleteEntriesOfKind(context, kind, path);
        editor.clear();
        return true;
    }
    // Reached only by the reviewer, who may not take the document into work directly but has to
    // release it with 0 first.
    if (chosen == 1) {
        state.ui->message({QStringLiteral("Statusänderung '1 = In Arbeit' nicht zulässig"),
                           QStringLiteral("Als Bearbeiter für das Dokument ist eingetragen:\r\n")
                               + state.CurrentDocument.LastAuthor
                               + QStringLiteral("\r\n\r\nDie Statusänderung auf '1 = In Arbeit' ist nicht zulässig.\r\n\r\n"
                                                "Als Prüfer sollten Sie den Staatus auf '0 = Verfügbar'\r\n"
                                                "zurücksetzen, damit der Bearbeiter, oder eine andere Person,\r\n"
                                                "das Dokument wieder in Besitz nehmen kann."),
                           ui::Icon::Warning, ui::Buttons::Ok, 0});
        context.reselectLoadedStatus();
        return false;
    }
    return true;
}

}  // namespace reviewworkflow

// DISTINCT is needed because a user can have several settings rows, such as one per notification.
// Rows under '!KV_Ini' are not a user's. The order is left to the database, and no matching row
// gives an empty list.
QStringList RegisteredUsers(const db::Connection& connection)
{
    db::Recordset rows(connection, QStringLiteral("SELECT DISTINCT Feld1 FROM Ini WHERE Feld1 <> ?"),
                       {QStringLiteral("!KV_Ini")});
    QStringList users;
    for (; !rows.eof(); rows.moveNext())
        users.append(rows[QStringLiteral("Feld1")].text());
    return users;
}

// A failure counts as a refusal: it is reported, the loaded status is selected again and false
// comes back. The context is built anew there because the one in checkSteps is gone by then. Use
// editor only after true, since a refusal or failure may leave it filled.
bool CheckWorkflowStatus(BrenvikState& state, int chosen, QString& editor)
{
    try {
        state.ui->focus(state.Workbench);
        return reviewworkflow::checkSteps(state, chosen, editor);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.Workbench, QStringLiteral("Statusänderung von 2 = Wird geprüft"),
                               QStringLiteral("Fehler bei Statusänderung von 2 auf anderen Status!"), caught);
        creatorContext(state).reselectLoadedStatus();
        return false;
    }
}

}  // namespace workflow
