#include "brenvik/loadsave/StatusChange.h"

#include "brenvik/loadsave/SaveBeforeChange.h"
#include "brenvik/loadsave/WriteProtection.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/PropertyNames.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "brenvik/workflow/CommentNotices.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "brenvik/workflow/ReviewWorkflow.h"
#include "common/startup/Failure.h"
#include "common/workflow/CheckInOutRows.h"
#include "common/workflow/ReviewRows.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <exception>

namespace loadsave {

namespace statuschange {

const char* const kStatusWords[] = {"0 = Verfügbar", "1 = In Arbeit", "2 = Wird geprüft",
                                    "3 = Freigegeben", "4 = Festgeschrieben", "5 = Ungültig"};

// One run of the handler.
struct Change {
    BrenvikState& state;
    FormDozezazAZ& workbench;
    workflow::Context context;
    QString path;
    int previous;
    int chosen;
    bool workflowMode;
    int16_t kindWritten = 0;  // 5 after a review request
    QList<workflow::ChangedRequest> answered{};  // the requests a reviewer's answer changed
    std::shared_ptr<cad::Document> document{};   // the shown document as the guard found it active

    // Chooses the option of status with the handler held off.
    void select(int status)
    {
        state.StatusOptionGuard = true;
        workbench.OpStatusBestand[static_cast<size_t>(status)]->setChecked(true);
        state.StatusOptionGuard = false;
    }

    ui::Answer ask(const QString& title, const QString& text, ui::Buttons buttons)
    {
        state.ui->focus(&workbench);
        return state.ui->message({title, text, ui::Icon::Question, buttons, 0});
    }

    // A reviewer's answer of kind code after CheckWorkflowStatus; false when refused.
    bool answer(int16_t code)
    {
        QString editor;
        if (!workflow::CheckWorkflowStatus(state, chosen, editor))
            return false;
        if (editor.isEmpty())
            return true;
        if (!workflow::NoticeForEditor(state, editor))
            return false;
        return workflow::ChangeReviewKind(context, code, path, &answered);
    }

    // The review request on entering status 2; false when refused.
    bool request()
    {
        const QString title = QStringLiteral("Statusänderung auf 2 = Wird geprüft?");
        const QString named = workbench.TxtEigenSE[4]->text();
        const QStringList users = workflow::RegisteredUsers(state.DbConnection);
        const QString listed = QStringLiteral("Eine Nachricht an den Prüfer kann nicht erfolgen.\r\n\r\n"
                                              "Folgende Personen sind in der Ini-Tabelle angemeldet:\r\n")
                               + users.join(QStringLiteral("\r\n"));
        const QString buttons = QStringLiteral("OK =                 weiter\r\nAbbrechen =    abbrechen");
        if (named.isEmpty())
            return ask(title,
                       QStringLiteral("In dem Dokument ist bei der Eigenschaft\r\n'")
                           + state.PropertyDisplayNames[startup::NameManager]
                           + QStringLiteral("'\r\nkein Name eingetragen.\r\n\r\n") + listed + QStringLiteral("\r\n\r\n")
                           + buttons,
                       ui::Buttons::OkCancel)
                   == ui::Answer::Ok;
        QString reviewer;
        for (const QString& user : users)
            if (user.toLower() == named.toLower()) {
                reviewer = user;
                break;
            }
        if (reviewer.isEmpty())
            return ask(title,
                       QStringLiteral("Der Prüfer\r\n") + named
                           + QStringLiteral("\r\nist bei Kelvana nicht angemeldet.\r\n\r\n") + listed
                           + QStringLiteral("\r\n\r\n\r\n") + buttons,
                       ui::Buttons::OkCancel)
                   == ui::Answer::Ok;
        if (!workflow::NoticeForReviewer(state, reviewer))
            return false;
        kindWritten = 5;
        const bool inDatabase = state.DocumentInDatabase;
        // Nothing written means another message to this user comes first: no change.
        return workflow::SetReviewEntry(context, (inDatabase ? workbench.TxtDokuBezVorh : workbench.TxtDokuBezNeu)->text(),
                                        (inDatabase ? workbench.TxtRevBezVorh : workbench.TxtRevBezNeu)->text(),
                                        workbench.TxtDateiName->text(), reviewer, path);
    }

    bool confirmWriteProtection()
    {
        const QString target = QString::fromUtf8(kStatusWords[chosen]);
        QString text = QStringLiteral("Nach dem Wechsel auf 'Status ") + target
                       + QStringLiteral("' ist das Dokument schreibgeschützt!\r\n\r\n");
        if (chosen != 5)
            text += QStringLiteral("Wurden zuvor Änderungen an den Eigenschaften und Merkmalen durchgeführt,\r\n"
                                   "so werden diese zuerst vom Programm gespeichert.\r\n");
        text += QStringLiteral("Der Wechsel auf einen anderen Status ist nicht mehr möglich.\r\n\r\n"
                               "Möchten Sie fortfahren?\r\n\r\n");
        return ask(QStringLiteral("Status auf '") + target + QStringLiteral("'?"), text, ui::Buttons::YesNo)
               == ui::Answer::Yes;
    }

    bool workflowKeptOrAccepted()
    {
        return ask(QStringLiteral("Workflow einhalten?"),
                   QStringLiteral("Mit der Statusänderung von '") + QString::fromUtf8(kStatusWords[previous])
                       + QStringLiteral("' auf '") + QString::fromUtf8(kStatusWords[chosen])
                       + QStringLiteral("'\r\nwurde der Workflow nicht eingehalten.\r\n\r\nMöchten Sie fortfahren?\r\n\r\n"),
                   ui::Buttons::YesNo)
               == ui::Answer::Yes;
    }

    // Step 5: false when the option goes back.
    bool decide()
    {
        if (chosen <= 1) {
            if (workflowMode && previous == 2) {
                if (chosen == 0)
                    return answer(10);
                QString editor;  // back to work: no answer is sent
                return workflow::CheckWorkflowStatus(state, chosen, editor);
            }
            if (workflowMode)
                workflow::DeleteEntriesOfKind(context, 7, path);
            return true;
        }
        if (chosen == 2)
            return !workflowMode || request();
        if (!confirmWriteProtection())
            return false;
        // The write protection would keep unsaved edits out for good: store them first, and
        // keep the status when they cannot be stored.
        if (!WriteDataToSolidEdge(state, workbench))
            return false;
        if (workflowMode && previous == 2)
            return answer(static_cast<int16_t>(chosen * 10));
        if (workflowMode)
            return workflowKeptOrAccepted();
        return true;
    }

    // Sets status on the document and saves it: the status the document keeps after the
    // save. A save that does not take puts the document back on held, the status its file
    // holds, and throws.
    static int saveStatus(cad::Document& document, int status, int held)
    {
        document.setStatus(status);
        try {
            document.save();
        } catch (const std::exception&) {
            try {
                document.setStatus(held);
            } catch (const std::exception&) {
                // A document that has gone holds nothing to put back.
            }
            throw;
        }
        return document.status();
    }

    // Step 6: writes the status into the active document; the status its file holds
    // afterwards, and whether a write failed.
    int write(bool& failed)
    {
        state.StatusWriteInProgress = true;
        const int docType = state.CurrentDocument.DocType;
        bool savedAtZero = false;
        int held = previous;
        try {
            held = document->status();
            if (held != chosen && (docType == 2 || docType == 3) && chosen >= 3 && previous != 0) {
                try {
                    held = saveStatus(*document, 0, held);
                    savedAtZero = true;
                } catch (const std::exception&) {
                    // The CAD system may refuse the way over 0; the real write follows.
                }
            }
            held = saveStatus(*document, chosen, held);
        } catch (const std::exception&) {
            failed = true;
        }
        if (savedAtZero && held != chosen) {
            // Left at 0 on the way: the previous status back.
            try {
                held = saveStatus(*document, previous, held);
            } catch (const std::exception&) {
                // The file keeps the status it holds.
            }
        }
        return held;
    }

    void refuse()
    {
        QString text;
        if (chosen == 3)
            text = QStringLiteral("Solid Edge läßt es im voliegenden Fall nicht zu, die Freigabe einer Zeichnung,\r\n"
                                  "Schweißteil oder Baugruppe in Brenvik durch das Programm vorzunehmen!");
        else if (chosen == 4)
            text = QStringLiteral("Solid Edge läßt es im vorliegenden Falle nicht zu, das Festschreiben  einer Zeichnung,\r\n"
                                  "Schweißteil oder Baugruppe in Brenvik durch das Programm vorzunehmen!");
        else
            text = QStringLiteral("Der Status %1 kann in Brenvik durch das Programm\r\nnicht geändert werden!").arg(chosen);
        text += QStringLiteral("\r\n\r\nZwischenlösung:\r\n"
                               "1. Sichern Sie die geänderten Eigenschaften sofern erfoderlich\r\n"
                               "    über 'Eintrag SE' in das Solid Edge-Dokument.\r\n"
                               "2. Ändern Sie den Status in Solid Edge, Menü 'Datei',\r\n"
                               "    Untermenü 'Eigenschaften', Register 'Status'.\r\n"
                               "3. Einlesen des in Solid Edge geänderten Status über 'Lesen SE'.");
        state.ui->message({QStringLiteral("Änderung Status"), text, ui::Icon::Warning, ui::Buttons::Ok, 0});
    }

    // Step 3: a write-protected document keeps its status.
    void keepProtected()
    {
        select(previous);
        if (!workflowMode)
            return;
        if (previous >= 4) {
            workflow::DeleteEntriesOfKind(context, 7, path);
            return;
        }
        QString reviewer;
        QString editor;
        if (workflow::ReadReviewKind(context, path, reviewer, editor) == 7 && workflow::NoticeForEditor(state, editor))
            workflow::ChangeReviewKind(context, 30, path);
    }

    void run()
    {
        if (previous >= 3) {
            keepProtected();
            return;
        }
        document = workbench::ShownActiveDocument(state, workbench);
        if (!document || !decide()) {
            select(previous);
            return;
        }
        bool failed = false;
        const int kept = write(failed);
        if (kept != chosen) {
            if (kept >= 0 && kept <= 5)
                select(kept);
            // The document keeps its status: the request or the answer written for the
            // new one is taken back.
            if (kindWritten == 5)
                workflow::DeleteEntriesOfKind(context, 5, path);
            workflow::TakeBackReviewAnswers(context, answered);
        }
        if (failed || kept != chosen)
            refuse();
        if (kept == previous && kept != chosen) {
            // The file kept its status: the records, the label, the write protection and
            // the mark of unsaved entries stay as they were.
            state.StatusWriteInProgress = false;
            return;
        }
        state.EditedDocument.Status = kept;
        state.StatusWriteInProgress = false;
        workbench.LblKopfStatus[0]->setFrameShape(QFrame::Box);
        workbench.hooks.ShowStatusLabel(0, kept, state.UserName);
        state.CurrentDocument.Status = kept;
        if (kept > 2) {
            workbench.hooks.ShowToolbarBestandB(QStringLiteral("NO"));
            ApplyWriteProtection(state, workbench, true);
        }
        state.EntriesChanged = true;
    }
};

}  // namespace statuschange

void OpStatusBestand_Click(BrenvikState& state, FormDozezazAZ& workbench, int index)
{
    // Choosing the status the document has is no change (code re-selecting it, or a re-read).
    if (state.CurrentDocument.DocumentSource == 1 || state.StatusOptionLoading || state.StatusOptionGuard
        || index == state.CurrentDocument.Status)
        return;
    try {
        statuschange::Change change{state,
                                    workbench,
                                    workflow::creatorContext(state),
                                    workbench.Txtfilename->text(),
                                    state.CurrentDocument.Status,
                                    index,
                                    workbench.CheckWorkflow->isChecked() && state.ForwardOn == 1};
        change.run();
    } catch (const std::exception& caught) {
        state.StatusWriteInProgress = false;
        startup::reportFailure(*state.ui, state.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Ändern Status!"), caught);
    }
}

void connectStatusOptions(BrenvikState& state, FormDozezazAZ& workbench)
{
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    for (size_t i = 0; i < workbench.OpStatusBestand.size(); ++i)
        QObject::connect(workbench.OpStatusBestand[i], &QRadioButton::toggled, w, [s, w, i](bool chosen) {
            if (chosen)
                OpStatusBestand_Click(*s, *w, static_cast<int>(i));
        });
}

}  // namespace loadsave
