/*
 * Clicks the order manager's toolbar buttons by their captions against a real order tree on disk,
 * then compares the files left, the listed rows and the message boxes shown. Each test runs for
 * both programs, Brenvik as the creator and Tormida as the finder, because their action plans
 * differ. The tree must be written before the manager opens, since the list is built from disk,
 * and the answers must be queued before the click, since the boxes are answered while it runs. The
 * boxes pile up over both programs, so tests that compare them remember where a run began.
 */
#include "common/ordermanager/OrderManagerFixture.h"
#include "common/orders/OrderClaims.h"
#include "platform/os/SharedFolders.h"
#include "testing/core/ExecutorProcess.h"
#include "testing/database/RegisteredFile.h"

namespace ordermanager_test {
namespace {

using orders::Program;

// Supplies the two order trees, one of open and one of done orders. Their names and headers are
// chosen so that together they reach the different step kinds of the plans: offline, not offline,
// mail and not mail.
class OrderActionsTest : public OrderManagerTest {
protected:
    // Open orders: an offline plot order with its zip and a folder named in capitals, a
    // dispatch order with zip and folder, a copy order, and a PDF order whose offline copy
    // cannot be deleted (a folder stands in its place).
    void writeOpenOrders()
    {
        // The header's third field is the recipient, the fourth the send type and the last the
        // status, 0 for open. Send type KVP makes this an offline order, so its copy is looked for
        // in the order directory itself, under the order's name with "txt" replaced by "kvp".
        write(QStringLiteral("R1/anna/PlotKVP071203154512.txt"), QStringLiteral("R1/anna/R/KVP/Inhaus/0"));
        touch(QStringLiteral("PlotKVP071203154512.kvp"));
        touch(QStringLiteral("R1/anna/PlotKVP071203154512.zip"));
        touch(QStringLiteral("R1/anna/PLOTKVP071203154512/a.tif"));
        write(QStringLiteral("R1/anna/VersandM071205100000.txt"), QStringLiteral("R1/anna/Kunde/PDF/Versand/0"));
        touch(QStringLiteral("R1/anna/VersandM071205100000.zip"));
        touch(QStringLiteral("R1/anna/versandm071205100000/b.pdf"));
        write(QStringLiteral("R1/anna/KopieS071207100000.txt"), QStringLiteral("R1/anna/Kunde/Solid Edge/Kopie/0"));
        write(QStringLiteral("R1/anna/PDF_KVP071208100000.txt"), QStringLiteral("R1/anna/R/KVP/Inhaus/0"));
        // Touching a file below this name makes the name a folder. The offline step removes files
        // only, so it fails here on every run without needing a locked file.
        touch(QStringLiteral("PDF_KVP071208100000.kvp/inside"));
    }

    // Done orders: a plot order with a folder, a mail order whose zip its "||" line names,
    // a mail order whose line ends "..", a recipient "../x" and an order already archived.
    void writeDoneOrders()
    {
        // The archive folder comes from name and header: the last 16 characters of the name are
        // "071203154512.txt", their first four "0712", and the recipient is "R", so the protocol
        // belongs in Auftragsarchiv/0712/R.
        write(QStringLiteral("R1/anna/PlotKVP071203154512.txt"), QStringLiteral("R1/anna/R/KVP/Inhaus/1"));
        touch(QStringLiteral("R1/anna/PlotKVP071203154512/a.tif"));
        // For a name beginning with "E-MailE" the archive's zip step goes by the file that the
        // "||" line names: Welle.par loses its last three characters and becomes Welle.zip. The
        // zip named after the order itself is there to show that it is left alone.
        write(QStringLiteral("R1/anna/E-MailE071206100000.txt"), QStringLiteral("R1/anna/Kunde/Solid Edge/Kopie/1"),
              {QStringLiteral("kopf"), QStringLiteral("||C:\\Teile\\Welle.par")});
        touch(QStringLiteral("R1/anna/Welle.zip"));
        touch(QStringLiteral("R1/anna/E-MailE071206100000.zip"));
        touch(QStringLiteral("R1/anna/E-MailE071206100000/c.par"));
        write(QStringLiteral("R1/anna/E-MailE071209100000.txt"), QStringLiteral("R1/anna/Kunde/Solid Edge/Kopie/1"),
              {QStringLiteral("||C:\\Teile\\..")});
        // Cutting up to three characters from ".." leaves nothing, and adding "zip" gives just
        // "zip". That lacks the ending ".zip" which the step demands, so this file has to survive.
        touch(QStringLiteral("R1/anna/zip"));
        // The header is split at slashes, so the recipient has to carry a backslash to stay one
        // field. It is not a single folder name, and the row's archive target therefore stays
        // empty.
        write(QStringLiteral("R1/anna/VersandM071210100000.txt"), QStringLiteral("R1/anna/..\\x/PDF/Versand/1"));
        touch(QStringLiteral("R1/anna/VersandM071210100000.zip"));
        write(QStringLiteral("R1/anna/KopieS071211100000.txt"), QStringLiteral("R1/anna/Kunde/Solid Edge/Kopie/1"));
        // An empty file already stands where the order above would be moved to. The move must
        // fail, and the twin's missing content later shows whether it was overwritten.
        touch(QStringLiteral("Auftragsarchiv/0712/Kunde/KopieS071211100000.txt"));
    }

    // Lists the done orders instead of the open ones. The click handler takes no argument, so the
    // view has to show the new choice before it is called.
    void openDone(Program program)
    {
        open(program);
        view.openView = false;
        manager->OptOrderStatus_Click();
    }

    // Paths below the order directory, which lies inside the test's root. Files that must not be
    // touched are put beside it, where a deletion or move that leaves the directory would show.
    QString path(const QString& relative) const { return rootPath(QStringLiteral("O/") + relative); }
};

// First clicks the buttons over an empty list, where they must do nothing, and then declines the
// bulk deletion once at each of its two questions. Neither may change a file or the list.
TEST_F(OrderActionsTest, EveryListActionWaitsForAListAndAnOk)
{
    QDir().mkpath(path(QStringLiteral("R1/anna")));
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        // Answers the box about missing orders that opening shows for the empty folder.
        ui.queueAnswer(ui::Answer::Ok);
        open(program);
        view.ticked = {true, true, false};
        for (const char* caption : {"Alle löschen", "Zeile löschen", "Alle archiv.", "Zeile archiv.", "Anders", ""})
            manager->TlbOrders_ButtonClick(QString::fromUtf8(caption));
    }
    EXPECT_EQ(ui.boxes().size(), 2);  // the two openings' "keine Aufträge vorhanden"
    writeOpenOrders();
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        open(program);
        ui.queueAnswer(ui::Answer::Cancel);
        manager->TlbOrders_ButtonClick(QStringLiteral("Alle löschen"));
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Cancel);
        manager->TlbOrders_ButtonClick(QStringLiteral("Alle löschen"));
        manager->TlbOrders_ButtonClick(QStringLiteral("Verlassen"));
    }
    EXPECT_TRUE(exists(QStringLiteral("R1/anna/PlotKVP071203154512.txt")));
    EXPECT_TRUE(exists(QStringLiteral("PlotKVP071203154512.kvp")));
    EXPECT_EQ(view.count, QStringLiteral("4"));
    EXPECT_EQ(view.leaves, 2);
    // Two boxes came from the openings. Each program then adds three: the question that was
    // cancelled, the same question answered with OK, and the folder question. The creator's are 2
    // to 4, the finder's 5 to 7.
    const auto& boxes = ui.boxes();
    ASSERT_EQ(boxes.size(), 8);
    EXPECT_EQ(boxes[2].title, QStringLiteral("Alle offenen Aufträge löschen?"));
    EXPECT_EQ(boxes[2].text, QStringLiteral("Sind Sie sicher, daß ALLE offenen Aufträge einschliesslich der Zip-Dateien von:\r\n\r\n"
                                            "R1/anna\r\n\r\nim Verzeichnis gelöscht werden sollen?\r\n\r\n"
                                            "OK =                ALLE offenen Aufträge löschen\r\nAbbrechen =    Vorgang abbrechen"));
    EXPECT_EQ(boxes[2].icon, ui::Icon::Question);
    EXPECT_EQ(boxes[2].buttons, ui::Buttons::OkCancel);
    // Folders counted regardless of case.
    EXPECT_EQ(boxes[4].title, QStringLiteral("Alle offenen Aufträge und Verzeichnisse löschen?"));
    // The two are PLOTKVP071203154512 and versandm071205100000; neither matches its order's case.
    // The folder standing in for the PDF order's offline copy lies outside the user's folder and
    // is not counted.
    EXPECT_TRUE(boxes[4].text.startsWith(QStringLiteral("Zu den Aufträgen sind 2 Verzeichnisse angelegt!\r\n")));
    EXPECT_EQ(boxes[5].title, QStringLiteral("Alle Aufträge löschen"));
    EXPECT_EQ(boxes[5].icon, ui::Icon::Warning);
    EXPECT_TRUE(boxes[5].text.contains(QStringLiteral("OK =                ALLE offenen Aufträge löschen")));
    EXPECT_EQ(boxes[7].title, QStringLiteral("Alle Aufträge und Verzeichnisse löschen"));
    EXPECT_TRUE(boxes[7].text.contains(QStringLiteral("dass ALLE offenen Aufträge und Verzeichnisse gelöscht")));
}

// What a bulk deletion leaves of the open orders, per program.
struct Left {
    const char* file;
    // True when the entry is on disk after the creator's run. In the archive test this also marks
    // protocols that have arrived in the archive.
    bool creator;
    bool finder;
};

// Both programs meet the undeletable offline copy, but answer it differently: the creator warns
// and ends the run, the finder asks and goes on with the next order. That order is the last in the
// list, so the three before it have been worked through by then in both cases.
TEST_F(OrderActionsTest, BulkDeletionTakesTheOfflineCopyFirstAndListsWhatIsLeft)
{
    const Left left[] = {
        {"PlotKVP071203154512.kvp", false, false},
        {"R1/anna/PlotKVP071203154512.txt", false, false},
        // The creator has no zip or folder step for the offline kinds.
        {"R1/anna/PlotKVP071203154512.zip", true, false},
        {"R1/anna/PLOTKVP071203154512", true, false},
        {"R1/anna/VersandM071205100000.txt", false, false},
        {"R1/anna/VersandM071205100000.zip", false, false},
        {"R1/anna/versandm071205100000", false, false},
        {"R1/anna/KopieS071207100000.txt", false, false},
        // The undeletable offline copy keeps its whole order.
        {"R1/anna/PDF_KVP071208100000.txt", true, true},
    };
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        const bool finder = program == Program::Tormida;
        SCOPED_TRACE(finder ? "finder" : "creator");
        // Boxes of the first program's run are still in the list, so counts are taken from here.
        const qsizetype first = ui.boxes().size();
        os::removeUnder(path(QString()), root());
        writeOpenOrders();
        open(program);
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        const QString copy = path(QStringLiteral("PDF_KVP071208100000.kvp"));
        // The finder's box is a yes-or-no question and needs an answer. The creator's is a plain
        // warning with nothing to choose, so none is given for it.
        if (finder) {
            ui.expectBox(QStringLiteral("Alle Aufträge und Verzeichnisse löschen"),
                         copy + QStringLiteral("\r\nDatei konnte nicht gelöscht werden!\r\n\r\nMögliche Ursache:\r\n"
                                               "- Datei ist geöffnet.\r\n- Falscher Pfad- und Dateiname\r\n\r\n"
                                               "Soll der Löschvorgang fortgesetzt werden?"),
                         ui::Answer::Yes);
        } else {
            ui.expectBox(QStringLiteral("Löschen offenen Offline-Auftrag im Verzeichnis"),
                         copy + QStringLiteral("\r\n\r\nDer interne Offline-Auftrag konnte nicht gelöscht werden!\r\n\r\n"
                                               "Mögliche Ursache:\r\n- Datei ist geöffnet.\r\n- Falscher Pfad- und Dateiname"));
        }
        manager->TlbOrders_ButtonClick(QStringLiteral("Alle löschen"));
        for (const Left& item : left)
            EXPECT_EQ(exists(QString::fromUtf8(item.file)), finder ? item.finder : item.creator) << item.file;
        // The creator's warning ends the run with the list as it was; the finder's run
        // goes on and the list is built again from disk.
        EXPECT_EQ(listed(), finder ? QStringList{QStringLiteral("PDF_KVP071208100000.txt")}
                                   : (QStringList{QStringLiteral("PlotKVP071203154512.txt"), QStringLiteral("VersandM071205100000.txt"),
                                                  QStringLiteral("KopieS071207100000.txt"), QStringLiteral("PDF_KVP071208100000.txt")}));
        // When a run ends early, runBulk returns before it rebuilds the list. The creator
        // therefore still shows four orders although the protocols of three are gone.
        EXPECT_EQ(view.count, finder ? QStringLiteral("1") : QStringLiteral("4"));
        EXPECT_FALSE(manager->OrderListBusy);
        EXPECT_EQ(ui.boxes().size() - first, 3);
    }
}

// Takes one order through cancel, a full deletion, a click with no row chosen and a deletion that
// fails, all in the same opened manager, so each stage relies on the list the one before has left.
TEST_F(OrderActionsTest, SingleDeletionAsksForTheFolderAndRemovesItsRow)
{
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        const bool finder = program == Program::Tormida;
        SCOPED_TRACE(finder ? "finder" : "creator");
        const qsizetype first = ui.boxes().size();
        os::removeUnder(path(QString()), root());
        writeOpenOrders();
        open(program);
        // Cancel at the first question: nothing deleted, no row chosen, the detail empty.
        choose(QStringLiteral("VersandM071205100000.txt"));
        ui.queueAnswer(ui::Answer::Cancel);
        // Declining the first question still refreshes the header, which moves the list to its
        // first row and then one further back. The position is then before all rows, index -1, and
        // the order has to be chosen again for the next click.
        manager->TlbOrders_ButtonClick(QStringLiteral("Zeile löschen"));
        EXPECT_EQ(manager->rsOrders()->currentIndex(), -1);
        EXPECT_EQ(view.address[10], QString());
        EXPECT_TRUE(exists(QStringLiteral("R1/anna/VersandM071205100000.txt")));

        choose(QStringLiteral("VersandM071205100000.txt"));
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        manager->TlbOrders_ButtonClick(QStringLiteral("Zeile löschen"));
        for (const char* gone : {"R1/anna/VersandM071205100000.txt", "R1/anna/VersandM071205100000.zip", "R1/anna/versandm071205100000"})
            EXPECT_FALSE(exists(QString::fromUtf8(gone))) << gone;
        EXPECT_EQ(view.count, QStringLiteral("3"));
        EXPECT_EQ(view.heading, QStringLiteral("    Offene Aufträge R1/anna"));
        EXPECT_FALSE(manager->OrderRowRemoving);
        // The rows left are nobody's choice: a second click deletes nothing and asks nothing.
        EXPECT_EQ(manager->rsOrders()->currentIndex(), -1);
        EXPECT_EQ(view.detailHeading, QString());
        const qsizetype asked = ui.boxes().size();
        // With the list standing before its first row, runRow returns before it asks anything.
        // Otherwise a second click would hit whichever order had moved up.
        manager->TlbOrders_ButtonClick(QStringLiteral("Zeile löschen"));
        EXPECT_EQ(ui.boxes().size(), asked);
        EXPECT_EQ(manager->rsOrders()->recordCount(), 3);

        // An offline copy that cannot be deleted keeps the order and its row.
        choose(QStringLiteral("PDF_KVP071208100000.txt"));
        // This order has no folder beside its protocol, so there is no folder question. The first
        // OK answers the confirmation and the second the warning about the offline copy.
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        manager->TlbOrders_ButtonClick(QStringLiteral("Zeile löschen"));
        EXPECT_TRUE(exists(QStringLiteral("R1/anna/PDF_KVP071208100000.txt")));
        EXPECT_EQ(manager->rsOrders()->recordCount(), 3);
        const QList<ui::Box> boxes = ui.boxes().mid(first);
        // Box 0 is the cancelled question, 1 and 2 the confirmation and folder question of the
        // dispatch order, 3 the confirmation for the PDF order and 4 its failure.
        ASSERT_EQ(boxes.size(), 5);
        if (finder) {
            EXPECT_EQ(boxes[0].title, QStringLiteral("Auftrag löschen"));
            EXPECT_EQ(boxes[2].title, QStringLiteral("Alle Auftrag und Verzeichnis löschen"));
            EXPECT_EQ(boxes[4].title, QStringLiteral("Löschen Auftrag im Verzeichnis"));
            EXPECT_EQ(boxes[4].text, QStringLiteral("Auftragsdatei konnte nicht gelöscht werden!\r\n\r\nMögliche Ursache:\r\n"
                                                    "- Datei ist geöffnet.\r\n- Falscher Pfad- und Dateiname"));
        } else {
            EXPECT_EQ(boxes[1].text,
                      QStringLiteral("Sind Sie sicher, daß die Datei (und die Zip-Datei):\r\n\r\nDateiname:          VersandM071205100000.txt\r\n")
                          + path(QStringLiteral("R1/anna/VersandM071205100000.txt"))
                          + QStringLiteral("\r\n\r\nim Verzeichnis gelöscht werden soll?\r\n\r\nOK =                Datei löschen\r\n"
                                           "Abbrechen =    Vorgang abbrechen"));
            EXPECT_EQ(boxes[2].title, QStringLiteral("Offenen Auftrag und Verzeichnis löschen?"));
            EXPECT_TRUE(boxes[2].text.startsWith(QStringLiteral("Zu dem Auftrag VersandM071205100000 ist ein Verzeichnis angelegt!")));
            EXPECT_TRUE(boxes[3].text.startsWith(QStringLiteral("Sind Sie sicher, daß die Datei (und der Offline-Auftrag '.kvp'):")));
            EXPECT_EQ(boxes[4].title, QStringLiteral("Löschen offenen Offline-Auftrag im Verzeichnis"));
        }
    }
}

// An offline order that an executor claimed: while the executor runs, both deletions of
// both managers refuse it with a box naming the executing computer and keep its protocol;
// once the executor is killed, they delete its claim with the order, and no executor runs
// it afterwards.
TEST_F(OrderActionsTest, ADeletionTakesTheFreeClaimsOfItsOrderAndRefusesAHeldOne)
{
    const QString order = QStringLiteral("PDF1KVP071203154512");
    const QString protocol = QStringLiteral("R1/anna/") + order + QStringLiteral(".txt");
    const QString log = rootPath(QStringLiteral("plots.log"));
    // The drawing is registered and its file written, so that the order has a real document to
    // plot and an absent log at the end means something.
    registerFile(connection, rootPath(QStringLiteral("Teile/Welle.dft")));
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        for (const char* caption : {"Zeile löschen", "Alle löschen"}) {
            SCOPED_TRACE(std::string(program == Program::Tormida ? "finder " : "creator ") + caption);
            os::removeUnder(path(QString()), root());
            const QString header = QStringLiteral("R1/anna/Kunde A/KVP/Inhaus/0");
            const QStringList rows{QStringLiteral("||(2)|Plotter A0 |DIN A0 |In Farbe|1 |Querformat|1,0 |2 |1 |"),
                                   QStringLiteral("||") + writeRootFile(QStringLiteral("Teile/Welle.dft"), "")};
            // The protocol in the user's folder and the released copy in the order directory get
            // the same content; the executor works on the copy.
            write(protocol, header, rows);
            write(order + QStringLiteral(".kvp"), header, rows);
            // The boxes of one deletion: its question answered OK, then any other box.
            const auto remove = [&](int boxes) {
                // Opens the manager anew on each call, so the second deletion works on a list
                // built after the refused one.
                open(program);
                choose(order + QStringLiteral(".txt"));
                const qsizetype first = ui.boxes().size();
                for (int i = 0; i < boxes; ++i)
                    ui.queueAnswer(ui::Answer::Ok);
                manager->TlbOrders_ButtonClick(QString::fromUtf8(caption));
                return ui.boxes().mid(first);
            };
            ExecutorProcess running(QStringLiteral(KELVANA_CLAIM_HOLDER), orderDirectory, QStringLiteral("PC8"),
                                    QStringLiteral("hold"), log, databasePath());
            // The click must not come before the executor holds its claim, or the deletion would
            // find a free order. Waiting for its report settles the order of the two processes.
            ASSERT_EQ(running.waitForStop(), QStringLiteral("läuft"));
            const QList<ui::Box> refused = remove(2);
            const QString claim = path(orders::ClaimedName(order + QStringLiteral(".kvp"), QStringLiteral("PC8")));
            // The order has no folder, so the bulk deletion asks only once, too. The second box is
            // the refusal, and after it no further step of this order runs.
            ASSERT_EQ(refused.size(), 2);
            EXPECT_EQ(refused[1].title, QStringLiteral("Offline-Auftrag in Bearbeitung"));
            EXPECT_EQ(refused[1].text, claim + QStringLiteral("\r\n\r\nDer Offline-Auftrag wird zur Zeit vom Rechner PC8 "
                                                              "bearbeitet und kann nicht gelöscht werden!\r\n\r\n"
                                                              "Empfehlung:\r\n- Löschen Sie den Auftrag, wenn er bearbeitet ist."));
            EXPECT_TRUE(exists(protocol));
            EXPECT_TRUE(QFileInfo::exists(claim));

            running.kill();
            // The claim file outlives the killed process, but nobody holds it any more. The
            // deletion asks its one question and takes claim, copy and protocol without a further
            // box.
            EXPECT_EQ(remove(1).size(), 1);
            EXPECT_FALSE(exists(protocol));
            // Lists only files lying directly in the order directory, which is where both the
            // released copy and a claim would be.
            EXPECT_EQ(QDir(orderDirectory).entryList(QDir::Files), QStringList());
            // A second executor on another computer looks for work. It has to end normally, and
            // the missing log shows that it plotted nothing.
            EXPECT_EQ(ExecutorProcess(QStringLiteral(KELVANA_CLAIM_HOLDER), orderDirectory, QStringLiteral("PC7"),
                                      QStringLiteral("run"), log, databasePath())
                          .waitForEnd(),
                      0);
            EXPECT_FALSE(QFileInfo::exists(log));
        }
    }
}

// The list still holds the copy order as open, but the deletion reads each protocol's header again
// just before its steps. One that is closed by then gets the archive plan instead, for that order
// alone.
TEST_F(OrderActionsTest, AnOrderFinishedWhileTheListStoodIsArchivedNotDeleted)
{
    const QString done = QStringLiteral("R1/anna/KopieS071207100000.txt");
    const QString archived = QStringLiteral("Auftragsarchiv/0712/Kunde/KopieS071207100000.txt");
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        for (const char* caption : {"Zeile löschen", "Alle löschen"}) {
            SCOPED_TRACE(std::string(program == Program::Tormida ? "finder " : "creator ") + caption);
            os::removeUnder(path(QString()), root());
            writeOpenOrders();
            // With this entry in place the bulk run would stop or ask at the PDF order. Once it is
            // gone, the offline step counts as done, because nothing stands there.
            ASSERT_TRUE(os::removeUnder(path(QStringLiteral("PDF_KVP071208100000.kvp")), root()));
            open(program);
            // The executor marks the copy order done after the list was built.
            write(done, QStringLiteral("R1/anna/Kunde/Solid Edge/Kopie/1"));
            choose(QStringLiteral("KopieS071207100000.txt"));
            ui.queueAnswer(ui::Answer::Ok);
            // The bulk run counts the folders of all listed orders and finds two. The copy order
            // alone has none, so the single deletion asks once.
            if (QString::fromUtf8(caption) == u"Alle löschen")
                ui.queueAnswer(ui::Answer::Ok);  // the folders
            manager->TlbOrders_ButtonClick(QString::fromUtf8(caption));
            EXPECT_FALSE(exists(done));
            EXPECT_TRUE(exists(archived));
            EXPECT_FALSE(manager->OrderRowRemoving);
        }
    }
    // An answer left over would mean that an expected question was never asked.
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
}

// The order's folder is replaced by a link to a folder outside the order directory. Deleting the
// order must remove the link and leave alone what it points to, down to a file one level deeper.
TEST_F(OrderActionsTest, AnOrderFolderThatIsALinkLosesOnlyTheLink)
{
    const QString outside = rootPath(QStringLiteral("draussen"));
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        SCOPED_TRACE(program == Program::Tormida ? "finder" : "creator");
        os::removeUnder(path(QString()), root());
        writeOpenOrders();
        // The folder in small letters has to go first: it matches the order's name too, and where
        // the file system ignores case the link could not be made beside it.
        ASSERT_TRUE(os::removeUnder(path(QStringLiteral("R1/anna/versandm071205100000")), root()));
        QDir().mkpath(outside + QStringLiteral("/tief"));
        QFile(outside + QStringLiteral("/tief/fremd.pdf")).open(QIODevice::WriteOnly);
        ASSERT_TRUE(QFile::link(outside, path(QStringLiteral("R1/anna/VersandM071205100000"))));
        open(program);
        choose(QStringLiteral("VersandM071205100000.txt"));
        ui.queueAnswer(ui::Answer::Ok);
        // The folder question comes here as well, since the check for a folder follows the link to
        // a real one.
        ui.queueAnswer(ui::Answer::Ok);
        manager->TlbOrders_ButtonClick(QStringLiteral("Zeile löschen"));
        // Looks at the entry itself, so a link left behind would be noticed whatever its target
        // is.
        EXPECT_FALSE(QFileInfo(path(QStringLiteral("R1/anna/VersandM071205100000"))).isSymLink());
        EXPECT_FALSE(exists(QStringLiteral("R1/anna/VersandM071205100000.txt")));
        EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/tief/fremd.pdf")));
    }
}

// The archive folder itself leads out of the order directory. The recipient folder then cannot be
// made, so the steps other than the move are skipped and the move is reported as failed. The
// protocol stays, and no month folder may appear on the other side.
TEST_F(OrderActionsTest, AnArchiveThatIsALinkTakesNothing)
{
    const QString outside = rootPath(QStringLiteral("draussen"));
    QDir().mkpath(outside);
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        SCOPED_TRACE(program == Program::Tormida ? "finder" : "creator");
        os::removeUnder(path(QString()), root());
        writeDoneOrders();
        // The done orders include an archived twin, so a real archive folder exists and has to
        // make room for the link.
        ASSERT_TRUE(os::removeUnder(path(QStringLiteral("Auftragsarchiv")), root()));
        ASSERT_TRUE(QFile::link(outside, path(QStringLiteral("Auftragsarchiv"))));
        openDone(program);
        choose(QStringLiteral("PlotKVP071203154512.txt"));
        // One answer each for the confirmation, the folder question and the warning that the move
        // failed.
        for (int answer = 0; answer < 3; ++answer)
            ui.queueAnswer(ui::Answer::Ok);
        manager->TlbOrders_ButtonClick(QStringLiteral("Zeile archiv."));
        EXPECT_TRUE(exists(QStringLiteral("R1/anna/PlotKVP071203154512.txt")));
        EXPECT_TRUE(QDir(outside).isEmpty());
    }
}

// Puts the link deeper than the archive folder, once at each level of the path. A link as month or
// recipient folder stops the target from being made ready; a link at the protocol's own place is
// an existing entry, which the move must neither replace nor follow.
TEST_F(OrderActionsTest, ArchivingNeverMovesThroughALinkPlantedInTheArchive)
{
    const QString outside = rootPath(QStringLiteral("draussen"));
    struct Case {
        const char* what;
        const char* link;   // below the order directory
        const char* target; // below outside
    };
    const Case cases[] = {
        {"the archive entry a dangling link", "Auftragsarchiv/0712/R/PlotKVP071203154512.txt", "geplant.txt"},
        {"the month folder a link", "Auftragsarchiv/0712", ""},
        {"the recipient folder a link", "Auftragsarchiv/0712/R", ""},
    };
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(program == Program::Tormida ? "finder: " : "creator: ") + c.what);
            os::removeUnder(path(QString()), root());
            // The outside folder is emptied as well, so that a file left by one case cannot pass
            // for the result of the next.
            os::removeUnder(outside, root());
            QDir().mkpath(outside);
            writeDoneOrders();
            const QString link = path(QString::fromLatin1(c.link));
            QDir().mkpath(QFileInfo(link).path());
            // The archived twin has already created the month folder, so in that case a real
            // folder stands where the link is to go.
            os::removeUnder(link, root());
            ASSERT_TRUE(QFile::link(outside + QLatin1Char('/') + QString::fromLatin1(c.target), link));
            openDone(program);
            choose(QStringLiteral("PlotKVP071203154512.txt"));
            for (int answer = 0; answer < 3; ++answer)
                ui.queueAnswer(ui::Answer::Ok);
            manager->TlbOrders_ButtonClick(QStringLiteral("Zeile archiv."));
            EXPECT_TRUE(exists(QStringLiteral("R1/anna/PlotKVP071203154512.txt")));
            // Qt lists broken links only with the System filter, and dot files only with Hidden.
            // Without the two, such an entry would leave the folder looking empty.
            EXPECT_TRUE(QDir(outside).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
            EXPECT_TRUE(QFileInfo(link).isSymLink());
        }
    }
}

// Of five done orders three are moved and two refused, one for its recipient and one for its twin
// in the archive. Each refusal is answered with Yes, so the run goes on and the rebuilt list shows
// exactly those two.
TEST_F(OrderActionsTest, BulkArchivingMovesIntoMonthAndRecipientFoldersAndRefusesStrangeRecipients)
{
    const Left left[] = {
        {"Auftragsarchiv/0712/R/PlotKVP071203154512.txt", true, true},
        {"R1/anna/PlotKVP071203154512.txt", false, false},
        {"R1/anna/PlotKVP071203154512", false, false},
        {"Auftragsarchiv/0712/Kunde/E-MailE071206100000.txt", true, true},
        {"R1/anna/Welle.zip", false, false},
        {"R1/anna/E-MailE071206100000.zip", true, true},
        // The creator has no folder step for mail protocols.
        {"R1/anna/E-MailE071206100000", true, false},
        {"Auftragsarchiv/0712/Kunde/E-MailE071209100000.txt", true, true},
        {"R1/anna/zip", true, true},
        // "..\\x" is no folder name: the protocol and its zip stay.
        {"R1/anna/VersandM071210100000.txt", true, true},
        {"R1/anna/VersandM071210100000.zip", true, true},
        {"Auftragsarchiv/x", false, false},
        // An archived twin is never replaced.
        {"R1/anna/KopieS071211100000.txt", true, true},
    };
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        const bool finder = program == Program::Tormida;
        SCOPED_TRACE(finder ? "finder" : "creator");
        const qsizetype first = ui.boxes().size();
        os::removeUnder(path(QString()), root());
        writeDoneOrders();
        openDone(program);
        EXPECT_EQ(view.count, QStringLiteral("5"));
        // Two questions come before the run, the confirmation and the folder count, and are
        // answered with OK. The two orders that cannot be moved each ask whether to continue.
        for (int answer = 0; answer < 4; ++answer)
            ui.queueAnswer(answer < 2 ? ui::Answer::Ok : ui::Answer::Yes);
        manager->TlbOrders_ButtonClick(QStringLiteral("Alle archiv."));
        for (const Left& item : left)
            EXPECT_EQ(exists(QString::fromUtf8(item.file)), finder ? item.finder : item.creator) << item.file;
        // The protocol to be moved carries a header, so any content here would mean that the twin
        // was replaced.
        EXPECT_EQ(bytesOf(QStringLiteral("Auftragsarchiv/0712/Kunde/KopieS071211100000.txt")), QByteArray());
        EXPECT_EQ(listed(), (QStringList{QStringLiteral("VersandM071210100000.txt"), QStringLiteral("KopieS071211100000.txt")}));
        EXPECT_EQ(view.heading, QStringLiteral("    Erledigte Aufträge R1/anna"));
        const QList<ui::Box> boxes = ui.boxes().mid(first);
        ASSERT_EQ(boxes.size(), 4);
        EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("Zu den erledigten Aufträgen sind 2 Verzeichnisse angelegt!")));
        // With an empty target the box puts the path together from month, recipient and name, so
        // the user sees the refused recipient just as the protocol gives it.
        const QString refused = QStringLiteral("Von:   ") + path(QStringLiteral("R1/anna/VersandM071210100000.txt"))
                                + QStringLiteral("\r\nNach: ") + path(QStringLiteral("Auftragsarchiv/0712/..\\x/VersandM071210100000.txt"))
                                + QStringLiteral("\r\nDatei konnte nicht archiviert werden!\r\n\r\nMögliche Ursache:\r\n"
                                                 "- Datei ist geöffnet.\r\n- Datei ist im Archiv bereits vorhanden.\r\n"
                                                 "- Falscher Pfad- und Dateiname\r\n\r\n"
                                                 "Soll der Archivierungsvorgang mit dem nächsten\r\nDokument fortgesetzt werden?");
        EXPECT_EQ(boxes[2].text, refused);
        EXPECT_EQ(boxes[2].title, finder ? QStringLiteral("Alle erledigten Aufträge archivieren und Verzeichnisse löschen")
                                         : QStringLiteral("Archivierungsvorgang fortsetzen?"));
        EXPECT_TRUE(boxes[3].text.contains(QStringLiteral("Auftragsarchiv/0712/Kunde/KopieS071211100000.txt")));
    }
}

// Archives one order successfully and then tries the two that must be refused, by the same button.
// A refusal leaves both the protocol and its row, so the count stays at four after the first
// success.
TEST_F(OrderActionsTest, SingleArchivingEndsWithItsWarning)
{
    for (const Program program : {Program::Brenvik, Program::Tormida}) {
        const bool finder = program == Program::Tormida;
        SCOPED_TRACE(finder ? "finder" : "creator");
        const qsizetype first = ui.boxes().size();
        os::removeUnder(path(QString()), root());
        writeDoneOrders();
        openDone(program);
        choose(QStringLiteral("PlotKVP071203154512.txt"));
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        manager->TlbOrders_ButtonClick(QStringLiteral("Zeile archiv."));
        EXPECT_TRUE(exists(QStringLiteral("Auftragsarchiv/0712/R/PlotKVP071203154512.txt")));
        EXPECT_FALSE(exists(QStringLiteral("R1/anna/PlotKVP071203154512")));
        EXPECT_EQ(view.count, QStringLiteral("4"));
        // Neither order has a folder, so the first OK answers the confirmation and the second the
        // warning.
        for (const QString& name : {QStringLiteral("VersandM071210100000.txt"), QStringLiteral("KopieS071211100000.txt")}) {
            choose(name);
            ui.queueAnswer(ui::Answer::Ok);
            ui.queueAnswer(ui::Answer::Ok);
            manager->TlbOrders_ButtonClick(QStringLiteral("Zeile archiv."));
            EXPECT_TRUE(exists(QStringLiteral("R1/anna/") + name));
        }
        EXPECT_EQ(manager->rsOrders()->recordCount(), 4);
        const QList<ui::Box> boxes = ui.boxes().mid(first);
        // The plot order accounts for boxes 0 and 1, confirmation and folder question. Each
        // refused order adds a confirmation and a warning: 2 and 3 for the strange recipient, 4
        // and 5 for the archived twin.
        ASSERT_EQ(boxes.size(), 6);
        const QString protocol = path(QStringLiteral("R1/anna/PlotKVP071203154512.txt"));
        if (finder) {
            EXPECT_EQ(boxes[0].text, QStringLiteral("Sind Sie sicher, daß die Datei:\r\n\r\nDateiname:          PlotKVP071203154512.txt\r\n")
                                         + protocol
                                         + QStringLiteral("\r\n\r\narchiviert (u. die KVP-Datei gelöscht) werden soll?\r\n\r\n"
                                                          "OK =                Archivieren (u. KVP-Datei löschen)\r\n"
                                                          "Abbrechen =    Vorgang abbrechen"));
            EXPECT_EQ(boxes[1].title, QStringLiteral("Erledigten Auftrag archivieren und Verzeichnis löschen"));
            EXPECT_EQ(boxes[5].title, QStringLiteral("Archivieren eines erledigten Auftrags"));
        } else {
            // No note for the offline kinds: two blanks between the words.
            EXPECT_EQ(boxes[0].text, QStringLiteral("Sind Sie sicher, daß die Datei:\r\n\r\nDateiname:          PlotKVP071203154512.txt\r\n")
                                         + protocol
                                         + QStringLiteral("\r\n\r\narchiviert  werden soll?\r\n\r\nOK =                Archivieren\r\n"
                                                          "Abbrechen =    Vorgang abbrechen"));
            EXPECT_EQ(boxes[3].title, QStringLiteral("Archivieren eines erledigten Auftrags"));
        }
        EXPECT_EQ(boxes[5].text, path(QStringLiteral("R1/anna/KopieS071211100000.txt"))
                                     + QStringLiteral("\r\n\r\nAuftragsdatei konnte nicht archiviert werden!\r\n\r\nMögliche Ursache:\r\n"
                                                      "- Datei ist geöffnet.\r\n- Datei ist im Archiv bereits vorhanden.\r\n"
                                                      "- Falscher Pfad- und Dateiname\r\n\r\nDie Archievierung wird abgebrochen."));
    }
}

}  // namespace
}  // namespace ordermanager_test
