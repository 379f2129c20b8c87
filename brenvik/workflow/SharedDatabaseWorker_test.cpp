// Brenvik as one workstation of the several-workstations test: full writes of part rows
// with their user-defined properties and additional documents, each in one transaction,
// and the check-out and check-in rows of each part. Runs only when that test starts it.

#include "brenvik/records/UserPropertyRows.h"
#include "brenvik/records/WriteDocumentRecord.h"
#include "brenvik/records/WriteSteps.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "brenvik/workflow/WorkflowStateTest.h"
#include "common/records/DocumentRecord.h"
#include "common/workflow/CheckInOutRows.h"
#include "testing/database/SharedDatabase.h"

#include <QDir>
#include <QFile>
#include <QWidget>

namespace {

class BrenvikWorkstation : public WorkflowStateTest {};

TEST_F(BrenvikWorkstation, DISABLED_WritesPartsAndCheckInOutRowsOnTheSharedDatabase)
{
    const std::optional<db::Connection> shared = shared_database::openShared();
    ASSERT_TRUE(shared.has_value());
    state.DbConnection = *shared;
    QWidget mainWindow;
    state.MainWindow = &mainWindow;
    const QString folder = rootPath(QStringLiteral("cad"));
    QDir().mkpath(folder);
    const shared_database::Deadline deadline;
    for (int i = 1; deadline.running(); ++i) {
        records::DocumentRecord record;
        record.DokuBez = QStringLiteral("B%1").arg(i);
        record.RevBez = QStringLiteral("A");
        record.Dateiname = record.DokuBez + QStringLiteral(".par");
        record.filename = folder + QLatin1Char('/') + record.Dateiname;
        QFile(record.filename).open(QIODevice::WriteOnly);
        record.Status = 1;
        record.Autor = state.UserName;
        for (int p = 0; p < 3; ++p)
            record.BenutzDef[size_t(p)] = {QStringLiteral("Merkmal%1").arg(p), QString::number(i), QStringLiteral("Text")};
        record.ZusDoku[0] = folder + QLatin1Char('/') + record.DokuBez + QStringLiteral(".pdf");
        record.ZusDoku[1] = folder + QLatin1Char('/') + record.DokuBez + QStringLiteral(".txt");

        const std::optional<records::DocumentRowWrite> row =
            records::CheckDocumentRecord(state, QStringLiteral("PartTabelle"), record, false);
        ASSERT_TRUE(row.has_value()) << record.DokuBez.toStdString();
        const std::vector<records::PreparedLink> links =
            records::PrepareUserPropsAndZusDoku(state, record, record.filename);
        ASSERT_TRUE(records::writeInOneTransaction(state, QStringLiteral("Modul: Fehler"), QStringLiteral("Schreiben"), [&] {
            records::WriteDocumentRow(state, *row, record);
            records::WriteUserPropsAndZusDokuRows(state, record, record.filename, links);
        }));
        shared_database::reportCommitted(QStringLiteral("written"), record.DokuBez);

        const workflow::Context context = workflow::creatorContext(state);
        QString dokuBez = record.DokuBez;
        QString revBez = record.RevBez;
        workflow::RegisterInWork(context, dokuBez, revBez, record.Dateiname, record.filename);
        if (i % 2 == 0) {
            ASSERT_TRUE(workflow::DeleteInWorkEntry(context, record.filename));
        }
        shared_database::reportCommitted(i % 2 == 0 ? QStringLiteral("checkedin") : QStringLiteral("checkedout"),
                                         record.DokuBez);
        ASSERT_TRUE(noFurtherBoxes());
    }
}

}  // namespace
