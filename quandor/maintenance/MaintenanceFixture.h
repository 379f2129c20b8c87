#pragma once
// Test fixture of the maintenance runs: a fresh database and Quandor's event log in the
// mode that shows no box, its short protocol open, and the error boxes the runs report.

#include "platform/runtime/Error.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "testing/database/DatabaseTest.h"

#include <QFile>
#include <QList>
#include <QStringList>

class MaintenanceTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ui.setProgramName(QStringLiteral("Quandor"));
        log.ui = &ui;
        log.EventMode = 2;
        log.PrioDocumentsFolder = root();
        log.ShowModuleErrorBox = [this](const runtime::Error& error) {
            errorBoxes.append(error.description());
            errorNumbers.append(error.number());
        };
        ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short));
    }

    QString protocol() const
    {
        QFile file(log.EventProtocolPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    ui::ScriptedUi ui;
    EventLog log;
    QStringList errorBoxes;   // the descriptions of the error boxes reported
    QList<int> errorNumbers;  // their numbers
};
