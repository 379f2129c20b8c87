#pragma once
// Fixture of the office tests: the database tool run as the administrator runs it, and
// accounts of the machine that start the suite's programs and write as a user does.

#include "common/orders/OrderContext.h"
#include "common/orders/OrderFiles.h"
#include "common/settings/PlotRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/os/Identity.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/OfficeAccounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

class OfficeFixture : public KelvanaTest {
protected:
    // The bound of a wait for a program's state: it judges a hang, not the machine's speed.
    static constexpr int kStateWaitMs = 120000;

    void SetUp() override
    {
        KelvanaTest::SetUp();
        // The accounts go through the test's root to the office's folders.
        ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0755), 0);
    }

    // Runs kelvana-db as the administrator (root) with arguments; its exit code, its error
    // output in said.
    static int runTool(const QStringList& arguments, QString* said = nullptr)
    {
        QProcess tool;
        tool.start(QStringLiteral(KELVANA_DB_TOOL), arguments);
        EXPECT_TRUE(tool.waitForFinished(kStateWaitMs));
        if (said)
            *said = QString::fromLocal8Bit(tool.readAllStandardError());
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }

    // The environment of account's programs: its own home, configuration and runtime folders
    // below the test's root, its path file naming database.
    QProcessEnvironment environmentOf(const OfficeAccount& account, const QString& database) const
    {
        const QString own = rootPath(account.name);
        const QString pathFolder = own + QStringLiteral("/home/Dokumente und Einstellungen Kelvana/Datenbank_Pfad");
        const QStringList folders{own,
                                  own + QStringLiteral("/home"),
                                  own + QStringLiteral("/config"),
                                  own + QStringLiteral("/xdg"),
                                  own + QStringLiteral("/etc"),
                                  QFileInfo(pathFolder).absolutePath(),
                                  pathFolder};
        for (const QString& folder : folders) {
            QDir().mkpath(folder);
            EXPECT_EQ(::chown(QFile::encodeName(folder).constData(), account.uid, account.gid), 0);
        }
        ::chmod(QFile::encodeName(own + QStringLiteral("/xdg")).constData(), 0700);
        QFile pathFile(pathFolder + QStringLiteral("/Kelvana.ini"));
        EXPECT_TRUE(pathFile.open(QIODevice::WriteOnly));
        pathFile.write(database.toUtf8() + "\r\n");
        pathFile.close();
        EXPECT_EQ(::chown(QFile::encodeName(pathFile.fileName()).constData(), account.uid, account.gid), 0);
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), own + QStringLiteral("/home"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), own + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), own + QStringLiteral("/xdg"));
        environment.insert(QStringLiteral("KELVANA_MACHINE_CONFIG"), own + QStringLiteral("/etc"));
        return environment;
    }

    // Starts the finder as account on database, as its main starts it (the boxes of its start
    // answered), and waits until its start is through; false, with what it said, otherwise.
    ::testing::AssertionResult startFinder(QProcess& finder, const OfficeAccount& account, const QString& database)
    {
        startProgramAs(finder, account, QStringLiteral(TORMIDA_DRIVER), {QStringLiteral("started"), root()},
                       environmentOf(account, database));
        return waitForLine(finder, "ready");
    }

    // Waits until process prints line on its standard output.
    static ::testing::AssertionResult waitForLine(QProcess& process, const QByteArray& line)
    {
        QByteArray said;
        while (process.waitForReadyRead(kStateWaitMs) || process.canReadLine()) {
            while (process.canReadLine()) {
                const QByteArray next = process.readLine().trimmed();
                if (next == line)
                    return ::testing::AssertionSuccess();
                said += next + '\n';
            }
        }
        return ::testing::AssertionFailure() << "no \"" << line.constData() << "\": " << said.constData()
                                             << process.readAllStandardError().constData();
    }

    // What a write of account's into database through the suite's connection ends with: ""
    // when written.
    static QString writeAs(const OfficeAccount& account, const QString& database)
    {
        QString failure = QStringLiteral("nicht gelaufen");
        runAsAccount(account, [&] {
            try {
                const db::Connection connection = db::Connection::open(database);
                db::Transaction write(connection);
                connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2) VALUES (?, 'Schreibprobe')"),
                                   {account.name});
                write.commit();
                failure.clear();
            } catch (const std::exception& error) {
                failure = QString::fromUtf8(error.what());
            }
        });
        return failure;
    }

    // The order folder account's programs make on this computer, made as GetUserOrderDirectory
    // makes it for every order of theirs, on the order directory database names; its path
    // ("" when refused).
    QString makeOrderFolderAs(const OfficeAccount& account, const QString& database)
    {
        QString folder = QStringLiteral("nicht gelaufen");
        runAsAccount(account, [&] { folder = makeOrderFolder(account.name, database); });
        return folder;
    }

    // The same, as the test's own user name.
    QString makeOrderFolder(const QString& userName, const QString& database)
    {
        const db::Connection connection = db::Connection::open(database);
        QString directory;
        QString configured;
        settings::readOrderDirectory(connection, ui, directory, configured);
        const QString offline = rootPath(QStringLiteral("Offline_Versand"));
        orders::OrderContext context{ui,        nullptr,   &connection, orders::Program::Tormida, os::computerName(),
                                     userName,  directory, offline};
        return orders::GetUserOrderDirectory(context);
    }

    // The database's own check of its pages and indexes.
    static QString integrityOf(const QString& database)
    {
        const std::optional<QVariantList> row = db::Connection::open(database).firstRow(QStringLiteral("PRAGMA integrity_check"));
        return row ? row->value(0).toString() : QString();
    }

    // Owner, group and permission bits of the entry at path, not following a link.
    static struct stat statusOf(const QString& path)
    {
        struct stat status {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        return status;
    }
};
