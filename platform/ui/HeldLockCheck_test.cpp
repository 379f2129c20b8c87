/*
 * Takes several kinds of database lock on a scratch database and asks the fixture's ui for boxes,
 * expecting a non-fatal test failure that names window and lock. Further tests cover the other
 * window kinds, a connection that stands for another workstation, and the plain warning line. The
 * locks are scoped objects, so the end of a block decides what is still held at the next check.
 */
#include "platform/ui/HeldLockCheck.h"

#include "platform/db/Connection.h"
#include "platform/db/GroupCommit.h"
#include "platform/db/HeldLocks.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/db/Transaction.h"
#include "testing/core/KelvanaTest.h"

#include <QDialog>

#include <gtest/gtest-spi.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;

class HeldLockCheckTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        connection = db::Connection::createEmpty(rootPath("held.db"));
        connection.runScript("CREATE TABLE t (x)");
    }

    db::Connection connection;
};

// A savepoint: a transaction inside another.
struct Nested {
    // Members are built in declaration order and destroyed in reverse, so the inner transaction
    // ends before the outer one.
    explicit Nested(const db::Connection& connection) : outer(connection), inner(connection) {}
    db::Transaction outer;
    db::Transaction inner;
};

struct Hold {
    const char* name;
    const char* told;  // how the failure names it
    // The type-erased shared_ptr still destroys the real lock type; dropping the last copy ends
    // the hold.
    std::function<std::shared_ptr<void>(const db::Connection&)> take;
};

const Hold kHolds[] = {
    {"write transaction", "a write transaction on",
     [](const db::Connection& c) { return std::make_shared<db::Transaction>(c); }},
    {"savepoint", "a write transaction with 1 savepoint(s) on",
     [](const db::Connection& c) { return std::make_shared<Nested>(c); }},
    {"read snapshot", "a read snapshot on",
     [](const db::Connection& c) { return std::make_shared<db::ReadSnapshot>(c); }},
    {"group commit's open batch", "a write transaction on",
     [](const db::Connection& c) {
         // The item begun here is not ended by the test, so the batch is still open when the box
         // is asked for.
         auto batch = std::make_shared<db::GroupCommit>(c, 100, 1h);
         batch->beginItem();
         return batch;
     }},
    {"BEGIN of its own", "a transaction begun by a BEGIN statement on",
     [](const db::Connection& c) {
         c.execute("BEGIN");
         c.execute("INSERT INTO t VALUES (1)");
         // No object stands for this lock, so the pointer is null. A shared_ptr built with a
         // deleter runs it even then, and the captured connection rolls the insert back.
         return std::shared_ptr<void>(nullptr, [c](void*) { c.execute("ROLLBACK"); });
     }},
};

TEST_F(HeldLockCheckTest, ABoxWhileALockIsHeldFailsTheTestNamingBoxAndLock)
{
    for (const Hold& hold : kHolds) {
        SCOPED_TRACE(hold.name);
        {
            const std::shared_ptr<void> held = hold.take(connection);
            ui.queueAnswer(ui::Answer::Ok);
            // The macro wants exactly one non-fatal failure whose message contains this text, and
            // keeps that failure from counting against the test.
            EXPECT_NONFATAL_FAILURE(ui.inform("Titel", "Text"),
                                    std::string("box \"Titel\" / \"Text\" shown while this process holds ")
                                        + hold.told + ' ' + rootPath("held.db").toStdString());
        }
        EXPECT_TRUE(db::heldLocks().isEmpty()) << db::heldLocks().join("; ").toStdString();
        ui.queueAnswer(ui::Answer::Ok);
        ui.inform("Titel", "Text");  // nothing held: no failure
    }
}

TEST_F(HeldLockCheckTest, EveryKindOfRequestIsChecked)
{
    QDialog dialog;
    dialog.setWindowTitle("Fenster");
    const struct {
        const char* told;
        std::function<void()> show;
    } requests[] = {
        {"input box \"Eingabe\" / \"Wert?\"", [&] { ui.input("Wert?", "Eingabe", ""); }},
        {"open-file chooser \"Öffnen\"", [&] { ui.openFileName({"Öffnen", "", "", ""}); }},
        {"save-file chooser \"Speichern\"", [&] { ui.saveFileName({"Speichern", "", "", ""}); }},
        {"folder chooser \"Ordner\"", [&] { ui.folder("Ordner", ""); }},
        {"modal window \"Fenster\"", [&] { ui.runModal(dialog); }},
    };
    // One answer is queued for each of the five requests below.
    ui.queueInput("x");
    ui.queueOpenFileName("");
    ui.queueSaveFileName("");
    ui.queueFolder("");
    ui.queueModal(QDialog::Rejected);
    const db::Transaction writing(connection);
    // Only the start of the message is compared; how each lock is named is the subject of the test
    // above.
    for (const auto& request : requests)
        EXPECT_NONFATAL_FAILURE(request.show(), std::string(request.told) + " shown while this process holds");
}

TEST_F(HeldLockCheckTest, AnotherWorkstationsStandInIsNotThisProcesssLock)
{
    // This connection lives in the same process but is flagged as another workstation's, so its
    // transaction must not appear in heldLocks().
    const db::Connection other = db::Connection::open(rootPath("held.db"), {.standsForAnotherWorkstation = true});
    const db::Transaction lock(other);
    EXPECT_TRUE(db::heldLocks().isEmpty());
    ui.queueAnswer(ui::Answer::Ok);
    ui.inform("Titel", "Text");
}

// The programs' ui writes one warning line instead.
TEST_F(HeldLockCheckTest, WithoutAReporterAViolationIsOneWarningLine)
{
    // A QtMessageHandler is a plain function pointer, so the lambda cannot capture and needs a
    // static list. The list is cleared because it would keep its lines if the test ran again in
    // this process.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previousHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings.append(text);
        });
    // An empty reporter selects the qWarning branch; the previous one is kept and put back below
    // for the tests that follow.
    const ui::HeldLockReporter previousReporter = ui::setHeldLockReporter({});
    {
        const db::ReadSnapshot reading(connection);
        ui::checkNoLockHeld("box", "Titel", "Text");
    }
    // The snapshot ended with its block, so this call must add no second line.
    ui::checkNoLockHeld("box", "Titel", "Text");
    ui::setHeldLockReporter(previousReporter);
    qInstallMessageHandler(previousHandler);
    EXPECT_EQ(warnings, QStringList("box \"Titel\" / \"Text\" shown while this process holds a read snapshot on "
                                    + rootPath("held.db")));
}

}  // namespace
