// The database tool, run as the administrator runs it.

#include "platform/db/Connection.h"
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
