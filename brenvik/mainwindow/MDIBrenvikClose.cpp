// The main window's close: the start page's settings, the user's working folders, this
// computer's check-outs, the reservations no document took, then the connection and the
// CAD objects are released.

#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/mainwindow/FormStart.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/records/ReservationNotes.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/cad/EventHook.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

#include <QCloseEvent>
#include <QTimer>

#include <exception>

// Closing the window runs the unload steps once: timers stop, the pages that exist are unloaded,
// then unloadSteps writes through the still open database connection and closes it. A failure
// there is shown, and the CAD hooks and references are let go afterwards all the same. The close
// is then accepted, so a failed write does not keep the window open.
void MDIBrenvik::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
}

void MDIBrenvik::unload()
{
    if (unloaded_)
        return;
    // Set before the work starts, so that a second call, for instance while a message box of the
    // first is up, returns at once.
    unloaded_ = true;
    TimerActiveSE->stop();
    TimerDBUpdate->stop();
    TimerCheckInOut->stop();
    if (formStart_)
        formStart_->unload();
    if (formDozezazAZ_)
        formDozezazAZ_->unload();
    if (formNeuSE_)
        formNeuSE_->unload();
    try {
        unloadSteps();
    } catch (const std::exception& caught) {
        state_.ui->message(ui::Box{QString(), QStringLiteral("Fehler beim Entladen der Hauptform"), ui::Icon::None,
                                   ui::Buttons::Ok, 0});
        startup::ShowErrorBox(*state_.ui, startup::errorOf(caught, state_.ui->programName()));
    }
    // The hooks were made from SEApplication, so they go before that reference is dropped.
    ReleaseApplicationEvents();
    objSEFileUIEvents.reset();
    state_.ActiveSEDocument.reset();
    state_.SEApplication.reset();
    state_.SERunning = false;
}

void MDIBrenvik::unloadSteps()
{
    // Without a database path, folders, check-outs and reservations are all skipped.
    if (state_.DbPath.isEmpty())
        return;
    // The number indexes WorkingFolder, as DocType does in afterWindowActivateSteps; the word
    // finds the row through Feld4. Slots 0 and 5 are not stored here.
    SaveWorkingFolder(1, QStringLiteral("Part"), QStringLiteral("Bauteile"));
    SaveWorkingFolder(4, QStringLiteral("SheetM"), QStringLiteral("Blechteile"));
    SaveWorkingFolder(3, QStringLiteral("Assemb"), QStringLiteral("Baugruppen"));
    SaveWorkingFolder(2, QStringLiteral("Draft"), QStringLiteral("Zeichnungen"));
    SaveWorkingFolder(6, QStringLiteral("Weld"), QStringLiteral("Schweißteile"));
    if (state_.SERunning)
        hooks.ReconcileCheckOuts(QStringLiteral("OUT"));
    // A name reserved in this run that no document took is free again.
    records::ReleaseOwnReservations(state_);
    // Closed last, because the folder rows above are written through this connection.
    state_.DbConnection.close();
}

// Updates an existing row only: a missing one gives a warning and is not inserted. The catch
// inside keeps a failure with one type from stopping the folders after it.
void MDIBrenvik::SaveWorkingFolder(int typeIndex, const QString& typeWord, const QString& typeCaption)
{
    try {
        db::Recordset rows(state_.DbConnection,
                           QStringLiteral("SELECT * FROM Ini WHERE Feld1 = ? AND Feld2 = 'Sicherung' "
                                          "AND Feld3 = 'SpeichernIn' AND Feld4 = ?"),
                           {state_.UserName, typeWord});
        if (rows.eof()) {
            state_.ui->inform(QStringLiteral("Modul: Falscher Eintrag Ini-Tabelle"),
                              QStringLiteral("Falscher Eintrag bei 'Sicherung' in der Ini-Tabelle!\r\n\r\n"
                                             "Das Arbeitsverzeichnis für ") +
                                  typeCaption + QStringLiteral(" konnte nicht gesichert werden."),
                              ui::Icon::Warning);
            return;
        }
        rows.moveFirst();
        rows["Feld5"].setValue(state_.WorkingFolder[static_cast<size_t>(typeIndex)]);
        rows.update();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Speichern Arbeitsverzeichnis"),
                               QStringLiteral("Fehler beim Speichern des Speicherorts der Zeichnung"), caught);
    }
}
