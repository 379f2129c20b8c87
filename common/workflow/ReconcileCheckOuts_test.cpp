/*
 * Checks the reconciliation with an in-process CAD session, real sample files and work rows in the
 * test database. Each test opens documents, adds rows, reconciles as creator or finder with "IN"
 * or "OUT", and compares the remaining rows. The sample files must exist on disk, because the
 * start looks at their existence and their read-only attribute. Tests on network names replace the
 * session with one that reports other names.
 */
#include "common/workflow/ReconcileCheckOuts.h"

#include "common/workflow/RenamingSessionTest.h"
#include "common/workflow/WorkflowTest.h"
#include "platform/cad/Document.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/os/ReadOnlyAttribute.h"

#include <memory>

namespace {

using workflow::Program;
using workflow::Row;

// The context stands for user mueller on computer PC7, the same values addWorkRow uses by default.
// A row with another user or computer is thus a foreign one.
class ReconcileCheckOutsTest : public WorkflowTest {
protected:
    void SetUp() override
    {
        WorkflowTest::SetUp();
        samples = cad::writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
        connector.setRunning(session);
    }

    QString sample(const QString& name) const { return samples.folder + QLatin1Char('/') + name; }
    // A work row keeps the user and the computer in the two fields that hold sender and addressee
    // in a message row. Kind 1 is what the reconciliation selects.
    void addWorkRow(const QString& path, const QString& user = QStringLiteral("mueller"),
                    const QString& computer = QStringLiteral("PC7"))
    {
        addRow(Row{QStringLiteral("W1"), QStringLiteral("A"), QStringLiteral("x"), 1, user, computer, QDateTime(), path,
                   QString()});
    }
    // The work rows as "user computer name revision path".
    QStringList workRows() const
    {
        QStringList result;
        for (const QString& line : rows()) {
            // Drops the kind in front and the time and comment behind the path; the time of a
            // newly registered row would not be known here. The split is at blanks, so a path
            // containing one would be cut short.
            const QStringList parts = line.split(QLatin1Char(' '));
            result.append(QStringList{parts[1], parts[2], parts[3], parts[4], parts[5]}.join(QLatin1Char(' ')));
        }
        return result;
    }
    void reconcile(Program program, const QString& mode)
    {
        // The pointer from attachRunning lives until the end of the statement, and so through the
        // whole call.
        workflow::ReconcileCheckOuts(context(program), connector.attachRunning().get(), mode);
    }

    cad::SampleSet samples;
    std::shared_ptr<cad::Session> session = std::make_shared<cad::Session>();
    cad::SessionConnector connector;
};

// With nothing open, all PC7 paths go to the deletion, yet schulz's row stays because only the
// user's own rows are removed. The PC9 row is not even read.
TEST_F(ReconcileCheckOutsTest, WithoutTheApplicationTheUsersRowsOfThisComputerGo)
{
    addWorkRow("/cad/a.par");
    addWorkRow("/cad/b.par", "schulz");
    addWorkRow("/cad/c.par", "mueller", "PC9");
    connector.setRunning(nullptr);
    reconcile(Program::Creator, "IN");
    EXPECT_EQ(workRows(), (QStringList{"schulz PC7 W1 A /cad/b.par", "mueller PC9 W1 A /cad/c.par"}));
}

TEST_F(ReconcileCheckOutsTest, AtTheStartOpenWritableDocumentsAreRegisteredAndOthersLoseTheirRows)
{
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES ('KV-10002', 'B', "
                       "'Passfeder.par', ?)",
                       {sample("Passfeder.par")});
    session->open(sample("Passfeder.par"));       // writable, in its table, no row
    session->open(sample("Schraube_M8.par"));     // writable, no document row, no row
    session->open(sample("Sicherungsring.par"));  // writable, two rows of the user
    session->open(sample("Deckel.psm"));          // writable, a row of another file in other letter case
    session->open(sample("Welle.par"));           // status 3: open read-only
    session->open(sample("Kugellager.par"), true);
    session->open(sample("Rahmenprofil.par"));    // the file becomes read-only
    // The attribute is set after opening, so the document itself was opened writable and only the
    // check of the file finds it read-only.
    ASSERT_TRUE(os::setReadOnly(sample("Rahmenprofil.par"), true));
    addWorkRow(sample("Welle.par"));
    addWorkRow(sample("Kugellager.par"));
    addWorkRow(sample("Rahmenprofil.par"));
    addWorkRow(sample("Sicherungsring.par"));
    addWorkRow(sample("Sicherungsring.par"));
    addWorkRow(sample("Deckel.psm").toUpper());
    addWorkRow(sample("Welle.par"), "schulz");
    reconcile(Program::Creator, "IN");
    // Of seven rows two remain: one of the two for Sicherungsring, since one open document claims
    // one row, and schulz's for Welle. Three are added in the order of opening. Passfeder takes
    // KV-10002 and B from its table, Schraube_M8 has no document row and gets "leer", and Deckel
    // is new because its upper-case row did not match.
    EXPECT_EQ(workRows(), (QStringList{"mueller PC7 W1 A " + sample("Sicherungsring.par"),
                                       "schulz PC7 W1 A " + sample("Welle.par"),
                                       "mueller PC7 KV-10002 B " + sample("Passfeder.par"),
                                       "mueller PC7 leer leer " + sample("Schraube_M8.par"),
                                       "mueller PC7 leer leer " + sample("Deckel.psm")}));
    os::setReadOnly(sample("Rahmenprofil.par"), false);
}

// Welle.par is open read-only and would not count at the start, but on leaving it keeps its row.
// Passfeder.par is open without a row and gets none.
TEST_F(ReconcileCheckOutsTest, OnLeavingEveryOpenDocumentCountsAndNothingIsRegistered)
{
    session->open(sample("Welle.par"));
    session->open(sample("Passfeder.par"));
    addWorkRow(sample("Welle.par"));
    addWorkRow("/cad/zu.par");
    reconcile(Program::Creator, "OUT");
    EXPECT_EQ(workRows(), QStringList{"mueller PC7 W1 A " + sample("Welle.par")});
}

// The added document has no file, so collecting the open paths fails. Passfeder.par was collected
// before it and is still not registered, and the row of the closed file stays.
TEST_F(ReconcileCheckOutsTest, AnUnsavedDocumentStopsTheStartWithoutChanges)
{
    session->open(sample("Passfeder.par"));
    session->add(cad::DocumentType::Part);
    addWorkRow("/cad/zu.par");
    reconcile(Program::Finder, "IN");
    EXPECT_EQ(workRows(), QStringList{"mueller PC7 W1 A /cad/zu.par"});
}

TEST_F(ReconcileCheckOutsTest, TheCreatorMapsNetworkNamesAndMastersTheFinderComparesThemAsReported)
{
    // The sample folder is the share "//kelvana/cad", mounted there.
    const QString share = QStringLiteral("//kelvana/cad");
    // Replaces the sample folder by the share: "/Passfeder.par" behind the folder becomes
    // "//kelvana/cad/Passfeder.par", and an assembly also gets "!Master" at its end.
    auto renaming = std::make_shared<workflow_test::RenamingSession>([&](const QString& fullName) {
        const QString network = share + fullName.mid(samples.folder.size());
        return network.endsWith(".asm") ? network + "!Master" : network;
    });
    connector.setRunning(renaming);
    renaming->open(sample("Passfeder.par"));
    renaming->open(sample("Lager_BG.asm"));
    for (const Program program : {Program::Creator, Program::Finder}) {
        connection.execute("DELETE FROM CheckInOut");
        addWorkRow(sample("Passfeder.par"));
        addWorkRow(sample("Lager_BG.asm"));
        workflow::Context c = context(program);
        // One line in the form of a mount table, share first and folder second, lets the creator
        // turn the reported names back into the paths in the rows. The finder gets the same table
        // but does not use it. Its run uses "OUT" because "IN" would first look for the files
        // under the reported names.
        c.mounts = [&] { return os::MountTable::fromText(share + " " + samples.folder + " cifs rw 0 0\n"); };
        // The finder, on leaving, finds neither row among the names as reported.
        workflow::ReconcileCheckOuts(c, connector.attachRunning().get(), program == Program::Creator ? "IN" : "OUT");
        const QStringList expected =
            program == Program::Creator
                ? QStringList{"mueller PC7 W1 A " + sample("Passfeder.par"), "mueller PC7 W1 A " + sample("Lager_BG.asm")}
                : QStringList{};
        EXPECT_EQ(workRows(), expected);
    }
}

TEST_F(ReconcileCheckOutsTest, ADocumentOnAShareThatIsNotMountedIsNotReported)
{
    const QString share = QStringLiteral("//kelvana/cad");
    auto renaming = std::make_shared<workflow_test::RenamingSession>(
        [&](const QString& fullName) -> QString { return share + fullName.mid(samples.folder.size()); });
    connector.setRunning(renaming);
    renaming->open(sample("Passfeder.par"));
    addWorkRow(sample("Passfeder.par"));
    workflow::Context c = context(Program::Creator);
    // Without a mount the name keeps its share, so no open path equals the local one and the row
    // goes.
    c.mounts = [] { return os::MountTable::fromText(QString()); };
    // The scripted ui fails the test on any box; the name as reported matches no row.
    workflow::ReconcileCheckOuts(c, connector.attachRunning().get(), "OUT");
    EXPECT_FALSE(workRows().join(u'\n').contains("Passfeder.par"));
}

// The row of schulz claims the open document. Nothing is left to register, so mueller gets no
// second row for the same file.
TEST_F(ReconcileCheckOutsTest, AnotherUsersRowOfAnOpenFileCountsAsItsRow)
{
    session->open(sample("Passfeder.par"));
    addWorkRow(sample("Passfeder.par"), "schulz");
    reconcile(Program::Finder, "IN");
    EXPECT_EQ(workRows(), QStringList{"schulz PC7 W1 A " + sample("Passfeder.par")});
}

}  // namespace
