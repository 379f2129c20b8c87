/*
 * Checks the error boxes against a real test database, a protocol file and a scripted ui. Each
 * test queues the answers its boxes will get, runs the failure handling and then compares the
 * boxes shown, the protocol text and the logged mark. The fixture fixes the clock and the file in
 * work, so that the whole report block can be compared byte for byte.
 */
#include "quandor/shell/ErrorBoxes.h"

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ProgramEnded.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/shell/QuandorState.h"
#include "testing/database/DatabaseTest.h"

#include <QCloseEvent>
#include <QFile>
#include <QWidget>

#include <gtest/gtest-spi.h>

namespace {

// A main window that notes whether a write was still open when it was closed.
class ClosingWindow : public QWidget {
public:
    explicit ClosingWindow(const db::Connection& connection) : connection_(connection) {}
    bool writeOpenAtClose = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Read before the base class handles the event, so it holds the transaction state at the
        // moment of closing.
        writeOpenAtClose = connection_.inTransaction();
        QWidget::closeEvent(event);
    }

private:
    const db::Connection& connection_;
};

class QuandorErrorBoxTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first: root() and connection are used further down.
        DatabaseTest::SetUp();
        // The report carries the current date, which must be known for the comparison with
        // kReportBlock.
        runtime::Clock::set(QDateTime(QDate(2004, 12, 16), QTime(14, 35, 12)));
        ui.setProgramName(QStringLiteral("Quandor"));
        state.ui = &ui;
        state.events.ui = &ui;
        state.events.PrioDocumentsFolder = root();
        state.events.CurrentFullName = QStringLiteral("/cad/Welle.par");
        state.MainWindow = &mainWindow;
        // The Cancel test opens its transaction on connection and expects the rollback through
        // state.DbConnection to end it, so both must stand for the same database connection.
        state.DbConnection = connection;
    }
    void TearDown() override
    {
        // The clock is set through a static call, so without the reset the fixed time would reach
        // later tests.
        runtime::Clock::reset();
        DatabaseTest::TearDown();
    }

    // The protocol after its short head.
    QByteArray protocolEntries() const
    {
        QFile file(rootPath(QStringLiteral("Quandor_Protokoll.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        const QByteArray all = file.readAll();
        // The head ends with 42 number signs and an empty line. The search runs from the end of
        // the file, so only what follows the last such line is returned.
        const QByteArray headEnd = QByteArray(42, '#') + "\r\n\r\n";
        return all.mid(all.lastIndexOf(headEnd) + headEnd.size());
    }

    // Built from the base class's connection, which exists before this member and outlives it, as
    // the window keeps a reference.
    ClosingWindow mainWindow{connection};
    QuandorState state;
};

const runtime::Error kError(0, QStringLiteral("Quelle"), QString());
// The error text is empty, so two empty lines follow "Quelle": the text's own and the fixed one
// before the answer keys. After the report come the file in work, the date and an empty line.
const QByteArray kReportBlock = "Fehler Nr.  0 wurde erzeugt durch \r\nQuelle\r\n\r\n\r\n"
                                "OK =                Programm fortsetzen\r\nAbbrechen =    Programm beenden\r\n"
                                "/cad/Welle.par\r\nDatum: 16.12.2004 14:35:12\r\n\r\n";

TEST_F(QuandorErrorBoxTest, ReportTextPutsTheNumberInASignPosition)
{
    EXPECT_EQ(shell::errorReportText(0, "Quelle", QString()),
              "Fehler Nr.  0 wurde erzeugt durch \r\nQuelle\r\n\r\n\r\n"
              "OK =                Programm fortsetzen\r\nAbbrechen =    Programm beenden");
    EXPECT_EQ(shell::errorReportText(-1, "Quelle", "Text"),
              "Fehler Nr. -1 wurde erzeugt durch \r\nQuelle\r\nText\r\n\r\n"
              "OK =                Programm fortsetzen\r\nAbbrechen =    Programm beenden");
}

TEST_F(QuandorErrorBoxTest, WritesItsBlockInBothModesAndShowsOnlyBelowLogOnly)
{
    ASSERT_TRUE(dbimport::OpenEventProtocol(state.events, dbimport::ProtocolHead::Short));
    ui.queueAnswer(ui::Answer::Ok);
    shell::ShowErrorBox(state, shell::ErrorBoxOwner::Module, kError);
    EXPECT_TRUE(boxShown(QStringLiteral("Fehlermeldung"), shell::errorReportText(0, "Quelle", QString())));
    EXPECT_EQ(protocolEntries(), kReportBlock + "Antwort war 'OK'\r\n\r\n");
    // A Module owner leaves the mark alone; the Window owner below sets it.
    EXPECT_FALSE(state.events.EventLoggedForFile);

    dbimport::CloseEventProtocol(state.events);
    ASSERT_TRUE(dbimport::OpenEventProtocol(state.events, dbimport::ProtocolHead::Short));
    // No answer is queued for this second call, since mode 2 must log the report without showing a
    // box or writing an answer.
    state.events.EventMode = 2;
    shell::ShowErrorBox(state, shell::ErrorBoxOwner::Window, kError);
    EXPECT_EQ(protocolEntries(), kReportBlock);
    EXPECT_TRUE(state.events.EventLoggedForFile);
    EXPECT_TRUE(noFurtherBoxes());
}

// The logged mark is set although nothing is written, and the failed logging neither stops the box
// nor creates a protocol file.
TEST_F(QuandorErrorBoxTest, WithoutAnOpenProtocolTheBoxStillShows)
{
    ui.queueAnswer(ui::Answer::Ok);
    shell::ShowErrorBox(state, shell::ErrorBoxOwner::Window, kError);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Fehler Nr.  0")));
    EXPECT_TRUE(state.events.EventLoggedForFile);
    EXPECT_FALSE(QFile::exists(rootPath(QStringLiteral("Quandor_Protokoll.txt"))));
}

// Cancel ends the program by throwing ui::ProgramEnded, which leaves the block before commit is
// reached. Both inserted rows must then be gone.
TEST_F(QuandorErrorBoxTest, CancelInsideAMultiRowWriteEndsTheProgramLeavingNoRows)
{
    ASSERT_TRUE(dbimport::OpenEventProtocol(state.events, dbimport::ProtocolHead::Short));
    mainWindow.show();
    ui.queueAnswer(ui::Answer::Cancel);
    // The box inside the write is a fault the harness reports; should one slip through,
    // the Cancel still leaves no rows.
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(
                                {
                                    db::Transaction transaction(connection);
                                    connection.execute("INSERT INTO Ini (Feld1, Feld2) VALUES ('a', 'Gruppe')");
                                    connection.execute("INSERT INTO Ini (Feld1, Feld2) VALUES ('b', 'Gruppe')");
                                    shell::ShowErrorBox(state, shell::ErrorBoxOwner::Module, kError);
                                    transaction.commit();
                                },
                                ui::ProgramEnded),
                            "shown while this process holds a write transaction");
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Programm beenden")));
    EXPECT_EQ(protocolEntries(), kReportBlock + "Antwort war 'Abbrechen'\r\n\r\n");
    EXPECT_FALSE(mainWindow.isVisible());
    // Proves the order in the Cancel path: rollback first, then the window's close.
    EXPECT_FALSE(mainWindow.writeOpenAtClose);
    db::Recordset rows(connection, "SELECT Feld1 FROM Ini WHERE Feld2 = 'Gruppe'", {}, db::LockType::ReadOnly);
    EXPECT_EQ(rows.recordCount(), 0);
}

TEST_F(QuandorErrorBoxTest, TheUsualHandlerWarnsLogsAndReports)
{
    ASSERT_TRUE(dbimport::OpenEventProtocol(state.events, dbimport::ProtocolHead::Short));
    // Two answers, one for the warning and one for the error box after it.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    shell::reportFailure(state, shell::ErrorBoxOwner::Window, QStringLiteral("Wechsel Register"),
                         QStringLiteral("Fehler beim Wechseln der Register!"), runtime::Error(-1, "Quelle", "Text"));
    EXPECT_TRUE(boxShown(QStringLiteral("Wechsel Register"), QStringLiteral("Fehler beim Wechseln der Register!")));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Fehler Nr. -1 wurde")));
    // The step's text and an empty line must stand before the report, and the number -1 must
    // survive the passage as a std::exception.
    EXPECT_TRUE(protocolEntries().startsWith("Fehler beim Wechseln der Register!\r\n\r\nFehler Nr. -1 wurde"));
}

}  // namespace
