#include "brenvik/loadsave/StatusChange.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/loadsave/ActionToolbar.h"
#include "brenvik/loadsave/LoadExistingDocument.h"
#include "brenvik/loadsave/LoadSaveTest.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/workflow/WorkflowAnnouncements.h"
#include "brenvik/workflow/frmMessageForward.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/Document.h"
#include "platform/cad/EventHook.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <unistd.h>

namespace {

class SaveCounter : public cad::ApplicationEvents {
public:
    int saves = 0;
    void beforeDocumentSave(const std::shared_ptr<cad::Document>&) override { ++saves; }
};

// A CAD system that keeps one status whatever was chosen: its save puts it back.
class StatusKeeper : public cad::ApplicationEvents {
public:
    explicit StatusKeeper(int status) : status_(status) {}
    void beforeDocumentSave(const std::shared_ptr<cad::Document>& document) override { document->setStatus(status_); }

private:
    int status_;
};

// A backup snapshot that gives the document a second name the moment its status is to be
// saved: the writer then refuses the file, which keeps what it held.
class SecondNameAtStatus : public cad::ApplicationEvents {
public:
    SecondNameAtStatus(int status, QString secondName) : status_(status), secondName_(std::move(secondName)) {}
    void beforeDocumentSave(const std::shared_ptr<cad::Document>& document) override
    {
        if (document->status() == status_ && !QFileInfo::exists(secondName_))
            ::link(QFile::encodeName(document->fullName()).constData(), QFile::encodeName(secondName_).constData());
    }

private:
    int status_;
    QString secondName_;
};

class StatusChangeTest : public LoadSaveTest {
protected:
    void SetUp() override
    {
        LoadSaveTest::SetUp();
        state.Workbench = workbench.get();
        for (const char* user : {"Schulz", "maier"})
            connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES (?, 'Nachricht', 'Sofort', '1')",
                               {QString::fromUtf8(user)});
    }

    // Loads the sample file as the active document at status.
    void load(const QString& fileName, int status) { load(state, *workbench, fileName, status); }
    // The same on the workstation of that state and workbench.
    void load(BrenvikState& station, FormDozezazAZ& bench, const QString& fileName, int status)
    {
        path = sample(fileName);
        setProperty(path, QStringLiteral("ExtendedSummaryInformation"), QStringLiteral("Status"), status);
        session().open(path);
        startup::AttachSolidEdge(station);
        station.CurrentDocument.filename = path;
        station.CurrentDocument.Folder = records::PathOfFile(path);
        station.CurrentDocument.DocType = records::FileFormatFromExtension(path);
        ASSERT_TRUE(loadsave::LoadExistingDocument(station, bench));
        station.CurrentDocument.Status = status;
        bench.hooks.calls.clear();
    }
    // The user chooses option index.
    void choose(int index) { choose(state, *workbench, index); }
    static void choose(BrenvikState& station, FormDozezazAZ& bench, int index)
    {
        station.StatusOptionGuard = true;
        bench.OpStatusBestand[static_cast<size_t>(index)]->setChecked(true);
        station.StatusOptionGuard = false;
        loadsave::OpStatusBestand_Click(station, bench, index);
    }
    void workflowOn()
    {
        state.ForwardOn = 1;
        workbench->CheckWorkflow->setChecked(true);
    }
    // The next comment dialog is confirmed.
    void confirmComment()
    {
        ui.queueModal([](QDialog& dialog) {
            auto& form = dynamic_cast<frmMessageForward&>(dialog);
            form.CmEnde->click();
            return form.result();
        });
    }
    void addReviewRow(int kind, const QString& sender, const QString& addressee)
    {
        connection.execute("INSERT INTO CheckInOut (ADNutzer, AnwenderNutzer, RechnerNutzer, filenameNutzer, DateinameNutzer) "
                           "VALUES (?, ?, ?, ?, ?)",
                           {kind, sender, addressee, path, QStringLiteral("x")});
    }
    // The review rows as "kind>addressee".
    QStringList reviewRows()
    {
        db::Recordset rows(connection, "SELECT ADNutzer, RechnerNutzer FROM CheckInOut WHERE ADNutzer >= 5 ORDER BY ADNutzer");
        QStringList result;
        for (; !rows.eof(); rows.moveNext())
            result << rows["ADNutzer"].text() + u'>' + rows["RechnerNutzer"].textOrEmpty();
        return result;
    }
    int chosenOption() const
    {
        for (int i = 0; i < 6; ++i)
            if (workbench->OpStatusBestand[static_cast<size_t>(i)]->isChecked())
                return i;
        return -1;
    }

    QString path;
};

TEST_F(StatusChangeTest, OutsideTheWorkflowConfirmationsDecide)
{
    struct Case {
        int from;
        int to;
        ui::Answer answer;  // Ok: no confirmation asked
        int expected;
    };
    const Case cases[] = {{0, 1, ui::Answer::Ok, 1},  {1, 0, ui::Answer::Ok, 0},  {0, 2, ui::Answer::Ok, 2},
                          {1, 3, ui::Answer::No, 1},  {1, 3, ui::Answer::Yes, 3}, {0, 4, ui::Answer::Yes, 4},
                          {2, 5, ui::Answer::No, 2},  {2, 5, ui::Answer::Yes, 5}, {4, 0, ui::Answer::Ok, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.from).arg(c.to).toStdString());
        if (session().documentCount() > 0)
            session().activeDocument()->close();
        load(QStringLiteral("Passfeder.par"), c.from);
        if (c.answer != ui::Answer::Ok)
            ui.expectBoxContaining(c.to == 3   ? QStringLiteral("Status auf '3 = Freigegeben'?")
                                   : c.to == 4 ? QStringLiteral("Status auf '4 = Festgeschrieben'?")
                                               : QStringLiteral("Status auf '5 = Ungültig'?"),
                                   QStringLiteral("ist das Dokument schreibgeschützt!"), c.answer);
        choose(c.to);
        EXPECT_EQ(session().activeDocument()->status(), c.expected);
        EXPECT_EQ(state.CurrentDocument.Status, c.expected);
        EXPECT_EQ(chosenOption(), c.expected);
        EXPECT_EQ(workbench->hooks.calls.contains("ShowToolbarBestandB(NO)"), c.expected > 2 && c.expected != c.from);
        EXPECT_TRUE(reviewRows().isEmpty());
    }
}

TEST_F(StatusChangeTest, AStatusTheFileRefusedIsTakenByNothing)
{
    loadsave::connectStatusOptions(state, *workbench);
    for (const int chosen : {2, 3}) {
        SCOPED_TRACE(chosen);
        if (session().documentCount() > 0)
            session().activeDocument()->close();
        load(QStringLiteral("Passfeder.par"), 1);
        const QString secondName = path + QStringLiteral(".snapshot");
        QFile::remove(secondName);
        SecondNameAtStatus snapshot(chosen, secondName);
        const auto hook = session().hookApplicationEvents(snapshot);
        state.EditedDocument.Status = 1;
        state.EntriesChanged = false;
        if (chosen == 3)
            ui.expectBoxContaining(QStringLiteral("Status auf '3 = Freigegeben'?"), QStringLiteral("schreibgeschützt"),
                                   ui::Answer::Yes);
        ui.expectBoxContaining(QStringLiteral("Änderung Status"), QStringLiteral("Zwischenlösung:"));
        workbench->OpStatusBestand[static_cast<size_t>(chosen)]->click();

        EXPECT_TRUE(QFileInfo::exists(secondName)) << "the save met the second name";
        EXPECT_EQ(session().activeDocument()->status(), 1) << "the document holds what its file holds";
        EXPECT_EQ(state.CurrentDocument.Status, 1);
        EXPECT_EQ(state.EditedDocument.Status, 1);
        EXPECT_EQ(chosenOption(), 1);
        EXPECT_FALSE(workbench->TxtStich->isReadOnly());
        EXPECT_FALSE(workbench->hooks.calls.contains("ShowToolbarBestandB(NO)"));
        EXPECT_FALSE(state.EntriesChanged);
        EXPECT_FALSE(state.StatusWriteInProgress);
        session().activeDocument()->close();
        EXPECT_EQ(property(path, QStringLiteral("ExtendedSummaryInformation"), QStringLiteral("Status")).toInt(), 1);
        QFile::remove(secondName);
    }
}

TEST_F(StatusChangeTest, AClosedFileOrAStatusChosenByCodeChangesNothing)
{
    load(QStringLiteral("Passfeder.par"), 0);
    state.CurrentDocument.DocumentSource = 1;
    choose(3);
    state.CurrentDocument.DocumentSource = 2;
    state.StatusOptionLoading = true;
    choose(1);
    state.StatusOptionLoading = false;
    EXPECT_EQ(session().activeDocument()->status(), 0);
    EXPECT_EQ(state.CurrentDocument.Status, 0);
}

TEST_F(StatusChangeTest, ADrawingOnItsWayToReleaseIsSavedTwice)
{
    load(QStringLiteral("Welle.dft"), 1);
    SaveCounter counter;
    const auto hook = session().hookApplicationEvents(counter);
    ui.expectBoxContaining(QStringLiteral("Status auf '3 = Freigegeben'?"), QStringLiteral("schreibgeschützt"),
                           ui::Answer::Yes);
    choose(3);
    EXPECT_EQ(session().activeDocument()->status(), 3);
    // The data first, then the way over 0, then the status itself.
    EXPECT_GE(counter.saves, 2);
}

TEST_F(StatusChangeTest, TheEditorsRequestGoesToTheReviewerAsIniWritesHim)
{
    workflowOn();
    struct Case {
        const char* manager;
        ui::Answer answer;  // Ok: no box expected
        const char* box;
        int expected;
        QStringList rows;
    };
    const Case cases[] = {{"schulz", ui::Answer::Ok, nullptr, 2, {"5>Schulz"}},
                          {"Unbekannt", ui::Answer::Ok, "ist bei Kelvana nicht angemeldet.", 2, {}},
                          {"Unbekannt", ui::Answer::Cancel, "ist bei Kelvana nicht angemeldet.", 0, {}},
                          {"", ui::Answer::Ok, "kein Name eingetragen.", 2, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager);
        connection.execute("DELETE FROM CheckInOut");
        if (session().documentCount() > 0)
            session().activeDocument()->close();
        load(QStringLiteral("Passfeder.par"), 0);
        workbench->TxtEigenSE[4]->setText(QString::fromUtf8(c.manager));
        if (c.box)
            ui.expectBoxContaining(QStringLiteral("Statusänderung auf 2 = Wird geprüft?"), QString::fromUtf8(c.box), c.answer);
        else
            confirmComment();
        choose(2);
        EXPECT_EQ(state.CurrentDocument.Status, c.expected);
        EXPECT_EQ(reviewRows(), c.rows);
    }
}

TEST_F(StatusChangeTest, ARequestTheCadSystemDoesNotAcceptIsTakenBack)
{
    workflowOn();
    load(QStringLiteral("Passfeder.par"), 1);
    StatusKeeper keeper(1);
    const auto hook = session().hookApplicationEvents(keeper);
    workbench->TxtEigenSE[4]->setText(QStringLiteral("Schulz"));
    confirmComment();
    ui.expectBoxContaining(QStringLiteral("Änderung Status"), QStringLiteral("Der Status 2 kann in Brenvik durch das Programm"));
    choose(2);
    EXPECT_EQ(session().activeDocument()->status(), 1);
    EXPECT_EQ(state.CurrentDocument.Status, 1);
    EXPECT_EQ(chosenOption(), 1);
    EXPECT_TRUE(reviewRows().isEmpty());
}

TEST_F(StatusChangeTest, AnAnswerTheCadSystemDoesNotAcceptIsTakenBack)
{
    workflowOn();
    state.UserName = QStringLiteral("Schulz");
    StatusKeeper keeper(2);
    const auto hook = session().hookApplicationEvents(keeper);
    const std::pair<int, const char*> choices[] = {{0, nullptr},
                                                   {3, "Status auf '3 = Freigegeben'?"},
                                                   {4, "Status auf '4 = Festgeschrieben'?"},
                                                   {5, "Status auf '5 = Ungültig'?"}};
    for (const auto& [chosen, protectionTitle] : choices) {
        SCOPED_TRACE(chosen);
        if (session().documentCount() > 0)
            session().activeDocument()->close();
        load(QStringLiteral("Passfeder.par"), 2);
        connection.execute("DELETE FROM CheckInOut");
        connection.execute("INSERT INTO CheckInOut (ADNutzer, AnwenderNutzer, RechnerNutzer, filenameNutzer, "
                           "DateinameNutzer, KommentarNutzer) VALUES (7, 'hahn', 'Schulz', ?, 'x', 'Bitte prüfen')",
                           {path});
        if (protectionTitle)
            ui.expectBoxContaining(QString::fromUtf8(protectionTitle), QStringLiteral("ist das Dokument schreibgeschützt!"),
                                   ui::Answer::Yes);
        confirmComment();
        ui.expectBoxContaining(QStringLiteral("Änderung Status"), QStringLiteral("Zwischenlösung:"));
        choose(chosen);
        EXPECT_EQ(session().activeDocument()->status(), 2);
        EXPECT_EQ(chosenOption(), 2);
        QStringList rows;
        for (const QVariantList& row :
             connection.allRows("SELECT ADNutzer, AnwenderNutzer, RechnerNutzer, KommentarNutzer FROM CheckInOut"))
            rows << QStringList{row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString()}.join(u'|');
        EXPECT_EQ(rows, QStringList{"7|hahn|Schulz|Bitte prüfen"}) << "the request as it was";
    }
}

TEST_F(StatusChangeTest, LeavingReviewAndWriteProtectedDocuments)
{
    workflowOn();
    // A request never delivered: warned, withdrawn, the status changes.
    load(QStringLiteral("Passfeder.par"), 2);
    addReviewRow(5, "maier", "Schulz");
    ui.expectBoxContaining(QStringLiteral("Workflow wird abgebrochen"), QStringLiteral("Unstimmigkeiten in der Reihenfolge"));
    choose(0);
    EXPECT_EQ(state.CurrentDocument.Status, 0);
    EXPECT_TRUE(reviewRows().isEmpty());

    // A third user is asked; No keeps status 2.
    session().activeDocument()->close();
    load(QStringLiteral("Passfeder.par"), 2);
    addReviewRow(6, "hahn", "Schulz");
    ui.expectBoxContaining(QStringLiteral("Mit dem Workflow fortfahren?"), QStringLiteral("Schulz"), ui::Answer::No);
    choose(0);
    EXPECT_EQ(state.CurrentDocument.Status, 2);
    EXPECT_EQ(chosenOption(), 2);

    // The reviewer may not choose 1, and answers 0 with kind 10 to the editor.
    state.UserName = QStringLiteral("Schulz");
    ui.expectBoxContaining(QStringLiteral("Statusänderung '1 = In Arbeit' nicht zulässig"), QStringLiteral("nicht zulässig"));
    choose(1);
    EXPECT_EQ(chosenOption(), 2);
    confirmComment();
    choose(0);
    EXPECT_EQ(state.CurrentDocument.Status, 0);
    EXPECT_EQ(reviewRows(), QStringList{"10>hahn"});

    // At 4 any choice re-selects 4 and silently deletes kept requests.
    session().activeDocument()->close();
    load(QStringLiteral("Passfeder.par"), 4);
    connection.execute("DELETE FROM CheckInOut");
    addReviewRow(7, "hahn", "Schulz");
    choose(0);
    EXPECT_EQ(chosenOption(), 4);
    EXPECT_TRUE(reviewRows().isEmpty());
}

// The reviewer "Schulz" works on a second workstation: its own state, connection and
// workbench on the same database file; both reach the one CAD session in turn.
class ReviewBetweenUsersTest : public StatusChangeTest {
protected:
    void SetUp() override
    {
        StatusChangeTest::SetUp();
        runtime::Clock::set(requested);
        reviewer.ui = &ui;
        reviewer.DbConnection = db::Connection::open(databasePath());
        reviewer.DatabaseOpen = true;
        reviewer.UserName = QStringLiteral("Schulz");
        reviewer.ComputerName = QStringLiteral("cad02");
        reviewer.MainWindow = &mainWindow;
        reviewer.automation = &factory;
        reviewer.solidEdge = &connector;
        reviewer.SolidEdgeVersion = 14;
        reviewer.mounts = state.mounts;
        reviewerBench = std::make_unique<FormDozezazAZ>(reviewer);
        recordWorkbenchHookCalls(reviewerBench->hooks);
        reviewerBench->load();
        reviewer.Workbench = reviewerBench.get();
        for (auto [station, bench] : {std::pair{&state, workbench.get()}, std::pair{&reviewer, reviewerBench.get()}}) {
            station->ForwardOn = 1;
            station->WriteDbInterval = 2000;
            station->EventsActive = 0;
            bench->CheckWorkflow->setChecked(true);
            bench->TggBtForward[0]->setChecked(false);
            bench->TggBtForward[1]->setChecked(true);
        }
    }
    void TearDown() override
    {
        reviewerBench.reset();
        runtime::Clock::reset();
        StatusChangeTest::TearDown();
    }
    void later() { runtime::Clock::set(runtime::Clock::now().addSecs(600)); }
    // "Schließen" answered Yes on that workstation.
    void closeOn(BrenvikState& station, FormDozezazAZ& bench)
    {
        ui.expectBoxContaining(QStringLiteral("Speichern und Schließen mit Brenvik?"), QStringLiteral("speichern?"),
                               ui::Answer::Yes);
        loadsave::ToolbarBestandB_ButtonClick(station, bench, bench.ToolbarBestandB->indexOf(QStringLiteral("Schließen")));
    }
    // The review rows as "kind sender>addressee".
    QStringList thread()
    {
        db::Recordset rows(connection, "SELECT ADNutzer, AnwenderNutzer, RechnerNutzer FROM CheckInOut WHERE ADNutzer >= 5");
        QStringList result;
        for (; !rows.eof(); rows.moveNext())
            result << rows["ADNutzer"].text() + u' ' + rows["AnwenderNutzer"].text() + u'>' + rows["RechnerNutzer"].text();
        return result;
    }

    const QDateTime requested = QDateTime(QDate(2005, 3, 7), QTime(9, 0));
    BrenvikState reviewer;
    std::unique_ptr<FormDozezazAZ> reviewerBench;
};

TEST_F(ReviewBetweenUsersTest, RequestAndReleaseReachTheOtherUserOnlyAfterClosing)
{
    // The editor asks for the review; nothing reaches the reviewer while the document is open.
    load(QStringLiteral("Passfeder.par"), 0);
    workbench->TxtEigenSE[4]->setText(QStringLiteral("schulz"));
    confirmComment();
    choose(2);
    EXPECT_EQ(thread(), QStringList{"5 maier>Schulz"});
    workflow::TimerWorkflow_Timer(reviewer, *reviewerBench);

    later();
    closeOn(state, *workbench);
    EXPECT_EQ(thread(), QStringList{"6 maier>Schulz"});

    // The reviewer's tick announces the request; OK keeps it.
    later();
    ui.expectBoxContaining(QStringLiteral("Statusänderung auf '2 = Wird geprüft'?"), QStringLiteral("Anwender:    maier"));
    workflow::TimerWorkflow_Timer(reviewer, *reviewerBench);
    EXPECT_EQ(thread(), QStringList{"7 maier>Schulz"});

    // The reviewer releases; the answer waits for his close.
    load(reviewer, *reviewerBench, QStringLiteral("Passfeder.par"), 2);
    ui.expectBoxContaining(QStringLiteral("Status auf '3 = Freigegeben'?"), QStringLiteral("schreibgeschützt"), ui::Answer::Yes);
    confirmComment();
    choose(reviewer, *reviewerBench, 3);
    EXPECT_EQ(reviewer.CurrentDocument.Status, 3);
    EXPECT_EQ(thread(), QStringList{"30 Schulz>maier"});
    workflow::TimerWorkflow_Timer(state, *workbench);

    later();
    closeOn(reviewer, *reviewerBench);
    EXPECT_EQ(thread(), QStringList{"31 Schulz>maier"});

    // The editor's tick tells him; Yes keeps the answer, which still carries the time of the request.
    ui.expectBoxContaining(QStringLiteral("Statusänderung von '2 = Wird geprüft' auf '3 = Freigeben'?"),
                           QStringLiteral("WORKFLOW:   Dokument freigegeben"), ui::Answer::Yes);
    workflow::TimerWorkflow_Timer(state, *workbench);
    EXPECT_EQ(thread(), QStringList{"32 Schulz>maier"});
    db::Recordset row(connection, "SELECT DateTimeNutzer FROM CheckInOut");
    EXPECT_EQ(row["DateTimeNutzer"].value().toDateTime(), requested);
}

}  // namespace
