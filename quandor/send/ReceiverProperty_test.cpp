/*
 * Exercises WriteReceiverProperty against real CAD files and a test database, reading both back
 * after each call. The fixture enters the change times and the permitted receivers; document()
 * then creates a file together with its row, and write() runs the writer on it. Failures are
 * provoked at successive points: before the file is opened, while it is opened, while its
 * properties are handled, and at the commit. After each of them the file, the property rows and
 * the change time are expected to be as before, as far as the test checks them, and the shared
 * slot to be empty.
 */
#include "quandor/send/ReceiverProperty.h"

#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/ReadSnapshot.h"
#include "quandor/import/EventLog.h"
#include "testing/cadfiles/BriefWriterHold.h"
#include "testing/cadfiles/FinerValues.h"
#include "testing/database/IniTest.h"

#include <QFile>

#include <optional>

namespace {

class ReceiverPropertyTest : public IniTest {
protected:
    void SetUp() override
    {
        IniTest::SetUp();
        // The change times start at a fixed old value, so a write that stamps the current time
        // shows as a difference in partChangeTime().
        for (const char* word : {"PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"})
            addRow("!KV_Ini", "WriteDB", word, "01.01.20 00:00:00");
        connection.execute("INSERT INTO Adresstabelle (Kennung) VALUES ('Kunde A')");
        // Registered at its full 60 characters, because the address table is asked for the uncut
        // receiver; only the property row gets the cut name.
        connection.execute("INSERT INTO Adresstabelle (Kennung) VALUES (?)", {longReceiver});
        log.ui = &ui;
        log.EventMode = 2;
        log.PrioDocumentsFolder = root();
    }

    // Saves an actual CAD file and enters its path as filename, the column by which the writer
    // finds the row. Projekt gets 60 characters to show the cut to 50, and Material is NULL to
    // show that it arrives as empty text. Another table puts the row where the writer does not
    // look for a part.
    QString document(const QString& name, const QString& table = QStringLiteral("PartTabelle"))
    {
        const QString path = rootPath(name);
        cad::DocumentFile(name.endsWith(".dft") ? cad::DocumentType::Draft : cad::DocumentType::Part).save(path);
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, filename, Status, Autor, Projekt, Material) "
                                          "VALUES (?, 'A', ?, 2, 'Berg', ?, NULL)")
                               .arg(table),
                           {name, path, QString(60, QLatin1Char('P'))});
        return path;
    }
    // Leaves openWait at zero and judged at null: a held file fails without a wait, and the checks
    // of the file's identity and of the author's rights do not apply. The reason text stays in the
    // member for the test to read.
    bool write(const QString& path, const QString& receiver, const QString& order = QStringLiteral("/o/VersandS1.txt"))
    {
        send::ReceiverWriteContext context{connection, automation, SEFileProperties, log};
        return send::WriteReceiverProperty(context, path, receiver, order, reason);
    }
    // One string per property row in the order of insertion, the cells joined by bars; a NULL cell
    // becomes an empty string, seen as two bars in a row.
    QStringList rows()
    {
        QStringList found;
        for (const QVariantList& row :
             connection.allRows("SELECT DokuBez, Name, Wert, Type, Status, Autor, Material, Projekt "
                                "FROM PartTabelleBenutzDef ORDER BY rowid")) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells.append(cell.toString());
            found.append(cells.join(u'|'));
        }
        return found;
    }
    // Reads through its own read-only FileProperties, not the shared slot, so it sees what was
    // really saved. The marker text tells a missing property from one with an empty value.
    QString fileValue(const QString& path, const QString& name)
    {
        cad::FileProperties file;
        file.open(path, true);
        cad::PropertyItem* item = file.item(QString::fromUtf16(cad::sets::Custom)).find(name);
        return item ? item->value().toString() : QStringLiteral("<fehlt>");
    }
    int customCount(const QString& path)
    {
        cad::FileProperties file;
        file.open(path, true);
        return file.item(QString::fromUtf16(cad::sets::Custom)).count();
    }
    QString partChangeTime() { return groupRows("WriteDB").filter("PART").join(""); }

    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Ten characters more than the 50 that the row's Name takes.
    const QString longReceiver = QString(60, QLatin1Char('K'));
    EventLog log;
    cad::AutomationFactory automation;
    std::shared_ptr<cad::FileProperties> SEFileProperties;
    QString reason;
};

TEST_F(ReceiverPropertyTest, ReceiverGoesIntoFileAndRowWithTheChangeTime)
{
    const QString part = document("Welle.par");
    const QString before = partChangeTime();
    EXPECT_TRUE(write(part, "Kunde A"));
    // Status 2 and Autor come from the document's row, the gap after Berg is the NULL Material,
    // and Projekt is cut from 60 to 50 characters.
    EXPECT_EQ(rows(), QStringList{"Welle.par|Kunde A|/o/VersandS1.txt|Text|2|Berg||" + QString(50, 'P')});
    EXPECT_EQ(fileValue(part, "Kunde A"), "/o/VersandS1.txt");
    EXPECT_NE(partChangeTime(), before);
    EXPECT_EQ(SEFileProperties, nullptr);

    // A second run changes only the value, in the file and in the row.
    EXPECT_TRUE(write(part, "Kunde A", "/o/VersandS2.txt"));
    EXPECT_EQ(rows(), QStringList{"Welle.par|Kunde A|/o/VersandS2.txt|Text|2|Berg||" + QString(50, 'P')});
    EXPECT_EQ(fileValue(part, "Kunde A"), "/o/VersandS2.txt");
    // Adding a name that is already in the set replaces its value instead of making a second
    // property.
    EXPECT_EQ(customCount(part), 1);
}

TEST_F(ReceiverPropertyTest, ALongReceiverIsCutInTheRowBothWaysAndWholeInTheFile)
{
    const QString part = document("Welle.par");
    // 307 characters in all. The row keeps the first 255, which are "/o/" and 252 times x, so the
    // "2" appended in the second run can show only in the file.
    const QString longOrder = "/o/" + QString(300, 'x') + ".txt";
    EXPECT_TRUE(write(part, longReceiver, longOrder));
    EXPECT_TRUE(write(part, longReceiver, longOrder + "2"));
    const QStringList found = rows();
    // A single row proves that the UPDATE searches by the cut name too; with the full name it
    // would miss the first run's row and insert a second.
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found[0].startsWith("Welle.par|" + QString(50, 'K') + "|/o/" + QString(252, 'x') + "|Text"));
    EXPECT_EQ(fileValue(part, longReceiver), longOrder + "2");
}

TEST_F(ReceiverPropertyTest, RefusalsWriteNothing)
{
    const QString part = document("Welle.par");
    // A .par file whose row stands in a table other than the one for parts, so the lookup by path
    // finds nothing.
    const QString special = document("Norm.par", "STbl1Tabelle");
    QFile(rootPath("Liste.pdf")).open(QIODevice::WriteOnly);
    const QString before = partChangeTime();
    struct Case {
        QString path;
        QString receiver;
        bool result;
        QString reason;
    };
    const QString both = " Fehler bei Eintrag in Datenbank und in Solid Edge-Datei.";
    // The PDF succeeds without any write and still carries the failure text, since the reason is
    // set before the document type is looked at: it has a meaning only when the result is false.
    for (const Case& c : {Case{rootPath("Liste.pdf"), "Kunde A", true, both},
                          Case{rootPath("fehlt.par"), "Kunde A", false, both},
                          Case{special, "Kunde A", false, " Datei ist nicht in der Datenbank eingetragen."},
                          Case{part, "Kunde X", false, both}, Case{part, "kunde a'--", false, both}}) {
        EXPECT_EQ(write(c.path, c.receiver), c.result) << c.path.toStdString();
        EXPECT_EQ(reason, c.reason) << c.path.toStdString();
    }
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(customCount(part), 0);
    EXPECT_EQ(partChangeTime(), before);
}

TEST_F(ReceiverPropertyTest, ALockedFileLeavesTheDatabaseUnchanged)
{
    const QString part = document("Welle.par");
    const QString before = partChangeTime();
    {
        cad::FileProperties holder;
        // Open for writing, so the writer's own open fails. That comes before its transaction
        // begins, which is why neither the row nor the change time is touched.
        holder.open(part, false);
        EXPECT_FALSE(write(part, "Kunde A"));
    }
    EXPECT_EQ(reason, " Fehler bei Eintrag in Solid Edge-Datei.");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(partChangeTime(), before);
    EXPECT_EQ(SEFileProperties, nullptr);
}

// While the row waits for a drawing another program holds for a moment, it holds no lock
// of the database: another workstation's write goes through at once, and the receiver
// reaches file and row once the hold ends.
TEST_F(ReceiverPropertyTest, AnotherUsersWriteGoesThroughWhileTheRowWaitsForItsFile)
{
    const QString part = document("Welle.par");
    // Starts non-empty, so the test also fails if the other workstation's write is never
    // attempted.
    QString otherFailure = QStringLiteral("nicht geschrieben");
    cadfiles::BriefWriterHold hold(part, [&] {
        db::ConnectionOptions other;
        // Kept short so that a database lock held by the waiting writer would surface as an error
        // rather than be waited out.
        other.busyTimeoutMs = 100;
        other.standsForAnotherWorkstation = true;
        try {
            db::Connection::open(databasePath(), other).execute("INSERT INTO Adresstabelle (Kennung) VALUES ('Kunde B')");
            otherFailure.clear();
        } catch (const std::exception& caught) {
            otherFailure = QString::fromUtf8(caught.what());
        }
    });
    // Unlike write(), passes a wait, so that opening the file can outlast the hold.
    send::ReceiverWriteContext context{connection, automation, SEFileProperties, log, cad::kBriefHoldWait};
    EXPECT_TRUE(send::WriteReceiverProperty(context, part, "Kunde A", "/o/VersandS1.txt", reason)) << reason.toStdString();
    EXPECT_TRUE(hold.finish());
    EXPECT_EQ(otherFailure.toStdString(), "");
    EXPECT_EQ(fileValue(part, "Kunde A"), "/o/VersandS1.txt");
    EXPECT_EQ(rows().size(), 1);
}

// A file whose user-defined set cannot be read keeps its bytes: the receiver reaches
// neither the file nor the row, and the reason names the file step.
TEST_F(ReceiverPropertyTest, AFileWhoseUserDefinedSetCannotBeReadIsLeftAsItIs)
{
    const QString part = document("Welle.par");
    {
        cad::FileProperties file;
        file.open(part, false);
        // Gives the file a user-defined set with content, which is then damaged.
        file.item(QString::fromUtf16(cad::sets::Custom)).add("Farbe", "rot");
        file.save();
    }
    cadfiles::damageCustomSection(part);
    const auto bytes = [&] {
        QFile file(part);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Taken after the damage: the damaged file is what has to stay unchanged.
    const QByteArray before = bytes();
    EXPECT_FALSE(write(part, "Kunde A"));
    EXPECT_EQ(reason, " Fehler bei Eintrag in Solid Edge-Datei.");
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(rows(), QStringList());
    EXPECT_EQ(SEFileProperties, nullptr);
}

// A commit that fails after the file was saved puts the file back through the journal.
TEST_F(ReceiverPropertyTest, AFailedCommitPutsTheFileBack)
{
    const QString part = document("Welle.par");
    const QByteArray before = bytes(part);
    db::ConnectionOptions quick;
    // The commit gives up soon instead of waiting long for the reader.
    quick.busyTimeoutMs = 50;
    const db::Connection writer = db::Connection::open(databasePath(), quick);
    const db::Connection reader = db::Connection::open(databasePath(), {.standsForAnotherWorkstation = true});
    // Held in an optional so that the reading can be ended by reset() before the results are
    // checked.
    std::optional<db::ReadSnapshot> reading(std::in_place, reader);
    reader.firstRow("SELECT COUNT(*) FROM PartTabelle");  // the commit waits for this lock
    send::ReceiverWriteContext context{writer, automation, SEFileProperties, log};
    EXPECT_FALSE(send::WriteReceiverProperty(context, part, "Kunde A", "/o/VersandS1.txt", reason));
    // The text for both, not the one for the file: save() had already succeeded, and the reason is
    // set back just before the commit.
    EXPECT_EQ(reason, " Fehler bei Eintrag in Datenbank und in Solid Edge-Datei.");
    reading.reset();
    EXPECT_EQ(bytes(part), before);
    EXPECT_EQ(rows(), QStringList());
    EXPECT_FALSE(writer.inTransaction());
    EXPECT_EQ(SEFileProperties, nullptr);
}

}  // namespace
