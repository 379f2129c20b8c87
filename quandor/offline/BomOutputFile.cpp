#include "quandor/offline/BomOutputFile.h"

#include "common/orders/OrderDocument.h"
#include "platform/os/OutputFolder.h"
#include "platform/os/PrivateOutput.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "quandor/offline/OutputRow.h"

namespace offline {

bool WriteOrderBomFile(OrderBomSources& sources, const BomOutputRequest& request,
                       const std::function<void(const os::PrivateOutput& output, std::vector<BomColumn> columns)>& write,
                       const BomFaultReport& reportFault)
{
    const QString output = RowOutputPath(sources.document, request.FileName);
    if (output.isEmpty()) {
        reportFault(0, QString(), QString(), QString());
        return false;
    }
    // The writer writes into a private folder; the file then goes beside the assembly
    // through the door, into the folder its check walked before the writer ran, never
    // through a link planted there.
    const orders::OrderDocument& assembly = *sources.document;
    const os::OutputFolder& into = assembly.ownFolder();
    const os::PrivateOutput made(output);
    try {
        std::vector<BomColumn> columns = ReadBomColumns(sources.connection, request.ColumnTableName);
        if (columns.empty())
            return false;
        write(made, std::move(columns));
    } catch (const runtime::Error& error) {
        reportFault(error.number(), error.source(), error.description(), error.cause());
        return false;
    } catch (...) {
        // The writers' own faults (no room for a value) and any other failure.
        reportFault(0, QString(), QString(), QString());
        return false;
    }
    int error = 0;
    if (!PlaceRowOutput(made, into, request.FileName, request.NumberedName, {sources.connection, assembly, output},
                        sources.swept, &error)) {
        reportFault(0, QString(), QString(), error != 0 ? runtime::systemErrorText(error) : QString());
        return false;
    }
    // The entry does not decide the result: the bill is made and stays.
    QString note;
    EnterAdditionalDocument(sources.automation, sources.connection, assembly, output, note);
    return true;
}

}  // namespace offline
