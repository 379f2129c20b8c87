// The database tool, run as the administrator runs it.

#include "platform/cad/SampleDocuments.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>
#include <QProcess>

namespace {

class KelvanaDbTest : public KelvanaTest {
protected:
    // Runs kelvana-db with the arguments; returns its exit code.
    int run(const QStringList& arguments)
    {
        QProcess tool;
        tool.start(KELVANA_DB_TOOL, arguments);
        EXPECT_TRUE(tool.waitForFinished(30000));
        return tool.exitCode();
    }
};

}  // namespace

TEST_F(KelvanaDbTest, CreatesAnEmptyDatabaseAndNeverOverwritesOne)
{
    const QString path = rootPath("Neu.kvdb");
    EXPECT_EQ(run({"create", path}), 0);
    EXPECT_TRUE(db::Connection::open(path).tableExists("PartTabelle"));

    QFile::resize(path, 0);
    EXPECT_NE(run({"create", path}), 0);
    EXPECT_EQ(QFile(path).size(), 0);

    EXPECT_NE(run({"create", rootPath("Neu.mdb")}), 0);
    EXPECT_FALSE(QFile::exists(rootPath("Neu.mdb")));
    EXPECT_NE(run({"create"}), 0);
}

TEST_F(KelvanaDbTest, ADemoDatabaseHoldsTheSampleDocuments)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("Beispiele"), 0);
    const QString path = rootPath("Demo.kvdb");
    ASSERT_EQ(run({"demo", path, samples.folder}), 0);

    const db::Connection connection = db::Connection::open(path);
    int rows = 0;
    for (const char* table : {"PartTabelle", "SheetMTabelle", "AssembTabelle", "DraftTabelle", "WeldTabelle"})
        rows += db::Recordset(connection, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))).recordCount();
    EXPECT_EQ(rows, samples.parts.size() + samples.assemblies.size() + samples.drawings.size() + 1);

    db::Recordset top(connection, "SELECT * FROM AssembTabelle WHERE filename = ?", {samples.topAssembly});
    ASSERT_FALSE(top.eof());
    EXPECT_EQ(top["Dateiname"].text(), "Getriebe.asm");
    EXPECT_FALSE(top["DokuBez"].text().isEmpty());
    EXPECT_EQ(top["Material"].text(), "");

    EXPECT_NE(run({"demo", path, samples.folder}), 0);  // never over an existing database
    EXPECT_NE(run({"demo", rootPath("Leer.kvdb"), rootPath("fehlt")}), 0);
    EXPECT_FALSE(QFile::exists(rootPath("Leer.kvdb")));
}
