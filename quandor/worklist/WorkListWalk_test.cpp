#include "quandor/worklist/WorkListWalk.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/worklist/WorkListTable.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<db::Recordset> walkedList(int rows)
{
    auto table = worklist::newWorkList();
    for (int row = 1; row <= rows; ++row)
        worklist::appendWorkListRow(*table, QStringLiteral("f%1.par").arg(row), QStringLiteral("/d/f%1.par").arg(row));
    return table;
}

QStringList listedPaths(db::Recordset& table)
{
    QStringList listed;
    for (table.moveFirst(); !table.eof(); table.moveNext())
        listed.append(table.text(table.fieldIndex(worklist::kPathField)));
    return listed;
}

QString currentPath(db::Recordset& table)
{
    return table.text(table.fieldIndex(worklist::kPathField));
}

// A walk that finishes the rows it is told to and stops at the first one it is not: the
// rows left are that row and those after it, in their order, also for rows appended while
// it walks, whether the done rows leave after each row or together.
TEST(WorkListWalk, LeavesTheRowsNotDoneInTheirOrder)
{
    struct Case {
        const char* what;
        int rows;
        int finished;  // rows done before the walk stops; -1: it walks to the end
        bool eachRow;  // the done rows leave at every next row
        QStringList left;
    };
    const Case cases[] = {
        {"to the end", 5, -1, false, {}},
        {"to the end, each row", 5, -1, true, {}},
        {"stops at the third", 5, 2, false, {"/d/f3.par", "/d/f4.par", "/d/f5.par"}},
        {"stops at the third, each row", 5, 2, true, {"/d/f3.par", "/d/f4.par", "/d/f5.par"}},
        {"stops at once", 3, 0, false, {"/d/f1.par", "/d/f2.par", "/d/f3.par"}},
        {"an empty list", 0, -1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto table = walkedList(c.rows);
        QStringList walked;
        {
            worklist::WorkListWalk walk(table, c.eachRow ? std::chrono::milliseconds(0) : std::chrono::hours(1));
            while (walk.next()) {
                if (walked.size() == c.finished)
                    break;
                walked.append(currentPath(*table));
                EXPECT_EQ(walk.rowsLeft(), c.rows - walked.size() + 1);
                walk.done();
            }
        }
        EXPECT_EQ(listedPaths(*table), c.left);
        EXPECT_EQ(walked.size() + c.left.size(), c.rows);
    }

    // A row appended during the walk (a file put back) is walked after the others.
    auto table = walkedList(2);
    QStringList walked;
    {
        worklist::WorkListWalk walk(table, std::chrono::hours(1));
        while (walk.next()) {
            walked.append(currentPath(*table));
            if (walked.size() == 1)
                worklist::appendWorkListRow(*table, QStringLiteral("zurück.par"), QStringLiteral("/d/zurück.par"));
            walk.done();
        }
    }
    EXPECT_EQ(walked, QStringList({"/d/f1.par", "/d/f2.par", "/d/zurück.par"}));
    EXPECT_TRUE(listedPaths(*table).isEmpty());
}

// The grid hears of the done rows in one removal when they leave together, and before a box
// the walk's own turn shows: the grid behind the box holds the rows not done, the current
// one first, which stays current for the run to go on with.
TEST(WorkListWalk, TellsTheGridOfTheDoneRowsTogetherAndBeforeABox)
{
    struct Case {
        const char* what;
        int boxAt;                    // the row during whose turn a box shows; 0: none
        QList<int> shown;             // the rows the grid shows as each row's turn comes
        QList<QPair<int, int>> told;  // the removals the grid hears of
    };
    const Case cases[] = {
        {"together at the end", 0, {4, 4, 4, 4}, {{0, 3}}},
        {"a box at the third", 3, {4, 4, 4, 2}, {{0, 1}, {0, 1}}},
        {"a box at the first", 1, {4, 4, 4, 4}, {{0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto table = walkedList(4);
        db::RecordsetTableModel model;
        model.setRecordset(table.get());
        QList<QPair<int, int>> told;
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&told](const QModelIndex&, int first, int last) {
            told.append({first, last});
        });
        ui::ScriptedUi ui;
        QList<int> shown;
        QStringList behindTheBox;
        ui.whileBoxOpen("Ereignis60", [&] {
            behindTheBox.append(QString::number(model.rowCount()));
            behindTheBox.append(model.index(0, table->fieldIndex(worklist::kPathField)).data().toString());
        });
        {
            worklist::WorkListWalk walk(table, std::chrono::hours(1));
            while (walk.next()) {
                shown.append(model.rowCount());
                const QString current = currentPath(*table);
                if (shown.size() == c.boxAt) {
                    ui.queueAnswer(ui::Answer::Ok);
                    ui.inform("Ereignis60", current);
                    EXPECT_EQ(currentPath(*table), current);
                }
                walk.done();
            }
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(told, c.told);
        if (c.boxAt > 0) {
            EXPECT_EQ(behindTheBox,
                      QStringList({QString::number(4 - c.boxAt + 1), QStringLiteral("/d/f%1.par").arg(c.boxAt)}));
        }
        EXPECT_EQ(model.rowCount(), 0);
    }
}

// A walk whose row takes longer than its interval removes the rows done so far before the next.
TEST(WorkListWalk, RemovesOnTheWayOnceTheIntervalHasPassed)
{
    auto table = walkedList(3);
    const std::chrono::milliseconds interval(20);
    QList<int> shown;
    {
        worklist::WorkListWalk walk(table, interval);
        while (walk.next()) {
            shown.append(table->recordCount());
            if (shown.size() == 1)
                QThread::msleep(2 * interval.count());
            walk.done();
        }
    }
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.mid(0, 2), QList<int>({3, 2}));
    EXPECT_EQ(table->recordCount(), 0);
}

}  // namespace
