/*
 * Registers a few paths as table rows, writing no files, and asks about each candidate twice:
 * alone through IsCopyableDocument, then all together through CopyableDocuments, whose set must
 * hold exactly the paths marked copyable.
 */
#include "quandor/send/CopyableDocument.h"

#include "testing/database/DatabaseTest.h"

namespace {

class CopyableDocumentTest : public DatabaseTest {};

TEST_F(CopyableDocumentTest, OnlyWhatTheDatabaseRegistersByItsBytesAndTheConfigurationBesideAnAssembly)
{
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES ('Welle', 'A', '/K/Welle.par')");
    // The capital ending is deliberate: Haupt.cfg is admitted although its assembly ends in "ASM",
    // while haupt.cfg is not, since its stem "/K/haupt." differs from "/K/Haupt." in one byte.
    connection.execute("INSERT INTO AssembTabelle (DokuBez, RevBez, filename) VALUES ('Haupt', 'A', '/K/Haupt.ASM')");
    // The "/J" after Liste.pdf does not belong to the path: the cases expect plain "/K/Liste.pdf"
    // to be admitted, just like Notiz.txt, which is stored without such an ending.
    connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES "
                       "('/K/Welle.par', '/K/Liste.pdf/J'), ('/K/Welle.par', '/K/Notiz.txt')");
    connection.execute("INSERT INTO TIFFTabelle (Dateiname, filename) VALUES ('Blatt.tif', '/K/Blatt.tif')");
    struct Case {
        const char* path;
        bool copyable;
    };
    const Case cases[] = {
        {"/K/Welle.par", true},
        {"/K/welle.par", false},  // another file on this file system
        {"/K/Welle.par/J", false},
        {"/K/Haupt.ASM", true},
        {"/K/Haupt.cfg", true},
        {"/K/haupt.cfg", false},
        {"/K/Welle.cfg", false},
        {"/K/Liste.pdf", true},
        {"/K/Notiz.txt", true},
        {"/K/Blatt.tif", true},
        {"/root/.ssh/id_rsa", false},
        {"", false},
    };
    QStringList paths;
    QSet<QString> copyable;
    for (const Case& c : cases) {
        EXPECT_EQ(send::IsCopyableDocument(connection, QString::fromUtf8(c.path)), c.copyable) << c.path;
        paths << QString::fromUtf8(c.path);
        if (c.copyable)
            copyable.insert(QString::fromUtf8(c.path));
    }
    // A run's documents judged at once say the same.
    EXPECT_EQ(send::CopyableDocuments(connection, paths), copyable);
}

}  // namespace
