#include "quandor/import/ImportRecord.h"

#include "common/fileprops/PropertyReader.h"
#include "common/startup/Failure.h"
#include "platform/cad/FileProperties.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"

#include <QStringList>

namespace dbimport {

void ClearImportRecord(records::DocumentRecord& record)
{
    records::ClearDocumentRecord(record);
}

bool ReadSolidEdgeProperties(EventLog& log, cad::FileProperties& properties, records::DocumentRecord& record)
{
    try {
        fileprops::ReadOptions options;
        options.closedFile = true;
        options.importReading = true;
        options.docType = record.DocType;
        fileprops::readProperties(properties.propertySets(), record, options);
        return true;
    } catch (const std::exception& caught) {
        log.ui->setBusy(false);
        const QStringList head{QStringLiteral("Dokumentname:"), record.DokuBez, QStringLiteral("Revision:"),
                               record.RevBez, QStringLiteral("Pfad- u. Dateiname:"), record.filename, QString()};
        if (log.EventMode == 1)
            log.ui->inform(QStringLiteral("Lesen der Eigenschaften"),
                           (head + QStringList{QStringLiteral("Fehler beim Lesen der Eigenschaften"),
                                               QStringLiteral("einer Solid Edge-Datei in DozezazAZ!")})
                               .join(QStringLiteral("\r\n")),
                           ui::Icon::Warning);
        writeProtocolLines(log, head + QStringList{QStringLiteral("Fehler beim Lesen der Eigenschaften einer Solid "
                                                                  "Edge-Datei in DozezazAZ!"),
                                                   QString()});
        if (log.ShowModuleErrorBox)
            log.ShowModuleErrorBox(startup::errorOf(caught, log.ui->programName()));
        return false;
    }
}

}  // namespace dbimport
