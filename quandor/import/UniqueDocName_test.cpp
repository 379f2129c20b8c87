/*
 * Drives the naming of imported CAD files against rows in the test database and real document
 * files in the test root. A naming case stores the competing rows, makes a file that carries a
 * pair, and calls settle(), which settles the pair first and writes it only while log.FileEntryOk
 * still holds. The outcome is then read from the record, from the file itself and from the
 * protocol text. The splitting of file names and the look-up by path are also called directly,
 * without a naming run around them.
 */
#include "quandor/import/UniqueDocName.h"

#include "common/records/DocumentRecord.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/import/DocNameLookups.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/SplitFileNameRevision.h"
#include "testing/database/DatabaseTest.h"

#include <QFile>

namespace {

class UniqueDocNameTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        log.ui = &ui;
        // Mode 2 serves the tests that script no event box; those that expect boxes switch to mode
        // 1 first.
        log.EventMode = 2;
        // Must start true: settle() writes into the file only while it holds, and a failed or
        // cancelled naming clears it.
        log.FileEntryOk = true;
        log.PrioDocumentsFolder = root();
        // Error boxes are collected instead of shown, so a test can count them.
        log.ShowModuleErrorBox = [this](const runtime::Error& error) { errorBoxes.append(error.description()); };
        ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short));
    }

    // A document file at name in the test root carrying number and revision.
    QString document(const QString& name, const QString& number, const QString& revision)
    {
        const QString path = rootPath(name);
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        cad::PropertySet& project = file.properties().item(QString::fromUtf16(cad::sets::Project));
        // Entry 0 holds the number and entry 1 the revision; carried() and carriedBefore() read
        // them back in the same order.
        project.item(0).setValue(number);
        project.item(1).setValue(revision);
        file.save(path);
        // This names the file in work for the log, so a test with several files settles each one
        // before it makes the next.
        log.CurrentFullName = path;
        return path;
    }
    std::pair<QString, QString> carried(const QString& path)
    {
        // Opens the file anew, which is why the tests call it after settle() has closed the
        // properties; during the hold carriedBefore() reads the bytes instead.
        cad::FileProperties file;
        file.open(path, true);
        cad::PropertySet& project = file.item(QString::fromUtf16(cad::sets::Project));
        return {project.item(0).value().toString(), project.item(1).value().toString()};
    }
    void row(const QString& table, const QString& name, const QString& revision, const QString& path)
    {
        // The table name is put into the SQL text because an identifier cannot be a bound
        // parameter; the values are bound.
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, filename) VALUES (?, ?, ?)").arg(table),
                           {name, revision, path});
    }
    // Settles the name of the file at path and writes it as the run does after its row.
    dbimport::SettledDocName settle(const QString& path)
    {
        dbimport::DocNaming naming{log, connection, settings, record};
        const dbimport::SettledDocName settled = dbimport::MakeUniqueDocName(naming, properties, path);
        // Taken between settling and writing, so a test can show that settling alone left the
        // file's pair as it was.
        unchanged = carriedBefore(path);
        if (log.FileEntryOk) {
            // Expected to be true also when no write is due, as for a file whose registered pair
            // is kept.
            EXPECT_TRUE(dbimport::WriteSettledDocName(log, properties, path, settled));
        }
        // The properties stay open from the naming to the end of the write and are closed here, so
        // that a test can read the file or settle it again.
        properties.close();
        return settled;
    }
    // The file's pair while it is still held for writing: read from its bytes.
    std::pair<QString, QString> carriedBefore(const QString& path)
    {
        cad::DocumentFile file = cad::DocumentFile(readBytes(path), cad::documentTypeOfPath(path));
        cad::PropertySet& project = file.properties().item(QString::fromUtf16(cad::sets::Project));
        return {project.item(0).value().toString(), project.item(1).value().toString()};
    }
    static QByteArray readBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString protocol() const
    {
        QFile file(log.EventProtocolPath);
        // Read as Latin-1, one byte to a character, so that umlauts in the messages match the
        // literals of the tests.
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    // A pair emptied by a failed naming reads as "/".
    QString recordPair() const { return record.DokuBez + "/" + record.RevBez; }

    ui::ScriptedUi ui;
    EventLog log;
    records::DocumentRecord record;
    dbimport::DocNameSettings settings;
    cad::FileProperties properties;
    std::pair<QString, QString> unchanged;
    QStringList errorBoxes;
};

// The registered pair wins over the carried one. 4711/a differs from the row's 4711/A only in
// case, so the record takes the row's spelling and the file keeps its own; 4712/B differs in
// substance and is replaced by 4711/C.
TEST_F(UniqueDocNameTest, RegisteredPairIsKeptOrWrittenBack)
{
    const QString kept = document("4711.par", "4711", "a");
    row("PartTabelle", "4711", "A", kept);
    EXPECT_FALSE(settle(kept).writeIntoFile);
    EXPECT_EQ(recordPair(), "4711/A");
    EXPECT_EQ(carried(kept), std::make_pair(QString("4711"), QString("a")));

    const QString other = document("Anders.par", "4712", "B");
    row("PartTabelle", "4711", "C", other);
    EXPECT_TRUE(settle(other).writeIntoFile);
    EXPECT_EQ(recordPair(), "4711/C");
    EXPECT_EQ(unchanged, std::make_pair(QString("4712"), QString("B")));
    EXPECT_EQ(carried(other), std::make_pair(QString("4711"), QString("C")));
}

// An empty revision, "(1)" and " A" all count as missing and become 0. No row is stored between
// the rounds, so 4711/0 stays free and no running number appears.
TEST_F(UniqueDocNameTest, MissingRevisionIsWrittenWithTheRowOnly)
{
    for (const QString& revision : {QString(), QString("(1)"), QString(" A")}) {
        const QString path = document("4711.par", "4711", revision);
        EXPECT_TRUE(settle(path).writeIntoFile) << revision.toStdString();
        EXPECT_EQ(unchanged.second, revision);
        EXPECT_EQ(carried(path), std::make_pair(QString("4711"), QString("0")));
        EXPECT_EQ(recordPair(), "4711/0");
    }
}

// The file is called Teil, so the result 4711#01 shows that the carried number is extended and the
// file name is not used.
TEST_F(UniqueDocNameTest, PairHeldElsewhereWithOption2ExtendsTheNumber)
{
    settings.Option2 = true;
    row("PartTabelle", "4711", "0", "/cad/Halter.par");
    const QString path = document("Teil.par", "4711", "0");
    settle(path);
    EXPECT_EQ(recordPair(), "4711#01/0");
    EXPECT_TRUE(protocol().contains("Ereignis: 22"));
    EXPECT_EQ(carried(path).first, "4711#01");

    // settle() stores no row of its own, so the first running name has to be taken by hand before
    // the next file can reach #02.
    row("PartTabelle", "4711#01", "0", "/cad/Zweiter.par");
    const QString second = document("Teil2.par", "4711", "0");
    settle(second);
    EXPECT_EQ(recordPair(), "4711#02/0");
}

// Runs with the default settings. The name made from the file name is 4711/0 again, which
// Halter.par holds, so it too needs a running number.
TEST_F(UniqueDocNameTest, PairHeldElsewhereWithOption1NamesByTheFileName)
{
    row("PartTabelle", "4711", "0", "/cad/Halter.par");
    const QString path = document("4711.par", "4711", "0");
    settle(path);
    EXPECT_EQ(recordPair(), "4711#01/0");
    const QString text = protocol();
    EXPECT_TRUE(text.contains("Ereignis: 21"));
    EXPECT_EQ(carried(path), std::make_pair(QString("4711#01"), QString("0")));
}

TEST_F(UniqueDocNameTest, ThirdSpecialTableAddsTheTypeBeforeTheNumber)
{
    settings.saveTable = dbimport::SaveTable::Special3;
    row("STbl3Tabelle", "4711", "0", "/cad/4711.par");
    const QString path = document("4711.dft", "", "");
    settle(path);
    EXPECT_EQ(recordPair(), "4711_dft/0");

    // After the first round the file carries 4711_dft/0 itself; now that pair belongs to another
    // path, and the running number follows the type.
    row("STbl3Tabelle", "4711_dft", "0", "/cad/alt/4711.dft");
    settle(path);
    EXPECT_EQ(recordPair(), "4711_dft#01/0");
}

TEST_F(UniqueDocNameTest, AllRunningNamesTakenLeavesTheFileUnnamedAndUnchanged)
{
    log.EventMode = 1;
    row("PartTabelle", "4711", "0", "/cad/Halter.par");
    // Two digits padded with zero give #01 to #99, which together with the plain 4711 leaves no
    // name free.
    for (int n = 1; n <= 99; ++n)
        row("PartTabelle", QStringLiteral("4711#%1").arg(n, 2, 10, QLatin1Char('0')), "0", "/cad/x.par");
    const QString path = document("4711.par", "", "");
    // Whole bytes are compared, so even a save with the same pair in it would be noticed.
    const QByteArray before = readBytes(path);
    ui.expectBoxContaining("Ermittlung Dokumentname", "Vorgang wurde nach 99 Versuchen abgebrochen");
    ui.expectBoxContaining("Kein Eintrag in Solid Edge-Datei", "Revision:            0");
    settle(path);
    EXPECT_FALSE(log.FileEntryOk);
    EXPECT_EQ(recordPair(), "/");
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(errorBoxes.size(), 1);
}

// With "-" as separator, one character after it is the revision: letters pass up to h and digits
// up to 8. "10" has two characters, so it stays in the name and the revision becomes 0.
TEST_F(UniqueDocNameTest, FileNameEndsAreReadAsRevisions)
{
    settings.ChDokuBezRevBez = true;
    struct Case {
        const char* file;
        bool accepted;
        const char* name;
        const char* revision;
        const char* refusal;
    };
    const Case cases[] = {
        {"4711-B.par", true, "4711", "B", ""},
        {"4711-h.par", true, "4711", "h", ""},
        {"4711-8.par", true, "4711", "8", ""},
        {"4711-10.par", true, "4711-10", "0", ""},
        {"4711.par", true, "4711", "0", ""},
        {"4711-9.par", false, "", "", "Revision > 9 wird (noch) nicht verarbeitet!"},
        {"4711-I.par", false, "", "", "Revision > I wird (noch) nicht verarbeitet!"},
        {"4711-i.par", false, "", "", "Revision > i wird (noch) nicht verarbeitet!"},
        {"4711-.par", false, "", "", "Revision ist kein numerischer Wert"},
        {"4711-_.par", false, "", "", "Revision ist kein Buchstabe a/A bis z/Z!"},
        {".par", false, "", "", ""},
    };
    for (const Case& c : cases) {
        QString fileName = c.file, name, revision;
        // The protocol grows from case to case; only what follows this position is searched, so an
        // earlier message cannot satisfy a later case.
        const qsizetype before = protocol().size();
        EXPECT_EQ(dbimport::SplitFileNameRevision(log, settings, "-", fileName, name, revision), c.accepted) << c.file;
        if (c.accepted) {
            EXPECT_EQ(name + "/" + revision, QString(c.name) + "/" + c.revision) << c.file;
        }
        EXPECT_TRUE(protocol().mid(before).contains(QString::fromUtf8(c.refusal))) << c.file;
    }
    // Both entries are empty, so the name must come from the file name; its refused ending then
    // fails the whole naming.
    const QString refused = document("4711-I.par", "", "");
    settle(refused);
    EXPECT_FALSE(log.FileEntryOk);
    EXPECT_TRUE(protocol().contains("Fehler beim Eintrag Dokumentname und/oder Revision in Solid Edge-Datei!"));
}

TEST_F(UniqueDocNameTest, FileThatCannotBeOpenedIsEvent60)
{
    const QString path = document("4711.par", "4711", "0");
    // Stays open until the test ends, so settle() cannot open the file for writing.
    cad::FileProperties elsewhere;
    elsewhere.open(path, true);
    settle(path);
    EXPECT_FALSE(log.FileEntryOk);
    EXPECT_TRUE(protocol().contains("Ereignis: 60"));
}

// Cancel clears FileEntryOk, which stops the write, but unlike a failed naming it leaves the new
// pair in the record.
TEST_F(UniqueDocNameTest, CancelInAnEventLeavesTheFileUnchanged)
{
    log.EventMode = 1;
    row("PartTabelle", "4711", "0", "/cad/Halter.par");
    const QString path = document("4711.par", "4711", "0");
    const QByteArray before = readBytes(path);
    ui.expectBoxContaining("Ereignis21", "Bereits eingetragen:\r\n/cad/Halter.par", ui::Answer::Cancel);
    settle(path);
    EXPECT_FALSE(log.FileEntryOk);
    EXPECT_EQ(recordPair(), "4711#01/0");
    EXPECT_EQ(readBytes(path), before);
}

// An extension without a document table makes the look-up fail, and the name passed in keeps its
// former value.
TEST_F(UniqueDocNameTest, LookUpByPathOfAnUnknownExtensionIsReported)
{
    dbimport::DocNaming naming{log, connection, settings, record};
    QString name = "alt", revision = "alt";
    EXPECT_FALSE(dbimport::GetDocNameRevByPath(naming, "/cad/liste.txt", name, revision));
    EXPECT_EQ(name, "alt");
    EXPECT_TRUE(protocol().contains("Fehler beim Prüfen des filenamens auf Eintrag in Datenbank!"));
    EXPECT_EQ(errorBoxes.size(), 1);
}

}  // namespace
