// Quandor as one workstation of the several-workstations test: parts imported one after
// the other, each with its rows in one transaction. Runs only when that test starts it.

#include "quandor/import/ImportFile.h"

#include "common/records/DocumentRecord.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/RevisionManager.h"
#include "platform/runtime/Error.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "testing/core/KelvanaTest.h"
#include "testing/database/SharedDatabase.h"

#include <QDir>

namespace {

class QuandorWorkstation : public KelvanaTest {};

TEST_F(QuandorWorkstation, DISABLED_ImportsPartsIntoTheSharedDatabase)
{
    const std::optional<db::Connection> shared = shared_database::openShared();
    ASSERT_TRUE(shared.has_value());
    // The program name is set before the import, because the error paths of the run reports read
    // it from ui.
    ui.setProgramName(QStringLiteral("Quandor"));
    QStringList errorBoxes;
    EventLog log;
    log.ui = &ui;
    // Mode 2 writes events into the protocol without their boxes, so the loop does not wait for
    // scripted answers.
    log.EventMode = 2;
    log.PrioDocumentsFolder = root();
    log.ShowModuleErrorBox = [&](const runtime::Error& error) { errorBoxes.append(error.description()); };
    ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Full));
    dbimport::ImportSettings settings;
    settings.UserName = QStringLiteral("mueller");
    const cad::RevisionManager revisions;
    // Record, flags and counts are declared outside the loop, together with the one context that
    // serves every file of this workstation.
    records::DocumentRecord record;
    dbimport::TypeFlags flags;
    worklist::TypeCounts entered{};
    dbimport::ImportContext context{log, *shared, revisions, [](const QString& path) { return path; },
                                          settings, record, flags, entered};
    const QString folder = rootPath(QStringLiteral("Import"));
    QDir().mkpath(folder);
    // The number of parts is not fixed: the loop starts another one as long as the deadline runs,
    // giving Q1, Q2, Q3 and so on.
    const shared_database::Deadline deadline;
    for (int i = 1; deadline.running(); ++i) {
        const QString name = QStringLiteral("Q%1").arg(i);
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".par");
        cad::DocumentFile file(cad::DocumentType::Part);
        cad::PropertySet& project = file.properties().item(QString::fromUtf16(cad::sets::Project));
        // The number equals the file name without its extension: the first file is Q1.par and
        // carries "Q1" with revision "A".
        project.item(0).setValue(name);
        project.item(1).setValue(QStringLiteral("A"));
        file.save(path);
        log.CurrentFullName = path;
        // ReportEvent only ever sets this flag, so it is lowered here for each file.
        log.EventLoggedForFile = false;
        cad::FileProperties properties;
        dbimport::ImportOneFile(context, properties, name + QStringLiteral(".par"));
        ASSERT_TRUE(log.FileEntryOk) << name.toStdString();
        ASSERT_TRUE(errorBoxes.isEmpty()) << errorBoxes.join(u'\n').toStdString();
        // Reached only after both assertions hold, so a name is announced as imported only when
        // its entry succeeded and no error box has come up so far.
        shared_database::reportCommitted(QStringLiteral("imported"), name);
    }
}

}  // namespace
