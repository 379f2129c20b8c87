#include "testing/database/RowNumberTaken.h"

#include "platform/db/Recordset.h"
#include "testing/database/WriteDuringBoxUi.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace row_number_taken {

namespace {

struct AnswerCase {
    int kind;
    ui::Answer answer;
};

const AnswerCase kEveryAnswer[] = {{6, ui::Answer::Ok},      {31, ui::Answer::Yes}, {31, ui::Answer::No},
                                   {31, ui::Answer::Cancel}, {91, ui::Answer::Yes}, {91, ui::Answer::No},
                                   {91, ui::Answer::Cancel}};

qint64 lastRowNumber(const db::Connection& connection)
{
    return connection.firstRow(QStringLiteral("SELECT max(rowid) FROM CheckInOut"))->at(0).toLongLong();
}

}  // namespace

const char* nameOf(CheckInOutForm form)
{
    return form == CheckInOutForm::KeptNumbers ? "numbers kept" : "numbers reused";
}

void useForm(const db::Connection& connection, CheckInOutForm form)
{
    if (form == CheckInOutForm::KeptNumbers)
        return;
    connection.runScript(QStringLiteral(
        "DROP TABLE CheckInOut;"
        "CREATE TABLE CheckInOut (DokuBezNutzer VARCHAR(100) COLLATE GERMAN_NOCASE, RevBezNutzer VARCHAR(10) COLLATE "
        "GERMAN_NOCASE, DateinameNutzer VARCHAR(255) COLLATE GERMAN_NOCASE, ADNutzer SMALLINT, AnwenderNutzer VARCHAR(255) "
        "COLLATE GERMAN_NOCASE, RechnerNutzer VARCHAR(255) COLLATE GERMAN_NOCASE, DateTimeNutzer DATETIME, filenameNutzer "
        "VARCHAR(255) COLLATE GERMAN_NOCASE, KommentarNutzer VARCHAR(255) COLLATE GERMAN_NOCASE);"
        "CREATE INDEX CheckInOut_filenameNutzer ON CheckInOut (filenameNutzer);"));
}

qint64 replaceLastRow(const db::Connection& other)
{
    other.execute(QStringLiteral("DELETE FROM CheckInOut WHERE rowid = (SELECT max(rowid) FROM CheckInOut)"));
    other.execute(QStringLiteral("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, "
                                 "AnwenderNutzer, RechnerNutzer, filenameNutzer, KommentarNutzer) "
                                 "VALUES ('F1', 'A', 'fremd.par', 1, 'schulz', 'CAD-2', '/cad/fremd.par', 'fremd')"));
    return lastRowNumber(other);
}

void whileAnotherWrites(const QString& databasePath, const std::function<void(const db::Connection& other)>& write,
                        const std::function<void(const db::Connection& own)>& operation,
                        const std::function<void()>& atCommit)
{
    const db::Connection other =
        db::Connection::open(databasePath, {.busyTimeoutMs = 1000, .standsForAnotherWorkstation = true});
    other.execute(QStringLiteral("BEGIN IMMEDIATE"));
    write(other);
    bool committed = false;
    const db::Connection own = db::Connection::open(databasePath, {.whileWaiting = [&] {
                                                                       if (!committed && atCommit)
                                                                           atCommit();
                                                                       if (!committed)
                                                                           other.execute(QStringLiteral("COMMIT"));
                                                                       committed = true;
                                                                   }});
    operation(own);
    EXPECT_TRUE(committed) << "the operation never waited for the other workstation's lock";
    if (!committed)
        other.execute(QStringLiteral("ROLLBACK"));
}

void whileTheNumberIsTaken(const QString& databasePath, const std::function<void(const db::Connection& own)>& operation)
{
    whileAnotherWrites(databasePath, [](const db::Connection& other) { replaceLastRow(other); }, operation);
}

void expectTheIniRowThatTookTheNumberLeftAlone(const db::Connection& connection,
                                               const std::function<void(const db::Connection& own)>& operation)
{
    const QString lastRow = QStringLiteral("SELECT max(rowid) FROM Ini");
    const qint64 last = connection.firstRow(lastRow)->at(0).toLongLong();
    whileAnotherWrites(
        connection.path(),
        [](const db::Connection& other) {
            other.execute(QStringLiteral("DELETE FROM Ini WHERE rowid = (SELECT max(rowid) FROM Ini)"));
            other.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) "
                                         "VALUES ('schulz', 'Fremd', 'fremd', 'fremd', 'fremd')"));
        },
        operation);
    const std::optional<QVariantList> taken =
        connection.firstRow(QStringLiteral("SELECT rowid, Feld1, Feld2, Feld3, Feld4, Feld5 FROM Ini "
                                           "WHERE Feld1 = 'schulz' AND Feld2 = 'Fremd'"));
    ASSERT_TRUE(taken.has_value()) << "the other user's row is gone";
    EXPECT_EQ(taken->at(0).toLongLong(), last) << "the other user's row took the number";
    EXPECT_EQ(QStringList({taken->at(1).toString(), taken->at(2).toString(), taken->at(3).toString(),
                           taken->at(4).toString(), taken->at(5).toString()}),
              QStringList({"schulz", "Fremd", "fremd", "fremd", "fremd"}));
}

QStringList checkInOutLines(const db::Connection& connection)
{
    db::Recordset all(connection, QStringLiteral("SELECT * FROM CheckInOut ORDER BY rowid"), {}, db::LockType::ReadOnly);
    QStringList lines;
    for (; !all.eof(); all.moveNext())
        lines.append(QStringList{all["ADNutzer"].textOrEmpty(), all["AnwenderNutzer"].textOrEmpty(),
                                 all["RechnerNutzer"].textOrEmpty(), all["filenameNutzer"].textOrEmpty(),
                                 all["KommentarNutzer"].textOrEmpty()}
                         .join(QLatin1Char(' ')));
    return lines;
}

std::unique_ptr<WriteDuringBoxUi> neighbourUi(const QString& databasePath, const QString& programName)
{
    auto ui = std::make_unique<WriteDuringBoxUi>(databasePath);
    ui->setProgramName(programName);
    ui->setFailureHandler([](const QString& problem) { ADD_FAILURE() << problem.toStdString(); });
    return ui;
}

void expectTheRowThatTookTheNumberLeftAlone(const db::Connection& connection, WriteDuringBoxUi& ui,
                                            const std::function<void(CheckInOutForm form)>& runs)
{
    ui.write = [](const db::Connection& other) { replaceLastRow(other); };
    ui.writes.clear();
    for (const CheckInOutForm form : {CheckInOutForm::KeptNumbers, CheckInOutForm::ReusedNumbers}) {
        SCOPED_TRACE(nameOf(form));
        useForm(connection, form);
        runs(form);
    }
    EXPECT_FALSE(ui.writes.isEmpty());
    EXPECT_FALSE(ui.writes.contains(false)) << "a box showed while this workstation held the file";
    ui.write = nullptr;
}

void expectAfterTheBox(const db::Connection& connection, CheckInOutForm form, const std::function<void()>& prepare,
                       const std::function<void()>& run, const QStringList& expectedLines)
{
    connection.execute(QStringLiteral("DELETE FROM CheckInOut"));
    prepare();
    const qint64 shown = lastRowNumber(connection);
    run();
    EXPECT_EQ(checkInOutLines(connection), expectedLines);
    const std::optional<QVariantList> other =
        connection.firstRow(QStringLiteral("SELECT rowid FROM CheckInOut WHERE filenameNutzer = '/cad/fremd.par'"));
    EXPECT_EQ(other && other->at(0).toLongLong() == shown, form == CheckInOutForm::ReusedNumbers)
        << "whether the other row took the number";
}

void expectEveryAnswerLeavesTheRowThatTookTheNumber(const db::Connection& connection, WriteDuringBoxUi& ui,
                                                    const WatchPass& pass)
{
    expectTheRowThatTookTheNumberLeftAlone(connection, ui, [&](CheckInOutForm form) {
        for (const AnswerCase& c : kEveryAnswer) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + ", answer " + std::to_string(int(c.answer)));
            expectAfterTheBox(
                connection, form, [&] { pass.prepare(c.kind); },
                [&] {
                    ui.queueAnswer(c.answer);
                    pass.run();
                },
                {kOtherUsersRow});
        }
    });
}

void expectARenewedForwardingLeftAlone(const db::Connection& connection, WriteDuringBoxUi& ui, const WatchPass& pass,
                                       const QString& renewedLine)
{
    ui.write = [](const db::Connection& other) {
        other.execute(QStringLiteral("UPDATE CheckInOut SET ADNutzer = 90, KommentarNutzer = 'neu'"));
    };
    ui.writes.clear();
    for (const ui::Answer answer : {ui::Answer::Yes, ui::Answer::No, ui::Answer::Cancel}) {
        SCOPED_TRACE(int(answer));
        pass.prepare(91);
        ui.queueAnswer(answer);
        pass.run();
        EXPECT_EQ(checkInOutLines(connection), QStringList{renewedLine});
    }
    EXPECT_EQ(ui.writes, QList<bool>(3, true));
}

}  // namespace row_number_taken
