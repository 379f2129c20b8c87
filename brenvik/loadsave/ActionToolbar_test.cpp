/*
 * Clicks the action toolbar by caption and checks what each command leaves in the file, the
 * database, the form and the shared state. The boxes a click will raise are queued with their
 * answers before it, in the order they appear. Loading a document comes first in each test, and
 * EventsActive then selects how closing stores: with 0 it writes file and row itself, with 1 it
 * depends on the save event being seen. Failures are provoked by making a named CAD call or a hook
 * fail.
 */
#include "brenvik/loadsave/ActionToolbar.h"
#include "brenvik/newdocument/NewDocumentHooksRecorder.h"

#include "brenvik/loadsave/LoadExistingDocument.h"
#include "brenvik/loadsave/LoadSaveTest.h"
#include "brenvik/loadsave/ResetNewDocumentChoice.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/Document.h"
#include "platform/cad/EventHook.h"
#include "platform/db/Recordset.h"
#include "platform/os/FileTimes.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ProgramEnded.h"
#include "platform/ui/ToolBar.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Stands in for the main window's before-save handler: marks the save as seen.
class SaveWatcher : public cad::ApplicationEvents {
public:
    explicit SaveWatcher(BrenvikState& state) : state_(state) {}
    int saves = 0;
    void beforeDocumentSave(const std::shared_ptr<cad::Document>&) override
    {
        ++saves;
        // Closing through the events checks this flag; without it the document is kept open.
        state_.SaveEventSeen = true;
    }

private:
    BrenvikState& state_;
};

const QString kQuestion = QStringLiteral("Speichern und Schließen mit Brenvik?");

class ActionToolbarTest : public LoadSaveTest {
protected:
    // Loads the part, or the sample of that name, as the active document.
    void loadPart(const QString& fileName = QStringLiteral("Passfeder.par"))
    {
        // Kept in the fixture, because title() and rowTitle() ask about the file loaded last.
        part = sample(fileName);
        activate(part);
        // ASSERT_TRUE leaves only this helper when it fails; the calling test runs on.
        ASSERT_TRUE(loadsave::LoadExistingDocument(state, *workbench));
        // Loading calls hooks too; emptying the list makes later checks see only those of the
        // click.
        workbench->hooks.calls.clear();
    }
    // "Schließen" answered Yes.
    void closeAndStore()
    {
        // The answer has to be queued first, since the question comes up while the click is still
        // running.
        ui.expectBoxContaining(kQuestion, QStringLiteral("speichern?"), ui::Answer::Yes);
        click(QStringLiteral("Schließen"));
    }
    int rowCount(const QString& table)
    {
        return db::Recordset(connection, QStringLiteral("SELECT * FROM ") + table).recordCount();
    }
    void click(const QString& caption)
    {
        // The index is looked up from the caption, so the tests do not depend on the order of the
        // buttons.
        loadsave::ToolbarBestandB_ButtonClick(state, *workbench, workbench->ToolbarBestandB->indexOf(caption));
    }
    QVariant title() { return property(part, QStringLiteral("SummaryInformation"), QStringLiteral("Title")); }
    // The Titel of the part's row, or "-" without a row.
    QString rowTitle()
    {
        db::Recordset rows(connection, QStringLiteral("SELECT Titel FROM PartTabelle WHERE filename = ?"), {part});
        // The "-" keeps a missing row apart from a row whose Titel is empty.
        return rows.eof() ? QStringLiteral("-") : rows[QStringLiteral("Titel")].text();
    }

    QString part;
};

TEST_F(ActionToolbarTest, CloseWritesFileAndRowItselfWhenTheEventsAreOff)
{
    loadPart();
    state.EventsActive = 0;
    // The edit is made only in the title box, so finding it in both file and row proves that both
    // were written from the form.
    workbench->TxtEigenSE[2]->setText(QStringLiteral("Geschlossen"));
    ui.expectBoxContaining(kQuestion, QStringLiteral("speichern?"), ui::Answer::Yes);
    click(QStringLiteral("Schließen"));
    EXPECT_EQ(session().documentCount(), 0);
    EXPECT_EQ(title().toString(), QStringLiteral("Geschlossen"));
    EXPECT_EQ(rowTitle(), QStringLiteral("Geschlossen"));
    EXPECT_TRUE(workbench->Txtfilename->text().isEmpty());
    // No document is left to work on, so the toolbar goes; it stays visible when another document
    // is still open.
    EXPECT_TRUE(workbench->ToolbarBestandB->isHidden());
    EXPECT_TRUE(workbench->hooks.calls.contains("CmEventSEaufON"));
    EXPECT_EQ(state.CurrentDocument.DocumentSource, 0);
}

TEST_F(ActionToolbarTest, CloseStampsTheFileAndEmptiesTheNewDocumentChoice)
{
    loadPart();
    state.EventsActive = 0;
    FormNeuSE page(state);
    recordNewDocumentHookCalls(page.hooks);
    // The choice is filled in first, so that the checks at the end can see it being emptied.
    page.OptSEDraft->setChecked(true);
    for (QLineEdit* box : {page.TxtDokuBez, page.TxtDateiNameNeu, page.TxtDateiNameNeuKIZ})
        box->setText(QStringLiteral("Neu"));
    state.NewDocPageLoaded = true;
    state.NewDocType = 2;
    // The hook refers to the local page, so it must not be called after this test's body has
    // ended.
    workbench->hooks.ResetNewDocumentChoice = [&page] { loadsave::ResetNewDocumentChoice(page); };
    runtime::Clock::set(QDateTime(QDate(2005, 3, 7), QTime(9, 17, 42)));
    state.TimeStampPending = true;
    closeAndStore();
    // The clock is set for the whole process, so it is put back before the checks.
    runtime::Clock::reset();

    // The seconds are dropped: 09:17:42 is expected as 09:17:00, both in the Creation Date
    // property and as the file's modification time.
    const QDateTime minute(QDate(2005, 3, 7), QTime(9, 17));
    EXPECT_EQ(property(part, QStringLiteral("SummaryInformation"), QStringLiteral("Creation Date")).toDateTime(), minute);
    EXPECT_EQ(os::modificationTime(part), minute);
    EXPECT_FALSE(page.OptSEDraft->isChecked());
    for (QLineEdit* box : {page.TxtDokuBez, page.TxtDateiNameNeu, page.TxtDateiNameNeuKIZ})
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(state.NewDocType, 0);
}

TEST_F(ActionToolbarTest, CloseWritesTheLinksAndChangeTimeOfItsType)
{
    // Each row starts with 'alt', so a later value other than that shows that closing wrote the
    // change time.
    for (const char* key : {"Zeitinterval", "PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"})
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'WriteDB', ?, 'alt')",
                           {QString::fromUtf8(key)});
    const auto changeTime = [&](const char* key) {
        db::Recordset row(connection, "SELECT Feld4 FROM Ini WHERE Feld2 = 'WriteDB' AND Feld3 = ?", {QString::fromUtf8(key)});
        return row["Feld4"].text();
    };
    struct Case {
        const char* fileName;
        const char* key;
        const char* linkTable;  // null: a part has no links
    };
    const Case cases[] = {{"Passfeder.par", "PART", nullptr},
                          {"Getriebe.asm", "ASSEMB", "ZusBauPart"},
                          {"Welle.dft", "DRAFT", "VerbindungDraftPart"},
                          {"Grundrahmen.pwd", "WELD", "VerbindungWeldAssemb"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        loadPart(QString::fromUtf8(c.fileName));
        state.EventsActive = 0;
        closeAndStore();
        EXPECT_NE(changeTime(c.key), QStringLiteral("alt"));
        // Only the link table of the current type may hold rows: after Getriebe.asm that is
        // ZusBauPart, and the other two must be empty. For the part linkTable is null, which makes
        // the expectation false for all three before qstrcmp is reached.
        for (const char* table : {"ZusBauPart", "VerbindungDraftPart", "VerbindungWeldAssemb"})
            EXPECT_EQ(rowCount(QString::fromUtf8(table)) > 0, c.linkTable && qstrcmp(table, c.linkTable) == 0) << table;
        // The cases share one database, so links left behind would break the next round. For the
        // part the statement finds nothing to delete.
        connection.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(c.linkTable ? c.linkTable : "ZusBauPart"));
    }
}

TEST_F(ActionToolbarTest, WithDocumentsStillOpenTheNowActiveOneIsLoaded)
{
    const QString other = sample(QStringLiteral("Welle.par"));
    // Opened before the part, so that the part is the active document when "Schließen" is clicked
    // and this one remains.
    session().open(other);
    loadPart();
    state.EventsActive = 0;
    closeAndStore();
    EXPECT_EQ(session().documentCount(), 1);
    EXPECT_EQ(workbench->Txtfilename->text(), other);
    EXPECT_FALSE(workbench->ToolbarBestandB->isHidden());
    EXPECT_EQ(ui.windowStates().last(), QStringLiteral("minimized"));
    // Nothing was edited, so the row must carry the title the file already has.
    EXPECT_EQ(rowTitle(), property(part, QStringLiteral("SummaryInformation"), QStringLiteral("Title")).toString());
}

TEST_F(ActionToolbarTest, APartEditedInPlaceIsRefusedBeforeAnyQuestion)
{
    loadPart();
    session().setEditingInPlace(true);
    // The refusal is the only box queued; the question about saving is not expected at all.
    ui.expectBoxContaining(QStringLiteral("Schließen und zurück mit Solid Edge"),
                           QStringLiteral("muss in Solid Edge über <Datei / Schließen und zurück> verlassen werden!"));
    click(QStringLiteral("Schließen"));
    EXPECT_EQ(session().documentCount(), 1);
    EXPECT_EQ(workbench->Txtfilename->text(), part);
}

TEST_F(ActionToolbarTest, AFailingCadSaveEndsTheProgramAnyOtherFailureIsOnlyReported)
{
    struct Case {
        const char* failingMember;
        bool ends;
    };
    // The end of the program comes last: the scripted ui keeps it.
    for (const Case& c : {Case{"Close", false}, Case{"Save", true}}) {
        SCOPED_TRACE(c.failingMember);
        loadPart();
        state.EventsActive = 0;
        session().failCall(QString::fromUtf8(c.failingMember), 70);
        ui.expectBoxContaining(kQuestion, QStringLiteral("speichern?"), ui::Answer::Yes);
        if (c.ends) {
            ui.expectBoxContaining(QStringLiteral("Alle Anwendungen von Kelvana beenden"),
                                   QStringLiteral("Die Anwendung 'Brenvik' wird beendet."));
            // The end of the program reaches the test as an exception, since endProgram is called
            // from within the catch block of the click and nothing there catches it again.
            EXPECT_THROW(click(QStringLiteral("Schließen")), ui::ProgramEnded);
        } else {
            ui.expectBox(QStringLiteral("DA-Zada: Fehler"),
                         QStringLiteral("Fehler beim Bearbeiten eines bestehenden Dokuments!\r\n\r\n"
                                        "Fehler beim Schließen der Solid Edge-Datei und Eintrag in Datenbank.\r\n"
                                        "Speichern und Schließen über den Revisionmanager."));
            // The report of a failure raises a second box after the one expected above, and that
            // needs an answer too.
            ui.queueAnswer(ui::Answer::Ok);  // the error box
            click(QStringLiteral("Schließen"));
        }
        EXPECT_EQ(workbench->hooks.calls.contains("UnloadMainWindow"), c.ends);
        EXPECT_EQ(ui.endedWith().has_value(), c.ends);
        // The failure is lifted before the clean-up, because a "Close" that still fails would also
        // hit the close below.
        session().clearFailures();
        session().activeDocument()->close();
    }
}

TEST_F(ActionToolbarTest, CancelChangesNothingAndNoClosesWithoutStoring)
{
    loadPart();
    state.EventsActive = 0;
    workbench->TxtEigenSE[2]->setText(QStringLiteral("Nie gespeichert"));
    // Cancel must leave the document open with its edit pending, since the second click goes on
    // from there.
    ui.expectBoxContaining(kQuestion, QStringLiteral("speichern?"), ui::Answer::Cancel);
    click(QStringLiteral("Schließen"));
    EXPECT_EQ(session().documentCount(), 1);
    EXPECT_EQ(rowTitle(), QStringLiteral("-"));

    ui.expectBoxContaining(kQuestion, QStringLiteral("speichern?"), ui::Answer::No);
    click(QStringLiteral("Schließen"));
    EXPECT_EQ(session().documentCount(), 0);
    // After No the edited title may appear neither in the file nor in a row.
    EXPECT_NE(title().toString(), QStringLiteral("Nie gespeichert"));
    EXPECT_EQ(rowTitle(), QStringLiteral("-"));
}

TEST_F(ActionToolbarTest, ThroughTheEventsTheDocumentStaysOpenWhenItsSaveEventNeverCame)
{
    loadPart();
    state.EventsActive = 1;
    state.EditedDocument.DocumentSource = 2;  // loaded through the events, as the main window does
    ui.expectBoxContaining(kQuestion, QStringLiteral("speichern?"), ui::Answer::Yes);
    // No handler is attached yet, so SaveEventSeen stays unset and closing stops with this box.
    ui.expectBoxContaining(QStringLiteral("Fehler beim Speichern der Daten"), QStringLiteral("nicht gespeichert"));
    click(QStringLiteral("Schließen"));
    EXPECT_EQ(session().documentCount(), 1);

    SaveWatcher watcher(state);
    // The same click is repeated with the watcher attached; its setting of the flag is what now
    // lets the document close.
    const auto hook = session().hookApplicationEvents(watcher);
    ui.expectBoxContaining(kQuestion, QStringLiteral("speichern?"), ui::Answer::Yes);
    click(QStringLiteral("Schließen"));
    // Exactly one save, so closing does not save a second time after the event.
    EXPECT_EQ(watcher.saves, 1);
    EXPECT_EQ(session().documentCount(), 0);
}

TEST_F(ActionToolbarTest, RefusalsOfClose)
{
    loadPart();
    struct Case {
        const char* title;
        const char* textPart;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"Status 1 = 'In Arbeit' von ", "ohne zu speichern", [&] { state.HeldByOtherUser = true; }},
        {"DA-Zada: Kein Eintrag", "Kein Eintrag", [&] { workbench->TxtRevBezNeu->clear(); workbench->TxtRevBezVorh->clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Run inside the loop, not when the table is built, so that the second case does not
        // disturb the first.
        c.prepare();
        ui.expectBoxContaining(kQuestion, QStringLiteral("speichern?"), ui::Answer::Yes);
        // The title for a held document ends with the last author; in the other case the flag is
        // false and nothing is added.
        ui.expectBoxContaining(QString::fromUtf8(c.title) + (state.HeldByOtherUser ? state.CurrentDocument.LastAuthor : QString()),
                               QString::fromUtf8(c.textPart));
        click(QStringLiteral("Schließen"));
        EXPECT_EQ(rowTitle(), QStringLiteral("-"));
        // A held document is closed without being stored. The flag must be cleared and the part
        // loaded again, or the next case would meet this refusal and have no document.
        if (state.HeldByOtherUser) {
            EXPECT_EQ(session().documentCount(), 0);
            state.HeldByOtherUser = false;
            loadPart();
        }
    }
}

TEST_F(ActionToolbarTest, SmallCommands)
{
    loadPart();
    // The path of the document, or of the chosen additional document.
    click(QStringLiteral("Pfad in ZSp"));
    EXPECT_EQ(ui.clipboardText(), part);
    workbench->SSTabDataGrid->setTabEnabled(6, true);
    workbench->SSTabDataGrid->setCurrentIndex(6);
    // Without a recordset there is no chosen row, so the path in the first box is empty and its
    // text begins with the line breaks.
    state.ZusDokuRecordset.reset();
    ui.expectBox(QStringLiteral("Zusätzliches Dokument in Zwischenspeicher"),
                 QStringLiteral("\r\n\r\nEs wird der Pfad- u. Dateiname des zusätzl. Dokuments in den Zwischenspeicher geladen!"));
    ui.expectBox(QStringLiteral("Zusätzliches Dokument in Zwischenspeicher"), QStringLiteral("Es ist kein zusätzl. Dokument ausgewählt!"));
    click(QStringLiteral("Pfad in ZSp"));
    // The path copied by the first click must be gone as well, which shows that the clipboard is
    // emptied before the choice is checked.
    EXPECT_TRUE(ui.clipboardText().isEmpty());

    // A favourite only for the CAD types.
    const auto favourites = [&] {
        db::Recordset rows(connection, QStringLiteral("SELECT * FROM Ini WHERE Feld2 = 'Favoriten'"));
        return rows.recordCount();
    };
    state.CurrentDocument.filename = rootPath("Liste.xls");
    click(QStringLiteral("Zu Favorit. "));
    EXPECT_EQ(favourites(), 0);
    // Back to the ".par" name, which is in the table of endings; the ".xls" before it was not.
    state.CurrentDocument.filename = part;
    click(QStringLiteral("Zu Favorit. "));
    EXPECT_EQ(favourites(), 1);

    // The change watch restarts a minute from now.
    state.PropertyListsLoaded.fill(true);
    runtime::Clock::set(QDateTime(QDate(2005, 3, 7), QTime(9, 0)));
    click(QStringLiteral("Neuaufbau"));
    EXPECT_EQ(state.PropertyListsLoaded, (std::array<bool, 5>{}));
    EXPECT_TRUE(workbench->hooks.calls.contains("ClearChangeDatePanels"));
    // The last of the entries is looked at: 09:00 plus 60 seconds is 09:01.
    EXPECT_EQ(state.NextCheckTimes[4], QDateTime(QDate(2005, 3, 7), QTime(9, 1)));
    runtime::Clock::reset();

    // Reading again needs an active document.
    session().activeDocument()->close();
    ui.expectBox(QStringLiteral("DA-Zada: Kein aktives Dokument"), QStringLiteral("Es ist kein aktives Dokument geöffnet!"));
    click(QStringLiteral("Lesen SE"));

    // A failure names the step.
    state.TaskRunning = false;
    // The error is thrown during the check of the active document, after the step text was set, so
    // the report must name the reading step.
    workbench->hooks.CheckActiveDocumentMatches = []() -> bool { throw runtime::Error(7, "Test", "kaputt"); };
    activate(part);
    ui.expectBox(QStringLiteral("DA-Zada: Fehler"), QStringLiteral("Fehler beim Bearbeiten eines bestehenden Dokuments!\r\n\r\n"
                                                                   "Fehler beim Lesen der Bestandsdaten der Solid Edge-Datei."));
    ui.queueAnswer(ui::Answer::Ok);
    click(QStringLiteral("Lesen SE"));
}

TEST_F(ActionToolbarTest, LeavingDuringATaskAsksFirst)
{
    loadPart();
    state.TaskRunning = true;
    ui.expectBoxContaining(QStringLiteral("Vorgang verlassen?"), QStringLiteral("Revision / Kopie SE"), ui::Answer::No);
    click(QStringLiteral("Verlassen"));
    // The file name still shown means that No left the document loaded and the task untouched.
    EXPECT_FALSE(workbench->Txtfilename->text().isEmpty());
    ui.expectBoxContaining(QStringLiteral("Vorgang verlassen?"), QStringLiteral("Revision / Kopie SE"), ui::Answer::Yes);
    click(QStringLiteral("Verlassen"));
    // Yes ends the task together with the document, so a later "Verlassen" would no longer ask.
    EXPECT_FALSE(state.TaskRunning);
    EXPECT_TRUE(workbench->Txtfilename->text().isEmpty());
}

}  // namespace
