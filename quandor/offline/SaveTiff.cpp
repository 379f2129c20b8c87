#include "quandor/offline/SaveTiff.h"

#include "quandor/offline/SheetSize.h"
#include "common/orders/OrderDocument.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/os/OutputFolder.h"
#include "platform/os/PrivateOutput.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/SystemErrorText.h"

#include <QFileInfo>

#include <optional>

namespace offline {

namespace save_tiff {

    const QString kResolutionPrefix = QStringLiteral("Punkte pro Zoll = ");

    // Closes the drawing with the application's messages as the check box says.
    void closeDrawing(OutputRowContext& context, bool& closed)
    {
        try {
            context.SEApplication.setDisplayAlerts(context.ChMessageSECopy);
            if (!closed && context.CurrentDraftDocument)
                context.CurrentDraftDocument->close(false);
            closed = true;
            context.SEApplication.setDisplayAlerts(true);
        } catch (const runtime::Error&) {
            closed = true;
        }
    }

    // The application's main window as the image is taken: maximised drawing window, fitted.
    void arrangeWindow(cad::Application& application)
    {
        application.setWindowState(0);
        application.setGeometry({10, 10, 550, 700});
        application.setActiveWindowState(2);
        application.fitActiveWindowEx(1);
    }

}  // namespace save_tiff

int TiffResolution(const QString& text)
{
    using save_tiff::kResolutionPrefix;
    if (!text.startsWith(kResolutionPrefix) || text.size() <= kResolutionPrefix.size())
        return 300;
    const std::optional<double> value = runtime::parseNumber(text.mid(kResolutionPrefix.size()));
    if (!value)
        return 300;
    const double rounded = runtime::roundHalfEven(*value);
    return rounded >= 1 && rounded <= 600 ? static_cast<int>(rounded) : 300;
}

bool SaveTiff(OutputRowContext& context, const OutputRowFields& row, const QString& documentPath, QString& failure,
              bool translation)
{
    using namespace save_tiff;
    bool closed = false;
    const auto faultEnd = [&](const QString& text) {
        failure = text;
        closeDrawing(context, closed);
        context.CurrentDraftDocument.reset();
        return false;
    };
    try {
        const int dpi = TiffResolution(translation ? QStringLiteral("Punkte pro Zoll = 300") : row.Printer);
        SheetSize sheet;
        if (!ReadSheetSize(context.CurrentDraftDocument.get(), sheet))
            return faultEnd(QStringLiteral("/ Die Papiergrösse konnte nicht ermittelt werden."));
        const std::optional<int32_t> height = runtime::toInt32(dpi * sheet.height);
        const std::optional<int32_t> width = runtime::toInt32(dpi * sheet.width);
        if (!height || !width)
            return faultEnd(QString());
        arrangeWindow(context.SEApplication);

        QString output;
        if (translation) {
            output = documentPath.chopped(3) + QStringLiteral("tif");
        } else {
            if (row.FormatName.isEmpty())
                return faultEnd(QStringLiteral("/ Keine Angabe zur Art des Dateinamens."));
            output = RowOutputPath(context.document, row.FormatName);
            if (output.isEmpty())
                return faultEnd(QStringLiteral("/ Die Datei '%1' wurde nicht erstellt.").arg(row.FormatName));
        }

        // The image's folder, opened before the writer runs: the copy run's order folder, beside
        // the drawing translated, or the row's document's folder as its check walked it.
        std::optional<os::OutputFolder> opened;
        const os::OutputFolder& into = !translation                            ? context.document->ownFolder()
                                       : context.translationFolder != nullptr ? *context.translationFolder
                                                                              : opened.emplace(os::OutputFolder::atRoot(
                                                                                    QFileInfo(output).path()));
        bool saved = true;
        QString cause;
        const os::PrivateOutput made(output);
        try {
            cad::ImageRequest request{made.path(), *width, *height, 1};
            request.dotsPerInch = dpi;
            context.CurrentDraftDocument->saveAsImage(request);
            int error = 0;
            const QString name = QFileInfo(output).fileName();
            if (translation) {
                // A translation replaces its own older file in the order folder.
                const os::PlaceOutcome placed = made.placeIn(into, name, os::Placement::Replace, context.swept);
                saved = placed == os::PlaceOutcome::Done;
                error = os::placeError(placed);
            } else {
                saved = PlaceRowOutput(made, into, name, row.NumberedName, {context.connection, *context.document, output},
                                       context.swept, &error);
            }
            if (error != 0)
                cause = runtime::systemErrorText(error);
        } catch (const runtime::Error& error) {
            saved = false;
            cause = error.cause();
        }
        if (!saved)
            failure = runtime::withCause(QStringLiteral("/ Die TIFF-Datei konnte nicht gespeichert werden."), cause);
        closeDrawing(context, closed);
        context.SEApplication.setInteractive(true);
        if (translation)
            return saved;
        context.CurrentDraftDocument.reset();
        if (!saved)
            return false;
        // The entry does not decide the result: the image is made and stays.
        EnterAdditionalDocument(context.automation, context.connection, *context.document, output, failure);
        return true;
    } catch (const runtime::Error&) {
        return faultEnd(QString());
    }
}

}  // namespace offline
