#include "quandor/maintenance/DeleteDocRow.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "quandor/maintenance/MaintenanceFixture.h"
#include "testing/core/HandMount.h"
#include "testing/core/OtherUser.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

class DeleteDocRowTest : public MaintenanceTest {
protected:
    // A part file at name carrying number and revision.
    QString part(const QString& name, const QString& number, const QString& revision)
    {
        const QString path = rootPath(name);
        cad::DocumentFile file(cad::DocumentType::Part);
        cad::PropertySet& project = file.properties().item(QString::fromUtf16(cad::sets::Project));
        project.item(0).setValue(number);
        project.item(1).setValue(revision);
        file.save(path);
        return path;
    }
    // A row of PartTabelle with a user property and an additional-document link.
    void row(const QString& name, const QString& revision, const QString& path)
    {
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES (?, ?, ?)",
                           {name, revision, path});
        connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES (?, ?, 'Farbe', 'rot')",
                           {name, revision});
        connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES (?, '/d/a.pdf')",
                           {path});
    }
    void remove(const QString& path)
    {
        log.CurrentFullName = path;
        maintenance::RowDeletion deletion{log, connection, dbimport::SaveTable::Standard, flags, entered, properties};
        dbimport::SetFileTypeFlags(path, flags, docType);
        maintenance::DeleteDocRowByPath(deletion, path);
    }
    qint64 count(const QString& table)
    {
        return connection.firstRow("SELECT COUNT(*) FROM " + table)->at(0).toLongLong();
    }

    dbimport::TypeFlags flags;
    int docType = 0;
    worklist::TypeCounts entered{};
    cad::FileProperties properties;
};

TEST_F(DeleteDocRowTest, RowOfThePathGoesWithItsSatellitesWithoutOpeningTheFile)
{
    const QString path = rootPath("Welle.par");
    QFile unreadable(path);
    ASSERT_TRUE(unreadable.open(QIODevice::WriteOnly));
    unreadable.write("kein Dokument");
    unreadable.close();
    row("4711", "A", path);
    remove(path);
    EXPECT_EQ(count("PartTabelle"), 0);
    EXPECT_EQ(count("PartTabelleBenutzDef"), 0);
    EXPECT_EQ(count("VerbindungPartZusDoku"), 0);
    EXPECT_EQ(entered[0], 1);
    EXPECT_FALSE(protocol().contains("Ereignis"));
}

TEST_F(DeleteDocRowTest, OneOfTwoRowsWithTheSamePathAndItsLinksStayForTheOther)
{
    const QString path = rootPath("Welle.par");
    row("4711", "A", path);
    row("4711", "B", path);
    remove(path);
    EXPECT_EQ(count("PartTabelle"), 1);
    EXPECT_EQ(count("PartTabelleBenutzDef"), 1);
    EXPECT_EQ(count("VerbindungPartZusDoku"), 2);
}

TEST_F(DeleteDocRowTest, MovedFileIsFoundByTheNumberAndRevisionItCarries)
{
    ASSERT_TRUE(QDir().mkpath(rootPath("alt")));
    part("alt/Anderes.par", "4712", "A");  // the old folder holds others, not the moved file
    row("4711", "B", rootPath("alt/4711-B.par"));
    remove(part("4711-B.par", "4711", "B"));
    EXPECT_EQ(count("PartTabelle"), 0);
    EXPECT_EQ(count("PartTabelleBenutzDef"), 0);
    EXPECT_EQ(count("VerbindungPartZusDoku"), 0);
    EXPECT_EQ(entered[0], 1);
}

TEST_F(DeleteDocRowTest, NothingGoesForEmptyValuesOrACopyWhoseOriginalExists)
{
    row("", "", "/alt/leer.par");
    remove(part("leer.par", "", ""));
    const QString original = part("Original.par", "4711", "A");
    row("4711", "A", original);
    remove(part("Kopie.par", "4711", "A"));
    EXPECT_EQ(count("PartTabelle"), 2);
    EXPECT_EQ(entered[0], 0);
}

// Two files whose names differ in letter case are two files: the one without a row takes
// nothing of the other's.
TEST_F(DeleteDocRowTest, ARowOfAPathThatDiffersInLetterCaseStays)
{
    const QString other = part("WELLE.par", "4711", "A");
    row("4711", "A", other);
    remove(part("welle.par", "4712", "A"));
    EXPECT_EQ(count("PartTabelle"), 1);
    EXPECT_EQ(count("VerbindungPartZusDoku"), 1);
    EXPECT_EQ(entered[0], 0);
}

TEST_F(DeleteDocRowTest, FileThatCannotBeReadIsEvent60)
{
    row("4711", "A", "/alt/a.par");
    remove(rootPath("fehlt.par"));
    EXPECT_TRUE(protocol().contains("Ereignis: 60\r\nDer zugeh"));
    EXPECT_EQ(count("PartTabelle"), 1);
}

// The original's folder cannot be read now (a link to itself; a folder this user may not
// list): its file may stand there, so the copy without a row takes nothing of its row, and
// the protocol says why.
TEST_F(DeleteDocRowTest, ARowWhoseFileIsOutOfReachStaysForACopy)
{
    ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0777), 0);
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "a link to itself" : "a folder this user may not list");
        const QString folder = rootPath("fern");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString original = part("fern/Original.par", "4711", "A");
        row("4711", "A", original);
        const QString copy = part("Kopie.par", "4711", "A");
        if (loop) {
            ASSERT_TRUE(QDir().rename(folder, rootPath("fern-weg")));
            ASSERT_TRUE(QFile::link(folder, folder));
            remove(copy);
        } else {
            ASSERT_TRUE(makeOwnersOnlyFolder(folder, {}));
            const FilesAsOtherUser otherUser;
            ASSERT_TRUE(otherUser.acting());
            remove(copy);
        }
        EXPECT_EQ(count("PartTabelle"), 1);
        EXPECT_EQ(count("PartTabelleBenutzDef"), 1);
        EXPECT_EQ(count("VerbindungPartZusDoku"), 1);
        EXPECT_EQ(entered[0], 0);
        EXPECT_TRUE(protocol().contains("Der Eintrag wurde nicht gelöscht: das Verzeichnis der eingetragenen "
                                        "Datei\r\n" + original + "\r\nfehlt, ist leer oder kann nicht gelesen werden."))
            << qPrintable(protocol());
        EXPECT_TRUE(errorBoxes.isEmpty());
        QFile::remove(folder);
        QDir(rootPath("fern-weg")).removeRecursively();
        QDir(folder).removeRecursively();
        connection.execute("DELETE FROM PartTabelle");
        connection.execute("DELETE FROM PartTabelleBenutzDef");
        connection.execute("DELETE FROM VerbindungPartZusDoku");
    }
}

// The original lies on a share mounted by hand that is away now (its mount point an empty
// folder): at the share's top or in a folder of it, its row stays for the copy, with its
// user-defined properties and additional-document links.
TEST_F(DeleteDocRowTest, TheOriginalsRowStaysWhileItsShareIsAway)
{
    HandMount share(rootPath("Server/cad"), rootPath("Laufwerk"));
    if (!share.mounted())
        GTEST_SKIP() << qPrintable(share.whyNot());
    ASSERT_TRUE(QDir().mkpath(rootPath("Laufwerk/Teile")));
    const QStringList originals{part("Laufwerk/Oben.par", "4711", "A"), part("Laufwerk/Teile/Welle.par", "4712", "A")};
    row("4711", "A", originals[0]);
    row("4712", "A", originals[1]);
    ASSERT_TRUE(share.unmount());
    remove(part("Kopie1.par", "4711", "A"));
    remove(part("Kopie2.par", "4712", "A"));
    EXPECT_EQ(count("PartTabelle"), 2);
    EXPECT_EQ(count("PartTabelleBenutzDef"), 2);
    EXPECT_EQ(count("VerbindungPartZusDoku"), 2);
    EXPECT_EQ(entered[0], 0);
    for (const QString& original : originals)
        EXPECT_TRUE(protocol().contains("Datei\r\n" + original + "\r\nfehlt, ist leer oder kann nicht gelesen werden."))
            << qPrintable(protocol());
}

}  // namespace
