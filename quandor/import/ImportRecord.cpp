/*
 * Empties the import record and fills it from the property sets of a file that the caller has
 * already opened. A std::exception from the reader ends here as a box, a protocol entry and the
 * result false, so a caller has to test the return value. The order is clear, set DocType, read,
 * because clearing puts DocType back to 0 and the read takes it from the record.
 */
#include "quandor/import/ImportRecord.h"

#include "common/fileprops/PropertyReader.h"
#include "common/startup/Failure.h"
#include "platform/cad/CadError.h"
#include "platform/cad/FileProperties.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"

#include <QStringList>

namespace dbimport {

void ClearImportRecord(records::DocumentRecord& record)
{
    records::ClearDocumentRecord(record);
}

bool ReadSolidEdgeProperties(EventLog& log, cad::FileProperties& properties, records::DocumentRecord& record,
                             QString& damage)
{
    // Emptied first, so that a string reused for several files does not still hold the damage of
    // an earlier one after a good read.
    damage.clear();
    try {
        fileprops::ReadOptions options;
        options.closedFile = true;
        options.importReading = true;
        options.docType = record.DocType;
        fileprops::readProperties(properties.propertySets(), record, options);
        return true;
    } catch (const std::exception& caught) {
        log.ui->setBusy(false);
        damage = cad::damageOf(caught);
        // The empty last element makes the join leave a blank line between the data of the file
        // and the message.
        const QStringList head{QStringLiteral("Dokumentname:"), record.DokuBez, QStringLiteral("Revision:"),
                               record.RevBez, QStringLiteral("Pfad- u. Dateiname:"), record.filename, QString()};
        QStringList boxLines = head + QStringList{QStringLiteral("Fehler beim Lesen der Eigenschaften"),
                                                  QStringLiteral("einer Solid Edge-Datei in DozezazAZ!")};
        if (!damage.isEmpty())
            boxLines << QString() << damage;
        if (ShowsBoxes(log))
            ShowRunBox(log, ui::Box{QStringLiteral("Lesen der Eigenschaften"), boxLines.join(QStringLiteral("\r\n")),
                                    ui::Icon::Warning, ui::Buttons::Ok, 0});
        // Where the mode allows boxes the warning has been shown above, hence WarningBox::None.
        // The damage text is part of that box but not of this entry.
        ReportStepFailure(log, QString(),
                          (head + QStringList{QStringLiteral("Fehler beim Lesen der Eigenschaften einer Solid "
                                                             "Edge-Datei in DozezazAZ!")})
                              .join(QStringLiteral("\r\n")),
                          errorOfStep(log, caught), WarningBox::None);
        return false;
    }
}

}  // namespace dbimport
