/*
 * Drives the order manager through its click handlers and checks the list, headings, detail lines,
 * message boxes and protocol files that result, for the creator (Brenvik) and the finder
 * (Tormida). Most tests lay out protocol files first, open one program, set the fields of the view
 * as a user would and then call the handler that reads them. An answer has to be queued before the
 * call that shows its box. Tests that expect boxes claim each one with boxShown or
 * boxShownContaining and end with noFurtherBoxes, so an unexpected box fails them too.
 */
#include "common/ordermanager/OrderManagerFixture.h"
#include "common/orders/OrderClaims.h"
#include "platform/os/FileLease.h"

#include "platform/runtime/Clock.h"
#include "testing/core/OtherUser.h"

#include <sys/stat.h>
#include <unistd.h>

namespace ordermanager_test {
namespace {

using orders::Program;

// One combination of filters and the rows it must give. In ticked, the first two places choose the
// kinds of order and the third widens the list to all users.
struct ViewCase {
    Program program;
    std::array<bool, 3> ticked;
    bool openView;
    // Compared as a whole list, so the order of the rows counts as well as their presence.
    QStringList names;
    // Runs parallel to names. Left empty, it means that the statuses are not compared, not that
    // they should be blank.
    QStringList statuses;
};

TEST_F(OrderManagerTest, OverviewListsByKindOwnerAndStatusInBothPrograms)
{
    writeTree();
    // The undated name comes first, then the names follow by the stamp in them, not by prefix:
    // 071203154512 stands before 071204100000, which stands before 071208100000.
    const QStringList openMine{QStringLiteral("Versand_ohne_Datum.txt"), QStringLiteral("PlotKVP071203154512.txt"),
                               QStringLiteral("PlotSEP071204100000.txt"), QStringLiteral("StckLst071208100000.txt")};
    const QStringList doneMine{QStringLiteral("VersandM071205100000.txt"), QStringLiteral("E-MailE071206100000.txt"),
                               QStringLiteral("KopieS071207100000.txt")};
    // Pairs with doneMine by position: VersandM is Erledigt, E-MailE is Fehler and KopieS is
    // Offen. The done view can therefore hold an order whose status still reads Offen.
    const QStringList doneStatus{QStringLiteral("Erledigt"), QStringLiteral("Fehler"), QStringLiteral("Offen")};
    // Each row gives only the filters and the list; the expected count, heading and button state
    // are worked out from it in the loop.
    const ViewCase cases[] = {
        {Program::Brenvik, {true, true, false}, true, openMine, {}},
        {Program::Tormida, {true, true, false}, true, openMine, {}},
        {Program::Brenvik, {true, true, false}, false, doneMine, doneStatus},
        {Program::Tormida, {true, true, false}, false, doneMine, doneStatus},
        // "StckLst" and "E-MailE" belong to the offline group in the creator, to the dispatch group in the finder.
        {Program::Brenvik, {false, true, false}, true, {QStringLiteral("Versand_ohne_Datum.txt")}, {}},
        {Program::Tormida, {false, true, false}, true,
         {QStringLiteral("Versand_ohne_Datum.txt"), QStringLiteral("StckLst071208100000.txt")}, {}},
        {Program::Brenvik, {true, false, false}, false, {QStringLiteral("E-MailE071206100000.txt")}, {QStringLiteral("Fehler")}},
        {Program::Tormida, {true, false, false}, false, {}, {}},
        {Program::Brenvik, {false, false, false}, true, {}, {}},
        // All users: other users, the same user on another computer, never the archive.
        {Program::Brenvik, {true, true, true}, true,
         {QStringLiteral("Versand_ohne_Datum.txt"), QStringLiteral("PlotKVP071201100000.txt"),
          QStringLiteral("PlotKVP071203154512.txt"), QStringLiteral("PlotSEP071204100000.txt"),
          QStringLiteral("StckLst071208100000.txt"), QStringLiteral("PlotKVP071211100000.txt")},
         {}},
        {Program::Tormida, {true, true, true}, false,
         {QStringLiteral("KopieS071202100000.txt"), QStringLiteral("VersandM071205100000.txt"),
          QStringLiteral("E-MailE071206100000.txt"), QStringLiteral("KopieS071207100000.txt")},
         {QStringLiteral("Erledigt"), QStringLiteral("Erledigt"), QStringLiteral("Fehler"), QStringLiteral("Offen")}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.program == Program::Brenvik ? "creator " : "finder ")
                                        << c.ticked[0] << c.ticked[1] << c.ticked[2] << c.openView);
        // Every case opens anew. The heading is checked before any field is set, so it shows that
        // opening starts in the user's own open view even after a case that ended with all users'
        // orders.
        open(c.program);
        EXPECT_EQ(view.heading, QStringLiteral("    Offene Aufträge R1/anna"));
        view.ticked = c.ticked;
        view.openView = c.openView;
        // Both fields are set before this one call, since the rows expected depend on the ticks
        // and on the open or done choice together.
        manager->ChPlotVersand_Click();
        EXPECT_EQ(listed(), c.names);
        if (!c.statuses.isEmpty()) {
            EXPECT_EQ(listed(ordermanager::kOrderStatus), c.statuses);
        }
        EXPECT_EQ(view.count, QString::number(c.names.size()));
        // The view must hold the same record set that the manager holds now; rows rebuilt without
        // binding them again would leave the view on the earlier set.
        EXPECT_EQ(view.bound, manager->rsOrders());
        // The all-users tick outranks the open or done choice: its heading is the same for both,
        // while the user's own orders get one heading for each.
        EXPECT_EQ(view.heading, c.ticked[2] ? QStringLiteral("    Alle Aufträge (es kann nicht gelöscht/archiviert werden).")
                                : c.openView ? QStringLiteral("    Offene Aufträge R1/anna")
                                             : QStringLiteral("    Erledigte Aufträge R1/anna"));
        // Matches the heading for all users, which says that nothing can be deleted or archived
        // there.
        EXPECT_EQ(view.buttonsEnabled, !c.ticked[2]);
    }
    EXPECT_TRUE(noFurtherBoxes());
}

// All users' orders, gathered by an ordinary user among 30 folders of other owners: the
// collection tells them once, in the creator's and the finder's words, in a box that offers
// no Cancel to end the program with, and lists the rest.
TEST_F(OrderManagerTest, AllUsersOrdersTellTheFoldersThisUserMayNotReadOnce)
{
    // Only root can give a folder to another owner, so the test is skipped for anyone else.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the tree needs folders of another owner";
    writeTree();
    const QStringList hidden = makeOwnersOnlyFolders(orderDirectory, 30, {root(), orderDirectory});
    ASSERT_EQ(hidden.size(), 30);
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        SCOPED_TRACE(program == Program::Brenvik ? "creator" : "finder");
        open(program);
        view.ticked = {true, true, true};
        view.openView = false;
        // The boxes of both programs pile up in the same ui, so the count is taken relative to
        // what was there before this click.
        const qsizetype before = ui.boxes().size();
        ui.queueAnswer(ui::Answer::Ok);
        // Only the click runs as the other user. Root reads a folder whatever its permissions, so
        // without the switch no folder would be refused and no box would come.
        ASSERT_TRUE(runAsOtherUser([&] { manager->ChPlotVersand_Click(); }));
        ASSERT_EQ(ui.boxes().size(), before + 1);
        EXPECT_TRUE(boxShownContaining(QStringLiteral("Lesen der Auftragsdateien aus Verzeichnissen"),
                                       QStringLiteral("Fehler beim Lesen aller Auftrags-Dateien aus Verzeichnis\r\n")
                                           + orderDirectory
                                           + QStringLiteral("!\r\n\r\nNicht lesbare Verzeichnisse: 30\r\n"
                                                            "Zugriff verweigert: ")
                                           + hidden.first() + QStringLiteral(" (")));
        const ui::Box& box = ui.boxes().last();
        // The box names the folders at places 0 to 4 and only counts the rest: 30 unreadable less
        // 5 named leaves the 25 in its last line.
        EXPECT_TRUE(box.text.contains(QStringLiteral("Zugriff verweigert: ") + hidden.at(4) + QStringLiteral(" (")));
        EXPECT_FALSE(box.text.contains(hidden.at(5)));
        EXPECT_TRUE(box.text.endsWith(QStringLiteral("\r\n... und 25 weitere")));
        EXPECT_EQ(box.buttons, ui::Buttons::Ok);
        // The refused folders are reported without ending the program.
        EXPECT_EQ(ui.endedWith(), std::nullopt);
        // The refusals do not cost the readable part of the list: orders from folders this user
        // may read are still there.
        EXPECT_TRUE(listed().contains(QStringLiteral("KopieS071202100000.txt")));
        EXPECT_TRUE(listed().contains(QStringLiteral("KopieS071207100000.txt")));
        EXPECT_FALSE(listed().contains(QStringLiteral("PlotKVP260101100000.txt")));
    }
    EXPECT_TRUE(noFurtherBoxes());
}

// Follows one finder session from the open view to the done view and through a rebuild; each step
// relies on the state left by the one before.
TEST_F(OrderManagerTest, DatesStatusViewsAndButtonsFollowTheOptions)
{
    writeTree();
    open(Program::Tormida);
    // The date is read from the name's stamp, two digits each for year, month, day, hour, minute
    // and second: 071203154512 gives 03.12.2007 15:45:12. A name without a stamp gives an empty
    // text.
    EXPECT_EQ(listed(ordermanager::kDateNo),
              (QStringList{QString(), QStringLiteral("03.12.2007 15:45:12"), QStringLiteral("04.12.2007 10:00:00"),
                           QStringLiteral("08.12.2007 10:00:00")}));
    EXPECT_EQ(view.allButton, QStringLiteral("Alle löschen"));
    EXPECT_EQ(view.allImage, 13);
    // Changing the field does not touch the buttons by itself; the click after it turns them from
    // deleting to archiving.
    view.openView = false;
    manager->OptOrderStatus_Click();
    EXPECT_EQ(view.allButton, QStringLiteral("Alle archiv."));
    EXPECT_EQ(view.rowButton, QStringLiteral("Zeile archiv."));
    EXPECT_EQ(view.rowImage, 30);
    EXPECT_EQ(view.count, QStringLiteral("3"));

    // A status click builds from the list as last read: a protocol written since waits.
    write(QStringLiteral("R1/anna/VersandM071230100000.txt"), QStringLiteral("R1/anna/Kunde/PDF/1"));
    // Goes to the open view and back, so the done view is really built a second time. Its count
    // stays 3 although a fourth done protocol now lies in the folder.
    view.openView = true;
    manager->OptOrderStatus_Click();
    view.openView = false;
    manager->OptOrderStatus_Click();
    EXPECT_EQ(view.count, QStringLiteral("3"));
    // The button is told by its caption, including the five leading spaces. This one reads the
    // folder again, which takes the count from 3 to 4.
    manager->TlbOrders_ButtonClick(QStringLiteral("     Neuaufbau"));
    EXPECT_EQ(view.count, QStringLiteral("4"));

    // Clicks from code while the filters are muted do nothing.
    manager->MuteOrderFilters = true;
    view.openView = true;
    manager->OptOrderStatus_Click();
    EXPECT_EQ(view.count, QStringLiteral("4"));
}

// Tells apart a user folder that is missing and one that is there but empty: the first leaves no
// record set, the second opens a list with no rows.
TEST_F(OrderManagerTest, TheCreatorOpensOnlyWithAUserFolder)
{
    // Queued before open, because the box appears while the program is opening.
    ui.queueAnswer(ui::Answer::Ok);
    open(Program::Brenvik);
    EXPECT_TRUE(boxShown(QStringLiteral("Liste der Aufträge"), QStringLiteral("Für R1/anna sind keine Aufträge eingetragen!")));
    EXPECT_EQ(manager->rsOrders(), nullptr);
    // Creates the folder but puts no protocol in it, so the second attempt gets past the missing
    // folder and meets the empty one.
    QDir().mkpath(rootPath(QStringLiteral("O/R1/anna")));
    ui.queueAnswer(ui::Answer::Ok);
    // Opening again on the same manager succeeds, so a refused opening is not final. The box about
    // missing orders still comes, although the result is true.
    EXPECT_TRUE(manager->OpenOrders());
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Liste der Aufträge"), QStringLiteral(" sind keine Aufträge vorhanden!")));
    EXPECT_EQ(view.count, QStringLiteral("0"));
    EXPECT_TRUE(noFurtherBoxes());
}

// Walks through five recipients in one list, so that each detail is drawn over the lines of the
// one before. A line that is not cleared would show up as part of the wrong recipient.
TEST_F(OrderManagerTest, DetailShowsInhausAddressesAndUnknownRecipientsNeverAPreviousOne)
{
    // The only recipient here with every line of the detail filled.
    connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma, Firma2, [Anrede Adresse], Vorname, Nachname, "
                                      "Abteilung, Strasse, StrPlz, Ort, Telefon, Direkt, Fax, [E-Mail]) "
                                      "VALUES ('Kunde', 'Kunde AG', 'Werk 2', 'Frau', 'Eva', 'Berg', 'Konstruktion', "
                                      "'Weg 1', 'D-12345', 'Stadt', '0123', '45', '67', 'eva@kunde.de')"));
    // Leaves street, town and telephone unset, so those columns are Null and have to appear as
    // empty lines.
    connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma, [Anrede Adresse], Vorname, Nachname) "
                                      "VALUES ('Lieferant', 'Liefer GmbH', 'Herr', 'Max', 'Roth')"));
    // The parts of a protocol's first line are parted by slashes: two for the owner, then the
    // recipient, the kind, the way of sending and the status digit.
    write(QStringLiteral("R1/anna/VersandM071201100000.txt"), QStringLiteral("R1/anna/Kunde/PDF/Versand/0"));
    write(QStringLiteral("R1/anna/VersandM071202100000.txt"), QStringLiteral("R1/anna/R2, bert/KVP/Inhaus/0"));
    write(QStringLiteral("R1/anna/VersandM071203100000.txt"), QStringLiteral("R1/anna/Lieferant/PDF/Versand/0"));
    write(QStringLiteral("R1/anna/VersandM071204100000.txt"), QStringLiteral("R1/anna/Fremd/PDF/Versand/0"));
    // Nothing stands between the slashes where the recipient belongs, which gives the order with
    // no recipient at all.
    write(QStringLiteral("R1/anna/VersandM071205100000.txt"), QStringLiteral("R1/anna//PDF/Versand/0"));
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        SCOPED_TRACE(program == Program::Brenvik ? "creator" : "finder");
        open(program);
        const bool finder = program == Program::Tormida;
        // Nothing has been chosen yet: opening already shows the first row. The heading joins the
        // recipient with the name's stamp, so 071201100000 becomes 01.12.07 and 10:00:00.
        EXPECT_EQ(view.detailHeading, QStringLiteral("Kunde vom 01.12.07  10:00:00"));
        EXPECT_EQ(view.address,
                  (std::array<QString, 11>{QStringLiteral("Kunde AG"), QStringLiteral("Werk 2"),
                                           QStringLiteral("Frau Eva Berg Abt. Konstruktion"), QStringLiteral("Weg 1"),
                                           QStringLiteral("D-12345 Stadt"), QStringLiteral("Tel.   0123"),
                                           QStringLiteral("Direkt 45"), QStringLiteral("Fax    67"),
                                           QStringLiteral("eva@kunde.de"), finder ? QStringLiteral("E-Mail") : QString(),
                                           QStringLiteral(" PDF/Versand")}));
        choose(QStringLiteral("VersandM071202100000.txt"));
        EXPECT_EQ(view.address[0], QStringLiteral("Inhaus"));
        EXPECT_EQ(view.address[2], QStringLiteral("R2, bert"));
        EXPECT_EQ(view.address[3], QString());
        EXPECT_EQ(view.address[10], QStringLiteral(" KVP/Inhaus"));
        choose(QStringLiteral("VersandM071203100000.txt"));
        EXPECT_EQ(view.address[2], QStringLiteral("Herr Max Roth"));
        EXPECT_EQ(view.address[3], QString());
        choose(QStringLiteral("VersandM071204100000.txt"));
        EXPECT_EQ(view.address[0], finder ? QStringLiteral("Keine Adresstabelle") : QStringLiteral("Keine Adressangabe"));
        EXPECT_EQ(view.address[1], QString());
        EXPECT_EQ(view.address[2], QStringLiteral("Fremd"));
        choose(QStringLiteral("VersandM071205100000.txt"));
        // Without a recipient the heading and all eleven lines are blank, where the name Fremd
        // stood just before.
        EXPECT_EQ(view.detailHeading, QString());
        for (const QString& line : view.address)
            EXPECT_EQ(line, QString());
    }
    EXPECT_TRUE(noFurtherBoxes());
}

// A ui that lets something happen while a box is open.
class MeanwhileUi : public ui::ScriptedUi {
public:
    // The callback runs once the caller has decided to ask but before it gets the answer, so a
    // change made in it falls between the caller's reading and its writing.
    ui::Answer message(const ui::Box& box) override
    {
        // Calling an empty std::function throws, so a ui without a callback simply acts as the
        // scripted one.
        if (meanwhile)
            meanwhile();
        return ScriptedUi::message(box);
    }
    // Runs for every box while it is set, not just for the first.
    std::function<void()> meanwhile;
};

// Takes one offline order through its whole life: its copy waits, is claimed, is dropped by its
// executor and is gone. The question may come only at the last stage, and the steps build on each
// other's files.
TEST_F(OrderManagerTest, DoneMarkingAsksOnlyForOwnOfflineOrdersWhoseCopyIsGone)
{
    // Fixes the time so that the status line written into the protocol can be compared byte for
    // byte, as 17.12.26 10:15:00.
    runtime::Clock::set(QDateTime(QDate(2026, 12, 17), QTime(10, 15)));
    writeTree();
    write(QStringLiteral("R1/anna/PDF1KVP071213100000.txt"), QStringLiteral("R1/anna/R1, anna/KVP/Inhaus/0"));
    open(Program::Brenvik);
    // Taken before any question, to prove later that the answer No changes nothing.
    const QByteArray before = bytesOf(QStringLiteral("R1/anna/PlotKVP071203154512.txt"));

    // The offline copy still waits: no question.
    choose(QStringLiteral("PlotKVP071203154512.txt"));
    manager->ShowOrderDetail(true);
    EXPECT_TRUE(noFurtherBoxes());

    // Claimed by an executor: shown as running while its lease is held, open once its
    // executor has ended (another takes it up); no question either way.
    const QString kvp = rootPath(QStringLiteral("O/PlotKVP071203154512.kvp"));
    // A claim is a rename of the copy: with R7 it becomes PlotKVP071203154512.kvp.in_Arbeit_R7.
    // The plain name is gone from then on, yet that must not count as a vanished order.
    ASSERT_TRUE(QFile::rename(kvp, orders::ClaimedName(kvp, QStringLiteral("R7"))));
    // Rebuilds the list first, so that the status reflects the files as they are now, then takes
    // the status at the same position as the name. The order has to be listed, or there is no
    // position to read.
    const auto status = [&] {
        manager->ChPlotVersand_Click();
        return listed(ordermanager::kOrderStatus).at(listed().indexOf(QStringLiteral("PlotKVP071203154512.txt")));
    };
    {
        // The lease lasts as long as this variable. The end of the block lets it go, which stands
        // for the executor ending, and the same claimed file then reads as Offen.
        const os::FileLease running = os::FileLease::take(os::OpenFolder::openRoot(rootPath(QStringLiteral("O"))),
                                                          QStringLiteral("PlotKVP071203154512.kvp.in_Arbeit_R7"));
        ASSERT_TRUE(running.held());
        EXPECT_EQ(status(), QStringLiteral("In Bearbeitung"));
    }
    EXPECT_EQ(status(), QStringLiteral("Offen"));
    choose(QStringLiteral("PlotKVP071203154512.txt"));
    manager->ShowOrderDetail(true);
    EXPECT_TRUE(noFurtherBoxes());

    // Gone: the question; No leaves the protocol as it was.
    QFile::remove(orders::ClaimedName(kvp, QStringLiteral("R7")));
    // The missing copy alone does not change the status; it stays Offen until the user confirms.
    manager->ChPlotVersand_Click();
    EXPECT_EQ(listed(ordermanager::kOrderStatus).at(listed().indexOf(QStringLiteral("PlotKVP071203154512.txt"))),
              QStringLiteral("Offen"));
    choose(QStringLiteral("PlotKVP071203154512.txt"));
    ui.queueAnswer(ui::Answer::No);
    manager->ShowOrderDetail(true);
    EXPECT_TRUE(boxShown(QStringLiteral("Den Auftrag: PlotKVP071203154512.kvp auf 'Erledigt' setzen?"),
                         QStringLiteral("Auftrag\r\n") + kvp
                             + QStringLiteral("\r\nist nicht mehr im Verzeichnis enthalten!\r\n\r\nMögliche Ursache:\r\n"
                                              "- Auftrag wurde bearbeitet.\r\n- Auftrag ist zur Zeit in Bearbeitung.\r\n"
                                              "- Auftrag wurde im Verzeichnis gelöscht.\r\n\r\n"
                                              "Möchten Sie den Status auf 'Erledigt' setzen?")));
    EXPECT_EQ(bytesOf(QStringLiteral("R1/anna/PlotKVP071203154512.txt")), before);

    // Yes: the digit, an empty line and the status line; the order leaves the open view.
    ui.queueAnswer(ui::Answer::Yes);
    // The row chosen before is still current after the No, so the same order asks again.
    manager->ShowOrderDetail(true);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Den Auftrag: PlotKVP071203154512.kvp auf 'Erledigt' setzen?"), kvp));
    // The expected text is typed as UTF-8, where the umlaut takes two bytes, while the protocol
    // holds it as the single byte E4; hence the replacement. The second line, which names a
    // document, has to survive the rewriting.
    EXPECT_EQ(bytesOf(QStringLiteral("R1/anna/PlotKVP071203154512.txt")),
              QByteArray("R1/anna/R/KVP/Inhaus/1\r\n||/x/a.dft\r\n\r\n"
                         "Statusänderung auf 'Erledigt' am: 17.12.26 10:15:00\r\n")
                  .replace("ä", "\xe4"));
    EXPECT_FALSE(listed().contains(QStringLiteral("PlotKVP071203154512.txt")));

    // "PlotSEP" looks for ".sep"; a one-line protocol gets its empty line and status line.
    choose(QStringLiteral("PlotSEP071204100000.txt"));
    ui.queueAnswer(ui::Answer::Yes);
    manager->ShowOrderDetail(true);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Den Auftrag: PlotSEP071204100000.sep auf 'Erledigt' setzen?"),
                                   rootPath(QStringLiteral("O/PlotSEP071204100000.sep"))));
    // The escape ends after e4 because the n that follows is no hexadecimal digit; a letter from a
    // to f there would be drawn into it.
    EXPECT_EQ(bytesOf(QStringLiteral("R1/anna/PlotSEP071204100000.txt")),
              QByteArray("R1/anna/R1, anna/SEP/Inhaus/1\r\n\r\nStatus\xe4nderung auf 'Erledigt' am: 17.12.26 10:15:00\r\n"));

    // The creator never marks "StckLst" done, nor a row of the done view.
    choose(QStringLiteral("StckLst071208100000.txt"));
    manager->ShowOrderDetail(true);
    EXPECT_TRUE(noFurtherBoxes());

    // Others' orders never ask, in either scope.
    view.ticked[2] = true;
    // The tick takes effect through this click, which brings the rows of other users into the list
    // so that they can be chosen.
    manager->ChPlotVersand_Click();
    for (const QString& name : {QStringLiteral("PlotKVP071201100000.txt"), QStringLiteral("PlotKVP071211100000.txt")}) {
        choose(name);
        manager->ShowOrderDetail(true);
    }
    EXPECT_TRUE(noFurtherBoxes());
    // The clock is set for the whole program and not for this test's object, so it is put back for
    // the tests that follow.
    runtime::Clock::reset();
}

// The protocol is read with digit 0, becomes 9 while the question is open, and the answer is Yes.
// The digit is therefore checked again when writing, and the newer state wins.
TEST_F(OrderManagerTest, DoneMarkingWritesNothingWhenTheDigitChangedMeanwhile)
{
    MeanwhileUi changing;
    write(QStringLiteral("R1/anna/StckLst071208100000.txt"), QStringLiteral("R1/anna/R1, anna/KVT/Inhaus/0"));
    // Built by hand because the manager has to talk to the ui of this test. The context comes
    // first, since the manager is made from it.
    context = std::make_unique<orders::OrderContext>(orders::OrderContext{
        changing, nullptr, &connection, Program::Tormida, QStringLiteral("R1"), QStringLiteral("anna"), orderDirectory, {}});
    manager = std::make_unique<ordermanager::OrderManager>(*context, lists, view);
    manager->OpenOrders();
    changing.meanwhile = [this] {
        write(QStringLiteral("R1/anna/StckLst071208100000.txt"), QStringLiteral("R1/anna/R1, anna/KVT/Inhaus/9"));
    };
    // The finder does ask for StckLst, which the creator does not, and under a shorter title. The
    // name StckLst holds no kind; the copy's extension agrees with the KVT in the protocol.
    changing.expectBox(QStringLiteral("Auftrag: StckLst071208100000.kvt"),
                       QStringLiteral("Der Auftrag\r\n") + rootPath(QStringLiteral("O/StckLst071208100000.kvt"))
                           + QStringLiteral("\r\nist nicht mehr im Verzeichnis enthalten!\r\n\r\nMögliche Ursache:\r\n"
                                            "- Auftrag wurde bearbeitet.\r\n- Auftrag ist zur Zeit in Bearbeitung.\r\n"
                                            "- Auftrag wurde im Verzeichnis gelöscht.\r\n\r\n"
                                            "Möchten Sie den Status auf 'Erledigt' setzen?"),
                       ui::Answer::Yes);
    manager->ShowOrderDetail(true);
    // Neither the digit nor a status line was written, despite the Yes.
    EXPECT_EQ(bytesOf(QStringLiteral("R1/anna/StckLst071208100000.txt")), QByteArray("R1/anna/R1, anna/KVT/Inhaus/9\r\n"));
    // The question stays the only box: the order is left alone without a further message.
    EXPECT_EQ(changing.boxes().size(), 1);
}

// Meets three outcomes with the same row: the document opens, the desktop refuses it, the file is
// gone.
TEST_F(OrderManagerTest, OpeningTakesTheListedProtocolToTheDesktop)
{
    writeTree();
    open(Program::Tormida);
    const QString path = rootPath(QStringLiteral("O/R1/anna/Versand_ohne_Datum.txt"));
    // No row is chosen here; the undated protocol sorts first and is the current one after
    // opening.
    manager->CmBearbeitenOrder_Click();
    EXPECT_EQ(ui.openedDocuments(), QStringList{path});
    ui.refuseDocuments();
    ui.queueAnswer(ui::Answer::Ok);
    manager->CmBearbeitenOrder_Click();
    EXPECT_TRUE(boxShown(QStringLiteral("Starten der zugehörigen Anwendung"),
                         QStringLiteral("Die Anwendung zur Datei \r\n\r\n") + path
                             + QStringLiteral("\r\n konnte nicht gestartet werden.\r\n\r\n"
                                              "Es gibt kein zugehöriges Programm zu diesem Datei-Typ.")));
    // The list is not rebuilt, so it still names the removed file. The desktop would still refuse,
    // but the box now speaks of the missing file, so its presence is checked first.
    QFile::remove(path);
    ui.queueAnswer(ui::Answer::Ok);
    manager->CmBearbeitenOrder_Click();
    EXPECT_TRUE(boxShown(QStringLiteral("Kein Eintrag im Verzeichnis"),
                         QStringLiteral("Die Datei\r\n\r\n") + path
                             + QStringLiteral("\r\n\r\nist im Verzeichnis nicht vorhanden!\r\n\r\nMögliche Ursache:\r\n"
                                              "- Falscher Pfad- und/oder Dateiname.\r\n- Datei wurde im Verzeichnis gelöscht.")));
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
}  // namespace ordermanager_test
