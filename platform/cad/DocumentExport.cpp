#include "platform/cad/DocumentExport.h"

#include "platform/cad/CadError.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentPicture.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/SystemErrorText.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace cad {

namespace {

// A file that could not be written, and why (an errno; 0 when the system did not refuse).
[[noreturn]] void cannotWrite(const QString& fileName, int error = 0)
{
    throw runtime::systemError(errors::FileAccess, ApplicationSource,
                               QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(fileName), error);
}

// Whether the folder open as folder is this user's alone (mode 0700), so that no one else
// reads what is made there.
bool isOwnPrivateFolder(const os::OpenFolder& folder)
{
    struct stat status {};
    return ::fstat(folder.fd(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
           && (status.st_mode & 07777) == S_IRWXU;
}

// Puts bytes under fileName by platform/os's one writer: whole or not at all, what stood
// there kept until then. A new file in a folder of the user's own is a private output that
// its caller reads back at once and places by the one writer (os::PrivateOutput): it is
// made with every write and its close checked, without the flushes a file that is kept needs.
void writeOutput(const QString& fileName, const QByteArray& bytes)
{
    const QFileInfo target(fileName);
    const os::OpenFolder folder = os::OpenFolder::openRoot(target.absolutePath());
    if (!folder.isOpen())
        cannotWrite(fileName, folder.error());
    if (isOwnPrivateFolder(folder)) {
        const os::WriteOutcome made = folder.create(target.fileName(), bytes, os::Sync::Later);
        if (made == os::WriteOutcome::Done)
            return;
        if (made != os::WriteOutcome::Taken)
            cannotWrite(fileName, errno);
    }
    if (folder.replace(target.fileName(), bytes) != os::WriteOutcome::Done)
        cannotWrite(fileName, errno);
}

// A PDF writer whose pages go into bytes.
class PdfOutput {
public:
    PdfOutput() : writer_(&buffer_) { buffer_.open(QIODevice::WriteOnly); }
    QPdfWriter& writer() { return writer_; }
    // The bytes of the PDF, finished by painting its page.
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    QBuffer buffer_{&bytes_};
    QPdfWriter writer_;
};

QString extensionOf(const QString& fileName)
{
    return QFileInfo(fileName).suffix().toLower();
}

QImage converted(const QImage& image, int colorDepth)
{
    if (colorDepth == 1)
        return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    if (colorDepth == 8)
        return image.convertToFormat(QImage::Format_Indexed8);
    return image;
}

int jpegQuality(int quality)
{
    return quality == 3 ? 95 : quality == 1 ? 50 : 75;
}

// The page of the active sheet in millimetres, or A4 landscape.
QPageSize pageOf(const DocumentPicture& picture)
{
    const DrawingSheet* sheet = picture.sheets.active();
    if (sheet != nullptr && sheet->setup.width > 0 && sheet->setup.height > 0)
        return QPageSize(QSizeF(sheet->setup.width * 1000, sheet->setup.height * 1000), QPageSize::Millimeter);
    return QPageSize(QSizeF(297, 210), QPageSize::Millimeter);
}

// The same page with its short edge as width, so that the orientation alone turns it.
QPageSize portraitOf(const QPageSize& page)
{
    const QSizeF size = page.size(QPageSize::Point);
    if (size.width() <= size.height())
        return page;
    return QPageSize(size.transposed(), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

// Paints the page; false when the device would not start or finish the page (an output
// file that cannot be written, a printer that refuses the job).
bool paintPage(QPagedPaintDevice& device, const DocumentPicture& picture)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    picture.paint(painter, QRectF(painter.viewport()));
    return painter.end();
}

}  // namespace

void writeImage(const DocumentPicture& picture, const ImageRequest& request)
{
    const QString format = extensionOf(request.fileName);
    if (format != QLatin1String("bmp") && format != QLatin1String("jpg") && format != QLatin1String("tif"))
        throw runtime::Error(errors::InvalidCall, ApplicationSource,
                             QStringLiteral("Das Bildformat %1 wird nicht unterstützt.").arg(format));
    const QSize size(request.width > 0 ? request.width : 1600, request.height > 0 ? request.height : 1131);
    QImage image = converted(picture.image(size), format == QLatin1String("jpg") ? 24 : request.colorDepth);
    if (request.dotsPerInch > 0) {
        const int dotsPerMetre = qRound(request.dotsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == QLatin1String("tif") ? QByteArray("tiff") : format.toLatin1());
    if (format == QLatin1String("jpg"))
        writer.setQuality(jpegQuality(request.quality));
    if (!writer.write(image))
        cannotWrite(request.fileName);
    writeOutput(request.fileName, bytes);
}

void writePdf(const DocumentPicture& picture, const QString& fileName)
{
    PdfOutput pdf;
    QPdfWriter& writer = pdf.writer();
    writer.setPageSize(pageOf(picture));
    writer.setPageMargins(QMarginsF());
    writer.setResolution(150);
    writer.setTitle(picture.name);
    if (!paintPage(writer, picture))
        cannotWrite(fileName);
    writeOutput(fileName, pdf.bytes());
}

void writeExchangeFile(const QString& source, const QString& fileName)
{
    const QString text = QStringLiteral("KELVANA CAD-AUSTAUSCHDATEI (Platzhalter ohne Geometrie)\n"
                                        "Format: %1\nQuelle: %2\n")
                             .arg(extensionOf(fileName).toUpper(), source);
    writeOutput(fileName, text.toUtf8());
}

void exportDocument(const DocumentPicture& picture, const QString& source, const QString& fileName)
{
    const QString format = extensionOf(fileName);
    if (format == QLatin1String("pdf"))
        writePdf(picture, fileName);
    else if (format == QLatin1String("bmp") || format == QLatin1String("jpg") || format == QLatin1String("tif"))
        writeImage(picture, ImageRequest{fileName});
    else
        writeExchangeFile(source, fileName);
}

void printPicture(const DocumentPicture& picture, const PrintJob& job)
{
    if (extensionOf(job.outputFile) == QLatin1String("tif")) {
        // A one-bit TIFF of the job's page (or the sheet's) at the job's resolution.
        const int dotsPerInch = job.dotsPerInch > 0 ? job.dotsPerInch : 300;
        const QSizeF inches = (job.pagePoints.isEmpty() ? pageOf(picture).size(QPageSize::Point) : job.pagePoints) / 72.0;
        writeImage(picture, ImageRequest{job.outputFile, qRound(inches.width() * dotsPerInch),
                                         qRound(inches.height() * dotsPerInch), 1, 0, dotsPerInch});
        return;
    }
    if (!job.outputFile.isEmpty()) {
        // A PDF file needs no print system: Qt's PDF writer lays out the same page, a print
        // in black in shades of grey.
        DocumentPicture page = picture;
        page.grey = job.black;
        PdfOutput pdf;
        QPdfWriter& writer = pdf.writer();
        if (job.pagePoints.isEmpty()) {
            writer.setPageSize(portraitOf(pageOf(picture)));
            writer.setPageOrientation(job.orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
        } else {
            const QSizeF& page = job.pagePoints;
            writer.setPageSize(portraitOf(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch)));
            writer.setPageOrientation(page.width() > page.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
            writer.setPageMargins(QMarginsF());
        }
        if (job.dotsPerInch > 0)
            writer.setResolution(job.dotsPerInch);
        if (!paintPage(writer, page))
            cannotWrite(job.outputFile);
        writeOutput(job.outputFile, pdf.bytes());
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(job.printer);
    if (!printer.isValid() || printer.printerName() != job.printer)
        throw runtime::Error(errors::InvalidCall, ApplicationSource,
                             QStringLiteral("Der Drucker %1 ist nicht vorhanden.").arg(job.printer));
    if (job.pagePoints.isEmpty()) {
        printer.setPageSize(portraitOf(pageOf(picture)));
        printer.setPageOrientation(job.orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
    } else {
        const QSizeF& page = job.pagePoints;
        printer.setPageSize(portraitOf(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch)));
        printer.setPageOrientation(page.width() > page.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF());
    }
    if (job.dotsPerInch > 0)
        printer.setResolution(job.dotsPerInch);
    printer.setColorMode(job.black ? QPrinter::GrayScale : QPrinter::Color);
    printer.setCopyCount(std::max(1, job.copies));
    if (paintPage(printer, picture))
        return;
    throw runtime::Error(errors::PrinterError, ApplicationSource,
                         QStringLiteral("Der Drucker %1 hat den Druck abgelehnt.").arg(job.printer));
}

}  // namespace cad
