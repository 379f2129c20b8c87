// The database tool, run as the administrator runs it.

#include "common/attributes/TemplateDrawing.h"
#include "common/secrets/ZipPasswordSeal.h"
#include "common/settings/PlotRows.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/os/Identity.h"
#include "platform/os/ProcessStart.h"
#include "platform/runtime/SystemErrorText.h"
#include "testing/core/HandMount.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/OfficeAccounts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class KelvanaDbTest : public KelvanaTest {
protected:
    // Runs kelvana-db with the arguments; returns its exit code.
    int run(const QStringList& arguments)
    {
        QProcess tool;
        tool.start(KELVANA_DB_TOOL, arguments);
        EXPECT_TRUE(tool.waitForFinished(120000));
        return tool.exitCode();
    }

    // Checks the key file beside a new database and the sealed default zip password.
    static void expectZipDefaults(const QString& path)
    {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path + ".key").constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u);
        const db::Connection connection = db::Connection::open(path);
        db::Recordset row(connection, "SELECT Feld4 FROM Ini WHERE Feld1 = '!KV_Ini' AND Feld2 = 'ZipDaten' "
                                      "AND Feld3 = 'Default'");
        ASSERT_EQ(row.recordCount(), 1);
        EXPECT_TRUE(row["Feld4"].text().startsWith("kvs1:"));
        EXPECT_EQ(secrets::ZipPasswordSeal(connection).DefaultZipPassword().size(), 16);
    }

    // The office rows of the database at path that a start warns about when missing, counted by group.
    static QMap<QString, int> startRows(const QString& path)
    {
        QMap<QString, int> groups;
        const db::Connection connection = db::Connection::open(path);
        for (const QVariantList& row : connection.allRows("SELECT Feld2 FROM Ini WHERE Feld1 = '!KV_Ini' AND (Feld2 IN "
                                                          "('Allgemein', 'Bezeichnung', 'OnOff', 'Tabelle') OR "
                                                          "(Feld2 = 'Plot' AND Feld3 = 'Pfadname'))"))
            ++groups[row.first().toString()];
        return groups;
    }

    // The value (column) of the one office row of group and key.
    static QString officeValue(const QString& path, const QString& group, const QString& key,
                               const QString& column = "Feld4")
    {
        const db::Connection connection = db::Connection::open(path);
        const QList<QVariantList> rows = connection.allRows(
            QStringLiteral("SELECT %1 FROM Ini WHERE Feld1 = '!KV_Ini' AND Feld2 = ? AND Feld3 = ?").arg(column),
            {group, key});
        EXPECT_EQ(rows.size(), 1) << group.toStdString() << " " << key.toStdString();
        return rows.isEmpty() ? QString() : rows.first().first().toString();
    }
};

}  // namespace

TEST_F(KelvanaDbTest, CreatesAnEmptyDatabaseAndNeverOverwritesOne)
{
    const QString path = rootPath("Neu.kvdb");
    EXPECT_EQ(run({"create", path}), 0);
    EXPECT_TRUE(db::Connection::open(path).tableExists("PartTabelle"));
    expectZipDefaults(path);
    // The rows every program reads at its start, with the values they take without them,
    // and the order directory they name, made beside the database.
    const QString orders = rootPath("Auftraege");
    EXPECT_EQ(startRows(path), (QMap<QString, int>{{"Allgemein", 8}, {"Bezeichnung", 14}, {"OnOff", 2},
                                                   {"Plot", 1}, {"Tabelle", 3}}));
    EXPECT_EQ(officeValue(path, "Plot", "Pfadname", "Feld5"), orders);
    EXPECT_TRUE(QFileInfo(orders).isDir());
    EXPECT_EQ(officeValue(path, "Allgemein", "RevTrennBez"), "-A");
    EXPECT_EQ(officeValue(path, "Bezeichnung", "Stichwörter"), "Stichwörter");
    EXPECT_EQ(officeValue(path, "Tabelle", "Sondertabelle3"), "Sondertabelle3");
    EXPECT_EQ(officeValue(path, "OnOff", "CheckInOut"), "0");
    // The rows the status bars and the workbench point to: no watch, no general name yet.
    EXPECT_EQ(officeValue(path, "WriteDB", "Timeinterval"), "0");
    EXPECT_EQ(db::Connection::open(path).allRows("SELECT Feld3 FROM Ini WHERE Feld1 = '!KV_Ini' AND Feld2 = 'Dimension'"),
              (QList<QVariantList>{{QString("")}}));
    // The order directory is marked, and the database names it so.
    EXPECT_EQ(officeValue(path, "Plot", "Kennzeichen", "Feld5"), orders);
    EXPECT_TRUE(QFileInfo(orders + "/" + officeValue(path, "Plot", "Kennzeichen")).isFile());

    QFile::resize(path, 0);
    EXPECT_NE(run({"create", path}), 0);
    EXPECT_EQ(QFile(path).size(), 0);

    EXPECT_NE(run({"create", rootPath("Neu.mdb")}), 0);
    EXPECT_FALSE(QFile::exists(rootPath("Neu.mdb")));
    EXPECT_NE(run({"create"}), 0);
}

TEST_F(KelvanaDbTest, AFailedCreateLeavesNothingAndARerunWorks)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("Beispiele"), 0);
    QDir().mkpath(rootPath("Daten"));
    const QString path = rootPath("Daten/Neu.kvdb");
    // The key file's name is taken by a link to a folder that does not exist: it cannot be written.
    ASSERT_TRUE(QFile::link(rootPath("fehlt/Neu.kvdb.key"), path + ".key"));
    for (const QStringList& arguments : {QStringList{"create", path}, QStringList{"demo", path, samples.folder}}) {
        EXPECT_NE(run(arguments), 0) << arguments.first().toStdString();
        EXPECT_EQ(QDir(rootPath("Daten")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{"Neu.kvdb.key"})
            << arguments.first().toStdString();
    }

    QFile::remove(path + ".key");
    ASSERT_EQ(run({"create", path}), 0);
    expectZipDefaults(path);
    EXPECT_EQ(QDir(rootPath("Daten")).entryList(QDir::Files | QDir::Hidden), QStringList({"Neu.kvdb", "Neu.kvdb.key"}));
}

// A create ended between placing the key file and the database leaves the key alone: the
// next create takes it over and seals the new database with it. What killed creates of this
// computer left goes; what a running one or another computer's holds stays.
// A folder the database cannot be made in is named with the database and the system's
// cause, never with the temporary name the tool builds it under; nothing is left in it.
TEST_F(KelvanaDbTest, ARefusedCreateNamesTheDatabaseAndTheSystemsCause)
{
    OfficeAccounts accounts;
    const OfficeAccount* clerk = accounts.available() ? accounts.addAccount(QStringLiteral("clerk")) : nullptr;
    const QString share = rootPath(QStringLiteral("server"));
    const QString mountPoint = rootPath(QStringLiteral("Laufwerk"));
    HandMount readOnly(share, mountPoint);
    if (!clerk || !readOnly.mounted())
        GTEST_SKIP() << "takes root's rights: " << accounts.whyNot().toStdString() << readOnly.whyNot().toStdString();
    ASSERT_TRUE(QDir().mkpath(share + QStringLiteral("/MitAuftraegen/Auftraege")));
    ASSERT_TRUE(readOnly.makeReadOnly());
    // The clerk may go through the test's root, but not write its folders.
    ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0755), 0);
    ASSERT_TRUE(QDir().mkpath(rootPath(QStringLiteral("Gesperrt/Auftraege"))));
    ASSERT_TRUE(QDir().mkpath(rootPath(QStringLiteral("Leer"))));

    struct Case {
        QString folder;
        bool asClerk;
        int cause;
    };
    const Case cases[] = {
        {rootPath(QStringLiteral("fehlt")), false, ENOENT},
        {rootPath(QStringLiteral("Leer")), true, EACCES},
        {rootPath(QStringLiteral("Gesperrt")), true, EACCES},
        {mountPoint, false, EROFS},
        {mountPoint + QStringLiteral("/MitAuftraegen"), false, EROFS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        const QString path = c.folder + QStringLiteral("/Neu.kvdb");
        const QStringList before = QDir(c.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QByteArray said;
        int exitCode = -1;
        if (c.asClerk) {
            const AccountRun run =
                runProgramAs(*clerk, KELVANA_DB_TOOL, {"create", path}, QProcessEnvironment::systemEnvironment());
            said = run.output;
            exitCode = run.exitCode;
        } else {
            QProcess tool;
            tool.start(KELVANA_DB_TOOL, {"create", path});
            ASSERT_TRUE(tool.waitForFinished(120000));
            said = tool.readAllStandardError();
            exitCode = tool.exitCode();
        }
        EXPECT_EQ(exitCode, 1);
        const QString expected = QStringLiteral("kelvana-db: Die Datenbank %1 kann nicht angelegt werden: In den Ordner %2 "
                                                "kann nicht geschrieben werden (%3)\n")
                                     .arg(path, c.folder, runtime::systemErrorText(c.cause));
        EXPECT_EQ(QString::fromLocal8Bit(said).toStdString(), expected.toStdString());
        EXPECT_EQ(QDir(c.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }
}

TEST_F(KelvanaDbTest, AKeyWithoutItsDatabaseIsTakenOverAndWhatKilledCreatesLeftGoes)
{
    QDir().mkpath(rootPath("Daten"));
    const QString path = rootPath("Daten/Neu.kvdb");
    ASSERT_EQ(run({"create", path}), 0);
    ASSERT_TRUE(QFile::remove(path));
    QFile keyFile(path + ".key");
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const QByteArray key = keyFile.readAll();
    keyFile.close();

    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const QString computer = os::computerName();
    const QString self = QStringLiteral("%1.%2").arg(::getpid()).arg(os::processStartTime(::getpid()).value());
    const QString killed = QStringLiteral(".Neu.kvdb.%1.%2.7.0badf00d.part.kvdb").arg(computer).arg(gone);
    const QStringList left{killed, killed + "-journal", killed + "-turn", killed + ".key", ".~" + killed + ".key.12345678"};
    const QStringList kept{QStringLiteral(".Neu.kvdb.%1.%2.1234abcd.part.kvdb").arg(computer, self),
                           QStringLiteral(".Neu.kvdb.anderer-rechner.%1.7.0badf00d.part.kvdb").arg(gone),
                           QStringLiteral(".Anderes.kvdb.%1.%2.7.0badf00d.part.kvdb").arg(computer).arg(gone)};
    for (const QString& name : left + kept)
        writeRootFile("Daten/" + name, "halb");

    ASSERT_EQ(run({"create", path}), 0);
    expectZipDefaults(path);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keyFile.readAll(), key);
    QStringList standing = kept + QStringList{"Neu.kvdb", "Neu.kvdb.key"};
    standing.sort();
    QStringList listed = QDir(rootPath("Daten")).entryList(QDir::Files | QDir::Hidden);
    listed.sort();
    EXPECT_EQ(listed, standing);

    // Another user's key file is not taken over.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(::chown(QFile::encodeName(path + ".key").constData(), 65534, 65534), 0);
    EXPECT_NE(run({"create", path}), 0);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(KelvanaDbTest, ADemoDatabaseHoldsTheSampleDocuments)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("Beispiele"), 0);
    const QString path = rootPath("Demo.kvdb");
    ASSERT_EQ(run({"demo", path, samples.folder}), 0);
    expectZipDefaults(path);

    const db::Connection connection = db::Connection::open(path);
    int rows = 0;
    for (const char* table : {"PartTabelle", "SheetMTabelle", "AssembTabelle", "DraftTabelle", "WeldTabelle"})
        rows += db::Recordset(connection, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))).recordCount();
    EXPECT_EQ(rows, samples.parts.size() + samples.assemblies.size() + samples.drawings.size() + 1);
    for (const char* table : {"PartMerkmalA", "PartMerkmalB", "PartStrukturMerkmale"})
        EXPECT_GT(db::Recordset(connection, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))).recordCount(), 1);
    EXPECT_EQ(db::Recordset(connection, "SELECT * FROM Ini WHERE Feld1 = '!KV_Ini' AND Feld2 = 'Dimension'").recordCount(), 4);
    // The demo takes the start rows of a created database once, its switches on.
    EXPECT_EQ(startRows(path), (QMap<QString, int>{{"Allgemein", 8}, {"Bezeichnung", 14}, {"OnOff", 2},
                                                   {"Plot", 1}, {"Tabelle", 3}}));
    EXPECT_EQ(officeValue(path, "OnOff", "CheckInOut"), "1");
    EXPECT_EQ(officeValue(path, "OnOff", "Forward"), "1");
    // "Plotter/Drucker ermitteln" finds the suite's own PDF writer, for a PDF file and for
    // every sheet and colour of a plot: the assignment is complete, no order warns of it.
    EXPECT_EQ(settings::readPdfWriterName(connection), "Kelvana PDF");
    settings::PrinterSlots printers;
    bool complete = false;
    settings::readAssignedPrinters(connection, ui, printers, complete);
    EXPECT_TRUE(complete);
    for (const QString& printer : printers)
        EXPECT_EQ(printer, "Kelvana PDF");
    // Welle.par is classified Welle / Antrieb, and the template of every "Welle" is found for it one level up.
    EXPECT_EQ(db::Recordset(connection, "SELECT * FROM PartTabelle WHERE Hauptmerkmal_C = 'Welle' AND Hauptmerkmal_D = 'Antrieb'"
                                        " AND Dateiname = 'Welle.par'").recordCount(),
              1);
    int templates = 0;
    EXPECT_EQ(attributes::LookUpTemplateDrawing(connection, {"Welle", "Antrieb"}, templates), "");
    EXPECT_EQ(attributes::LookUpTemplateDrawing(connection, {"Welle"}, templates), samples.partDrawing);

    db::Recordset top(connection, "SELECT * FROM AssembTabelle WHERE filename = ?", {samples.topAssembly});
    ASSERT_FALSE(top.eof());
    EXPECT_EQ(top["Dateiname"].text(), "Getriebe.asm");
    EXPECT_FALSE(top["DokuBez"].text().isEmpty());
    EXPECT_EQ(top["Material"].text(), "");
    db::Recordset costCentre(connection, "SELECT Wert FROM AssembTabelleBenutzDef WHERE DokuBez = ? AND Name = 'Kostenstelle'",
                             {top["DokuBez"].text()});
    ASSERT_FALSE(costCentre.eof());
    EXPECT_EQ(costCentre["Wert"].text(), "4711");
    EXPECT_EQ(db::Recordset(connection, "SELECT * FROM PartTabelleBenutzDef WHERE Name LIKE 'Hauptwert%'").recordCount(), 0);
    // The using documents of the part Welle.par: its assembly and its drawing.
    const QString welle = samples.folder + "/Welle.par";
    EXPECT_EQ(db::Recordset(connection, "SELECT * FROM ZusBauPart WHERE Part = ?", {welle}).recordCount(), 1);
    EXPECT_EQ(db::Recordset(connection, "SELECT * FROM VerbindungDraftPart WHERE PfadAssembPart = ?", {welle})
                  .recordCount(),
              1);
    EXPECT_GT(db::Recordset(connection, "SELECT * FROM ZusBauSubAss").recordCount(), 0);
    EXPECT_EQ(db::Recordset(connection, "SELECT * FROM Adresstabelle WHERE Kennung NOT LIKE 'Signatur%'").recordCount(), 2);
    EXPECT_EQ(db::Recordset(connection, "SELECT * FROM Adresstabelle WHERE Kennung LIKE 'Signatur, %'").recordCount(), 1);
    EXPECT_EQ(db::Recordset(connection, "SELECT * FROM Adresstabelle WHERE \"Anrede E-Mail\" LIKE 'Sehr geehrte%'")
                  .recordCount(),
              2)
        << "the letters to the demo recipients open with a salutation";
    const QDir orders(QFileInfo(path).absolutePath() + "/Auftraege");
    EXPECT_EQ(orders.entryList({"*.kvp", "*.kvt"}, QDir::Files).size(), 2);
    EXPECT_EQ(QDir(orders.filePath(os::computerName() + "/" + os::loginName())).entryList({"*.txt"}, QDir::Files).size(), 5);
    EXPECT_EQ(QDirIterator(orders.filePath("Auftragsarchiv"), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories).hasNext(),
              true);

    EXPECT_NE(run({"demo", path, samples.folder}), 0);  // never over an existing database
    EXPECT_NE(run({"demo", rootPath("Leer.kvdb"), rootPath("fehlt")}), 0);
    EXPECT_FALSE(QFile::exists(rootPath("Leer.kvdb")));
}

TEST_F(KelvanaDbTest, ADemoDatabaseNamesTheSampleTemplatesForNewDocuments)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("Beispiele"), 0);
    const QStringList templates = cad::writeSampleTemplates(rootPath("Vorlagen"));
    const QString path = rootPath("Demo.kvdb");
    ASSERT_EQ(run({"demo", path, samples.folder, rootPath("Vorlagen")}), 0);

    const db::Connection connection = db::Connection::open(path);
    QStringList named;
    for (const QVariantList& row : connection.allRows("SELECT Feld4, Feld5 FROM Ini WHERE Feld2 = 'Template' AND Feld3 = 'Pfadname' "
                                                      "AND Feld1 = ? ORDER BY rowid",
                                                      {os::loginName()})) {
        named << row.at(0).toString();
        EXPECT_TRUE(templates.contains(row.at(1).toString()));
    }
    EXPECT_EQ(named, QStringList({"Part", "Draft", "Assemb", "SheetM", "Weld"}));
}
