/*
 * Checks the orders tab of frmKVinout from protocol files on disk to what the window shows and
 * writes back. Protocols and address rows are written before the window starts, because the start
 * already collects the files and shows the first open order. The tests then click widgets or call
 * handlers and compare the grid, the detail in window->order, the bytes of the protocols and the
 * boxes that ui recorded. Answers to boxes have to be queued before the step that opens them. The
 * tests on unreadable folders also switch the user under whom files are accessed.
 */
#include "quandor/shell/frmKVinout.h"
#include "quandor/shell/frmKVinoutFixture.h"
#include "quandor/shell/QuandorImages.h"

#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/CutTexts.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/OtherUser.h"
#include "testing/core/QueuedClicks.h"
#include "testing/core/RowClicks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class OrdersTest : public FrmKVinoutTest {
protected:
    void SetUp() override
    {
        FrmKVinoutTest::SetUp();
        // The tests' clicks are deliberate ones, however soon they follow each other.
        clicks.waitOut();
    }
    void TearDown() override
    {
        // A time set by one test must not reach the next one, so the clock is reset before the
        // base class takes its part down.
        runtime::Clock::reset();
        FrmKVinoutTest::TearDown();
    }
    // A protocol below the order directory with its header and "||" document lines.
    QString protocol(const QString& relative, const QString& header, const QStringList& documents = {})
    {
        const QString path = orderDirectory + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // Writing truncates, so a second call with the same relative path replaces the protocol.
        // ADigitChangedMeanwhileIsNotOverwritten relies on this.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The header is the first line, and its last character is the status digit.
        // "PC12/user1/Kunde A/Solid Edge/E-Mail/0" reads as computer, user, recipient, format,
        // medium and 0 for open; 1 stands for done.
        file.write(os::toWindows1252(header).value() + "\r\n\r\nVersandauftrag\r\n");
        for (const QString& document : documents)
            file.write(os::toWindows1252(QStringLiteral("||") + document).value() + "\r\n");
        return path;
    }
    // A file that cannot be opened gives an empty array, just as an empty file does. Callers that
    // search for the '\r' of the header need the file to exist.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The address rows go in before the window starts, since the first open order is shown with
    // its address right away. The first row belongs to the recipient "Kunde A", the second is
    // found as the sender's signature. A test that needs other addresses inserts them itself and
    // calls startOnOrdersTab.
    void startOnOrders()
    {
        connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma, Firma2, \"Anrede Adresse\", Vorname, "
                                          "Nachname, Abteilung, Strasse, StrPlz, Ort, Telefon, Direkt, Fax, \"E-Mail\") "
                                          "VALUES ('Kunde A', 'Kunde AG', 'Werk 2', 'Herr', 'Jan', 'Berg', 'Einkauf', "
                                          "'Weg 1', '24103', 'Kiel', '0431 1', '-22', '0431 9', 'berg@kunde.example')"));
        connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma) VALUES ('Signatur, mueller', 'Wir')"));
        startOnOrdersTab();
    }
    // The button of the status toolbar with caption; nullptr when there is none.
    QToolButton* statusButton(const char* caption) const
    {
        // The caption of the second button changes with ChStatusReset, so the search has to come
        // after the box is ticked or unticked. A caption not shown at the moment gives nullptr.
        for (QToolButton* candidate : window->tbrStatusOrder->findChildren<QToolButton*>())
            if (candidate->text() == QString::fromUtf8(caption))
                return candidate;
        return nullptr;
    }
    // Rows are read by number instead of by moving the cursor, because a move would choose another
    // order and change the detail under test. rsOrders must already be built.
    QStringList orderNames()
    {
        QStringList names;
        db::Recordset& rs = *window->rsOrders;
        for (int i = 0; i < rs.recordCount(); ++i)
            names << rs.textAt(i, rs.fieldIndex(QStringLiteral("OrderName")));
        return names;
    }
    QStringList addressLines() const
    {
        QStringList lines;
        for (QLabel* label : window->LblAdress)
            lines << label->text();
        return lines;
    }
    // Paths come in table order and with repetitions, so a comparison also proves the order of
    // reading and that duplicates are kept.
    QStringList workListPaths() const
    {
        QStringList paths;
        db::Recordset& list = *state.IntermediateTable;
        for (int i = 0; i < list.recordCount(); ++i)
            paths << list.textAt(i, list.fieldIndex(QStringLiteral("ZWfilename")));
        return paths;
    }
    // Being a member, it is in force from before SetUp until the fixture is destroyed.
    ScopedDoubleClickInterval clicks;
    // The digits of the name carry the order's time: 060315143022 is shown as 15.03.06 14:30 in
    // the heading of the detail.
    const QString dispatch = QStringLiteral("PC12/user1/VersandS060315143022.txt");
    // One assembly among three documents, so the document count is 3 and the main assembly can
    // only be main.asm.
    const QStringList dispatchDocuments{QStringLiteral("/Konstr/A/main.asm"), QStringLiteral("/Konstr/A/p1.par"),
                                        QStringLiteral("/Konstr/A/p1.dft")};
};

// The status toolbar's first button fills the work list from the order and shows the work
// list's own fill picture; its second shows the picture of the status it sets, ticking
// "Status zurücksetzen" by a click turning it to reopening and back.
TEST_F(OrdersTest, TheStatusToolbarShowsThePicturesOfItsCommands)
{
    // The order has status 1, so the open list is empty at first and the order appears once the
    // done option is clicked.
    protocol(QStringLiteral("PC12/user1/KopieS060315143022.txt"),
             QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/1"), {QStringLiteral("/K/a.par")});
    startOnOrders();
    window->show();
    const ui::ImageList pictures = shell::commandImages();
    // Icons cannot be compared directly, so both are drawn at the same size and their pixels are
    // compared.
    const auto image = [](const QIcon& icon) { return icon.pixmap(24).toImage(); };
    const auto shows = [&](int button, int picture) {
        return image(window->tbrStatusOrder->buttonIcon(button)) == image(pictures.icon(picture));
    };
    // If the two pictures looked alike, the checks below would pass whichever of them the button
    // had.
    ASSERT_NE(image(pictures.icon(7)), image(pictures.icon(12)));
    EXPECT_TRUE(shows(1, 7));
    EXPECT_EQ(image(window->tbrInputZT->buttonIcon(1)), image(pictures.icon(7)));
    EXPECT_TRUE(shows(2, 12));

    QTest::mouseClick(window->OptOrderStatus[1], Qt::LeftButton);
    // The box is enabled just for done orders. A click on a disabled box would do nothing, and the
    // next check would then blame the picture.
    ASSERT_TRUE(window->ChStatusReset->isEnabled());
    QTest::mouseClick(window->ChStatusReset, Qt::LeftButton);
    EXPECT_TRUE(shows(2, 22));
    // Ticking the box concerns the second button alone; the first keeps its picture.
    EXPECT_TRUE(shows(1, 7));
    QTest::mouseClick(window->ChStatusReset, Qt::LeftButton);
    EXPECT_TRUE(shows(2, 12));
}

// No row is clicked here: the detail comes from the start, which chooses the first row of the open
// list. The second protocol has status 1 and must stay out of the list and of the count in
// Label[90].
TEST_F(OrdersTest, AnOpenDispatchOrderShowsItsDetailFieldForField)
{
    protocol(dispatch, QStringLiteral("PC12/user1/Kunde A/Solid Edge/E-Mail/0"), dispatchDocuments);
    protocol(QStringLiteral("PC12/user1/KopieS060314080000.txt"), QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/1"));
    startOnOrders();
    EXPECT_EQ(orderNames(), QStringList{QStringLiteral("VersandS060315143022")});
    EXPECT_EQ(window->Label[90]->text(), QStringLiteral("1"));
    // The pages are open because the list shows open orders and has a row.
    EXPECT_TRUE(window->SSTabCopySend->isEnabled());
    const orderoverview::OrderSelection& order = window->order;
    EXPECT_EQ(order.SelectedOrderFile, orderDirectory + QLatin1Char('/') + dispatch);
    // The order folder lies beside the protocol and has its name without ".txt". It does not exist
    // yet, which is why the page offers to create it.
    EXPECT_EQ(order.OrderFolder, orderDirectory + QStringLiteral("/PC12/user1/VersandS060315143022"));
    EXPECT_EQ(order.OrderRecipient, QStringLiteral("Kunde A"));
    EXPECT_EQ(order.OrderSendFormat, QStringLiteral("Solid Edge"));
    EXPECT_EQ(order.OrderSendMedium, QStringLiteral("E-Mail"));
    EXPECT_EQ(order.OrderDocumentCount, 3);
    EXPECT_EQ(order.OrderMainAssembly, QStringLiteral("/Konstr/A/main.asm"));
    // Found through the second address row of startOnOrders, whose Firma is "Wir".
    EXPECT_TRUE(order.SignatureFound);
    EXPECT_EQ(order.SenderSignature.Firma, QStringLiteral("Wir"));
    EXPECT_EQ(window->FrmNameCopy->title(), QStringLiteral("Verzeichnis wird erstellt"));
    EXPECT_EQ(window->Label[99]->text(), QStringLiteral("VersandS060315143022"));
    EXPECT_TRUE(window->CmCreateSendTo->isEnabled());
    EXPECT_FALSE(window->FrmCommonFolder->isHidden());
    EXPECT_FALSE(window->FrmReceiver[0]->isHidden());
    EXPECT_TRUE(window->ChSaveFolder->isChecked());
    EXPECT_EQ(window->LblKopfOrders[1]->text(), QStringLiteral("Kunde A, 15.03.06 14:30"));
    // Several columns can share a line: 'Herr', 'Jan', 'Berg' and 'Einkauf' become "Herr Jan Berg
    // Abt. Einkauf", and '24103' with 'Kiel' becomes "24103 Kiel". The last line does not come
    // from the address table but from format and medium in the header, with a leading blank.
    EXPECT_EQ(addressLines(),
              (QStringList{QStringLiteral("Kunde AG"), QStringLiteral("Werk 2"), QStringLiteral("Herr Jan Berg Abt. Einkauf"),
                           QStringLiteral("Weg 1"), QStringLiteral("24103 Kiel"), QStringLiteral("Tel.0431 1"),
                           QStringLiteral("D.-22"), QStringLiteral("Fax 0431 9"), QStringLiteral("berg@kunde.example"),
                           QStringLiteral("e-Mail"), QStringLiteral(" Solid Edge/E-Mail")}));
    EXPECT_EQ(window->LblOrderFrom[1]->text(), QStringLiteral("PC12"));
    EXPECT_EQ(window->LblOrderFrom[3]->text(), QStringLiteral("user1"));
    EXPECT_EQ(window->Label[89]->text(), QStringLiteral("3"));
    EXPECT_EQ(window->Label[95]->text(), QStringLiteral("Es werden die im Versandauftrag aufgelisteten Dokumente kopiert."));
    // The range of the bar is the number of listed documents, here 3, and the bar stands at its
    // end before any copying.
    EXPECT_EQ(window->PrgBarCopy->maximum(), 3);
    EXPECT_EQ(window->PrgBarCopy->value(), 3);
    EXPECT_TRUE(noFurtherBoxes());
}

// An open order of the office's long names: each page of the tab shows its texts whole, a
// long name, address line or path shortened with the whole of it as tooltip.
TEST_F(OrdersTest, EveryPageShowsAnOrderOfLongNamesWhole)
{
    const QString folder =
        QStringLiteral("/srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/Antriebseinheit_Hauptgetriebe_Rev_C");
    protocol(QStringLiteral("KONSTRUKTION-ARBEITSPLATZ-07/mueller.hauptkonstruktion/VersandS060315143022.txt"),
             QStringLiteral("KONSTRUKTION-ARBEITSPLATZ-07/mueller.hauptkonstruktion/Antriebstechnik Kundenwerk Nord/"
                            "Solid Edge/E-Mail/0"),
             {folder + QStringLiteral("/Antriebseinheit_Hauptgetriebe.asm"),
              folder + QStringLiteral("/Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.par")});
    // The Kennung has to equal the recipient in the protocol's header, otherwise no address is
    // found and there are no long lines to measure. That is also why startOnOrders with its short
    // address is not used.
    connection.execute(QStringLiteral(
        "INSERT INTO Adresstabelle (Kennung, Firma, Firma2, \"Anrede Adresse\", Vorname, Nachname, Abteilung, Strasse, "
        "StrPlz, Ort, \"E-Mail\") VALUES ('Antriebstechnik Kundenwerk Nord', 'Antriebstechnik Kundenwerk Nord GmbH & Co. KG', "
        "'Werk 2 Getriebebau und Montage', 'Herr', 'Maximilian', 'Oberhausen-Brinkmann', 'Konstruktion und Entwicklung', "
        "'Industriestraße 142', '24103', 'Kiel', 'maximilian.oberhausen-brinkmann@kundenwerk-nord.example')"));
    startOnOrdersTab();
    window->show();
    // Both assertions make sure that the long texts are really on show. Without them an empty page
    // would pass as one that cuts nothing.
    ASSERT_EQ(window->DGOrders->model()->rowCount(), 1);
    ASSERT_EQ(window->LblAdress[0]->text(), QStringLiteral("Antriebstechnik Kundenwerk Nord GmbH & Co. KG"));
    for (int page = 0; page < window->SSTabCopySend->count(); ++page) {
        window->SSTabCopySend->setCurrentIndex(page);
        QCoreApplication::processEvents();  // the page's layout request
        // The report lists the cut texts, so an empty one means that the page shows its texts
        // whole.
        EXPECT_EQ(testing_layout::cutTextReport(*window, *window->FrameBasis[4]), "")
            << window->SSTabCopySend->tabText(page).toStdString();
    }
    EXPECT_TRUE(noFurtherBoxes());
}

// The order overview, the archive overview and the offline page's archive list, gathered by
// an ordinary user among 30 folders of other owners in the order directory and 30 in the
// archive: each walk tells them once, in a box that offers no Cancel to end the program
// with, and lists the rest.
TEST_F(OrdersTest, EachWalkTellsTheFoldersThisUserMayNotReadOnce)
{
    // Only root can give folders to another owner and then act as somebody else, so the test is
    // skipped for an ordinary user.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the tree needs folders of another owner";
    protocol(dispatch, QStringLiteral("PC12/user1/Kunde A/Solid Edge/E-Mail/0"), dispatchDocuments);
    const QString archive = orderDirectory + QStringLiteral("/Auftragsarchiv");
    const QString archived = archive + QStringLiteral("/0603/Kunde A/PlotKVP060301101010.txt");
    QDir().mkpath(QFileInfo(archived).path());
    // An empty file will do: the last walk merely counts the archived protocols.
    QFile(archived).open(QIODevice::WriteOnly);
    // The folders on the way down have to stay open to the other user. Otherwise the walk would
    // stop above the closed folders and tell one folder instead of 30.
    const QStringList open{root(), orderDirectory, archive};
    const QStringList inDirectory = makeOwnersOnlyFolders(orderDirectory + QStringLiteral("/PC99"), 30,
                                                          open + QStringList{orderDirectory + QStringLiteral("/PC99")});
    const QStringList inArchive = makeOwnersOnlyFolders(archive + QStringLiteral("/0604"), 30,
                                                        open + QStringList{archive + QStringLiteral("/0604")});
    ASSERT_EQ(inDirectory.size() + inArchive.size(), 60);
    startOnOrders();
    // Created after the start, so that the window comes up with full rights and without a warning
    // of its own. It lasts to the end of the test body, so the clean-up in TearDown has the rights
    // of root again.
    const FilesAsOtherUser otherUser;
    ASSERT_TRUE(otherUser.acting());
    struct Walk {
        const char* name;
        std::function<void()> run;
        QString firstUnread;
    };
    // The first walk covers the order directory without the archive and meets the 30 folders under
    // PC99. The other two go into the archive and meet those under 0604. So each walk has to count
    // 30, not 60.
    const Walk walks[] = {
        {"overview", [this] { window->tbrOrder_ButtonClick(QStringLiteral("Refresh")); }, inDirectory.first()},
        {"archive overview", [this] { window->OptOrderStatus[2]->setChecked(true); }, inArchive.first()},
        {"archive list",
         [this] {
             window->TabMain->setCurrentIndex(3);
             window->ChOrderArchive->setChecked(true);
         },
         inArchive.first()},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        const qsizetype before = ui.boxes().size();
        // The walk does not return before its box is answered, so the answer has to be waiting.
        ui.queueAnswer(ui::Answer::Ok);
        walk.run();
        ASSERT_EQ(ui.boxes().size(), before + 1);
        const ui::Box& box = ui.boxes().last();
        EXPECT_EQ(box.title, QStringLiteral("Lesen der Auftragsdateien aus Verzeichnissen"));
        // The box names the order directory for the archive walks as well. The number counts all
        // unreadable folders, and the list begins with the first of them.
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Fehler beim Lesen der Auftrags-Dateien aus Verzeichnis \r\n")
                                        + orderDirectory
                                        + QStringLiteral("!\r\n\r\nNicht lesbare Verzeichnisse: 30\r\n"
                                                         "Zugriff verweigert: ")
                                        + walk.firstUnread + QStringLiteral(" (")))
            << box.text.toStdString();
        // Of 30 folders five are named and the other 25 summed up.
        EXPECT_TRUE(box.text.endsWith(QStringLiteral("\r\n... und 25 weitere")));
        EXPECT_EQ(box.buttons, ui::Buttons::Ok);
        EXPECT_EQ(ui.endedWith(), std::nullopt);
    }
    // The one protocol in a readable archive folder is still listed after the warning.
    EXPECT_EQ(window->LabelAnz[4]->text(), QStringLiteral("1"));
}

// An ordinary user's walks over an order folder that holds 30 folders of another owner:
// choosing the order, the mail page, the mail run (its count and its attachments), the zip
// and the end of the copy run each tell them once, in a box that offers no Cancel to end
// the program with. While they hold the folder's only files, the folder is not taken for
// empty and deleted. Run as root, the walks act as an ordinary user; run as one, the
// folders are closed to it.
TEST_F(OrdersTest, EachWalkOfAnOrderFolderTellsTheFoldersThisUserMayNotReadOnceAndKeepsThem)
{
    const bool asRoot = ::geteuid() == 0;
    // The document exists on disk but is not registered in the database. The copy run at the end
    // therefore has a box to show and copies nothing.
    const QString document = writeRootFile(QStringLiteral("Konstr/p1.par"), "nicht eingetragen");
    protocol(dispatch, QStringLiteral("PC12/user1/Kunde A/Solid Edge/E-Mail/0"), {document});
    const QString orderFolder = orderDirectory + QStringLiteral("/PC12/user1/VersandS060315143022");
    // These folders stay passable, so that the 30 folders inside the order folder are the only
    // ones to refuse.
    const QStringList way{root(), rootPath(QStringLiteral("Konstr")), orderDirectory, orderDirectory + QStringLiteral("/PC12"),
                          orderDirectory + QStringLiteral("/PC12/user1"), orderFolder};
    const QStringList privat = makeOwnersOnlyFolders(orderFolder, 30, way);
    ASSERT_EQ(privat.size(), 30);
    startOnOrders();
    // Mode 0700 gives the owner full access again. That is needed to look into the folders at the
    // end and to remove them afterwards.
    const auto reopen = [&privat] {
        for (const QString& folder : privat)
            ::chmod(QFile::encodeName(folder).constData(), 0700);
    };
    // The guard also runs when an assertion ends the test early, so no closed folders are left
    // behind. Running it again after the explicit call changes nothing.
    const auto reopened = qScopeGuard(reopen);
    // As root nothing is changed here, because the folders already belong to another owner. An
    // ordinary user owns them himself and has to take away his own rights.
    for (const QString& folder : privat)
        ASSERT_TRUE(asRoot || ::chmod(QFile::encodeName(folder).constData(), 0) == 0);

    struct Told {
        QString title;
        QString words;
    };
    const Told counting{QStringLiteral("Zählen der Attachments"), QStringLiteral("Fehler beim Zählen der Attachments!")};
    const Told attaching{QStringLiteral("Lesen der Dateianlagen"), QStringLiteral("Fehler beim Lesen der Dateianlagen für E-Mail!")};
    const Told zipping{QStringLiteral("Erstellen der Zip-Datei"),
                       QStringLiteral("Fehler beim Erstellen der Zip-Datei! Es wurde keine Zip-Datei erstellt.")};
    // The boxes shown since before are told, one for each walk.
    const auto expectTold = [&](qsizetype before, const QList<Told>& told) {
        ASSERT_EQ(ui.boxes().size(), before + told.size());
        for (qsizetype i = 0; i < told.size(); ++i) {
            const ui::Box& box = ui.boxes()[before + i];
            EXPECT_EQ(box.title, told[i].title);
            EXPECT_TRUE(box.text.startsWith(told[i].words
                                            + QStringLiteral("\r\n\r\nNicht lesbare Verzeichnisse: 30\r\n"
                                                             "Zugriff verweigert: ")
                                            + privat.first() + QStringLiteral(" (")))
                << box.text.toStdString();
            EXPECT_TRUE(box.text.endsWith(QStringLiteral("\r\n... und 25 weitere"))) << box.text.toStdString();
            EXPECT_EQ(box.buttons, ui::Buttons::Ok);
        }
        EXPECT_EQ(ui.endedWith(), std::nullopt);
    };
    struct Walk {
        const char* name;
        std::function<void()> run;
        QList<Told> told;
    };
    // A failed ASSERT inside this lambda leaves the lambda, not the test, so later walks still run
    // and report under their own names.
    const auto walkAsOtherUser = [&](const Walk& walk) {
        SCOPED_TRACE(walk.name);
        // The change of user ends with the lambda. Between the walks the test works with its own
        // rights again and can write into the order folder.
        std::optional<FilesAsOtherUser> otherUser;
        if (asRoot) {
            ASSERT_TRUE(otherUser.emplace().acting());
        }
        for (qsizetype i = 0; i < walk.told.size(); ++i)
            ui.queueAnswer(ui::Answer::Ok);
        const qsizetype before = ui.boxes().size();
        walk.run();
        expectTold(before, walk.told);
    };
    // At this point the order folder holds nothing but the closed folders, so the count is 0. The
    // folder must nevertheless be shown as present: a count that met unreadable folders does not
    // prove it empty. OrderKindsFormatsAndFoldersShapeTheDetail has the opposite case, where a
    // truly empty folder is removed.
    walkAsOtherUser({"order chosen", [this] { window->ShowOrderDetail(); }, {counting}});
    EXPECT_EQ(window->FrmNameCopy->title(), QStringLiteral("Verzeichnis ist vorhanden"));
    EXPECT_TRUE(window->CmDeleteFolder->isEnabled());
    EXPECT_EQ(window->LblCountFolder[0]->text(), QStringLiteral("0"));

    // One readable file gives the mail run something to attach and raises the count of the folder
    // to 1.
    writeRootFile(QStringLiteral("Auftraege/PC12/user1/VersandS060315143022/A/a.stp"), "a");
    // The mail run walks the folder twice, first to count and then to attach, so it tells two
    // boxes in that order. The zip page is opened inside its walk and must add no box to the one
    // of the zip run.
    const Walk walks[] = {
        {"order chosen with a file", [this] { window->ShowOrderDetail(); }, {counting}},
        {"mail page", [this] { window->SSTabCopySend->setCurrentIndex(2); }, {counting}},
        {"mail run",
         [this] {
             window->ChZipFile->setChecked(false);
             window->CmCreateEmail_Click();
         },
         {counting, attaching}},
        {"zip",
         [this] {
             window->SSTabCopySend->setCurrentIndex(1);
             window->CmMakeZip_Click();
         },
         {zipping}},
    };
    for (const Walk& walk : walks)
        walkAsOtherUser(walk);
    // Unreadable folders do not stop the mail, which goes out with what could be read. The zip run
    // gives up instead and leaves no file.
    EXPECT_EQ(mailClient.handedOver().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(window->ZipFilePath));

    // As root the copy run runs as root until it tells that its document is not registered;
    // its end counts the folder as the ordinary user.
    std::optional<FilesAsOtherUser> otherUser;
    // The callback switches the user while the box about the document is open. What the copy run
    // does before it has the rights of root, the count after it has not.
    if (asRoot)
        ui.whileBoxOpen(QStringLiteral("Kopieren Dokumente in neues Verzeichnis"), [&otherUser] { otherUser.emplace(); });
    ui.expectBoxContaining(QStringLiteral("Kopieren Dokumente in neues Verzeichnis"), document);
    ui.queueAnswer(ui::Answer::Ok);
    // Two boxes follow: the one about the document and the one of the count. Hence before + 1
    // below, which skips the first.
    const qsizetype before = ui.boxes().size();
    window->CmCreateSendTo_Click();
    ASSERT_TRUE(!asRoot || (otherUser && otherUser->acting()));
    // Back to the test's own user before anything else is checked or reopened.
    otherUser.reset();
    expectTold(before + 1, {counting});
    // Just a.stp is counted, since the unregistered document was not copied.
    EXPECT_EQ(window->LblCountFolder[0]->text(), QStringLiteral("1"));
    reopen();
    // If the order folder had been taken for empty and deleted on any of the walks, these files
    // would be gone.
    for (const QString& folder : privat)
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/PlotKVP260101100000.txt"))) << folder.toStdString();
}

// A done order and an archived one have no order folder of their own: choosing one and
// going through the pages counts no folder, shows no box and cuts no text.
TEST_F(OrdersTest, ADoneOrArchivedOrderChosenCountsNoFolderAndShowsNoBox)
{
    // Both orders have status 1 and differ by their place: the first lies in the user's folder and
    // appears as done, the second lies below Auftragsarchiv and appears as archived. Each list
    // therefore has exactly one row.
    protocol(QStringLiteral("PC12/user1/VersandS060315143022.txt"), QStringLiteral("PC12/user1/Kunde A/Solid Edge/E-Mail/1"),
             dispatchDocuments);
    protocol(QStringLiteral("Auftragsarchiv/0603/Kunde A/VersandS060301080000.txt"),
             QStringLiteral("PC12/user1/Kunde A/Solid Edge/E-Mail/1"), dispatchDocuments);
    startOnOrders();
    window->show();
    // 1 and 2 are the positions of the done and the archive option.
    for (const int status : {1, 2}) {
        window->OptOrderStatus[size_t(status)]->setChecked(true);
        ASSERT_EQ(window->DGOrders->model()->rowCount(), 1) << status;
        const QRect cell = window->DGOrders->visualRect(window->DGOrders->model()->index(0, 1));
        // The row is already chosen by the rebuild; the click goes the way a user takes and shows
        // the detail again.
        QTest::mouseClick(window->DGOrders->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(window->order.OrderRecipient, QStringLiteral("Kunde A")) << status;
        for (int page = 0; page < window->SSTabCopySend->count(); ++page) {
            window->SSTabCopySend->setCurrentIndex(page);
            QCoreApplication::processEvents();  // the page's layout request
            // The trailing number in the message tells the option and the page where a text was
            // cut.
            EXPECT_EQ(testing_layout::cutTextReport(*window, *window->FrameBasis[4]), "") << status << "/" << page;
        }
        EXPECT_EQ(window->LblCountFolder[2]->text(), QStringLiteral("0")) << status;
    }
    EXPECT_TRUE(noFurtherBoxes());
}

// Three open orders that differ in kind, in the spelling of the format and in the content of their
// folder. Each is chosen in turn, and the detail has to change completely from one to the next.
TEST_F(OrdersTest, OrderKindsFormatsAndFoldersShapeTheDetail)
{
    // Two assemblies after a part: the first assembly in the order of the documents counts, and
    // the case of its ending does not matter, so /K/MAIN.ASM is expected.
    protocol(QStringLiteral("PC12/user1/KopieS060301000000.txt"), QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/0"),
             {QStringLiteral("/K/p.par"), QStringLiteral("/K/MAIN.ASM"), QStringLiteral("/K/zwei.asm")});
    protocol(QStringLiteral("PC12/user1/VersandM060302000000.txt"), QStringLiteral("PC12/user1/Kunde A/Solid Edge/E-Mail/0"),
             {QStringLiteral("/K/main.asm")});
    // The format is written in small letters on purpose. The common folder is still offered, but
    // no main assembly is taken.
    protocol(QStringLiteral("PC12/user1/VersandS060303000000.txt"), QStringLiteral("PC12/user1/Kunde A/solid edge/E-Mail/0"),
             {QStringLiteral("/K/main.asm")});
    // A folder that contains nothing but an empty folder counts as empty. Choosing the order
    // removes it.
    QDir().mkpath(orderDirectory + QStringLiteral("/PC12/user1/VersandS060303000000/leer"));
    QDir().mkpath(orderDirectory + QStringLiteral("/PC12/user1/VersandM060302000000/sub"));
    // The file lies one level down, so the folder counts as filled only if the count goes into
    // subfolders.
    QFile(orderDirectory + QStringLiteral("/PC12/user1/VersandM060302000000/sub/a.stp")).open(QIODevice::WriteOnly);
    startOnOrders();

    choose(QStringLiteral("KopieS060301000000"));
    EXPECT_EQ(window->order.OrderMainAssembly, QStringLiteral("/K/MAIN.ASM"));
    // An in-house order has no address row. The first line shows the recipient up to the comma,
    // "Inhaus", and the third shows him whole.
    EXPECT_EQ(window->LblAdress[0]->text(), QStringLiteral("Inhaus"));
    EXPECT_EQ(window->LblAdress[2]->text(), QStringLiteral("Inhaus, user1"));
    EXPECT_TRUE(window->FrmReceiver[0]->isHidden());

    choose(QStringLiteral("VersandM060302000000"));
    // Here the format is spelled as usual and the document is an assembly, and still no main
    // assembly is taken: with VersandM orders the documents do not share a common folder.
    EXPECT_TRUE(window->order.OrderMainAssembly.isEmpty());
    EXPECT_TRUE(window->FrmCommonFolder->isHidden());
    EXPECT_FALSE(window->ChSaveFolder->isChecked());
    EXPECT_EQ(window->FrmNameCopy->title(), QStringLiteral("Verzeichnis ist vorhanden"));
    EXPECT_EQ(window->order.OrderFolderFileCount, 1);
    // Deleting and creating exclude each other: a filled folder can be deleted but not created
    // once more.
    EXPECT_TRUE(window->CmDeleteFolder->isEnabled());
    EXPECT_FALSE(window->CmCreateSendTo->isEnabled());

    choose(QStringLiteral("VersandS060303000000"));
    EXPECT_FALSE(window->FrmCommonFolder->isHidden());
    EXPECT_TRUE(window->order.OrderMainAssembly.isEmpty());
    // Merely choosing the order has deleted the folder, so the title offers to create it again.
    EXPECT_FALSE(QFileInfo::exists(orderDirectory + QStringLiteral("/PC12/user1/VersandS060303000000")));
    EXPECT_EQ(window->FrmNameCopy->title(), QStringLiteral("Verzeichnis wird erstellt"));
    EXPECT_TRUE(noFurtherBoxes());
}

// Picking a file chooses the order with the same protocol in the grid. Two ways of failing are
// covered: the order is not in the list shown, and the window stands on a tab where orders cannot
// be picked.
TEST_F(OrdersTest, TheFileListPicksOnlyOnTheOrdersTabAndAMissClearsTheChosenOrder)
{
    protocol(dispatch, QStringLiteral("PC12/user1/Kunde A/Solid Edge/E-Mail/0"), dispatchDocuments);
    protocol(QStringLiteral("PC12/user1/KopieS060301000000.txt"), QStringLiteral("PC12/user1/Inhaus, user1/STEP/Kopie/1"));
    startOnOrders();
    window->OpDateiTyp[4]->setChecked(true);
    window->DirCurrent->setPath(orderDirectory + QStringLiteral("/PC12/user1"));
    window->FileCurrent->clickFile(QStringLiteral("VersandS060315143022.txt"));
    EXPECT_EQ(window->order.OrderRecipient, QStringLiteral("Kunde A"));

    // The done list contains just the KopieS order. The protocol of the dispatch order still
    // exists on disk but has no row, so picking it has to fail.
    window->OptOrderStatus[1]->setChecked(true);
    ui.queueAnswer(ui::Answer::Ok);
    window->FileCurrent->clickFile(QStringLiteral("VersandS060315143022.txt"));
    EXPECT_TRUE(boxShown(QStringLiteral("Auswahl Auftrag im Verzeichnis"),
                         QStringLiteral("Der gewählte Auftrag ist in der Tabelle nicht vorhanden!\r\n\r\n"
                                        "Überprüfen Sie die Einstellung des 'Status'.")));
    // The rebuild had chosen the first done order. The miss clears that choice, so that the
    // commands do not act on an order other than the one picked.
    EXPECT_TRUE(window->order.SelectedOrderFile.isEmpty());
    EXPECT_TRUE(window->LblAdress[0]->text().isEmpty());

    window->TabMain->setCurrentIndex(5);
    ui.queueAnswer(ui::Answer::Ok);
    // The handler is called directly, as the refusal depends on the tab in front and not on the
    // file.
    window->SelectOrderFromFileList();
    EXPECT_TRUE(boxShown(QStringLiteral("Auswahl Auftrag im Verzeichnis"),
                         QStringLiteral("Aufträge können bei dieser Einstellung des Registers nicht ausgewählt werden!")));
    EXPECT_TRUE(noFurtherBoxes());
}

// Takes one protocol through its states, from open to done and back to open, and checks its bytes
// after each change. Each change replaces the digit in the header and appends a line with the
// time.
TEST_F(OrdersTest, SettingDoneStampsDeletesTheFolderAndReopeningStampsAgain)
{
    const QString path = protocol(QStringLiteral("PC12/user1/KopieS060315143022.txt"),
                                  QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/0"), {QStringLiteral("/K/a.par")});
    const QByteArray before = read(path);
    const QString folder = orderDirectory + QStringLiteral("/PC12/user1/KopieS060315143022");
    QDir().mkpath(folder);
    // With a file inside, the folder is not cleared away as empty when the order is shown, and the
    // change of status has to ask before deleting it.
    QFile(folder + QStringLiteral("/a.par")).open(QIODevice::WriteOnly);
    startOnOrders();
    // The stamp takes its time from this clock, so it has to be set before the click.
    runtime::Clock::set(QDateTime({2006, 3, 15}, {14, 35, 10}));
    ui.queueAnswer(ui::Answer::Yes);
    window->tbrStatusOrder->click(2);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Ändern Auftragsstatus"),
                                   QStringLiteral("Zu diesem Auftrag wurde ein Verzeichnis angelegt!")));
    EXPECT_FALSE(QFileInfo::exists(folder));
    // The expected bytes are built from the old ones: the header up to the first '\r' loses its
    // last character, the 0, and gets a 1. Everything behind it stays as it was, and an empty line
    // and the stamp follow.
    EXPECT_EQ(read(path), before.left(before.indexOf('\r')).chopped(1) + "1" + before.mid(before.indexOf('\r')) + "\r\n"
                              + QStringLiteral("Statusänderung auf 'Erledigt' am: 15.03.06 14:35:10\r\n").toLatin1());
    // The only order is done now, so the rebuilt open list is empty and the pages are closed.
    EXPECT_TRUE(orderNames().isEmpty());
    EXPECT_FALSE(window->SSTabCopySend->isEnabled());

    window->OptOrderStatus[1]->setChecked(true);
    ui.queueAnswer(ui::Answer::Ok);
    // The button still says 'Erledigt', and the order is done already. The click explains how to
    // reopen it and changes nothing.
    window->tbrStatusOrder->click(2);
    EXPECT_TRUE(boxShown(QStringLiteral("Statusänderung"),
                         QStringLiteral("Der Status ist auf erledigt!\r\n\r\nUm den Status auf 'Offen' zu ändern muss das "
                                        "Kontrollkästchen\r\n<Status zurücksetzen> markiert sein.")));
    window->ChStatusReset->setChecked(true);
    EXPECT_EQ(window->tbrStatusOrder->caption(2), QStringLiteral("Status auf 'Offen'"));
    runtime::Clock::set(QDateTime({2006, 3, 16}, {8, 0, 5}));
    // The folder was deleted with the first change, so reopening asks nothing; a question would
    // find no queued answer.
    window->tbrStatusOrder->click(2);
    // The wider gap after "am:" belongs to the text of this stamp. Hour and second are padded to
    // two digits, 08 and 05.
    EXPECT_TRUE(read(path).endsWith(QStringLiteral("\r\n\r\nStatusänderung auf 'Offen' am:    16.03.06 08:00:05\r\n").toLatin1()));
    EXPECT_TRUE(read(path).startsWith("PC12/user1/Inhaus, user1/Solid Edge/Kopie/0\r\n"));

    window->OptOrderStatus[2]->setChecked(true);
    ui.queueAnswer(ui::Answer::Ok);
    // The archive list is empty in this test, and the refusal comes all the same: it depends on
    // the option chosen, not on a row.
    window->tbrStatusOrder->click(1);
    EXPECT_TRUE(boxShown(QStringLiteral("Dokumente im Archiv"),
                         QStringLiteral("Dokumente im Archiv können nicht mehr bearbeitet werden!")));
    EXPECT_TRUE(noFurtherBoxes());
}

// A status change rebuilds the list with no row chosen: none highlighted, no detail, the
// copy and send pages closed. The second click of a double click and a click seconds later
// change nothing until the user chooses a row in the grid.
TEST_F(OrdersTest, AfterAStatusChangeNoRowIsChosenUntilTheUserChoosesOne)
{
    // Different computers in the two headers let LblOrderFrom[1] tell which order is on show.
    const QStringList paths{protocol(QStringLiteral("PC12/user1/KopieS060315143022.txt"),
                                     QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/0")),
                            protocol(QStringLiteral("PC13/user2/VersandS060316090000.txt"),
                                     QStringLiteral("PC13/user2/Kunde Süd/Solid Edge/E-Mail/0"))};
    startOnOrders();
    window->show();
    // The status digit of each protocol, in the order of paths.
    const auto digits = [&] {
        QString shown;
        for (const QString& path : paths) {
            const QByteArray bytes = read(path);
            // The digit is the byte just before the first '\r'. For the two protocols as written
            // the result is "00".
            shown += QChar::fromLatin1(bytes.at(bytes.indexOf('\r') - 1));
        }
        return shown;
    };
    const auto highlighted = [this] { return window->DGOrders->selectionModel()->selectedRows(); };
    // Highlight, detail and order can go astray separately, so all of them are asked. One that
    // kept its value would let a command act on an order the user does not see as chosen.
    const auto nothingChosen = [&] {
        return highlighted().isEmpty() && window->LblOrderFrom[1]->text().isEmpty()
               && window->LblKopfOrders[1]->text().isEmpty() && window->Label[83]->text().isEmpty()
               && window->order.SelectedOrderFile.isEmpty() && !window->SSTabCopySend->isEnabled();
    };
    const auto chooseFirstRow = [this] {
        const QRect cell = window->DGOrders->visualRect(window->DGOrders->model()->index(0, 1));
        // A real click on the viewport, so that the choice comes by way of the grid's selection
        // and not by a call to a handler.
        QTest::mouseClick(window->DGOrders->viewport(), Qt::LeftButton, {}, cell.center());
    };

    // The test counts on PC12 being the first row, since the expected "10" means that the first
    // path is the one changed.
    ASSERT_EQ(window->LblOrderFrom[1]->text(), QStringLiteral("PC12"));
    ASSERT_EQ(highlighted().size(), 1);
    QToolButton* done = statusButton("Status auf 'Erledigt'");
    ASSERT_NE(done, nullptr);
    // The two clicks of a double click, the second after the first one's run ended.
    QTest::mouseClick(done, Qt::LeftButton);
    QTest::mouseClick(done, Qt::LeftButton);
    // The first click changed the chosen order. The second found a list rebuilt without a chosen
    // row and had nothing to act on.
    EXPECT_EQ(digits(), QStringLiteral("10")) << "the second order was set done as well";
    EXPECT_EQ(window->rsOrders->recordCount(), 1);
    EXPECT_TRUE(nothingChosen()) << "the remaining order is shown as chosen";
    QTest::mouseClick(done, Qt::LeftButton);
    EXPECT_EQ(digits(), QStringLiteral("10")) << "a click seconds later set an order done that nobody chose";
    EXPECT_TRUE(nothingChosen());

    // PC13 is the only row left. Once the user has chosen it, the same button works again.
    chooseFirstRow();
    EXPECT_EQ(window->LblOrderFrom[1]->text(), QStringLiteral("PC13"));
    EXPECT_EQ(highlighted().size(), 1);
    QTest::mouseClick(done, Qt::LeftButton);
    EXPECT_EQ(digits(), QStringLiteral("11")) << "a row the user chose is changed";

    window->OptOrderStatus[1]->setChecked(true);
    window->ChStatusReset->setChecked(true);
    // Looked up after ticking the box, because the button bears this caption only from then on.
    QToolButton* reopen = statusButton("Status auf 'Offen'");
    ASSERT_NE(reopen, nullptr);
    ASSERT_EQ(window->rsOrders->recordCount(), 2);
    EXPECT_EQ(highlighted().size(), 1) << "a list the user asked for shows its first row chosen";
    // The test does not presume how the done list is sorted. It asks which order is chosen and
    // works out the expected digits from that.
    const int firstPath = window->LblOrderFrom[1]->text() == QStringLiteral("PC12") ? 0 : 1;
    QTest::mouseClick(reopen, Qt::LeftButton);
    QTest::mouseClick(reopen, Qt::LeftButton);
    // If the first path was reopened, its 1 turns into 0 and the other stays, giving "01";
    // otherwise it is "10".
    EXPECT_EQ(digits(), firstPath == 0 ? QStringLiteral("01") : QStringLiteral("10"))
        << "the second order was opened again as well";
    EXPECT_TRUE(nothingChosen());
    EXPECT_TRUE(noFurtherBoxes());
}

// After a status change's rebuild the grid reached without a click on a row (by the Tab key,
// or with the focus when the window is activated again) shows no row chosen and the commands
// act on none: the detail stays empty and "Status auf 'Erledigt'" changes nothing.
TEST_F(OrdersTest, TheGridTakingTheFocusAfterAStatusChangeChoosesNoRow)
{
    QStringList paths;
    // Each road uses up one order. One more has to remain after the last road, or the grid would
    // have no row that the focus could choose and the test would prove nothing.
    for (const char* name : {"KopieS060315143022.txt", "KopieS060315143023.txt", "KopieS060315143024.txt"})
        paths << protocol(QStringLiteral("PC12/user1/") + QString::fromLatin1(name),
                          QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/0"));
    startOnOrders();
    window->show();
    QToolButton* done = statusButton("Status auf 'Erledigt'");
    ASSERT_NE(done, nullptr);
    // Counts the protocols whose header ends in 1, whichever they are, as the roads do not care
    // which order was changed.
    const auto doneCount = [&] {
        int count = 0;
        for (const QString& path : paths) {
            const QByteArray bytes = read(path);
            count += bytes.at(bytes.indexOf('\r') - 1) == '1' ? 1 : 0;
        }
        return count;
    };
    const auto nothingChosen = [this] {
        return window->DGOrders->selectionModel()->selectedRows().isEmpty() && window->LblOrderFrom[1]->text().isEmpty()
               && window->order.SelectedOrderFile.isEmpty() && !window->SSTabCopySend->isEnabled()
               && window->rsOrders->bof();
    };
    QTableView& grid = *window->DGOrders;
    for (const testing_focus::Road& road : testing_focus::roads()) {
        SCOPED_TRACE(road.name);
        ASSERT_TRUE(testing_focus::activated(*window));
        const QRect cell = grid.visualRect(grid.model()->index(0, 1));
        // Each round starts from a row chosen by a click, so the previous round cannot influence
        // it.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_TRUE(grid.hasFocus());
        ASSERT_EQ(grid.selectionModel()->selectedRows().size(), 1);
        // The number grows by one per road, so it is taken anew in each round and compared with
        // itself plus one.
        const int before = doneCount();
        QTest::mouseClick(done, Qt::LeftButton);
        ASSERT_EQ(doneCount(), before + 1);
        ASSERT_TRUE(nothingChosen());

        // Brings the focus to the grid without a click on a row. A table view may make a cell
        // current when it gets the focus, and that must not turn into a choice.
        ASSERT_TRUE(road.reach(grid));
        EXPECT_TRUE(nothingChosen()) << "the grid's focus chose a row";
        // The proof that counts: a command given now has no order to change.
        QTest::mouseClick(done, Qt::LeftButton);
        EXPECT_EQ(doneCount(), before + 1) << "an order nobody chose was set done";
    }
    EXPECT_TRUE(noFurtherBoxes());
}

// Ctrl+click on the chosen order takes its highlight away: no order is chosen, the detail
// and the copy and send pages show none, and "Status auf 'Erledigt'" sets none done.
TEST_F(OrdersTest, ACtrlClickOnTheChosenRowLeavesNoRowForTheCommands)
{
    const QString path = protocol(QStringLiteral("PC12/user1/KopieS060315143022.txt"),
                                  QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/0"));
    startOnOrders();
    window->show();
    QToolButton* done = statusButton("Status auf 'Erledigt'");
    ASSERT_NE(done, nullptr);
    QTableView& grid = *window->DGOrders;
    ASSERT_TRUE(testing_focus::activated(*window));
    clickRow(grid, 0);
    ASSERT_EQ(window->LblOrderFrom[1]->text(), QStringLiteral("PC12"));
    // Checked beforehand so that the closed pages further down are known to come from the
    // Ctrl+click.
    ASSERT_TRUE(window->SSTabCopySend->isEnabled());

    clickRow(grid, 0, Qt::ControlModifier);
    EXPECT_TRUE(grid.selectionModel()->selectedRows().isEmpty());
    // The row is still in the list. Just the cursor has left it, following the selection that
    // became empty.
    EXPECT_TRUE(window->rsOrders->bof());
    EXPECT_EQ(window->LblOrderFrom[1]->text(), QString());
    EXPECT_EQ(window->order.SelectedOrderFile, QString());
    EXPECT_FALSE(window->SSTabCopySend->isEnabled());
    QTest::mouseClick(done, Qt::LeftButton);
    const QByteArray bytes = read(path);
    // The digit must still be 0; the file is read anew, so this is what stands on disk and not
    // what the window believes.
    EXPECT_EQ(bytes.at(bytes.indexOf('\r') - 1), '0') << "an order nobody chose was set done";
    EXPECT_TRUE(noFurtherBoxes());
}

// The window read the order as open, and another program sets it done before the user does. The
// status on disk has to win over the one in the list.
TEST_F(OrdersTest, ADigitChangedMeanwhileIsNotOverwritten)
{
    const QString path = protocol(dispatch, QStringLiteral("PC12/user1/Kunde A/Solid Edge/E-Mail/0"), dispatchDocuments);
    startOnOrders();
    // Same path, same documents, other digit: the list of the window is out of date from here on.
    protocol(dispatch, QStringLiteral("PC12/user1/Kunde A/Solid Edge/E-Mail/1"), dispatchDocuments);
    const QByteArray changed = read(path);
    window->tbrStatusOrder->click(2);
    // All bytes are compared, so neither a second digit change nor an added stamp would go
    // unnoticed.
    EXPECT_EQ(read(path), changed);
    // The list is built again from the files, and the order is no longer an open one.
    EXPECT_TRUE(orderNames().isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

// The first button of the status toolbar copies the documents of the chosen order into the work
// list. Three orders are read one after the other, so that the question about a list already
// filled comes up with both answers.
TEST_F(OrdersTest, ReadingAnOrderFillsTheWorkList)
{
    // p.par is listed twice and has to arrive twice, 4 rows in all. Of the two assemblies the
    // first, b.asm, becomes the main assembly.
    protocol(QStringLiteral("PC12/user1/KopieS060301000000.txt"), QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/0"),
             {QStringLiteral("/K/p.par"), QStringLiteral("/K/b.asm"), QStringLiteral("/K/c.asm"), QStringLiteral("/K/p.par")});
    protocol(QStringLiteral("PC12/user1/VersandS060302000000.txt"), QStringLiteral("PC12/user1/Kunde A/SOLID EDGE/E-Mail/0"),
             {QStringLiteral("/K/b.asm")});
    protocol(QStringLiteral("PC12/user1/VersandS060303000000.txt"), QStringLiteral("PC12/user1/Kunde A/IGES/E-Mail/0"));
    startOnOrders();
    choose(QStringLiteral("KopieS060301000000"));
    window->tbrStatusOrder->click(1);
    EXPECT_EQ(workListPaths(), (QStringList{QStringLiteral("/K/p.par"), QStringLiteral("/K/b.asm"), QStringLiteral("/K/c.asm"),
                                            QStringLiteral("/K/p.par")}));
    EXPECT_EQ(window->order.OrderMainAssembly, QStringLiteral("/K/b.asm"));
    EXPECT_EQ(window->Label[91]->text(), QStringLiteral("4"));
    EXPECT_TRUE(window->CmCreateSendTo->isEnabled());

    choose(QStringLiteral("VersandS060302000000"));
    ui.queueAnswer(ui::Answer::No);
    window->tbrStatusOrder->click(1);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Eintrag Zwischentabelle"),
                                   QStringLiteral("In der Zwischentabelle sind 4 Dokumente eingtragen!")));
    // Answering No keeps the four rows of the first order.
    EXPECT_EQ(workListPaths().size(), 4);
    ui.queueAnswer(ui::Answer::Yes);
    window->tbrStatusOrder->click(1);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Eintrag Zwischentabelle"), QStringLiteral("VersandS060302000000")));
    // Yes replaces the list instead of adding to it: one row remains, not five.
    EXPECT_EQ(workListPaths(), QStringList{QStringLiteral("/K/b.asm")});
    // The format is written in capitals, so no main assembly is taken although the only document
    // is an assembly.
    EXPECT_TRUE(window->order.OrderMainAssembly.isEmpty());

    choose(QStringLiteral("VersandS060303000000"));
    // Two boxes come in this order: first the question about the one row left over, then the
    // notice that the order brought no documents.
    ui.queueAnswer(ui::Answer::Yes);
    ui.queueAnswer(ui::Answer::Ok);
    window->tbrStatusOrder->click(1);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Eintrag Zwischentabelle"), QStringLiteral("1 Dokumente")));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Überprüfen Aufrag"),
                                   QStringLiteral("Es wurden keine Dokumente in die Zwischentabelle eingelesen!")));
    // The old row was removed before the order turned out to have no documents, so the list ends
    // empty.
    EXPECT_TRUE(workListPaths().isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
