// The first start of each program where an office begins: on a database fresh from
// `kelvana-db create` and on the demo from `kelvana-db demo`, each program started as its
// main starts it shows the welcome of a user new to the database and no other box, and
// Quandor's offline tab takes the order directory the database names without asking for one.
// A database without those rows (a file of an earlier version, or the rows removed by hand)
// still warns of each group missing. The test adds only what the user does by hand before
// the start: the path file names the database, as the database switch writes it when the
// user chooses it.

#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/mainwindow/StartBrenvik.h"
#include "brenvik/startup/BrenvikState.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Connection.h"
#include "platform/mail/RecordingMailClient.h"
#include "platform/os/MountTable.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmKVinout.h"
#include "testing/core/KelvanaTest.h"
#include "tormida/app/FinderWindows.h"
#include "tormida/app/StartTormida.h"
#include "tormida/startup/TormidaState.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>

#include <algorithm>
#include <memory>

namespace {

enum class Program { Brenvik, Tormida, Quandor };
enum class Office { Created, Demo, WithoutStartRows };

struct Case {
    Program program;
    Office office;
    int warnings = 0;  // the boxes "Falscher … Eintrag … in der Ini-Tabelle!" after the welcome
};

QString programName(Program program)
{
    return program == Program::Brenvik   ? QStringLiteral("Brenvik")
           : program == Program::Tormida ? QStringLiteral("Tormida")
                                         : QStringLiteral("Quandor");
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    const char* office = info.param.office == Office::Created ? "OnACreatedDatabase"
                         : info.param.office == Office::Demo  ? "OnTheDemo"
                                                              : "OnADatabaseWithoutTheStartRows";
    return programName(info.param.program).toStdString() + office;
}

class FirstStartTest : public KelvanaTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override
    {
        quandorWindow.reset();
        finder.reset();
        brenvikWindow.reset();
        KelvanaTest::TearDown();
    }

    // The database the tool makes for the case's office, named in the path file.
    void makeOffice(Office office)
    {
        database = rootPath(QStringLiteral("Buero/Kelvana.kvdb"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(database).absolutePath()));
        QStringList arguments{office == Office::Demo ? QStringLiteral("demo") : QStringLiteral("create"), database};
        if (office == Office::Demo)
            arguments << cad::writeSampleDocuments(rootPath(QStringLiteral("Beispiele")), 0).folder;
        QProcess tool;
        tool.start(QStringLiteral(KELVANA_DB_TOOL), arguments);
        ASSERT_TRUE(tool.waitForFinished(120000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        ASSERT_TRUE(writePathFile(database));
        if (office == Office::WithoutStartRows)
            db::Connection::open(database).execute(
                QStringLiteral("DELETE FROM Ini WHERE Feld1 = '!KV_Ini' AND (Feld2 IN ('Allgemein', 'Bezeichnung', "
                               "'OnOff', 'Tabelle') OR (Feld2 = 'Plot' AND Feld3 = 'Pfadname'))"));
    }

    void startBrenvik()
    {
        ui.setProgramName(QStringLiteral("Brenvik"));
        brenvik.ui = &ui;
        brenvik.automation = &automation;
        brenvik.solidEdge = &solidEdge;
        brenvik.mounts = [] { return os::MountTable::fromText(QString()); };
        brenvik.printerNames = [] { return QStringList(); };
        ASSERT_TRUE(mainwindow::StartBrenvik(brenvik, brenvikWindow));
    }

    void startTormida()
    {
        ui.setProgramName(QStringLiteral("Tormida"));
        tormida.ui = &ui;
        tormida.solidEdge = &solidEdge;
        tormida.installedPrinterNames = [] { return QStringList(); };
        ASSERT_TRUE(app::StartTormida(tormida, finder));
    }

    void startQuandor()
    {
        ui.setProgramName(QStringLiteral("Quandor"));
        quandor.ui = &ui;
        quandor.automation = &automation;
        quandor.solidEdge = &solidEdge;
        quandor.mailClient = &mailClient;
        quandorWindow = std::make_unique<frmKVinout>(quandor);
        quandorWindow->load();
        ASSERT_TRUE(quandor.DatabaseOpen);
        quandorWindow->TabMain->setCurrentIndex(3);  // the offline tab
    }

    QString database;
    cad::AutomationFactory automation;
    cad::SessionConnector solidEdge;
    mail::RecordingMailClient mailClient;
    BrenvikState brenvik;
    std::unique_ptr<MDIBrenvik> brenvikWindow;
    TormidaState tormida;
    std::unique_ptr<app::FinderWindows> finder;
    QuandorState quandor;
    std::unique_ptr<frmKVinout> quandorWindow;
};

// The welcome of the new user, and a warning only for each start row the database lacks.
TEST_P(FirstStartTest, ShowsTheWelcomeAndWarnsOnlyOfMissingStartRows)
{
    const Case c = GetParam();
    makeOffice(c.office);
    const bool complete = c.office != Office::WithoutStartRows;
    const QString orders = complete ? QFileInfo(database).absolutePath() + QStringLiteral("/Auftraege") : QString();
    const QString program = programName(c.program);
    ui.expectBoxContaining(program, QStringLiteral("Sie werden als Anwender:"));
    for (int warning = 0; warning < c.warnings; ++warning)
        ui.queueAnswer(ui::Answer::Ok);
    switch (c.program) {
    case Program::Brenvik:
        startBrenvik();
        EXPECT_EQ(brenvik.OrderDirectory, orders);
        break;
    case Program::Tormida:
        startTormida();
        EXPECT_EQ(tormida.OrderDirectory, orders);
        break;
    case Program::Quandor:
        if (!complete)
            ui.expectBoxContaining(QStringLiteral("Plotauftrag oder Versandauftrag"),
                                   QStringLiteral("Der Pfadname zum Plot-/Versandverzeichnis fehlt"), ui::Answer::Cancel);
        startQuandor();
        EXPECT_EQ(quandorWindow->TxtPlotVersandFolder->text(), orders);
        break;
    }
    const auto warned = std::count_if(ui.boxes().begin(), ui.boxes().end(), [](const ui::Box& box) {
        return box.title.startsWith(QStringLiteral("Modul: Falscher")) && box.text.contains(QStringLiteral("Ini-Tabelle!"));
    });
    EXPECT_EQ(warned, c.warnings);
    EXPECT_EQ(ui.boxes().size(), 1 + c.warnings + (c.program == Program::Quandor && !complete ? 1 : 0));
    EXPECT_TRUE(ui.requests().isEmpty()) << ui.requests().join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Offices, FirstStartTest,
                         ::testing::Values(Case{Program::Brenvik, Office::Created}, Case{Program::Tormida, Office::Created},
                                           Case{Program::Quandor, Office::Created}, Case{Program::Brenvik, Office::Demo},
                                           Case{Program::Tormida, Office::Demo}, Case{Program::Quandor, Office::Demo},
                                           Case{Program::Brenvik, Office::WithoutStartRows, 6},
                                           Case{Program::Tormida, Office::WithoutStartRows, 5},
                                           Case{Program::Quandor, Office::WithoutStartRows, 4}),
                         caseName);

}  // namespace
