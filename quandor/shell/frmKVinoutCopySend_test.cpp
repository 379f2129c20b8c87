/*
 * Drives the order window's copy, zip, receiver and delete functions through its own widgets and
 * checks what they leave on disk, in the database and in the labels. The fixture's helpers write
 * order protocols and CAD documents with their table rows; after that startOnOrders opens the
 * window, an order is chosen by name and buttons are clicked. The window, the connection, the work
 * list in state and the scripted dialogs in ui are shared between the helpers and the tests.
 * Expected boxes and answers are queued before the action that raises them, in the order in which
 * they appear.
 */
#include "quandor/shell/frmKVinout.h"
#include "platform/os/SharedFolders.h"
#include "quandor/shell/frmKVinoutFixture.h"
#include "testing/core/RowClicks.h"
#include "testing/core/FocusRoads.h"

#include "common/orders/OrderContext.h"
#include "common/output/RegistryWriters.h"
#include "common/secrets/ZipPasswordSeal.h"
#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/EventHook.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"
#include "quandor/orderoverview/OrderStatusChange.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/archive/SevenZip.h"
#include "testing/database/RegisteredFile.h"
#include "tormida/orders/MailDispatchOrder.h"

#include <QCheckBox>
#include <QScopeGuard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <sys/stat.h>

namespace {

// Title shared by the boxes of the copy run. Tests that use expectBox give the whole text along
// with it, those with expectBoxContaining just a part.
const QString kCopyTitle = QStringLiteral("Kopieren Dokumente in neues Verzeichnis");

// Adds the file and database side of an order to the window fixture. The copy run looks documents
// up in the database as well as on disk, so document() creates both sides together; a test that
// wants them to disagree builds one side by hand.
class CopySendTest : public FrmKVinoutTest {
protected:
    // A protocol in PC12/user1 with its header and "||" document lines.
    QString protocol(const QString& name, const QString& header, const QStringList& documents = {})
    {
        // The file name without its ending is the name by which tests choose the order, and also
        // the name of the order folder beside it.
        const QString path = orderDirectory + QStringLiteral("/PC12/user1/") + name + QStringLiteral(".txt");
        // QFile creates no missing folders, so the path has to exist before the open below.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns a string.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Header first, then an empty line, then the order's text, with CRLF line ends and in
        // Windows-1252. An umlaut is therefore one byte here, not two as in UTF-8.
        file.write(os::toWindows1252(header).value() + "\r\n\r\nVersandauftrag\r\n");
        // Whatever follows the path in the string goes into the line unchanged: a document given
        // as "/x/Welle.par<stp>" becomes "||/x/Welle.par<stp>". With an empty list the order has
        // no document lines at all.
        for (const QString& document : documents)
            file.write(os::toWindows1252(QStringLiteral("||") + document).value() + "\r\n");
        return path;
    }
    // Gives the path without creating anything: VersandS060315143022 lies at
    // PC12/user1/VersandS060315143022, next to its .txt protocol and, once zipped, its .zip
    // archive.
    QString orderFolder(const QString& name) const { return orderDirectory + QStringLiteral("/PC12/user1/") + name; }
    // A CAD document below Konstr with its row in the table of its type.
    QString document(const QString& relative)
    {
        // Returns the absolute path, the same string that goes into the filename column and into
        // the protocol, so that the two can be matched.
        const QString path = rootPath(QStringLiteral("Konstr/") + relative);
        QDir().mkpath(QFileInfo(path).path());
        // The ending decides both the document type and the table, and the comparison is
        // case-sensitive. Anything other than .asm or .dft counts as a part.
        const bool assembly = relative.endsWith(QLatin1String(".asm"));
        const bool drawing = relative.endsWith(QLatin1String(".dft"));
        // A real document file is saved, not an empty one, because receiverOf later opens it and
        // reads its properties.
        cad::DocumentFile(assembly ? cad::DocumentType::Assembly
                          : drawing ? cad::DocumentType::Draft
                                    : cad::DocumentType::Part)
            .save(path);
        // A table name cannot be a bound parameter, so it is put into the text from three fixed
        // names, while file name and path are bound. The same ending test as above keeps file type
        // and table in step.
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, filename, Status) VALUES (?, 'A', ?, 1)")
                               .arg(assembly  ? QStringLiteral("AssembTabelle")
                                    : drawing ? QStringLiteral("DraftTabelle")
                                              : QStringLiteral("PartTabelle")),
                           {QFileInfo(path).fileName(), path});
        return path;
    }
    void startOnOrders()
    {
        // The order headers name "Kunde A" as receiver, so its address row is entered before the
        // window starts.
        connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma) VALUES ('Kunde A', 'Kunde AG')"));
        startOnOrdersTab();
    }
    // Reads back what the receiver run wrote: a custom property named after the receiver whose
    // value is the protocol's path. Without that property the result is a null string, which Qt
    // compares as equal to "", so tests can check for "no receiver" with an empty literal.
    QString receiverOf(const QString& path)
    {
        cad::FileProperties file;
        file.open(path, true);
        cad::PropertyItem* item = file.item(QString::fromUtf16(cad::sets::Custom)).find(QStringLiteral("Kunde A"));
        return item ? item->value().toString() : QString();
    }
    // Replaces the whole work list with a new one, so rows left from an earlier run do not carry
    // over. Switching the window to the work list comes after this call.
    void fillWorkList(const QStringList& paths)
    {
        state.IntermediateTable = worklist::newWorkList();
        for (const QString& path : paths) {
            // addNew begins a row and update stores it, so both fields are set between the two
            // calls.
            state.IntermediateTable->addNew();
            (*state.IntermediateTable)[worklist::kFileNameField].setValue(QFileInfo(path).fileName());
            (*state.IntermediateTable)[worklist::kPathField].setValue(path);
            state.IntermediateTable->update();
        }
    }
    // Shows which documents a run has left over, in list order. It dereferences the table, so
    // fillWorkList has to come first.
    QStringList workListPaths() const
    {
        QStringList paths;
        db::Recordset& list = *state.IntermediateTable;
        for (int i = 0; i < list.recordCount(); ++i)
            paths << list.textAt(i, list.fieldIndex(worklist::kPathField));
        return paths;
    }
    // Lists the files below a folder relative to it, so expectations such as "A/p1.par" do not
    // depend on where the test root lies. Folders without files do not show up. An entry that
    // FilesInFolder reports as unread fails the test instead of quietly missing from the list.
    static QStringList filesBelow(const QString& folder)
    {
        QStringList files;
        for (const QString& file : send::FilesInFolder(os::OpenFolder::openRoot(folder), [](const QString& unread, int) { ADD_FAILURE() << qPrintable(unread); }))
            files << QDir(folder).relativeFilePath(file);
        return files;
    }
    // Matches the general error box by title and the start of its text, leaving the error number
    // open. Tests queue it after the box of the failed operation, which appears first.
    void expectErrorBox() { ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Fehler Nr."), ui::Answer::Ok); }

    // The order used by most tests. Orders whose names start with "Kopie" are copies, which the
    // zip and receiver tests expect to be treated differently.
    const QString versand = QStringLiteral("VersandS060315143022");
    // Slash-separated fields: machine, user, receiver, format, way of dispatch and status. The
    // final 0 is an open order; setting it done turns it into 1.
    const QString header = QStringLiteral("PC12/user1/Kunde A/Solid Edge/E-Mail/0");
};

// Follows one order through its whole life in a single window: copy, zip, receivers, done. The
// steps build on each other, since the zip needs the copied folder and the change of status
// removes it.
TEST_F(CopySendTest, AnOrderIsCopiedZippedGivenItsReceiversAndSetDone)
{
    // Two folders below Proj make Konstr/Proj the highest common folder. The copy keeps the path
    // below it, so Konstr/Proj/B/p2.par arrives as B/p2.par.
    const QString main = document(QStringLiteral("Proj/A/main.asm"));
    const QString p1 = document(QStringLiteral("Proj/A/p1.par"));
    const QString p2 = document(QStringLiteral("Proj/B/p2.par"));
    const QString path = protocol(versand, header, {main, p1, p2});
    startOnOrders();
    choose(versand);
    ASSERT_TRUE(window->CmCreateSendTo->isEnabled());

    window->CmCreateSendTo->click();
    const QString folder = orderFolder(versand);
    EXPECT_EQ(filesBelow(folder), QStringList({"A/main.asm", "A/p1.par", "B/p2.par"}));
    EXPECT_EQ(window->Label[88]->text(), rootPath("Konstr/Proj"));
    EXPECT_EQ(window->Label[95]->text(), "Es werden die im Versandauftrag aufgelisteten Dokumente kopiert.");
    EXPECT_EQ(window->LblCountFolder[1]->text(), "3");
    // Once the copy is complete the two buttons swap: the order cannot be copied a second time,
    // but its folder can be deleted.
    EXPECT_FALSE(window->CmCreateSendTo->isEnabled());
    EXPECT_TRUE(window->CmDeleteFolder->isEnabled());

    // Opening the page makes it look at the order folder and set up its title and archive name, so
    // the copy has to be done before.
    window->SSTabCopySend->setCurrentIndex(1);
    EXPECT_EQ(window->FrmZipFolder->title(), "Zip-Datei wird erstellt");
    EXPECT_EQ(window->Label[108]->text(), versand + ".zip");
    window->ChPassword->setChecked(true);
    window->TxtNumberPassword->setText("12");
    window->CmPasswort->click();
    // The password is random, so its length is checked here and the text is kept for unpacking the
    // archive further down.
    const QString password = window->TxtPassword->text();
    EXPECT_EQ(password.size(), 12);
    EXPECT_EQ(window->TxtPassword->echoMode(), QLineEdit::Password);
    window->CmMakeZip->click();
    // The archive lies beside the order folder, not in it, and so cannot become part of its own
    // contents.
    const QString archive = orderDirectory + "/PC12/user1/" + versand + ".zip";
    EXPECT_EQ(window->ZipFilePath, archive);
    EXPECT_TRUE(window->Label[98]->text().startsWith("Zip-Datei wurde erstellt!  Dateigrösse: "));
    EXPECT_EQ(window->FrmZipFolder->title(), "Zip-Datei ist vorhanden");
    EXPECT_TRUE(window->CmDeleteZip->isEnabled());
    // The list is read without the password, so names are open while contents are encrypted. Three
    // entries for three files mean that folders get no entries of their own, and the order's name
    // stands in front of each path.
    const auto entries = testing_archive::listArchive(archive);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[1].path, versand + "/A/p1.par");
    EXPECT_TRUE(entries[1].method.startsWith("AES-256"));
    // Both directions count: the generated password unpacks the archive, and an empty one must
    // fail, which shows that the password really was applied.
    EXPECT_TRUE(testing_archive::extractArchive(archive, rootPath("aus"), password));
    EXPECT_FALSE(testing_archive::extractArchive(archive, rootPath("ohne"), ""));

    window->SSTabCopySend->setCurrentIndex(3);
    EXPECT_EQ(window->Label[97]->text(), "Es werden die im Versandauftrag aufgelisteten Dokumente verwendet.");
    // Index 1 stands for all documents of the order, index 0 for the main assembly alone.
    window->OpReceiverAll[1]->setChecked(true);
    window->CmReceiver->click();
    for (const QString& file : {main, p1, p2})
        EXPECT_EQ(receiverOf(file), path) << file.toStdString();
    // The two parts account for the two rows; the assembly adds none to this table.
    EXPECT_EQ(connection.allRows("SELECT Name FROM PartTabelleBenutzDef").size(), 2);

    // A single Yes covers both the change of status and the deletion of the order folder that the
    // box speaks of.
    ui.queueAnswer(ui::Answer::Yes);
    window->tbrStatusOrder->click(2);
    EXPECT_TRUE(boxShownContaining("Ändern Auftragsstatus", "Zu diesem Auftrag wurde ein Verzeichnis angelegt!"));
    EXPECT_FALSE(QFileInfo::exists(folder));
    QFile stamped(path);
    ASSERT_TRUE(stamped.open(QIODevice::ReadOnly));
    // The status is the header's last character: ".../E-Mail/0" is compared as ".../E-Mail/1".
    // startsWith leaves the line end out of the comparison.
    EXPECT_TRUE(stamped.readLine().startsWith((header.chopped(1) + "1").toLatin1()));
    EXPECT_TRUE(noFurtherBoxes());
}

// "Kopieren" stays where it is whether "Höchstes gemeinsames Verzeichnis" names a folder or
// none: after a copy of an order with a main assembly, a click at the button's place copies
// the next order chosen.
TEST_F(CopySendTest, KopierenStaysWhereItIsWithOrWithoutTheCommonFolder)
{
    // The first order has a main assembly and a common folder, Konstr/Proj. The second lists a
    // part alone, so its label stays empty, and the layout is compared between these two states.
    const QString main = document(QStringLiteral("Proj/A/main.asm"));
    const QString p1 = document(QStringLiteral("Proj/B/p1.par"));
    protocol(versand, header, {main, p1});
    const QString second = QStringLiteral("VersandS060315150000");
    protocol(second, header, {p1});
    startOnOrders();
    // Real mouse clicks need a window that is shown and active; click() on a button would work
    // wherever the button lies and prove nothing about its place.
    window->show();
    ASSERT_TRUE(testing_focus::activated(*window));
    // A changed label text just posts a layout request. Until it is delivered the widgets keep
    // their old geometry, and a position read then would be out of date.
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); };
    // Selects an order as a user does, by clicking its row in the grid, then lets the layout
    // settle. If no row carries the name, nothing is clicked.
    const auto chooseRow = [&](const QString& name) {
        db::Recordset& orders = *window->rsOrders;
        for (int row = 0; row < orders.recordCount(); ++row)
            if (orders.textAt(row, orders.fieldIndex(QStringLiteral("OrderName"))) == name)
                clickRow(*window->DGOrders, row);
        settle();
    };
    chooseRow(versand);
    ASSERT_TRUE(window->CmCreateSendTo->isEnabled());
    QTest::mouseClick(window->CmCreateSendTo, Qt::LeftButton);
    settle();
    ASSERT_EQ(window->Label[88]->text(), rootPath("Konstr/Proj"));
    // Taken in window coordinates while the common folder is shown, so that it can be compared
    // after the label has become empty.
    const QPoint place = window->CmCreateSendTo->mapTo(window.get(), window->CmCreateSendTo->rect().center());

    chooseRow(second);
    ASSERT_TRUE(window->Label[88]->text().isEmpty());
    ASSERT_TRUE(window->CmCreateSendTo->isEnabled());
    // childAt returns the visible child at that point; if the button had moved, this would be
    // another widget or null.
    ASSERT_EQ(window->childAt(place), window->CmCreateSendTo);
    QTest::mouseClick(window->childAt(place), Qt::LeftButton);
    // Without a common folder the document lies directly in the order folder: p1.par, not
    // B/p1.par.
    EXPECT_EQ(filesBelow(orderFolder(second)), QStringList({"p1.par"}));
}

// Goes from runs that create nothing to one stopped halfway and then resumed, with the work list
// as the record of what is still to be done.
TEST_F(CopySendTest, TheCopyRunRefusesAndKeepsTheRestOfTheWorkList)
{
    const QString p1 = document(QStringLiteral("T/p1.par"));
    const QString p2 = document(QStringLiteral("T/p2.par"));
    const QString p3 = document(QStringLiteral("T/p3.par"));
    protocol(QStringLiteral("VersandM060301000000"), header);
    protocol(QStringLiteral("KopieS060302000000"), QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/0"), {p1});
    startOnOrders();

    // An order without "||" lines: nothing at all.
    choose(QStringLiteral("VersandM060301000000"));
    // The handler is called directly because click() does nothing on a disabled button; this way
    // its own refusal is tested whatever the button's state.
    window->CmCreateSendTo_Click();
    EXPECT_FALSE(QFileInfo::exists(orderFolder("VersandM060301000000")));

    choose(QStringLiteral("KopieS060302000000"));
    // While the other program runs, the copy is refused with a box before the order folder is
    // made.
    otherProgramRuns(QStringLiteral("Brenvik"));
    ui.expectBoxContaining("'Brenvik' ist geöffnet", "Brenvik ist geöffnet!");
    window->CmCreateSendTo->click();
    EXPECT_FALSE(QFileInfo::exists(orderFolder("KopieS060302000000")));
    // kill() merely sends the signal. Without waiting for the end, the next run could still find
    // the process and refuse again.
    other.kill();
    other.waitForFinished();

    // The list is filled before the source is switched, since the switch takes over its count into
    // the label.
    fillWorkList({p1, p2, p3});
    window->OpDokuIn[1]->setChecked(true);
    EXPECT_EQ(window->Label[91]->text(), "3");
    EXPECT_TRUE(window->CmCreateSendTo->isEnabled());
    // One value for each check for Escape: the first document goes through, the second check stops
    // the run. So p1 is copied, and p2 and p3 stay in the list.
    ui.queueEscape({false, true});
    window->CmCreateSendTo->click();
    EXPECT_EQ(filesBelow(orderFolder("KopieS060302000000")), QStringList{"p1.par"});
    // A copied document leaves the work list, which is what makes resuming possible without
    // copying it again.
    EXPECT_EQ(workListPaths(), QStringList({p2, p3}));
    EXPECT_EQ(window->Label[91]->text(), "2");
    // After the run the source is back at the order's own documents, so a further run from the
    // work list needs the option set again.
    EXPECT_TRUE(window->OpDokuIn[0]->isChecked());
    EXPECT_EQ(window->Label[95]->text(), "Es werden die im Versandauftrag aufgelisteten Dokumente kopiert.");
    EXPECT_EQ(window->LblCountFolder[0]->text(), "1");

    window->OpDokuIn[1]->setChecked(true);
    window->CmCreateSendTo->click();
    // The second run adds to the folder of the first: p2 and p3 join p1, and the list is then
    // empty.
    EXPECT_EQ(filesBelow(orderFolder("KopieS060302000000")), QStringList({"p1.par", "p2.par", "p3.par"}));
    EXPECT_TRUE(workListPaths().isEmpty());
}

// Without a shared folder the run has to ask before copying, and both answers are tried on the
// same order.
TEST_F(CopySendTest, ADocumentOnAnotherMountIsAskedAbout)
{
    const QString main = document(QStringLiteral("M/main.asm"));
    // On Linux /dev/shm is a file system of its own. The file itself is not created, so its copy
    // fails once the question about the common path is answered with Yes.
    const QString elsewhere = QStringLiteral("/dev/shm/kelvana-nicht-vorhanden/p.par");
    // Registered although it does not exist, so that the run reaches the copying and is not
    // stopped at the database check.
    registerFile(connection, elsewhere);
    const QString name = QStringLiteral("KopieS060304000000");
    protocol(name, QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/0"), {main, elsewhere});
    startOnOrders();
    choose(name);
    // Precondition for what follows: the order has been read with its main assembly.
    ASSERT_EQ(window->order.OrderMainAssembly, main);

    ui.expectBoxContaining("Kein gemeinsamer Pfadname", "Möchten Sie mit dem Kopiervorgang fortfahren?", ui::Answer::No);
    window->CmCreateSendTo->click();
    // The order folder is made before the question is asked. After No it stays behind empty, and
    // the button must remain usable for another attempt.
    EXPECT_TRUE(QFileInfo(orderFolder(name)).isDir());
    EXPECT_TRUE(filesBelow(orderFolder(name)).isEmpty());
    EXPECT_TRUE(window->CmCreateSendTo->isEnabled());

    // Two questions follow one another: whether to go on without a common path, then whether to go
    // on after the document that could not be copied.
    ui.expectBoxContaining("Kein gemeinsamer Pfadname", "Möchten Sie mit dem Kopiervorgang fortfahren?", ui::Answer::Yes);
    ui.expectBoxContaining(kCopyTitle, "Das Dokument p.par konnte nicht kopiert werden!", ui::Answer::Yes);
    window->CmCreateSendTo->click();
    // The common folder is the drive alone: the whole folder path below it is rebuilt.
    EXPECT_EQ(window->Label[88]->text(), "/");
    // mid(1) drops the leading slash: "/a/M/main.asm" lies in the order folder as "a/M/main.asm".
    EXPECT_EQ(filesBelow(orderFolder(name)), QStringList{main.mid(1)});
}

TEST_F(CopySendTest, TranslationsAttachOrStartTheCadApplicationAndOfferToQuitOnlyAStartedOne)
{
    // The same part serves two orders that differ in format, so the differing results come from
    // the format and the state of the CAD application.
    const QString p1 = document(QStringLiteral("T/p1.par"));
    protocol(QStringLiteral("VersandM060301000000"), QStringLiteral("PC12/user1/Kunde A/SOLID EDGE/E-Mail/0"), {p1});
    protocol(QStringLiteral("VersandM060302000000"), QStringLiteral("PC12/user1/Kunde A/STEP/E-Mail/0"), {p1});
    startOnOrders();

    // A format that differs from "Solid Edge" in case translates: refused for a part, but
    // the run has started the CAD application and offers to quit it.
    choose(QStringLiteral("VersandM060301000000"));
    ui.expectBoxContaining(kCopyTitle, "Das Format SOLID EDGE wird nicht verarbeitet!");
    // Queued after the refusal because the offer to quit comes at the end of the run. No leaves
    // the application as it is.
    ui.expectBox("Solid Edge beenden",
                 "Solid Edge wurde von dieser Anwendung gestartet!\r\n\r\nSoll Solid Edge wieder beendet werden?",
                 ui::Answer::No);
    window->CmCreateSendTo->click();
    EXPECT_EQ(window->Label[95]->text(), "Es werden die im Versandauftrag aufgelisteten Dokumente kopiert.");

    // With a session already running the run attaches to it. No box is queued here, since an
    // application that the run did not start is not offered for quitting.
    auto running = std::make_shared<cad::Session>();
    solidEdge.setRunning(running);
    choose(QStringLiteral("VersandM060302000000"));
    window->CmCreateSendTo->click();
    // A translation takes the document's base name with the new ending: p1.par becomes p1.stp.
    EXPECT_EQ(filesBelow(orderFolder("VersandM060302000000")), QStringList{"p1.stp"});
    EXPECT_NE(solidEdge.running(), nullptr);

    // A PDF goes through the offline plot on the run's application; its cause is shown.
    const QString drawing = document(QStringLiteral("T/p1.dft"));
    // This protocol is written after the window has started, hence the click on the order toolbar
    // before it is chosen.
    protocol(QStringLiteral("VersandM060303000000"), QStringLiteral("PC12/user1/Kunde A/PDF/E-Mail/0"), {drawing});
    window->tbrOrder->click(1);
    choose(QStringLiteral("VersandM060303000000"));
    // No plotter is configured in this test, and that is the cause the box has to name. The PDF
    // case in the next test adds the settings first.
    ui.expectBox(kCopyTitle,
                 drawing + "\r\n\r\np1.dft konnte nicht als PDF-Datei erstellt werden!\r\nMögliche Ursache:\r\n"
                           "/ Für 'Plotter/Drucker ermitteln' ist keine Angabe vorhanden (siehe Ini-Tabelle)."
                           "\r\n\r\nMöchten Sie fortfahren?",
                 ui::Answer::Yes);
    window->CmCreateSendTo->click();
    // The drawing is closed even though its output failed, so the user's session is left without a
    // stray document.
    EXPECT_EQ(running->documentCount(), 0);

    // Neither a running session nor one that can be started is left, so both ways of reaching the
    // application fail.
    solidEdge.setRunning(nullptr);
    solidEdge.setStartable(false);
    // Removes the result of the earlier STEP run so that the same order can be copied once more.
    os::removeUnder(orderFolder("VersandM060302000000"), root());
    choose(QStringLiteral("VersandM060302000000"));
    ui.expectBox(kCopyTitle, "Solid Edge konnte nicht aufgerufen werden!\r\n\r\nStarten Sie Solid Edge über den Progammaufruf.");
    window->CmCreateSendTo->click();
    // The folder is created before the application is called and stays after the failure, with the
    // button still enabled for another try.
    EXPECT_TRUE(QFileInfo(orderFolder("VersandM060302000000")).isDir());
    EXPECT_TRUE(window->CmCreateSendTo->isEnabled());
    EXPECT_EQ(window->FrmNameCopy->title(), "Verzeichnis wird erstellt");
}

// The office user who made a dispatch order renames its folder as soon as the run's first
// translation lies there, and puts a link to a folder of Quandor's account in its place: the
// run's later translations, PDF and TIFF files go neither there (the account's files keep
// their bytes) nor into the folder moved away, and each is asked about with its failure.
TEST_F(CopySendTest, AnOrderFolderSwappedForALinkAfterTheFirstTranslationTakesNothingMore)
{
    // The output setting and the writer's registry key have to be there first; without them the
    // PDF would fail for want of a plotter, and not because of the swapped folder.
    addRow("!KV_Ini", "Plot", "PDF", "A0-A4/Color", "Kelvana PDF");
    output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey);
    const QString secret = rootPath(QStringLiteral("Quandor/privat"));
    // One order for each kind of output. The position in the array is part of the file names, so
    // the first case uses eins0 and zwei0, the second eins1 and zwei1, and no two cases share a
    // document.
    struct Case {
        const char* order;
        const char* format;
        const char* ending;  // of the documents
        const char* made;    // of the outputs
        const char* asked;   // the failure the second document's question names, after its name
    };
    const Case cases[] = {
        {"VersandM060301000000", "STEP", "par", "stp", ".stp konnte nicht kopiert werden!"},
        {"VersandM060302000000", "PDF", "dft", "pdf", ".dft konnte nicht als PDF-Datei erstellt werden!"},
        {"VersandM060303000000", "TIFF", "dft", "tif", ".dft konnte nicht als TIFF-Datei erstellt werden!"},
    };
    // Drawings with a sheet, as the PDF and TIFF outputs need.
    const QString sheet = cad::writeSampleDocuments(rootPath(QStringLiteral("Beispiele")), 0).partDrawing;
    for (const Case& c : cases) {
        // The file in the link's target has exactly the name of the second output, such as
        // zwei0.stp. If the run wrote through the link, it would replace these known bytes.
        const QString name = QStringLiteral("zwei%1.%2").arg(&c - cases).arg(QLatin1String(c.made));
        ASSERT_EQ(::chmod(QFile::encodeName(writeRootFile(QStringLiteral("Quandor/privat/") + name, "geheim")).constData(),
                          0600),
                  0);
        QStringList documents;
        for (const char* stem : {"eins", "zwei"}) {
            documents << document(QStringLiteral("T/%1%2.%3").arg(QLatin1String(stem)).arg(&c - cases).arg(QLatin1String(c.ending)));
            if (documents.last().endsWith(QLatin1String(".dft"))) {
                // QFile::copy does not overwrite, so the drawing saved by document() is removed
                // before the sample takes its place. The path stays the same, and with it the
                // table row.
                ASSERT_TRUE(QFile::remove(documents.last()) && QFile::copy(sheet, documents.last()));
            }
        }
        protocol(QString::fromLatin1(c.order), QStringLiteral("PC12/user1/Kunde A/%1/E-Mail/0").arg(QLatin1String(c.format)),
                 documents);
    }
    startOnOrders();
    state.SolidEdgeVersion = 15;  // what an installation of the CAD application would give
    // A session set beforehand is the one the run attaches to, which lets the test hook its
    // events; it also avoids the offer to quit.
    const auto running = std::make_shared<cad::Session>();
    solidEdge.setRunning(running);
    // The rename and the link come as the first document is closed, its translation in place.
    struct Renamer : cad::ApplicationEvents {
        // folder and first are set anew for each order; target stays the same for the whole test.
        QString folder;
        QString first;
        QString target;
        void beforeDocumentClose(const std::shared_ptr<cad::Document>&) override
        {
            // Called at each closing of a document, but acts once per order, and not before the
            // first translation exists as a regular file.
            if (first.isEmpty() || !QFileInfo(folder + u'/' + first).isFile())
                return;
            // Emptied before the swap so that the closing of the second document does not swap
            // again. The test also reads it afterwards as proof that the swap took place.
            first.clear();
            // ASSERT in this void method leaves the method alone; the test goes on, marked as
            // failed.
            ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".weg")));
            ASSERT_TRUE(QFile::link(target, folder));
        }
    } renamer;
    renamer.target = secret;
    // The hook is declared after renamer and therefore destroyed before it, so no event can reach
    // an object that is gone.
    const std::unique_ptr<cad::EventHook> hook = running->hookApplicationEvents(renamer);
    for (const Case& c : cases) {
        const QString order = QString::fromLatin1(c.order);
        SCOPED_TRACE(order.toStdString());
        const QString first = QStringLiteral("eins%1.%2").arg(&c - cases).arg(QLatin1String(c.made));
        // Set before the click, because the events arrive while the click is still being handled.
        renamer.folder = orderFolder(order);
        renamer.first = first;
        choose(order);
        // The number joins the two halves of the text: for the first case "zwei0" and ".stp konnte
        // nicht kopiert werden!". The PDF and TIFF boxes name the drawing instead, as in
        // "zwei1.dft".
        ui.expectBoxContaining(kCopyTitle, QStringLiteral("zwei%1").arg(&c - cases) + QString::fromUtf8(c.asked),
                               ui::Answer::Yes);
        window->CmCreateSendTo->click();
        EXPECT_TRUE(renamer.first.isEmpty());
        // The folder that was moved away keeps the first translation and gains nothing from the
        // second.
        EXPECT_EQ(filesBelow(orderFolder(order) + QStringLiteral(".weg")), QStringList{first});
        EXPECT_EQ(running->documentCount(), 0);
        // Removing a link leaves its target alone. QFile::remove fails on a real folder, so this
        // also shows that the run has not replaced the link.
        ASSERT_TRUE(QFile::remove(orderFolder(order)));
    }
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    // Hidden entries are included, so a leftover temporary file would be noticed too.
    const QStringList names = QDir(secret).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_EQ(names, QStringList({"zwei0.stp", "zwei1.pdf", "zwei2.tif"}));
    for (const QString& name : names) {
        QFile file(secret + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "geheim") << name.toStdString();
    }
}

// The finder's dispatch order of a part whose translation lies beside it, written with
// "Nein" to translating it anew: the copy run puts that translation into the order folder
// as it is, and asks nothing.
TEST_F(CopySendTest, ATranslationTheFinderKeptReachesTheOrderFolderAsItIs)
{
    // The order's name comes from the time: 2006-03-15 14:30:22 gives 060315143022, and so
    // VersandM060315143022. With the clock fixed, the test knows the name in advance.
    runtime::Clock::set(QDateTime(QDate(2006, 3, 15), QTime(14, 30, 22)));
    // Resets the clock on every way out, including a failed ASSERT, so that later tests do not run
    // with the fixed time.
    const auto resetClock = qScopeGuard([] { runtime::Clock::reset(); });
    const QString part = document(QStringLiteral("T/Welle.par"));
    // Plain text, not a real STEP file. A new translation could not produce it, so finding it
    // again proves that the existing file was taken.
    const QString kept = QStringLiteral("die Übersetzung, wie sie beim Teil liegt");
    {
        // The inner block closes the file, and so writes its buffer out, before the finder looks
        // for the translation.
        QFile translation(rootPath(QStringLiteral("Konstr/T/Welle.stp")));
        ASSERT_TRUE(translation.open(QIODevice::WriteOnly));
        translation.write(kept.toUtf8());
    }
    // The finder's result list, built in memory. The fields are appended before the recordset is
    // opened, and the single row is then stored with update.
    db::Recordset list;
    for (const char* field : {"DokuBez", "RevBez", "Dateiname", "filename"})
        list.appendField(QString::fromLatin1(field), db::FieldType::Text);
    list.open();
    list.addNew();
    list[QStringLiteral("DokuBez")].setValue(QStringLiteral("Welle"));
    list[QStringLiteral("RevBez")].setValue(QStringLiteral("A"));
    list[QStringLiteral("Dateiname")].setValue(QStringLiteral("Welle.par"));
    list[QStringLiteral("filename")].setValue(part);
    list.update();
    const QString name = QStringLiteral("VersandM060315143022");
    // The question comes while the order is being written, not during the copy, so No is queued
    // before WriteMailDispatchOrder.
    ui.expectBoxContaining(QStringLiteral("Versandauftrag: ") + name + QStringLiteral(".txt"),
                           QStringLiteral("Soll das Dokument vor dem Versand neu übersetzt werden?"), ui::Answer::No);
    // The finder gets the same dialogs, connection and order directory as the window, so the
    // protocol it writes is one the window can list.
    orders::OrderContext finder{ui, nullptr, &connection, orders::Program::Tormida, QStringLiteral("PC12"),
                                QStringLiteral("user1"), orderDirectory, {}};
    bool missing = false;
    bool busy = false;
    ASSERT_EQ(finderorders::WriteMailDispatchOrder(finder, list, {false, QStringLiteral("Kunde A"), QStringLiteral("STEP/E-Mail")},
                                                   missing, busy),
              orderDirectory + QStringLiteral("/PC12/user1/") + name + QStringLiteral(".txt"));

    // Started after the order is written, so the list already contains it.
    startOnOrders();
    solidEdge.setRunning(std::make_shared<cad::Session>());
    choose(name);
    window->CmCreateSendTo->click();
    EXPECT_EQ(filesBelow(orderFolder(name)), QStringList{QStringLiteral("Welle.stp")});
    QFile sent(orderFolder(name) + QStringLiteral("/Welle.stp"));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    // Compared by content: a file with the right name would also result from a new translation.
    EXPECT_EQ(QString::fromUtf8(sent.readAll()), kept);
    EXPECT_EQ(window->Label[95]->text(), "Es werden die im Versandauftrag aufgelisteten Dokumente kopiert.");
}

// Orders that name a file private to the account Quandor runs under, beside a registered
// document (with the translation kept beside it), and a registered path whose folder was
// swapped for a link to the private file's: the run copies, translates, zips and mails
// nothing of the private file, names each path once when it ends, and does the rest.
TEST_F(CopySendTest, TheCopyRunCopiesOnlyWhatTheDatabaseRegisters)
{
    // Saved directly and not through document(), so it has no row in a document table and has to
    // be stopped by the database check.
    const QString secret = rootPath(QStringLiteral("Quandor/privat/geheim.par"));
    QDir().mkpath(QFileInfo(secret).path());
    cad::DocumentFile(cad::DocumentType::Part).save(secret);
    // The owner can still read the file, so the missing copy comes from the run's own checks and
    // not from a failed open.
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    const QString part = document(QStringLiteral("T/Welle.par"));
    ASSERT_TRUE(QFile::link(QFileInfo(secret).path(), rootPath(QStringLiteral("Konstr/Umweg"))));
    // The counterpart to the first file: this path is registered and passes the database check,
    // but leads over a link, so it has to be stopped when the file is read.
    const QString throughLink = rootPath(QStringLiteral("Konstr/Umweg/geheim.par"));
    registerFile(connection, throughLink);
    {
        QFile translation(rootPath(QStringLiteral("Konstr/T/Welle.stp")));
        ASSERT_TRUE(translation.open(QIODevice::WriteOnly));
        translation.write("die behaltene Übersetzung");
    }
    const QString translated = QStringLiteral("VersandM060301000000");
    const QString copied = QStringLiteral("KopieS060302000000");
    // "<stp>" marks the part whose existing translation is to be taken. The other two have no such
    // mark and would need a new translation.
    protocol(translated, QStringLiteral("PC12/user1/Kunde A/STEP/E-Mail/0"),
             {secret, throughLink, part + QStringLiteral("<stp>")});
    protocol(copied, QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/0"), {secret, throughLink, part});
    startOnOrders();
    solidEdge.setRunning(std::make_shared<cad::Session>());
    // Two lists for two reasons: paths that are not registered and paths that were not read. Each
    // expected text ends right after its single path, so a path named twice would not match.
    const QString unregistered =
        QStringLiteral("Diese Dokumente sind in der Datenbank nicht eingetragen und wurden nicht kopiert:\r\n\r\n") + secret;
    const QString unread = QStringLiteral("Diese Dateien wurden nicht gelesen und nicht kopiert: Ihr Pfad führt über eine "
                                          "Verknüpfung oder aus seinem Ordner hinaus, sie sind keine gewöhnliche Datei, "
                                          "oder sie tragen einen zweiten Namen:\r\n\r\n")
                           + throughLink;
    // Both kinds of run, translating and plain copying, must end with the same two boxes and still
    // deliver the permitted part, once as Welle.stp and once as Welle.par.
    for (const QString& name : {translated, copied}) {
        SCOPED_TRACE(name.toStdString());
        choose(name);
        ui.expectBox(kCopyTitle, unregistered);
        ui.expectBox(kCopyTitle, unread);
        window->CmCreateSendTo->click();
        EXPECT_EQ(filesBelow(orderFolder(name)),
                  QStringList{name == translated ? QStringLiteral("Welle.stp") : QStringLiteral("Welle.par")});
    }
    QFile sent(orderFolder(translated) + QStringLiteral("/Welle.stp"));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    EXPECT_EQ(sent.readAll(), QByteArray("die behaltene Übersetzung"));
}

// A key file that other accounts may read is told of at Quandor's start, in its box and
// its event protocol; the zip page uses the key and tells it no more.
TEST_F(CopySendTest, AKeyFileOpenToOtherAccountsIsToldAtTheStartAndUsedByTheZipPage)
{
    // The key lies beside the database file. The permissions set here are 0644: read and write for
    // the owner, read for group and others.
    const QString keyFile = databasePath() + ".key";
    ASSERT_TRUE(QFile::setPermissions(keyFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    protocol(versand, header);
    ui.expectBoxContaining("Schlüsseldatei", keyFile + "\r\nist auch für andere Benutzer lesbar");
    startOnOrders();
    QFile events(state.events.EventProtocolPath);
    // The protocol is in Windows-1252 and has to be decoded before a search in its text.
    ASSERT_TRUE(events.open(QIODevice::ReadOnly));
    EXPECT_TRUE(os::fromWindows1252(events.readAll()).contains("(Zugriffsrechte 0644)"));
    choose(versand);
    window->SSTabCopySend->setCurrentIndex(1);
    // No second box is queued for the zip page; it shows the default password, which shows that
    // the key could be used.
    EXPECT_EQ(window->TxtPassword->text(), secrets::ZipPasswordSeal(connection).DefaultZipPassword());
}

// Takes the zip page through its failures first and its success afterwards, on the same archive
// path, so each failure has to leave the page ready for the next attempt.
TEST_F(CopySendTest, TheZipPageFollowsTheArchiveAndCancelsOrFailsWithoutAnArchive)
{
    protocol(versand, header);
    // The order folder is built by hand instead of by a copy run: one empty file at the top and
    // one in a sub-folder, which matters for the flat archive below.
    QDir().mkpath(orderFolder(versand) + "/A");
    QFile(orderFolder(versand) + "/m.asm").open(QIODevice::WriteOnly);
    QFile(orderFolder(versand) + "/A/p1.par").open(QIODevice::WriteOnly);
    protocol(QStringLiteral("KopieS060302000000"), QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/0"));
    startOnOrders();
    choose(versand);
    window->SSTabCopySend->setCurrentIndex(1);
    // The page starts with the default password filled in and hidden; the check box changes how it
    // is displayed, not its text.
    EXPECT_EQ(window->TxtPassword->text(), secrets::ZipPasswordSeal(connection).DefaultZipPassword());
    window->ChShowPassword->setChecked(true);
    EXPECT_EQ(window->TxtPassword->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(window->CmMakeZip->isEnabled());

    // Escape at the first tick: no archive, the page stays "to make".
    const QString archive = window->ZipFilePath;
    ui.queueEscape({true});
    window->CmMakeZip->click();
    EXPECT_EQ(window->Label[98]->text(), "Zippen wurde abgebrochen! Es wurde keine Zip-Datei erstellt.");
    // A cancelled run counts as failed, but the button stays enabled so that it can be repeated.
    EXPECT_TRUE(window->ZipFailed);
    EXPECT_TRUE(window->CmMakeZip->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(archive));

    // Flat, files in sub-folders are named and nothing is zipped.
    ui.expectBoxContaining("Zip-Datei erstellen", "Höchstes gemeinsames Verzeichnis ermitteln");
    window->ChSaveFolder->setChecked(false);
    // m.asm at the top would fit into a flat archive; A/p1.par would not, and that one file keeps
    // the whole archive from being made.
    ui.expectBoxContaining("Erstellen der Zip-Datei", orderFolder(versand) + "/A/p1.par");
    window->CmMakeZip->click();
    EXPECT_FALSE(QFileInfo::exists(archive));

    // A write that fails: reported, no archive left.
    window->ChSaveFolder->setChecked(true);
    // A folder under the archive's name makes the writing fail, after Escape and the refusal a
    // third way to end without an archive.
    QDir().mkpath(archive);
    ui.expectBox("Erstellen der Zip-Datei", "Fehler beim Erstellen der Zip-Datei! (Ist ein Verzeichnis)");
    expectErrorBox();
    window->CmMakeZip->click();
    EXPECT_TRUE(QFileInfo(archive).isDir());
    // Looks at files alone, so the folder standing there is left out and a half-written archive
    // under another name with .zip would be found.
    EXPECT_EQ(QDir(orderDirectory + "/PC12/user1").entryList(QDir::Files).filter(".zip"), QStringList());
    // Clears the way for the run that succeeds; with the folder still there it would fail again.
    os::removeUnder(archive, root());

    window->CmMakeZip->click();
    // Two entries, m.asm and A/p1.par: the sub-folder is kept now that the check box is set again.
    EXPECT_EQ(testing_archive::listArchive(archive).size(), 2);
    EXPECT_EQ(window->FrmZipFolder->title(), "Zip-Datei ist vorhanden");
    ui.expectBox("Löschen Zip-Datei",
                 archive + "\r\n\r\nDie Zip-Datei " + versand + ".zip wird gelöscht!\r\n\r\nMöchten Sie fortfahren?",
                 ui::Answer::Yes);
    window->CmDeleteZip->click();
    EXPECT_FALSE(QFileInfo::exists(archive));
    EXPECT_EQ(window->Label[98]->text(), "Zip-Datei wurde gelöscht!");
    EXPECT_EQ(window->FrmZipFolder->title(), "Zip-Datei wird erstellt");

    // A copy order keeps off "Senden" and "Erhalten".
    choose(QStringLiteral("KopieS060302000000"));
    window->SSTabCopySend->setCurrentIndex(1);
    EXPECT_EQ(window->FrmZipFolder->title(), "Zip-Datei");
    ui.expectBox("Senden", "Eine Kopie kann nicht versendet werden!");
    window->SSTabCopySend->setCurrentIndex(2);
    // The page change is taken back: after the box the zip page, index 1, is current again. The
    // same holds for the receiver page below.
    EXPECT_EQ(window->SSTabCopySend->currentIndex(), 1);
    ui.expectBox("Empfänger eintragen", "Bei einer Kopie kann kein Empfänger eingetragen werden!");
    window->SSTabCopySend->setCurrentIndex(3);
    EXPECT_EQ(window->SSTabCopySend->currentIndex(), 1);
}

// An order folder that is a link to a folder elsewhere: the copy run puts nothing there,
// and the counts, the zip and the mail take none of its files.
TEST_F(CopySendTest, AnOrderFolderThatIsALinkIsNeitherCopiedIntoNorCountedZippedOrMailed)
{
    const QString outside = QFileInfo(writeRootFile("fremd/id_rsa", "geheim")).path();
    const QString p1 = document(QStringLiteral("Proj/p1.par"));
    protocol(versand, header, {p1});
    // The link stands there before the order is chosen, so the counting at selection already meets
    // it.
    ASSERT_TRUE(QFile::link(outside, orderFolder(versand)));
    startOnOrders();
    choose(versand);
    // The linked folder does hold a file, so 0 means that the link was not followed.
    EXPECT_EQ(window->LblCountFolder[1]->text(), "0");

    // The folder cannot be made: a link stands under its name.
    ui.expectBoxContaining(kCopyTitle, "Fehler im Unterprogramm beim Kopieren");
    // Two boxes in this order: the copy run's own, then the general one naming the path that could
    // not be made.
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Pfad nicht gefunden: ") + orderFolder(versand));
    window->CmCreateSendTo->click();
    // The listing includes hidden entries and folders, so anything the run had put there would be
    // seen.
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"id_rsa"});

    window->SSTabCopySend->setCurrentIndex(1);
    window->ChPassword->setChecked(false);
    window->CmMakeZip->click();
    // No archive is made, since the order folder offers no files to zip.
    EXPECT_FALSE(QFileInfo::exists(window->ZipFilePath));
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"id_rsa"});
}

TEST_F(CopySendTest, ThePasswordGeneratorTakesOneToSixteenCharacters)
{
    protocol(versand, header);
    startOnOrders();
    window->ChPassword->setChecked(true);
    // An empty warning means that the length is accepted without a box.
    struct Case {
        QString length;
        int expected;
        QString warning;
    };
    const QString noNumber = "Die Angabe zu der Anzahl Stellen des Passworts ist keine Zahl!\r\n\r\nEs werden 8 Stellen verwendet.";
    const QString notPositive = "Die Angabe zu der Anzahl Stellen des Passworts muss > 0 sein!\r\n\r\nEs werden 8 Stellen verwendet.";
    // Covers both sides of the limits: no number and values below 1 fall back to 8 characters, 16
    // passes without a warning, 17 is cut to 16.
    for (const Case& c : {Case{"", 8, noNumber}, Case{"x", 8, noNumber}, Case{"0", 8, notPositive},
                          Case{"-3", 8, notPositive}, Case{"16", 16, ""},
                          Case{"17", 16, "Die Angabe zu der Anzahl Stellen des Passworts ist auf max. 16 begrenzt!"
                                         "\r\n\r\nEs werden 16 Stellen verwendet."}}) {
        window->TxtNumberPassword->setText(c.length);
        if (!c.warning.isEmpty())
            ui.expectBox("Länge des Passworts", c.warning);
        window->CmPasswort->click();
        EXPECT_EQ(window->TxtPassword->text().size(), c.expected) << c.length.toStdString();
    }
    const QString kept = window->TxtPassword->text();
    // Not cut to 16 as 17 is: this value ends in an error, and the password generated before stays
    // in the field.
    window->TxtNumberPassword->setText("40000");
    ui.expectBox("Erstellen des Passworts", "Fehler beim Erstellen des Passworts!");
    expectErrorBox();
    window->CmPasswort->click();
    EXPECT_EQ(window->TxtPassword->text(), kept);

    // Switching the password off clears the text as well, so the old one is not kept out of sight.
    window->ChPassword->setChecked(false);
    EXPECT_TRUE(window->TxtPassword->text().isEmpty());
    EXPECT_FALSE(window->CmPasswort->isEnabled());
}

TEST_F(CopySendTest, TheReceiverRunFollowsOrderKindScopeAndAnswers)
{
    const QString main = document(QStringLiteral("R/main.asm"));
    const QString p1 = document(QStringLiteral("R/p1.par"));
    const QString p2 = document(QStringLiteral("R/p2.par"));
    // The text after "<" belongs to the document line, not to the path; receiverOf still reads p1
    // under its plain path.
    const QString path = protocol(versand, header, {main, p1 + "<Zeichnung", p2});
    protocol(QStringLiteral("KopieS060302000000"), QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/0"), {p1});
    // The header ends after the user and names no receiver, which makes the receiver run fail
    // later in this test.
    protocol(QStringLiteral("VersandM060303000000"), QStringLiteral("PC12/user0"), {p1});
    startOnOrders();

    choose(versand);
    window->SSTabCopySend->setCurrentIndex(3);
    EXPECT_EQ(window->Label[97]->text(), "Es werden die im Versandauftrag aufgelisteten Dokumente verwendet.");
    // Checking a radio button that is already checked sends no signal. Going over index 1 first
    // makes the change to index 0 a real one, so the label is set anew.
    window->OpReceiverAll[1]->setChecked(true);
    window->OpReceiverAll[0]->setChecked(true);
    EXPECT_EQ(window->Label[97]->text(), "Eintrag erfolgt nur bei der Hauptbaugruppe.");
    window->CmReceiver->click();
    // With the scope on the main assembly, main gets the entry and p1 stays without one.
    EXPECT_EQ(receiverOf(main), path);
    EXPECT_EQ(receiverOf(p1), "");

    choose(QStringLiteral("KopieS060302000000"));
    // For a copy the click does nothing, and no box is expected either.
    window->CmReceiver->click();
    EXPECT_EQ(receiverOf(p1), "");

    choose(QStringLiteral("VersandM060303000000"));
    ui.expectBox("Empfänger eintragen", "Fehler beim Eintrag Empfänger!");
    expectErrorBox();
    window->CmReceiver->click();
    EXPECT_EQ(receiverOf(p1), "");

    // From the work list: No at a failed document keeps it and the rest.
    choose(versand);
    // Neither a file nor a table row exists for this path. It lies between two good documents to
    // show where the run stops.
    const QString missing = rootPath("Konstr/R/fehlt.par");
    fillWorkList({p1, missing, p2});
    window->OpDokuInReceiver[1]->setChecked(true);
    // With the work list as source the choice between main assembly and all documents is switched
    // off.
    EXPECT_FALSE(window->OpReceiverAll[0]->isEnabled());
    // The order's check tells why first.
    ui.expectBox("Empfänger bei den benutzerdef. Eigenschaften eintragen",
                 missing + "\r\n\r\nDie Datei " + missing
                     + " ist in der Datenbank nicht eingetragen und wird nicht bearbeitet!"
                       "\r\n\r\nDer Empfänger des Dokuments 'Kunde A'\r\n konnte nicht eingetragen werden!"
                       "\r\n\r\nMöchten Sie fortfahren?",
                 ui::Answer::No);
    window->CmReceiver->click();
    EXPECT_EQ(receiverOf(p1), path);
    // p1 is done and has left the list. The failed document stays in it together with p2, which
    // the run did not reach after No.
    EXPECT_EQ(workListPaths(), QStringList({missing, p2}));
    EXPECT_EQ(window->PrgBarReceiver->value(), 0);
}

// The same click is answered three ways on one order: declined, accepted but not possible, and
// accepted with success. The panel may be cleared in the last case alone.
TEST_F(CopySendTest, DeletingTheOrderFolderAsksAndClearsThePanel)
{
    protocol(versand, header);
    const QString folder = orderFolder(versand);
    QDir().mkpath(folder + "/A");
    QFile(folder + "/A/p1.par").open(QIODevice::WriteOnly);
    startOnOrders();
    choose(versand);
    ui.expectBox("Löschen Auftragsverzeichnis",
                 folder + "\r\n\r\nDas Auftragsverzeichnis " + versand + " wird gelöscht!\r\n\r\nMöchten Sie fortfahren?",
                 ui::Answer::No);
    window->CmDeleteFolder->click();
    EXPECT_TRUE(QFileInfo::exists(folder));

    // A folder that cannot go (its parent lies outside the order directory here).
    window->order.OrderFolder = rootPath("anderswo/" + versand);
    QDir().mkpath(window->order.OrderFolder);
    ui.expectBoxContaining("Löschen Auftragsverzeichnis", "wird gelöscht!", ui::Answer::Yes);
    ui.expectBox("Löschen Auftragsverzeichnis", orderoverview::FolderKeptText());
    window->CmDeleteFolder->click();
    // After the failed deletion the panel still names the folder and the button stays enabled, in
    // keeping with what is on disk.
    EXPECT_EQ(window->Label[99]->text(), versand);
    EXPECT_TRUE(window->CmDeleteFolder->isEnabled());

    // Back to the real folder, which has been there since the first answer, No.
    window->order.OrderFolder = folder;
    ui.expectBoxContaining("Löschen Auftragsverzeichnis", "wird gelöscht!", ui::Answer::Yes);
    window->CmDeleteFolder->click();
    EXPECT_FALSE(QFileInfo::exists(folder));
    // The window's order forgets the folder together with the label, so the zip page has nothing
    // left to work on and its button is disabled.
    EXPECT_TRUE(window->order.OrderFolder.isEmpty());
    EXPECT_TRUE(window->Label[99]->text().isEmpty());
    EXPECT_EQ(window->FrmZipFolder->title(), "Zip-Datei");
    EXPECT_FALSE(window->CmDeleteFolder->isEnabled());
    EXPECT_FALSE(window->CmMakeZip->isEnabled());
    // This protocol was written without document lines, so once the folder is gone there is
    // nothing to copy.
    EXPECT_EQ(window->Label[95]->text(), "Es gibt keine Dokumente zum Kopieren.");
}

}  // namespace
