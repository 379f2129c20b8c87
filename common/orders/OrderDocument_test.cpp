#include "common/orders/OrderDocument.h"

#include "platform/os/OutputFolder.h"
#include "testing/core/OfficeAccounts.h"
#include "testing/database/DatabaseTest.h"
#include "testing/database/RegisteredFile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class OrderDocumentTest : public DatabaseTest {
protected:
    // A file with bytes at relative below the root, of mode and group.
    QString file(const QString& relative, const QByteArray& bytes, mode_t mode = 0644, gid_t group = 0)
    {
        const QString path = writeRootFile(relative, bytes);
        const QByteArray name = QFile::encodeName(path);
        EXPECT_EQ(::chown(name.constData(), 0, group), 0);
        EXPECT_EQ(::chmod(name.constData(), mode), 0);
        return path;
    }
    void folderMode(const QString& relative, mode_t mode, gid_t group = 0)
    {
        const QByteArray name = QFile::encodeName(rootPath(relative));
        ASSERT_EQ(::chown(name.constData(), 0, group), 0);
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
    }
};

// The same with a real account of the machine as the author, a member of the group "buero".
class OrderAuthorTest : public OrderDocumentTest {
protected:
    void SetUp() override
    {
        OrderDocumentTest::SetUp();
        if (!accounts.available())
            GTEST_SKIP() << accounts.whyNot().toStdString();
        const QString office = accounts.addGroup(QStringLiteral("buero"));
        author = accounts.addAccount(QStringLiteral("autorin"), {office});
        ASSERT_NE(author, nullptr) << accounts.whyNot().toStdString();
        group = accounts.groupId(office);
        ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0755), 0);
    }

    OfficeAccounts accounts;
    const OfficeAccount* author = nullptr;
    gid_t group = 0;
};

TEST_F(OrderDocumentTest, AnOfflineRowNamesADocumentRowADispatchAlsoTheFilesItSendsAlong)
{
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES ('Welle', 'A', '/K/Welle.par')");
    connection.execute("INSERT INTO AssembTabelle (DokuBez, RevBez, filename) VALUES ('Haupt', 'A', '/K/Haupt.ASM')");
    connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES "
                       "('/K/Welle.par', '/K/Liste.pdf/J'), ('/K/Welle.par', '/K/Notiz.txt')");
    connection.execute("INSERT INTO TIFFTabelle (Dateiname, filename) VALUES ('Blatt.tif', '/K/Blatt.tif')");
    struct Case {
        const char* path;
        bool document;  // a row's document
        bool sent;      // a file a dispatch sends
    };
    const Case cases[] = {
        {"/K/Welle.par", true, true},
        {"/K/welle.par", false, false},  // another file on this file system
        {"/K/Welle.par/J", false, false},
        {"/K/Haupt.ASM", true, true},
        {"/K/Haupt.cfg", false, true},
        {"/K/haupt.cfg", false, false},
        {"/K/Welle.cfg", false, false},
        {"/K/Liste.pdf", false, true},
        {"/K/Notiz.txt", false, true},
        {"/K/Blatt.tif", false, true},
        {"/root/.ssh/id_rsa", false, false},
        {"", false, false},
    };
    const orders::RegisteredFiles rows(connection, orders::Registration::DocumentRow);
    const orders::RegisteredFiles sent(connection, orders::Registration::SentFile);
    orders::RegisteredFiles sentAtOnce(connection, orders::Registration::SentFile);
    QStringList paths;
    for (const Case& c : cases)
        paths << QString::fromUtf8(c.path);
    sentAtOnce.lookUp(paths);
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(rows.registers(path), c.document) << c.path;
        EXPECT_EQ(sent.registers(path), c.sent) << c.path;
        // A run's files looked up at once say the same.
        EXPECT_EQ(sentAtOnce.registers(path), c.sent) << c.path;
    }
}

// The author reads her own and her group's documents; one she may not read, one reached over
// a link (in the folder or as the file), a second name, one the database does not register,
// one that is not there and one of an order file whose owner has no account are refused, each
// named in its text. Judged for a real account of the machine.
TEST_F(OrderAuthorTest, AnOrdersDocumentIsOneItsAuthorCouldReadReachedWithoutALink)
{

    const QString own = file("Projekt/Welle.par", "eigen");
    const QString grouped = file("Gruppe/Lager.par", "gruppe", 0640, group);
    folderMode("Gruppe", 0750, group);
    const QString secret = file("Geheim/Plan.par", "geheim", 0600);
    const QString closed = file("Zu/Offen.par", "offen");
    folderMode("Zu", 0700);
    const QString unregistered = file("Projekt/Fremd.par", "fremd");
    const QString linked = rootPath("Projekt/Spion.par");
    ASSERT_TRUE(QFile::link(secret, linked));
    ASSERT_TRUE(QFile::link(rootPath("Projekt"), rootPath("Umweg")));
    const QString overLink = rootPath("Umweg/Welle.par");
    const QString second = rootPath("Projekt/Zweit.par");
    ASSERT_EQ(::link(QFile::encodeName(file("Projekt/Doppel.par", "doppelt")).constData(),
                     QFile::encodeName(second).constData()),
              0);
    const QString gone = rootPath("Projekt/Weg.par");
    for (const QString& path : {own, grouped, secret, closed, linked, overLink, second, gone})
        registerFile(connection, path);

    struct Case {
        QString path;
        orders::Refusal refusal;
    };
    const Case cases[] = {
        {own, orders::Refusal::None},
        {grouped, orders::Refusal::None},
        {secret, orders::Refusal::Denied},
        {closed, orders::Refusal::Denied},
        {unregistered, orders::Refusal::NotRegistered},
        {linked, orders::Refusal::NotRegular},
        {overLink, orders::Refusal::NotRegular},
        {second, orders::Refusal::NotRegular},
        {gone, orders::Refusal::Missing},
    };
    const orders::RegisteredFiles registered(connection, orders::Registration::DocumentRow);
    os::AccountWalk walk = orders::authorWalk(author->uid);
    for (const Case& c : cases) {
        const orders::OrderDocument document = orders::OrderDocument::judge(registered, c.path, walk);
        EXPECT_EQ(document.refusal(), c.refusal) << c.path.toStdString();
        EXPECT_EQ(document.file().isOpen(), c.refusal == orders::Refusal::None) << c.path.toStdString();
        if (c.refusal != orders::Refusal::None && c.refusal != orders::Refusal::Missing) {
            EXPECT_TRUE(document.refusalText().contains(c.path)) << document.refusalText().toStdString();
        }
    }
    // She changes what she may write in a folder she may write: her own, her group's writable
    // one; not one her group may only read.
    const QString writable = file("Gruppe/Rad.par", "rad", 0660, group);
    registerFile(connection, writable);
    folderMode("Gruppe", 02770, group);
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), author->uid, author->gid), 0);
    ASSERT_EQ(::chown(QFile::encodeName(rootPath("Projekt")).constData(), author->uid, author->gid), 0);
    for (const auto& [path, mayWrite] : {std::pair{own, true}, std::pair{writable, true}, std::pair{grouped, false}})
        EXPECT_EQ(orders::OrderDocument::judge(registered, path, walk).authorMayWrite(), mayWrite) << path.toStdString();
    os::AccountWalk nobody = orders::authorWalk(std::nullopt);
    EXPECT_EQ(orders::OrderDocument::judge(registered, own, nobody).refusal(), orders::Refusal::UnknownAuthor);
}

// What is read of an admitted document is the file judged: its private copy holds its bytes
// after the path is swapped for a link, and the path no longer stands for it.
TEST_F(OrderDocumentTest, TheFileJudgedIsWhatIsReadWhateverThePathNamesLater)
{
    const QString path = file("Projekt/Welle.par", "geprueft");
    const QString other = file("Geheim/Plan.par", "geheim", 0600);
    registerFile(connection, path);
    const orders::RegisteredFiles registered(connection, orders::Registration::DocumentRow);
    os::AccountWalk walk = orders::authorWalk(quint32(::geteuid()));
    const orders::OrderDocument document = orders::OrderDocument::judge(registered, path, walk);
    ASSERT_TRUE(document.admitted()) << document.refusalText().toStdString();
    EXPECT_TRUE(document.stillStands());
    EXPECT_TRUE(document.ownFolder().stands());
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(other, path));
    EXPECT_FALSE(document.stillStands());
    const QString copy = document.privateCopy();
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_TRUE(copy.endsWith(QStringLiteral("/Welle.par")));
    QFile read(copy);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), "geprueft");
}

// A folder named for outputs takes them only where the author could make files herself: her
// own, her group's writable one; not another's, not one reached over a link.
TEST_F(OrderAuthorTest, AFolderForOutputsIsOneTheAuthorCouldWriteReachedWithoutALink)
{
    for (const char* folder : {"Eigen", "Gruppe", "Fremd"})
        ASSERT_TRUE(QDir().mkpath(rootPath(folder)));
    ASSERT_EQ(::chown(QFile::encodeName(rootPath("Eigen")).constData(), author->uid, author->gid), 0);
    folderMode("Gruppe", 02775, group);
    folderMode("Fremd", 0755);
    ASSERT_TRUE(QFile::link(rootPath("Eigen"), rootPath("Umweg")));
    const struct {
        const char* folder;
        bool admitted;
    } cases[] = {{"Eigen", true}, {"Gruppe", true}, {"Fremd", false}, {"Umweg", false}, {"Fehlt", false}};
    const os::AccountWalk walk = orders::authorWalk(author->uid);
    for (const auto& c : cases) {
        const orders::AuthorFolder folder = orders::writableFolderFor(rootPath(c.folder), walk);
        EXPECT_EQ(folder.admitted(), c.admitted) << c.folder;
        if (folder.admitted()) {
            EXPECT_TRUE(folder.folder->stands()) << c.folder;
        } else {
            EXPECT_TRUE(folder.refusalText.contains(rootPath(c.folder))) << folder.refusalText.toStdString();
        }
    }
}

}  // namespace
