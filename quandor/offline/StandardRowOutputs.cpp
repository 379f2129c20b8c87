#include "quandor/offline/StandardRowOutputs.h"

#include "common/orders/OrderDocument.h"
#include "platform/cad/LockedFile.h"
#include "platform/os/OpenFolder.h"
#include "quandor/offline/ExportDocument.h"
#include "quandor/offline/PlotDocument.h"
#include "quandor/offline/SaveTiff.h"
#include "quandor/offline/WriteBomForOrder.h"
#include "quandor/send/ReceiverProperty.h"

namespace offline {

RowOutputs StandardRowOutputs(RowOutputSources& sources, db::Recordset& queue)
{
    RowOutputs outputs;
    outputs.open = [&sources](const orders::OrderDocument& document) {
        return OpenOrderDocument(sources.output.SEApplication, sources.output.CurrentDraftDocument, document,
                                 sources.output.ChMessageSECopy);
    };
    outputs.plot = [&sources, &queue](const orders::OrderDocument& document, QString& failure, QString& made) {
        bool translation = false;
        sources.output.document = &document;
        PlotRowFields row = PlotRowFieldsOf(queue, sources.ZusDokuSeparator);
        row.OrderFolder = os::splitPath(orderProtocolPath(sources.plot.OrderDirectory, currentOrderOfRow(queue))).folder;
        const bool plotted = PlotDocument(sources.output, sources.plot, row, document.path(), failure, translation, &made);
        sources.output.document = nullptr;
        return plotted;
    };
    outputs.tiff = [&sources, &queue](const orders::OrderDocument& document, QString& failure) {
        sources.output.document = &document;
        const bool saved = SaveTiff(sources.output, PlotRowFieldsOf(queue, sources.ZusDokuSeparator), document.path(), failure, false);
        sources.output.document = nullptr;
        return saved;
    };
    outputs.exportFile = [&sources, &queue](const orders::OrderDocument& document, QString& failure) {
        sources.output.document = &document;
        const bool saved = ExportDocument(sources.output, PlotRowFieldsOf(queue, sources.ZusDokuSeparator), failure);
        sources.output.document = nullptr;
        return saved;
    };
    outputs.bom = [&sources, &queue](const orders::OrderDocument& document, QString& failure) {
        sources.bom.document = &document;
        const bool written = WriteBomForOrder(sources.bom, sources.bill, sources.BomKind, sources.UserName,
                                              PlotRowFieldsOf(queue, sources.ZusDokuSeparator), document.path(), failure);
        sources.bom.document = nullptr;
        return written;
    };
    outputs.receiver = [&sources](const orders::OrderDocument& document, const QString& receiver,
                                  const QString& protocol, QString& failure) {
        send::ReceiverWriteContext context{sources.output.connection, sources.output.automation,
                                           sources.SEFileProperties, sources.events, cad::kBriefHoldWait};
        context.judged = &document;
        return send::WriteReceiverProperty(context, document.path(), receiver, protocol, failure);
    };
    return outputs;
}

}  // namespace offline
