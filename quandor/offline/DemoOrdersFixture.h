#pragma once
// For tests of Quandor's offline run over released orders: the sample documents, a demo
// database that kelvana-db made of them, an order directory and the PDF writer's key.

#include "common/output/RegistryWriters.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/db/Connection.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/Registry.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace offline_test {

class DemoOrdersTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        samples = cad::writeSampleDocuments(rootPath(QStringLiteral("Beispiele")), 0);
        const QString database = rootPath(QStringLiteral("Demo/Kelvana.kvdb"));
        ASSERT_TRUE(QDir().mkpath(rootPath(QStringLiteral("Demo"))));
        QProcess tool;
        tool.start(QStringLiteral(KELVANA_DB_TOOL), {QStringLiteral("demo"), database, samples.folder});
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        connection = db::Connection::open(database);
        orders = rootPath(QStringLiteral("Freigegeben"));
        ASSERT_TRUE(QDir().mkpath(orders));
        output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey);
    }
    // Writes the released order file name into the order directory, a Windows-1252 line each.
    void release(const QString& name, const QStringList& lines)
    {
        QFile file(orders + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString& line : lines)
            file.write(os::toWindows1252(line).value() + "\r\n");
    }

    cad::SampleSet samples;
    db::Connection connection;
    QString orders;
};

}  // namespace offline_test
