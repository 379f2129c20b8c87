#pragma once
// Test fixture of the runs over Quandor's work list: the window started at a set clock on
// a database with the change-time rows of the five file types, the protocol mode without
// boxes chosen, and helpers to fill and read the work list, the protocol and the rows.

#include "platform/runtime/Clock.h"
#include "quandor/shell/frmKVinoutFixture.h"
#include "quandor/worklist/WorkListTable.h"

#include <QRadioButton>

class FrmKVinoutRunTest : public FrmKVinoutTest {
protected:
    void SetUp() override
    {
        FrmKVinoutTest::SetUp();
        runtime::Clock::set(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
        prepareDatabase();
        for (const char* word : {"PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"})
            addRow("!KV_Ini", "WriteDB", word, "01.01.20 00:00:00");
        beforeStart();
        start();
        window->OpEreignisB[2]->setChecked(true);
    }
    void TearDown() override
    {
        runtime::Clock::reset();
        FrmKVinoutTest::TearDown();
    }
    // Rows a test needs in the database before the window starts.
    virtual void beforeStart() {}

    // Appends the paths to the work list, each under its file name.
    void list(const QStringList& paths)
    {
        for (const QString& path : paths)
            worklist::appendWorkListRow(*state.IntermediateTable, path.section('/', -1), path);
    }
    // The paths in the work list, in its order.
    QStringList listed()
    {
        QStringList paths;
        db::Recordset& table = *state.IntermediateTable;
        for (table.moveFirst(); !table.eof(); table.moveNext())
            paths.append(table["ZWfilename"].textOrEmpty());
        return paths;
    }
    QString protocol() const
    {
        QFile file(state.events.EventProtocolPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    qint64 rows(const QString& table)
    {
        return connection.firstRow("SELECT COUNT(*) FROM " + table)->at(0).toLongLong();
    }
    // The change-time row of a file type ("PART|…").
    QString changeTime(const char* word)
    {
        return groupRows("WriteDB").filter(QString::fromLatin1(word) + "|").value(0);
    }
};
