#include "quandor/maintenance/WorkerFailure.h"

#include "quandor/maintenance/FileChangeBatch.h"

#include "common/fileprops/PropertyTarget.h"
#include "common/startup/Failure.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"

#include <QFile>
#include <QStringList>

#include <stdexcept>

namespace maintenance {

namespace worker_failure {

QString workerFailureText(const QString& path, const QString& headline)
{
    return QStringList{path,
                       QString(),
                       headline,
                       QString(),
                       QStringLiteral("Mögliche Ursache:"),
                       QStringLiteral("- Datei ist geöffnet (Solid Edge, Brenvik...)."),
                       QStringLiteral("- Datei ist schreibgeschützt."),
                       QStringLiteral("- Kein Zugriffsrecht.")}
        .join(QStringLiteral("\r\n"));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Datei nicht lesbar: " + path).toLocal8Bit().toStdString());
    return file.readAll();
}

}  // namespace worker_failure

using namespace worker_failure;

void saveThenCommit(cad::FileProperties& properties, const fileprops::PropertyTarget& target, db::Transaction& rows,
                    FileChangeBatch* batch)
{
    const QString path = properties.path();
    const QByteArray before = fileBytes(path);
    if (batch)
        batch->keep(path, before);
    target.save();
    if (batch)
        batch->saved(path);
    properties.close();
    try {
        rows.commit();
    } catch (...) {
        putFormerBytesBack(path, before);
        throw;
    }
}

void putFormerBytesBack(const QString& path, const QByteArray& before)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(before);
}

void reportWorkerFailure(EventLog& log, const QString& path, const QString& title, const QString& boxHeadline,
                         const QString& protocolHeadline, const std::exception& caught)
{
    log.EventLoggedForFile = true;
    if (dbimport::ShowsBoxes(log))
        dbimport::ShowRunBox(log, ui::Box{title, workerFailureText(path, boxHeadline), ui::Icon::Warning, ui::Buttons::Ok, 0});
    dbimport::ReportStepFailure(log, title, workerFailureText(path, protocolHeadline), dbimport::errorOfStep(log, caught),
                                dbimport::WarningBox::None);
}

}  // namespace maintenance
