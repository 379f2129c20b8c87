// Reservations of two users, each with a connection and a ui of their own, on one
// database file; and the reservation's boxes, shown only once its transaction has ended.

#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/startup/CreatorStateTest.h"
#include "platform/cad/Session.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"

#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The folder tab is zero-based index 3. The tests below also switch to tab 0 for a typed name, 1
// for generated numbers and 2 for the name taken from the first part.
constexpr int kFolderTab = 3;  // "Speichern unter...."

// A user's ui that runs a step of another user while each box shows.
class BoxWatchingUi : public ui::ScriptedUi {
public:
    // The step runs before the scripted answer is given, so to the caller the box is still open
    // while the other user acts. With no step set, this behaves as the plain scripted ui.
    ui::Answer message(const ui::Box& box) override
    {
        if (whileShown)
            whileShown();
        return ScriptedUi::message(box);
    }
    std::function<void()> whileShown;
};

// One user at the assistant: state, connection, ui and page of their own.
struct User {
    // The state is filled before the assistant is built on it, and the folder callback is set
    // before load(), which fills the page from both.
    User(const QString& databasePath, const QString& name, int16_t docType, const QString& folder)
    {
        // The name is captured by copy, because the handler outlives the constructor's parameters.
        // It tells which of two users an unexpected box belongs to.
        ui.setFailureHandler([name](const QString& problem) { ADD_FAILURE() << name.toStdString() << ": " << problem.toStdString(); });
        state.ui = &ui;
        // A connection of its own, so that two users meet only in the database file, as two
        // running programs would.
        state.DbConnection = db::Connection::open(databasePath);
        state.DbPath = databasePath;
        state.UserName = name;
        state.AssistantDocType = docType;
        // Type 2 reserves in the drawings' table, every other value in the parts' table; the tests
        // here pass 1 and 2. The same number is the index into WorkingFolder.
        state.ReservedTable = docType == 2 ? QStringLiteral("DraftTabelle") : QStringLiteral("PartTabelle");
        state.WorkingFolder.at(size_t(docType)) = folder;
        QDir().mkpath(folder);
        assistant = std::make_unique<FormAssistentSE>(state);
        assistant->NewDocumentFolder = [folder] { return folder; };
        assistant->load();
    }
    // Calls the toolbar handler directly with the button's index. The tab is chosen first; if it
    // is already the current one, Qt emits no change and the tab's handler does not run again.
    void reserve(int tab)
    {
        assistant->SSTabAssistent->setCurrentIndex(tab);
        assistant->ToolbarAssistentTop_ButtonClick(assistant->ToolbarAssistentTop->indexOf(QStringLiteral("Reservieren")));
    }

    // The order of these members matters: the assistant refers to state, and state points to ui,
    // so the assistant is declared last and destroyed first. For the same reason a User must not
    // be moved once built.
    BoxWatchingUi ui;
    BrenvikState state;
    std::unique_ptr<FormAssistentSE> assistant;
};

class ReservationTest : public CreatorStateTest {
protected:
    void TearDown() override
    {
        // The clock is set through static calls, so a time fixed by one test would otherwise still
        // hold in the next.
        runtime::Clock::reset();
        CreatorStateTest::TearDown();
    }
    // Each user gets a folder named after them, such as "Ordner_meier", so that a collision can
    // come only from the database and not from a file on disk.
    std::unique_ptr<User> user(const char* name, int16_t docType)
    {
        return std::make_unique<User>(databasePath(), QString::fromLatin1(name), docType,
                                      rootPath(QStringLiteral("Ordner_") + QString::fromLatin1(name)));
    }
    // Every row of the five type tables holding the name, as "table:name".
    QStringList holders(const QString& name)
    {
        QStringList found;
        // A table name cannot be bound as a parameter and is put into the text; the name searched
        // for is bound. A part and a drawing of one name give two entries, which a look at a
        // single table would miss.
        for (const char* table : {"PartTabelle", "SheetMTabelle", "AssembTabelle", "DraftTabelle", "WeldTabelle"})
            for (const QVariantList& row : connection.allRows(
                     QStringLiteral("SELECT DokuBez FROM %1 WHERE DokuBez = ?").arg(QString::fromLatin1(table)), {name}))
                found << QString::fromLatin1(table) + u':' + row.value(0).toString();
        return found;
    }
};

TEST_F(ReservationTest, OfTwoReservationsOfOneOfferedNameExactlyOneStands)
{
    // Both users must build their date names from the same day, here beginning with 260315, even
    // if the test runs across midnight.
    runtime::Clock::set(QDateTime(QDate(2026, 3, 15), QTime(9, 30, 5)));
    struct Case {
        const char* kind;
        int16_t secondType;  // the second user's document type
        int offerTab;
        std::function<void(FormAssistentSE&)> offer;
    };
    // The first two cases set a part against a drawing, so the name must be refused across two
    // tables; the third sets two parts against each other in one table.
    const Case cases[] = {
        {"running number", 2, 1, [](FormAssistentSE& page) { page.CmLfdNr->click(); }},
        {"date and number", 2, 1, [](FormAssistentSE& page) { page.CmDatumLfdNr->click(); }},
        {"free name", 1, 0,
         [](FormAssistentSE& page) {
             page.TxtDateiName->setText(QStringLiteral("Welle"));
             page.CmCheckDateiname->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The cases share one database. A row left by the first would move the next running number
        // from 10000001 to 10000002.
        for (const char* table : {"PartTabelle", "DraftTabelle"})
            connection.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        auto first = user("mueller", 1);
        auto second = user("meier", c.secondType);
        // Both offers are made before either user reserves. Reserving in between would give the
        // second user a different name, and nothing would collide.
        for (User* u : {first.get(), second.get()}) {
            u->assistant->SSTabAssistent->setCurrentIndex(c.offerTab);
            c.offer(*u->assistant);
        }
        const QString offered = first->state.ReservedDokuBez;
        ASSERT_FALSE(offered.isEmpty());
        ASSERT_EQ(second->state.ReservedDokuBez, offered);

        first->reserve(c.offerTab);
        EXPECT_TRUE(first->state.AssistantReserved);
        // The second user reserves the name offered earlier from "Speichern unter....".
        second->ui.expectBox(QStringLiteral("Modul: Fehler"), QStringLiteral("Dateiname = Dokumentname ist bereits eingetragen!"));
        second->reserve(kFolderTab);
        EXPECT_FALSE(second->state.AssistantReserved);
        // One row is the first user's. Two would mean that the name was given twice, none that the
        // refusal also removed the reservation that stood.
        EXPECT_EQ(holders(offered).size(), 1) << holders(offered).join(u' ').toStdString();
    }
}

TEST_F(ReservationTest, TheDrawingOfANewRevisionOfItsPartIsReservedAsChecked)
{
    connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname) VALUES ('Z-1', 'A', 'Z1A.dft')");
    auto drafter = user("mueller", 2);
    FormAssistentSE& page = *drafter->assistant;
    // Switching to the first-part tab brings up this box, so it is expected before the switch.
    drafter->ui.expectBoxContaining(QStringLiteral("Assistent: Dateiname"),
                                    QStringLiteral("Das Modell der Zeichnung konnte nicht gelesen werden!"));
    page.SSTabAssistent->setCurrentIndex(2);
    page.TxtDokuNameTeilAlt->setText(QStringLiteral("Z-1"));
    page.TxtRevNameTeilAlt->setText(QStringLiteral("B"));
    page.TxtDateinameTeilAlt->setText(QStringLiteral("Z1B.dft"));
    // The button is hidden when the tab is built, but click() also works on a hidden button. It
    // comes after the three texts, since a change to any of them runs the change handler.
    page.CmCheckDateinameTeil->click();
    ASSERT_EQ(drafter->state.ReservedFileName, QStringLiteral("Z1B.dft"));

    drafter->reserve(2);
    EXPECT_TRUE(drafter->state.AssistantReserved);
    // Revision A from the setup and the new B. The same document name is accepted here because the
    // revision differs.
    EXPECT_EQ(connection.allRows("SELECT RevBez FROM DraftTabelle WHERE DokuBez = 'Z-1' ORDER BY RevBez").size(), 2);
}

// The CAD system's default folder follows the working folder when it names another folder,
// one whose name differs only in letter case among them.
TEST_F(ReservationTest, TheCadDefaultFolderFollowsTheWorkingFolderByItsBytes)
{
    auto reserver = user("mueller", 1);
    auto session = std::make_shared<cad::Session>();
    reserver->state.SEApplication = session;
    reserver->state.SERunning = true;
    const QString folder = reserver->state.WorkingFolder.at(1);
    // On upper-casing, the folder differs from the working folder in letter case alone. A
    // comparison that ignores case would take them for equal and leave the upper-case path in
    // place.
    session->setDefaultFilePath(folder.toUpper());
    reserver->assistant->TxtDateiName->setText(QStringLiteral("Welle"));
    reserver->assistant->CmCheckDateiname->click();
    reserver->reserve(0);
    ASSERT_TRUE(reserver->state.AssistantReserved);
    EXPECT_EQ(session->defaultFilePath(), folder);
    session->quit();
}

TEST_F(ReservationTest, ARefusedReservationShowsItsBoxesOnlyAfterItsTransaction)
{
    db::ConnectionOptions quick;
    // A write that meets a lock gives up after 200 ms, so a box shown inside the transaction is
    // counted as refused quickly.
    quick.busyTimeoutMs = 200;
    const db::Connection other = db::Connection::open(databasePath(), quick);
    struct Case {
        const char* what;
        QString path;
        const char* title;  // the box that refuses the reservation
        int boxes;
        bool reserved;
    };
    // The first path has 264 characters after the root and is refused with one box. The second
    // brings two boxes, and the reservation stands all the same.
    const Case cases[] = {
        {"over-long path", rootPath(QString(260, u'x') + QStringLiteral(".par")), "Maximale Satzlänge ist überschritten.", 1,
         false},
        {"share not mounted", QStringLiteral("//kein-server/cad/10000001.par"), "Universalname nach Laufwerk", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        connection.execute("DELETE FROM PartTabelle");
        auto reserver = user("mueller", 1);
        int written = 0;
        int refused = 0;
        reserver->ui.whileShown = [&] {
            try {
                // The row has nothing to do with the reservation. SQLite lets one connection at a
                // time write to a database file, so any insert shows whether the reserving one
                // still holds its transaction.
                other.execute("INSERT INTO Ini (Feld1, Feld2, Feld3) VALUES ('meier', 'Notiz', 'beim Kasten')");
                ++written;
            } catch (const std::exception&) {
                ++refused;
            }
        };
        reserver->assistant->SSTabAssistent->setCurrentIndex(1);
        reserver->assistant->CmLfdNr->click();
        // The path is replaced after the number was offered, so the offer itself passes and the
        // trouble arises only while reserving.
        reserver->state.ReservedFullPath = c.path;
        reserver->ui.expectBoxContaining(QString::fromUtf8(c.title), QString());
        for (int more = 1; more < c.boxes; ++more)
            reserver->ui.queueAnswer(ui::Answer::Ok);
        reserver->reserve(1);
        EXPECT_EQ(reserver->state.AssistantReserved, c.reserved);
        EXPECT_EQ(refused, 0) << "another user could not write while a box showed";
        // Zero refusals would also be counted if no box had shown at all; one successful insert
        // per expected box rules that out.
        EXPECT_EQ(written, c.boxes);
    }
}

}  // namespace
