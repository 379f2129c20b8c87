#include "common/output/SuitePdfWriter.h"

#include "platform/cad/Document.h"
#include "platform/os/LeftoverSweep.h"
#include "platform/os/OutputFolder.h"
#include "platform/os/PrivateOutput.h"
#include "platform/print/SuiteWriters.h"
#include "platform/runtime/Error.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace output {

namespace suite_pdf_writer {

    // The numbered names a plot takes.
    constexpr int kNumberedNames = 99;
    // The PDF writer's standard resolution (its code "2"), for a plot that names none.
    constexpr int kStandardDotsPerInch = 300;
    // The longest page edge the PDF writer takes, in thousandths of a point (45 inches).
    constexpr long long kLongestEdge = 3240000;

}  // namespace suite_pdf_writer

long long PdfWriterLength(int millimetres)
{
    return std::min(millimetres * 720000LL / 254, suite_pdf_writer::kLongestEdge);
}

QSizeF PdfWriterPage(int shortEdge, int longEdge, bool landscape)
{
    const QSizeF portrait(double(PdfWriterLength(shortEdge)) / 1000, double(PdfWriterLength(longEdge)) / 1000);
    return landscape ? portrait.transposed() : portrait;
}

QString PdfWriterPlotName(const QString& drawingPath, int number)
{
    return QFileInfo(drawingPath).completeBaseName() + QStringLiteral("@Plot#%1.pdf").arg(number, 2, 10, QLatin1Char('0'));
}

WriterPlot PlotOnPdfWriter(cad::Document& drawing, const QString& drawingPath, const os::OutputFolder& into,
                           const cad::PrintJob& job)
{
    using namespace suite_pdf_writer;
    const os::OpenFolder& folder = into.folder();
    WriterPlot plot;
    plot.file = folder.filePath(PdfWriterPlotName(drawingPath, 1));
    // The PDF is written in a private folder first and then placed through the door, so
    // that nothing planted in the folder is written through.
    const os::PrivateOutput made(plot.file);
    // Why no private folder could be made, told before any other call sets errno.
    if (made.path().isEmpty()) {
        plot.error = errno != 0 ? errno : EIO;
        return plot;
    }
    // The folder, opened before the drawing prints, takes the PDF only while it still stands.
    if (!into.stands()) {
        plot.error = errno != 0 ? errno : ENOENT;
        return plot;
    }
    cad::PrintJob file = job;
    file.printer = print::pdfWriterName();
    file.copies = 1;
    file.outputFile = made.path();
    if (file.dotsPerInch <= 0)
        file.dotsPerInch = kStandardDotsPerInch;
    try {
        drawing.print(file);
    } catch (const std::exception& caught) {
        plot.outcome = WriterPlotOutcome::PrintFailed;
        plot.cause = runtime::causeOf(caught);
        return plot;
    }
    os::LeftoverSweep sweep;
    for (int number = 1; number <= kNumberedNames; ++number) {
        const QString name = PdfWriterPlotName(drawingPath, number);
        const os::PlaceOutcome placed = made.placeIn(into, name, os::Placement::Exclusive, &sweep);
        if (placed == os::PlaceOutcome::Done) {
            plot.outcome = WriterPlotOutcome::Made;
            plot.file = folder.filePath(name);
            return plot;
        }
        // A name in use, by a file or anything else, is passed over; any other end is final.
        if (placed != os::PlaceOutcome::Taken && placed != os::PlaceOutcome::Refused) {
            plot.error = os::placeError(placed);
            return plot;
        }
    }
    plot.error = EEXIST;
    return plot;
}

}  // namespace output
