#include "quandor/offline/ExportDocument.h"

#include "common/orders/OrderDocument.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/os/OutputFolder.h"
#include "platform/os/PrivateOutput.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"

namespace offline {

bool ExportDocument(OutputRowContext& context, const OutputRowFields& row, QString& failure)
{
    const QString notSaved = QStringLiteral("/ Die Datei konnte nicht gespeichert werden.");
    std::shared_ptr<cad::Document> document;
    bool closed = false;
    try {
        context.SEApplication.setDisplayAlerts(context.ChMessageSECopy);
        document = context.SEApplication.activeDocument();
        const QString output = RowOutputPath(context.document, row.FormatName);
        bool saved = !output.isEmpty() && document != nullptr;
        bool written = false;
        if (saved) {
            // The export goes into the document's folder as its check walked it.
            const os::OutputFolder& into = context.document->ownFolder();
            const os::PrivateOutput made(output);
            try {
                document->saveAs(made.path());
                int error = 0;
                written = PlaceRowOutput(made, into, row.FormatName, row.NumberedName,
                                         {context.connection, *context.document, output}, context.swept, &error);
                // A file saved that could not be put in place has no text of its own: the cause alone.
                if (!written && error != 0)
                    failure = runtime::withCause(QString(), error);
            } catch (const runtime::Error& error) {
                saved = false;
                failure = runtime::withCause(notSaved, error.cause());
            }
        }
        if (!saved && failure.isEmpty())
            failure = notSaved;
        if (document)
            document->close(false);
        closed = true;
        context.SEApplication.setDisplayAlerts(true);
        context.SEApplication.setInteractive(true);
        if (!saved || !written)
            return false;
        // The entry does not decide the result: the export is made and stays.
        EnterAdditionalDocument(context.automation, context.connection, *context.document, output, failure);
        return true;
    } catch (const runtime::Error&) {
        try {
            context.SEApplication.setDisplayAlerts(context.ChMessageSECopy);
            if (document && !closed)
                document->close(false);
            context.SEApplication.setDisplayAlerts(true);
        } catch (const runtime::Error&) {
            // The application is gone; the row stays faulty.
        }
        return false;
    }
}

}  // namespace offline
