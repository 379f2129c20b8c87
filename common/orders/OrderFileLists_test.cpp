/*
 * Runs the order file functions on real folder trees built below the test's root folder. The
 * fixture creates the files, supplies the context and notes each folder a walk reports as
 * unreadable. Boxes the user would see are announced to the ui object, with the answer to give
 * where one is needed, before the call that shows them. The test of private folders builds its
 * tree as root and then runs the functions as another user.
 */
#include "common/orders/OrderFileLists.h"

#include "common/orders/OrderContext.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/OtherUser.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class OrderFileListsTest : public KelvanaTest {
protected:
    // Creates an empty file together with its parent folders. The content does not matter, as the
    // functions under test go by names alone; the file is closed when the QFile goes out of scope.
    void touch(const QString& relative)
    {
        const QString path = rootPath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
    }
    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // selection.
    static QStringList namesOf(const orders::OrderFileList& list)
    {
        QStringList names;
        for (const auto& row : list)
            names << row.fileName;
        return names;
    }
    // Tests that need an order directory set orderDirectory before calling this.
    orders::OrderContext context()
    {
        // R1 and anna make <orderDirectory>/R1/anna the user's folder. Brenvik is a program that
        // asks for a standard directory when none is set; tests for Tormida change the program
        // afterwards.
        return orders::OrderContext{ui, nullptr, nullptr, orders::Program::Brenvik, QStringLiteral("R1"),
                                    QStringLiteral("anna"), orderDirectory, rootPath(QStringLiteral("lokal"))};
    }
    QString orderDirectory;
    // The folders a walk could not read, each with its errno.
    QStringList unread;
    // Notes a folder relative to the test root with its error number, such as "O/R2 " followed by
    // the value of EACCES, so expectations do not depend on where the root lies.
    const os::FolderFailure told = [this](const QString& folder, int error) {
        unread.append(QDir(root()).relativeFilePath(folder) + ' ' + QString::number(error));
    };
};

TEST_F(OrderFileListsTest, CollectKeepsTheLeafRuleAndSkipsEveryArchive)
{
    // This file does not match "*.txt", so O is no leaf for the first walks and its subfolders are
    // visited.
    touch(QStringLiteral("O/PlotKVP1.kvp"));
    touch(QStringLiteral("O/R1/anna/b.txt"));
    touch(QStringLiteral("O/R1/anna/A.txt"));
    touch(QStringLiteral("O/R1/anna/VersandE1/inner.txt"));
    touch(QStringLiteral("O/R2/eigen.txt"));
    // Must stay out of the lists, because eigen.txt one level up already makes O/R2 a leaf.
    touch(QStringLiteral("O/R2/bert/hidden.txt"));
    // The two archive folders differ in case and depth, to show that the name is compared without
    // case and at any level.
    touch(QStringLiteral("O/AUFTRAGSARCHIV/2603/K/alt.txt"));
    touch(QStringLiteral("O/R3/auftragsArchiv/alt2.txt"));
    touch(QStringLiteral("O/R3/carl/c.txt"));
    // One row and a count of 1 stand for an earlier result that the call has to keep.
    orders::OrderFileList list{{QStringLiteral("vorher"), QStringLiteral("0"), QString()}};
    qsizetype count = 1;
    orders::CollectOrderFiles(rootPath(QStringLiteral("O")), list, count, told);
    // The 1 row from before plus A.txt, b.txt, eigen.txt and c.txt.
    EXPECT_EQ(count, 5);
    EXPECT_EQ(namesOf(list), (QStringList{QStringLiteral("vorher"), QStringLiteral("A.txt"), QStringLiteral("b.txt"),
                                          QStringLiteral("eigen.txt"), QStringLiteral("c.txt")}));
    EXPECT_EQ(list[1].path, rootPath(QStringLiteral("O/R1/anna/A.txt")));
    EXPECT_EQ(list[1].zero, QStringLiteral("0"));
    qsizetype archived = 0;
    orders::OrderFileList withArchive;
    orders::CollectOrderFiles(rootPath(QStringLiteral("O")), withArchive, archived, told, true);
    // The same four files plus alt.txt and alt2.txt from the archives, this time counted from 0.
    EXPECT_EQ(archived, 6);
    qsizetype none = 0;
    orders::OrderFileList missing;
    // A start folder that does not exist adds nothing and is not told either; the check of unread
    // further down would show it.
    orders::CollectOrderFiles(rootPath(QStringLiteral("fehlt")), missing, none, told, true);
    EXPECT_EQ(none, 0);
    // The mask is in capitals and the file is not, so the filter has to ignore case. The still
    // empty list from the previous call is used again.
    orders::CollectOrderFiles(rootPath(QStringLiteral("O")), missing, none, told, false, QStringLiteral("*.KVP"));
    EXPECT_TRUE(unread.isEmpty()) << qPrintable(unread.join(' '));
    EXPECT_EQ(namesOf(missing), QStringList{QStringLiteral("PlotKVP1.kvp")});
}

TEST_F(OrderFileListsTest, FindSearchesBelowStrayFilesAndTakesTheLaterMatch)
{
    // Lies in the start folder itself. For the collector it would end the walk there, but the
    // search has to go on below it.
    touch(QStringLiteral("Archiv/stray.txt"));
    touch(QStringLiteral("Archiv/2602/K1/VersandE1.txt"));
    // Matches the same name as the file in 2602/K1 if case is ignored. As 2603 is visited after
    // 2602, this path is the one that remains.
    touch(QStringLiteral("Archiv/2603/K2/versande1.TXT"));
    QString result;
    orders::FindOrderFile(rootPath(QStringLiteral("Archiv")), QStringLiteral("VERSANDE1.txt"), result, told);
    EXPECT_EQ(result, rootPath(QStringLiteral("Archiv/2603/K2/versande1.TXT")));
    // A value set beforehand shows that a search without a match does not touch the result.
    result = QStringLiteral("unverändert");
    orders::FindOrderFile(rootPath(QStringLiteral("Archiv")), QStringLiteral("fehlt.txt"), result, told);
    EXPECT_EQ(result, QStringLiteral("unverändert"));
}

TEST_F(OrderFileListsTest, LinksInTheOrderDirectoryAreNeitherEnteredNorListed)
{
    touch(QStringLiteral("O/R1/anna/A.txt"));
    touch(QStringLiteral("draussen/fremd.txt"));
    touch(QStringLiteral("draussen/Auftragsarchiv/2603/K/fremd.txt"));
    // This link and the next point to O itself, and the one in R1 points back up to O, so a walk
    // that followed them would go round in circles.
    QFile::link(QStringLiteral("."), rootPath(QStringLiteral("O/a")));
    QFile::link(QStringLiteral("."), rootPath(QStringLiteral("O/b")));
    QFile::link(QStringLiteral(".."), rootPath(QStringLiteral("O/R1/hoch")));
    QFile::link(rootPath(QStringLiteral("draussen")), rootPath(QStringLiteral("O/R2")));
    // If this link counted as a file, R1 would become a leaf and anna/A.txt would be missing from
    // the list.
    QFile::link(rootPath(QStringLiteral("draussen/fremd.txt")), rootPath(QStringLiteral("O/R1/bert.txt")));
    // A link whose target does not exist; its name matches the mask, but it must not give a row.
    QFile::link(rootPath(QStringLiteral("fehlt.txt")), rootPath(QStringLiteral("O/R1/anna/tot.txt")));
    orders::OrderFileList list;
    qsizetype count = 0;
    // Archives are entered here, so nothing is left out because of its folder name and the links
    // alone are put to the test.
    orders::CollectOrderFiles(rootPath(QStringLiteral("O")), list, count, told, true);
    EXPECT_EQ(namesOf(list), QStringList{QStringLiteral("A.txt")});

    QString found;
    // Files of this name exist only outside O, so finding one would mean that a link was followed.
    orders::FindOrderFile(rootPath(QStringLiteral("O")), QStringLiteral("fremd.txt"), found, told);
    EXPECT_TRUE(found.isEmpty()) << found.toStdString();
    // An archive folder that is a link is no archive.
    QFile::link(rootPath(QStringLiteral("draussen/Auftragsarchiv")), rootPath(QStringLiteral("O/Auftragsarchiv")));
    ui.expectBoxContaining(QStringLiteral("Suche"), QStringLiteral("Soll im Archiv"), ui::Answer::Yes);
    // The expected value is an optional that holds an empty string, which is not equal to nullopt:
    // the user said yes, but there is no archive to search.
    EXPECT_EQ(orders::SearchOrderArchive(ui, QStringLiteral("Suche"), QStringLiteral("fremd.txt"),
                                         rootPath(QStringLiteral("O")), orders::Program::Brenvik, nullptr),
              std::optional<QString>(QString()));
}

// Takes the same user folder through three states: absent, empty and filled. The row "alt" shows
// when the list is left alone and when it is replaced.
TEST_F(OrderFileListsTest, UserListReportsMissingAndEmptyFolders)
{
    orderDirectory = rootPath(QStringLiteral("O"));
    auto ctx = context();
    orders::OrderFileList list{{QStringLiteral("alt"), QStringLiteral("0"), QString()}};
    ui.expectBox(QStringLiteral("Liste der Aufträge"), QStringLiteral("Für R1/anna sind keine Aufträge eingetragen!"));
    EXPECT_FALSE(orders::ListOrderFiles(ctx, list));
    QDir().mkpath(rootPath(QStringLiteral("O/R1/anna")));
    ui.expectBox(QStringLiteral("Liste der Aufträge"), QStringLiteral("Im Verzeichnis ") + rootPath(QStringLiteral("O/R1/anna"))
                                                          + QStringLiteral(" sind keine Aufträge vorhanden!"));
    // An empty folder counts as success although a box is shown, whereas the absent folder before
    // it gave false.
    EXPECT_TRUE(orders::ListOrderFiles(ctx, list));
    EXPECT_EQ(namesOf(list), QStringList{QStringLiteral("alt")});
    touch(QStringLiteral("O/R1/anna/b.txt"));
    touch(QStringLiteral("O/R1/anna/a.txt"));
    EXPECT_TRUE(orders::ListOrderFiles(ctx, list));
    // The row "alt" is gone, since a listing with files replaces the list. The files were created
    // as b, then a, so the order comes from the sorting.
    EXPECT_EQ(namesOf(list), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
}

TEST_F(OrderFileListsTest, TheFindersMissingUserFolderMeansNoOrders)
{
    orderDirectory = rootPath(QStringLiteral("O"));
    auto ctx = context();
    // Tormida skips the question about the standard directory but shows the same box for an absent
    // user folder.
    ctx.program = orders::Program::Tormida;
    orders::OrderFileList list;
    ui.expectBox(QStringLiteral("Liste der Aufträge"), QStringLiteral("Für R1/anna sind keine Aufträge eingetragen!"));
    EXPECT_FALSE(orders::ListOrderFiles(ctx, list));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(OrderFileListsTest, UserListWithoutOrderDirectoryAsksAndCancelEmptiesIt)
{
    // The order directory is still empty here, which together with Brenvik leads to the question.
    auto ctx = context();
    orders::OrderFileList list;
    ui.expectBoxContaining(QStringLiteral("Plotauftrag in Standardverzeichnis?"),
                           QStringLiteral("Es wird der Pfadname zum Standardverzeichnis verwendet:"), ui::Answer::Cancel);
    // Cancel ends the listing before any folder is looked at, so no further box is expected.
    EXPECT_FALSE(orders::ListOrderFiles(ctx, list));
    EXPECT_EQ(orderDirectory, QString());
}

// An ordinary user's walks over the order directory meet folders only their owners may
// read: each is told (by the listing and the archive search as the program's routine
// tells it), and the rest is taken.
TEST_F(OrderFileListsTest, AFolderThisUserMayNotReadIsToldAndTheRestIsTaken)
{
    // Only root can both create the tree and then act as another user. The walks cannot run as
    // root, because root may read folders whatever their mode.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the tree needs folders of another owner";
    for (const char* file : {"O/R1/anna/A.txt", "O/R2/bert/B.txt", "O/R3/carl/C.txt",
                             "O/Auftragsarchiv/2603/K1/gesucht.txt", "O/Auftragsarchiv/2603/K2/gesucht.txt"})
        touch(QString::fromLatin1(file));
    // The other user must be able to pass through the test root, or nothing below it could be
    // reached.
    ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0755), 0);
    // Mode 0700 leaves access to the owner only, here the user who runs the test.
    const auto makePrivate = [this](const char* folder) {
        return ::chmod(QFile::encodeName(rootPath(QString::fromLatin1(folder))).constData(), 0700) == 0;
    };
    ASSERT_TRUE(makePrivate("O/R2") && makePrivate("O/Auftragsarchiv/2603/K2"));
    const QString anna = rootPath(QStringLiteral("O/R1/anna"));
    const QString k2 = rootPath(QStringLiteral("O/Auftragsarchiv/2603/K2"));
    const QString denied = QString::number(EACCES);

    orders::OrderFileList list;
    qsizetype count = 0;
    QString found;
    // The results come back through references and are checked after the switch of user has ended.
    ASSERT_TRUE(runAsOtherUser([&] {
        orders::CollectOrderFiles(rootPath(QStringLiteral("O")), list, count, told);
        orders::FindOrderFile(rootPath(QStringLiteral("O/Auftragsarchiv")), QStringLiteral("gesucht.txt"), found, told);
    }));
    // B.txt is missing because R2 is closed, yet C.txt from the later folder R3 is there: the walk
    // went on after the failure.
    EXPECT_EQ(namesOf(list), (QStringList{QStringLiteral("A.txt"), QStringLiteral("C.txt")}));
    // K2 comes later and would have won if it could be read, so the match from K1 stays.
    EXPECT_EQ(found, rootPath(QStringLiteral("O/Auftragsarchiv/2603/K1/gesucht.txt")));
    // R2 comes from the collecting walk and K2 from the search, in the order in which they ran.
    // The archive does not appear for the first walk: it can be read and is skipped by name.
    EXPECT_EQ(unread, (QStringList{"O/R2 " + denied, "O/Auftragsarchiv/2603/K2 " + denied}));

    // The archive search among 30 more folders of other owners tells them all in one box,
    // which offers no Cancel to end the program with.
    const QStringList hidden = makeOwnersOnlyFolders(rootPath(QStringLiteral("O/Auftragsarchiv/2604")), 30,
                                                     {rootPath(QStringLiteral("O/Auftragsarchiv/2604"))});
    ASSERT_EQ(hidden.size(), 30);
    const QString archive = rootPath(QStringLiteral("O/Auftragsarchiv"));
    ui.expectBoxContaining(QStringLiteral("Suche"), QStringLiteral("Soll im Archiv"), ui::Answer::Yes);
    // The 31 folders are K2 and the 30 new ones. K2 is named first because 2603 is visited before
    // 2604.
    ui.expectBoxContaining(QStringLiteral("Lesen der Auftragsdatei aus Archiv"),
                           QStringLiteral("Fehler beim Lesen der Auftrags-Datei aus dem Archiv:\r\n") + archive
                               + QStringLiteral("!\r\n\r\nNicht lesbare Verzeichnisse: 31\r\nZugriff verweigert: ") + k2
                               + QStringLiteral(" ("));
    std::optional<QString> searched;
    ASSERT_TRUE(runAsOtherUser([&] {
        searched = orders::SearchOrderArchive(ui, QStringLiteral("Suche"), QStringLiteral("gesucht.txt"),
                                              rootPath(QStringLiteral("O")), orders::Program::Brenvik, nullptr);
    }));
    // The unreadable folders do not spoil the result: the file in K1 is still returned, after the
    // box about them.
    EXPECT_EQ(searched, std::optional<QString>(found));
    EXPECT_EQ(ui.boxes().last().buttons, ui::Buttons::Ok);
    // The box names five folders, K2 and the first four hidden ones, of which index 3 is the last.
    // That leaves 31 - 5 = 26 for the closing line.
    EXPECT_TRUE(ui.boxes().last().text.contains(QStringLiteral("Zugriff verweigert: ") + hidden.at(3) + QStringLiteral(" (")));
    EXPECT_TRUE(ui.boxes().last().text.endsWith(QStringLiteral("\r\n... und 26 weitere")));

    // Now the user's own folder is closed as well, so that listing it fails with an error other
    // than absence.
    ASSERT_TRUE(makePrivate("O/R1/anna"));
    orderDirectory = rootPath(QStringLiteral("O"));
    // Both programs fail on the same folder but tell it differently, so each needs its own boxes.
    for (const orders::Program program : {orders::Program::Brenvik, orders::Program::Tormida}) {
        const bool finder = program == orders::Program::Tormida;
        SCOPED_TRACE(finder ? "finder" : "creator");
        auto ctx = context();
        ctx.program = program;
        if (finder) {
            // Tormida shows two boxes, a general one and then one with the cause; for Brenvik a
            // single box is expected.
            ui.expectBox(QStringLiteral("Lesen der Auftragsdateien des Anwenders aus Verzeichnissen"),
                         QStringLiteral("Fehler beim Lesen der Auftrags-Dateien des Anwenders aus Verzeichnis\r\n") + anna
                             + u'!');
            ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Zugriff verweigert: ") + anna);
        } else {
            ui.expectBox(QStringLiteral("Lesen der Auftragsdateien aus Verzeichnissen"),
                         QStringLiteral("Fehler beim Lesen der Auftrags-Dateien aus Verzeichnis \r\n") + anna + u'!');
        }
        // This row must survive, since a failed listing returns before the list is changed.
        orders::OrderFileList own{{QStringLiteral("alt"), QStringLiteral("0"), QString()}};
        // Starts as true, so that false can only come from the call.
        bool listed = true;
        ASSERT_TRUE(runAsOtherUser([&] { listed = orders::ListOrderFiles(ctx, own); }));
        EXPECT_FALSE(listed);
        EXPECT_EQ(namesOf(own), QStringList{QStringLiteral("alt")});
    }
}

}  // namespace
