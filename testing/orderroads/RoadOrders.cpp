/*
 * Judges the outcome of an order run from what lies on disk and in the database. Order protocols
 * are parsed into status, stamps and document lines, the failure a damaged document should earn is
 * worked out, and output files are measured against their source. The kind of an order comes from
 * the prefix of its protocol's file name, and the parser and the failure rules branch on it.
 * Nothing is cached, so each call sees the files as they stand at that moment. PDF and TIFF checks
 * need the programs pdfinfo and tiffinfo.
 */
#include "testing/orderroads/RoadOrders.h"

#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Connection.h"
#include "platform/os/AnsiTextFile.h"
#include "testing/spreadsheet/XlsxReader.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>

#include <cmath>
#include <optional>

namespace roads {

namespace road_orders {

    bool startsWith(const WrittenOrder& order, const char* prefix)
    {
        // The comparison is case-sensitive and sees the bare file name, so a folder in the path
        // cannot match a prefix.
        return orderName(order).startsWith(QLatin1String(prefix));
    }

    // What a helper program says of the file at path; none when it complains of it.
    std::optional<QString> toolOutput(const QString& tool, const QString& path)
    {
        QProcess process;
        process.start(tool, {path});
        // A program that cannot be started or runs past 120 seconds gives the same empty result as
        // one that rejects the file.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(process.readAllStandardOutput());
    }

}  // namespace road_orders

QString orderName(const WrittenOrder& order)
{
    return QFileInfo(order.protocol).completeBaseName();
}

bool isDispatchOrder(const WrittenOrder& order)
{
    return road_orders::startsWith(order, "Versand") || road_orders::startsWith(order, "KopieS");
}

bool isOfflineOrder(const WrittenOrder& order)
{
    // Works by exclusion: an unknown prefix counts as offline, and so does "E-MailM". readProtocol
    // copes with that because its receiver test keeps such orders out of the row branch where this
    // answer is used.
    return !isDispatchOrder(order) && !road_orders::startsWith(order, "E-MailE");
}

bool isPlotOrder(const WrittenOrder& order)
{
    return road_orders::startsWith(order, "PlotKVP") || road_orders::startsWith(order, "PlSeKVP")
           || road_orders::startsWith(order, "TIFF");
}

bool isManaged(const WrittenOrder& order)
{
    return !road_orders::startsWith(order, "TIFF");
}

bool isMailProtocol(const WrittenOrder& order)
{
    return road_orders::startsWith(order, "E-Mail");
}

bool isReceiverOrder(const WrittenOrder& order)
{
    return road_orders::startsWith(order, "E-MailM");
}

QString translationExtension(const WrittenOrder& order)
{
    QFile file(order.protocol);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Fields count from 0, so index 3 is the fourth: "a/b/c/STEP/d" yields STEP and thus "stp".
    // Trimming first keeps the line end off a fourth field that is also the last. Any other format
    // gives an empty string, which reachesOrderFolder takes as no translation.
    const QString format = os::fromWindows1252(file.readLine()).trimmed().section(u'/', 3, 3);
    return format == u"STEP" ? QStringLiteral("stp")
           : format == u"PDF" ? QStringLiteral("pdf")
           : format == u"DXF" ? QStringLiteral("dxf")
                              : QString();
}

Protocol readProtocol(const WrittenOrder& order)
{
    Protocol protocol;
    QFile file(order.protocol);
    if (!file.open(QIODevice::ReadOnly))
        return protocol;
    protocol.text = os::fromWindows1252(file.readAll());
    const QStringList lines = protocol.text.split(QStringLiteral("\r\n"));
    // The status is the last character of the head line; the test for empty is needed because
    // back() must not be called on an empty string.
    protocol.status = lines.value(0).isEmpty() ? QChar() : lines.value(0).back();
    protocol.receiver = lines.value(0).section(u'/', 2, 2);
    static const QRegularExpression progress(QStringLiteral("^Auftragszeile ([0-9]+) erledigt am: "));
    static const QRegularExpression resolution(QStringLiteral("\\|Punkte pro Zoll = ([0-9]+) *\\|"));
    const bool offline = isOfflineOrder(order);
    const bool receivers = isReceiverOrder(order);
    // As Quandor's queue reads them: after the path line of each row of these orders, a
    // line with the PDF folder.
    const bool folderLines = road_orders::startsWith(order, "PDF2KVP") || road_orders::startsWith(order, "PDF3KVP");
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Closing as done and removal as faulty raise the same counter, so 1 means the order was
        // closed exactly once, in either way.
        if (line.startsWith(QString::fromUtf8("Statusänderung auf 'Erledigt' am: "))
            || line.startsWith(QStringLiteral("Auftrag als fehlerhaft entfernt am: ")))
            ++protocol.stamps;
        if (line.contains(QStringLiteral("(mit Status 'Erledigt') bereitgestellt am: ")))
            ++protocol.mailStamps;
        // The loop goes on after this, so the lines below the heading still pass through the tests
        // that follow.
        if (line == u"Fehlerhafte Auftragszeilen:")
            protocol.faultyRows = lines.mid(i + 1).join(QStringLiteral("\r\n"));
        // Counts per row number: a second "Auftragszeile 3 erledigt am: " makes the entry for 3 a
        // 2, which exposes a row run twice.
        if (const QRegularExpressionMatch match = progress.match(line); match.hasMatch())
            ++protocol.progress[match.captured(1).toInt()];
        if (!orders::isDocumentLine(line))
            continue;
        if (!receivers && line.endsWith(u'|')) {
            // A row: its document is the path line after it.
            if (const QRegularExpressionMatch match = resolution.match(line); match.hasMatch())
                protocol.dotsPerInch = match.captured(1).toInt();
            // Moving i on consumes the path line, which would otherwise be recorded again as a
            // document of its own. With a row at index 1, its path is 2, a folder line is 3, and
            // the loop resumes at 4.
            if (i + 1 < lines.size() && orders::isDocumentLine(lines[i + 1])) {
                const orders::DocumentLine document = orders::readDocumentLine(lines[++i]);
                protocol.documents << document;
                if (offline)
                    protocol.rowDocuments << document.path;
                if (folderLines)
                    ++i;
            }
            continue;
        }
        const orders::DocumentLine document = orders::readDocumentLine(line);
        protocol.documents << document;
        // In a receiver order the documents stand on lines of their own; a cfg file is listed
        // among the documents but is not counted as a row.
        if (receivers && !document.path.endsWith(QLatin1String("cfg"), Qt::CaseInsensitive))
            protocol.rowDocuments << document.path;
    }
    return protocol;
}

QString failureOf(const WrittenOrder& order, const QString& document, const Faults& faults)
{
    using road_orders::startsWith;
    const bool bill = startsWith(order, "StckLst");
    const bool mail = isReceiverOrder(order);
    const Fault fault = faults.of(document);
    // A mail row's file is looked for when its order is read, the others' when the row is taken.
    if (fault == Fault::Missing || fault == Fault::Renamed)
        return mail ? QStringLiteral("Pfad- u. Dateiname ist im Verzeichnis nicht mehr vorhanden.")
                    : QStringLiteral("Datei ist im Verzeichnis nicht vorhanden!");
    // The mail text breaks off at the opening quote, so it is the beginning of a message and must
    // be searched for, not compared whole.
    if (fault == Fault::Held) {
        if (mail)
            return QString::fromUtf8("Fehler beim Eintrag des Empfängers '");
        if (bill)
            return QStringLiteral("Fehler beim Erstellen der Stückliste!");
        return QStringLiteral("Auftragsdatei konnte zur Bearbeitung nicht geöffnet werden!");
    }
    return {};
}

bool reachesOrderFolder(const WrittenOrder& order, const orders::DocumentLine& document, const Faults& faults)
{
    const Fault fault = faults.of(document.path);
    // A held document gets through only if nothing is left to translate: the order names no known
    // format, or the line already carries a translation. In a PDF order, a held document with an
    // empty translation stays out.
    return fault == Fault::None
           || (fault == Fault::Held && (translationExtension(order).isEmpty() || !document.translation.isEmpty()));
}

bool readable(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"pdf")
        return road_orders::toolOutput(QStringLiteral("pdfinfo"), path).has_value();
    if (extension == u"tif")
        return road_orders::toolOutput(QStringLiteral("tiffinfo"), path).has_value();
    // One row alone is not enough for a spreadsheet; other file types below need only be present
    // and not empty.
    if (extension == u"xlsx")
        return readXlsx(path).lastRow > 1;
    return QFileInfo(path).size() > 0;
}

// Returns an empty string when the output fits its source, else a phrase that explains the
// mismatch. The resolution matters for TIFF alone, so callers checking a PDF may pass 0.
QString pagesFault(const QString& output, const QString& source, int dotsPerInch)
{
    const QString extension = QFileInfo(output).suffix().toLower();
    if (extension == u"xlsx")
        return {};
    if (extension != u"pdf" && extension != u"tif") {
        // The CAD application saved a private copy of the source, named like it.
        QFile file(output);
        // "Quelle: /a/b/Deckel.dft" captures "Deckel.dft". An output that cannot be opened is
        // searched as empty text and so reported as not naming its source.
        static const QRegularExpression named(QStringLiteral("^Quelle: /.*/([^/\\n]+)$"), QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = named.match(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
        return match.hasMatch() && match.captured(1) == QFileInfo(source).fileName() ? QString()
                                                                                     : QStringLiteral("does not name its source");
    }
    const cad::DocumentFile drawing = cad::DocumentFile::load(source);
    const cad::DrawingSheet* sheet = drawing.sheets().active();
    if (sheet == nullptr)
        return QStringLiteral("its drawing has no sheet");
    // The sheet in points: its lengths are metres.
    const QSizeF points(sheet->setup.width / 0.0254 * 72, sheet->setup.height / 0.0254 * 72);
    // If the tool fails, the text is empty, no pattern matches, and the output is reported as not
    // being one page or image.
    const QString info =
        road_orders::toolOutput(extension == u"pdf" ? QStringLiteral("pdfinfo") : QStringLiteral("tiffinfo"), output)
            .value_or(QString());
    const auto near = [](double value, double wanted, double slack) { return std::abs(value - wanted) <= slack; };
    if (extension == u"pdf") {
        static const QRegularExpression pages(QStringLiteral("^Pages: +([0-9]+)$"), QRegularExpression::MultilineOption);
        static const QRegularExpression size(QStringLiteral("^Page size: +([0-9.]+) x ([0-9.]+) pts"),
                                             QRegularExpression::MultilineOption);
        const QRegularExpressionMatch counted = pages.match(info);
        const QRegularExpressionMatch sized = size.match(info);
        if (!counted.hasMatch() || counted.captured(1) != u"1" || !sized.hasMatch())
            return QStringLiteral("is not one page: ") + info;
        // An A4 sheet of 0.210 x 0.297 m is about 595.3 x 841.9 points, and each side may be off
        // by 1. Width is compared with width, so an A4 page turned on its side fails.
        if (!near(sized.captured(1).toDouble(), points.width(), 1) || !near(sized.captured(2).toDouble(), points.height(), 1))
            return QStringLiteral("is not the sheet of %1 x %2 pts: ").arg(points.width()).arg(points.height()) + info;
        return {};
    }
    static const QRegularExpression image(QStringLiteral("Image Width: ([0-9]+) Image Length: ([0-9]+)"));
    static const QRegularExpression resolution(QStringLiteral("Resolution: ([0-9]+), ([0-9]+) pixels/inch"));
    const QRegularExpressionMatch sized = image.match(info);
    const QRegularExpressionMatch resolved = resolution.match(info);
    // tiffinfo prints one directory heading per image, so the count rejects files with several
    // pages.
    if (info.count(QStringLiteral("TIFF Directory at offset")) != 1 || !sized.hasMatch() || !resolved.hasMatch())
        return QStringLiteral("is not one image: ") + info;
    // At 300 dpi the same A4 sheet is about 2480 x 3508 pixels; the slack of 2 absorbs rounding to
    // whole pixels.
    const QSizeF pixels = points / 72 * dotsPerInch;
    if (resolved.captured(1).toInt() != dotsPerInch || !near(sized.captured(1).toDouble(), pixels.width(), 2)
        || !near(sized.captured(2).toDouble(), pixels.height(), 2))
        return QStringLiteral("is not the sheet at %1 dpi: ").arg(dotsPerInch) + info;
    return {};
}

// Looks the receiver property up in two independent places, the file's custom properties and the
// database, so that a caller can compare them. Where nothing is found, that half of the result
// keeps its initial value.
Receiver receiverOf(const QString& database, const QString& document, const QString& receiver)
{
    Receiver found;
    if (QFileInfo::exists(document)) {
        cad::FileProperties file;
        file.open(document, true);
        if (const cad::PropertyItem* item = file.item(QString::fromUtf16(cad::sets::Custom)).find(receiver))
            found.inFile = item->value().toString();
    }
    const QString table = records::documentTableOfFile(document);
    const db::Connection connection = db::Connection::open(database);
    // Table names cannot be bound as parameters, so they are inserted into the text while the
    // values are bound. Joining on both DokuBez and RevBez keeps another revision's value from
    // being returned.
    const std::optional<QVariantList> row = connection.firstRow(
        QStringLiteral("SELECT u.Wert FROM %1 u JOIN %2 d ON u.DokuBez = d.DokuBez AND u.RevBez = d.RevBez "
                       "WHERE d.filename = ? AND u.Name = ?")
            .arg(records::userPropertyTableOf(table), table),
        {document, receiver});
    if (row)
        found.inRow = row->value(0).toString();
    return found;
}

}  // namespace roads
