#pragma once
// Test fixture of Quandor's main window: a fresh database as `kelvana-db create` makes it
// for a new office (with the order directory beside it), the path file naming it, the CAD
// stand-in, and helpers to start the window and to let another program of the suite run.

#include "platform/cad/AutomationFactory.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Recordset.h"
#include "platform/mail/RecordingMailClient.h"
#include "platform/os/Folders.h"
#include "platform/os/WindowRegistration.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmKVinout.h"
#include "scripts/dbtool/OfficeSettings.h"
#include "testing/database/IniTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>
#include <vector>

class FrmKVinoutTest : public IniTest {
protected:
    void SetUp() override
    {
        IniTest::SetUp();
        ui.setProgramName(QStringLiteral("Quandor"));
        state.ui = &ui;
        state.automation = &automation;
        state.solidEdge = &solidEdge;
        state.mailClient = &mailClient;
        state.loginName = [] { return QStringLiteral("mueller"); };
        state.computerName = [] { return QStringLiteral("PC1"); };
        base = os::homeFolder() + "/Dokumente und Einstellungen Kelvana";
    }
    db::Connection createTestDatabase(const QString& path) override
    {
        tools::createOfficeDatabase(path);
        return db::Connection::open(path);
    }
    void TearDown() override
    {
        window.reset();
        other.kill();
        other.waitForFinished();
        IniTest::TearDown();
    }

    // What the administrator and the user did by hand before the start: the user's rights
    // entered (so that the start greets no new user), a few office values edited, and the
    // database chosen, which the path file names.
    void prepareDatabase()
    {
        addFullRights("mueller");
        editOfficeValue("Allgemein", "RevTrennBez", "_a");
        editOfficeValue("Allgemein", "AbStatus", "2");
        editOfficeValue("Allgemein", "DiffUhr", "3");
        editOfficeValue("Bezeichnung", "Projekt", "Auftrag");
        editOfficeValue("Tabelle", "Sondertabelle1", "Normteile");
        QDir().mkpath(base + "/Datenbank_Pfad");
        QFile ini(base + "/Datenbank_Pfad/Kelvana.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(databasePath().toUtf8());
    }

    // Feld4 of the office's row of group and key, as the administrator edits it in the table.
    void editOfficeValue(const QString& group, const QString& key, const QString& value)
    {
        EXPECT_EQ(connection.execute("UPDATE Ini SET Feld4 = ? WHERE Feld1 = '!KV_Ini' AND Feld2 = ? AND Feld3 = ?",
                                     {value, group, key}),
                  1)
            << group.toStdString() << " " << key.toStdString();
    }

    void start()
    {
        window = std::make_unique<frmKVinout>(state);
        window->load();
    }

    // The window started on its orders tab, on the database as the test left it.
    void startOnOrdersTab()
    {
        prepareDatabase();
        start();
        window->TabMain->setCurrentIndex(4);
    }

    // Makes the overview row of orderName current (as a click in the grid does).
    void choose(const QString& orderName)
    {
        db::Recordset& rs = *window->rsOrders;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (rs[QStringLiteral("OrderName")].text() == orderName)
                return;
        ADD_FAILURE() << "no row " << orderName.toStdString();
    }

    // A second process that holds a main window of program.
    void otherProgramRuns(const QString& program)
    {
        other.start(QStringLiteral("sleep"), {QStringLiteral("infinity")});
        ASSERT_TRUE(other.waitForStarted());
        registrations.push_back(std::make_unique<os::WindowRegistration>(
            program, program + QStringLiteral(" 38%"), other.processId()));
    }

    // The text of the path file.
    QString pathFileText() const
    {
        QFile ini(base + "/Datenbank_Pfad/Kelvana.ini");
        return ini.open(QIODevice::ReadOnly) ? QString::fromUtf8(ini.readAll()) : QString();
    }

    cad::AutomationFactory automation;
    cad::SessionConnector solidEdge;
    mail::RecordingMailClient mailClient;
    QuandorState state;
    QString base;
    QString orderDirectory = rootPath(QStringLiteral("Auftraege"));
    std::unique_ptr<frmKVinout> window;
    QProcess other;
    std::vector<std::unique_ptr<os::WindowRegistration>> registrations;
};
