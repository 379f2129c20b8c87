#include "quandor/offline/StandardRowOutputs.h"

#include "platform/cad/LockedFile.h"
#include "quandor/offline/ExportDocument.h"
#include "quandor/offline/PlotDocument.h"
#include "quandor/offline/SaveTiff.h"
#include "quandor/offline/WriteBomForOrder.h"
#include "quandor/send/ReceiverProperty.h"

namespace offline {

RowOutputs StandardRowOutputs(RowOutputSources& sources, db::Recordset& queue)
{
    RowOutputs outputs;
    outputs.open = [&sources](const QString& path) {
        return OpenOrderDocument(sources.output.SEApplication, sources.output.CurrentDraftDocument, path,
                                 sources.output.ChMessageSECopy);
    };
    outputs.plot = [&sources, &queue](const QString& path, QString& failure) {
        bool translation = false;
        return PlotDocument(sources.output, sources.plot, PlotRowFieldsOf(queue, sources.ZusDokuSeparator), path, failure, translation);
    };
    outputs.tiff = [&sources, &queue](const QString& path, QString& failure) {
        return SaveTiff(sources.output, PlotRowFieldsOf(queue, sources.ZusDokuSeparator), path, failure, false);
    };
    outputs.exportFile = [&sources, &queue](const QString& path, QString& failure) {
        return ExportDocument(sources.output, PlotRowFieldsOf(queue, sources.ZusDokuSeparator), path, failure);
    };
    outputs.bom = [&sources, &queue](const QString& path, QString& failure) {
        return WriteBomForOrder(sources.bom, sources.bill, sources.BomKind, sources.UserName, PlotRowFieldsOf(queue, sources.ZusDokuSeparator),
                                path, failure);
    };
    outputs.receiver = [&sources](const QString& path, const QString& receiver, const QString& protocol,
                                  QString& failure) {
        const send::ReceiverWriteContext context{sources.output.connection, sources.output.automation,
                                                 sources.SEFileProperties, sources.events, cad::kBriefHoldWait};
        return send::WriteReceiverProperty(context, path, receiver, protocol, failure);
    };
    return outputs;
}

}  // namespace offline
