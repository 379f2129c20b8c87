#pragma once
// Test fixture of the checks and row writes of an entry: a database at a set clock, the
// event log of the file "/cad/Welle.par" with its protocol open, a document record of
// revision "A" and its target, the part table, and the titles of the event boxes a step shows.

#include "common/records/DocumentRecord.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/import/DocumentRowWrite.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "testing/database/DatabaseTest.h"

#include <QStringList>

#include <functional>

class RowEntryTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        runtime::Clock::set(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
        log.ui = &ui;
        log.FileEntryOk = true;
        log.CurrentFullName = "/cad/Welle.par";
        log.PrioDocumentsFolder = root();
        log.ShowModuleErrorBox = [this](const runtime::Error& error) { errors.append(error.description()); };
        ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short));
        record.RevBez = "A";
    }
    void TearDown() override
    {
        runtime::Clock::reset();
        DatabaseTest::TearDown();
    }

    // Runs step with count event boxes answered OK; gives the titles of the boxes shown.
    QStringList events(const std::function<void()>& step, int count)
    {
        for (int i = 0; i < count; ++i)
            ui.queueAnswer(ui::Answer::Ok);
        const qsizetype before = ui.boxes().size();
        step();
        QStringList titles;
        for (const ui::Box& box : ui.boxes().mid(before))
            titles.append(box.title);
        return titles;
    }

    ui::ScriptedUi ui;
    EventLog log;
    records::DocumentRecord record;
    worklist::TypeCounts entered{};
    dbimport::RowTarget target{connection, "PartTabelle", true, "mueller", {}, entered};
    QStringList errors;
};
