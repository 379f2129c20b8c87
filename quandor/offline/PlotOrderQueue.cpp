/*
 * Turns released order files of a folder into rows of a queue recordset and derives the names of
 * the output files those rows produce. ReadOfflineOrders lists the folder and passes each order
 * not yet queued to readOrderFile, which checks size and header, lets appendRows pair the lines
 * into rows and, for a claim taken up, leaves out the rows its protocol records done. QueueReading
 * carries what the steps share: the queue, the separator, the held-back orders, the leases and the
 * report callback. Names are derived once while a row is read and can be derived again from the
 * current queue row by OutputFileNameNow, since a numbered name depends on which files exist at
 * that moment.
 */
#include "quandor/offline/PlotOrderQueue.h"

#include "common/orders/DocumentLine.h"
#include "common/orders/FirstLine.h"
#include "common/orders/OrderClaims.h"
#include "common/orders/OrderPaths.h"
#include "common/orders/OrderProgress.h"
#include "platform/db/Recordset.h"
#include "platform/os/FilePresence.h"
#include "platform/os/OpenFolder.h"
#include "quandor/offline/OrderClaim.h"
#include "quandor/offline/OrderStamping.h"
#include "quandor/offline/PlotDocument.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <vector>

namespace offline {

namespace plot_order_queue {

    // A row read completely, appended only as a whole.
    struct RowValues {
        // A row starts open with the not-executed text, so a reader sets state and message only
        // for a row that has already failed.
        QString formatName, printer, paperSize, colorMode, numCopies, orientation, path, pdfFilename, namingOption,
            pdfFolder, state = kStateOpen, message = kNotExecutedText, dateiname;
        int rank = 1;
        int rowNo = 0;
        // Set only for rows of a .kvp file; append leaves the column unset for the others.
        std::optional<double> scale;
        std::optional<quint32> owner;
    };

    // The last part of a path split at "/" or "\".
    QString fileNameOf(const QString& path)
    {
        // lastIndexOf gives -1 for a separator that does not occur, so a bare name starts at 0 and
        // is returned whole, and in a path mixing both separators the later one counts.
        const qsizetype at = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
        return path.mid(at + 1);
    }

    // The part of a path before its last separator. It is empty for a bare name and for a file
    // directly under "/", and DeriveOutputName then yields no name.
    QString folderOf(const QString& path)
    {
        const qsizetype at = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
        return at <= 0 ? QString() : path.left(at);
    }

    // The folders a PDF, TIFF, export or bill output of orderNo is written to: beside the
    // document unless the row writes into the PDF folder only, and the PDF folder where the
    // row writes a copy there.
    std::vector<os::OpenFolder> writtenFolders(const QString& orderNo, const QString& documentFolder,
                                               const QString& pdfFolder)
    {
        // Place 2 leaves out the document's folder and place 1 leaves out the PDF folder; other
        // values take both, provided a PDF folder is given.
        const int place = PdfStoragePlace(orderNo);
        std::vector<os::OpenFolder> folders;
        if (place != 2)
            folders.push_back(os::OpenFolder::openRoot(documentFolder));
        if (place != 1 && !pdfFolder.isEmpty())
            folders.push_back(os::OpenFolder::openRoot(pdfFolder));
        return folders;
    }

    // A number written with a decimal comma or point.
    std::optional<double> numberOf(const QString& text)
    {
        const QString trimmed = text.trimmed();
        if (trimmed.contains(QLatin1Char(',')))
            return runtime::parseNumber(trimmed);
        bool ok = false;
        const double value = trimmed.toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    // A whole number read by way of numberOf, so a rank written "2.0" is accepted as well. Text
    // that is no number, or a value toInt32 refuses, gives nothing.
    std::optional<int> integerOf(const QString& text)
    {
        const std::optional<double> value = numberOf(text);
        if (!value)
            return std::nullopt;
        const std::optional<int32_t> rounded = runtime::toInt32(*value);
        return rounded ? std::optional<int>(*rounded) : std::nullopt;
    }

    // Writes one complete row. The path parameter is the order file, while row.path is the
    // document the row works on; they go to different columns. The first two header parts fill the
    // first two columns.
    void append(db::Recordset& queue, const QStringList& header, const QString& orderNo, const QString& path,
                const RowValues& row)
    {
        // The values set from here to update() belong to the new record, so nothing may move the
        // queue in between.
        queue.addNew();
        queue[kPlotRechner].setValue(header.value(0));
        queue[kPlotAnwender].setValue(header.value(1));
        queue[kFormatName].setValue(row.formatName);
        queue[kRank].setValue(row.rank);
        queue[kPlotStatus].setValue(row.state);
        queue[kPlotOrderNo].setValue(orderNo);
        queue[kPlotOrderFilename].setValue(path);
        queue[kPlotDateiname].setValue(row.dateiname);
        queue[kPrinter].setValue(row.printer);
        queue[kPaperSize].setValue(row.paperSize);
        queue[kColorMode].setValue(row.colorMode);
        queue[kNumCopies].setValue(row.numCopies);
        queue[kOrientation].setValue(row.orientation);
        // An unset scale or owner is left out rather than written as 0, so the column still shows
        // that there was no value.
        if (row.scale)
            queue[kPlotscale].setValue(*row.scale);
        queue[kPlotFilename].setValue(row.path);
        queue[kPDFfilename].setValue(row.pdfFilename);
        queue[kPlotMessageError].setValue(row.message);
        queue[kNamingOption].setValue(row.namingOption);
        queue[kPdfFolder].setValue(row.pdfFolder);
        queue[kOrderRowNo].setValue(row.rowNo);
        if (row.owner)
            queue[kOrderOwner].setValue(qint64(*row.owner));
        queue.update();
    }

    // Compares with case: "pdf_7" does not have the prefix "PDF_".
    bool hasPrefix(const QString& orderNo, std::initializer_list<const char*> prefixes)
    {
        for (const char* prefix : prefixes)
            if (orderNo.startsWith(QLatin1String(prefix)))
                return true;
        return false;
    }

    // One data row of a released file; nothing when a field is missing or not a number.
    std::optional<RowValues> dataRow(const QString& orderNo, bool plotType, const QStringList& fields,
                                     const QString& documentPath, const QString& pdfFolder, const QString& separator)
    {
        RowValues row;
        row.path = documentPath;
        row.dateiname = fileNameOf(documentPath);
        row.namingOption = fields.value(0).trimmed();
        row.pdfFolder = pdfFolder;
        if (plotType) {
            // Fields 0 to 7 are read below by index, so a shorter row has to be refused first.
            if (fields.size() < 8)
                return std::nullopt;
            // Only these orders get a derived name here; other .kvp rows keep formatName empty,
            // and with it pdfFilename. Field 4 serves two purposes: it is stored as the number of
            // copies and is also the resolution in a PDF name, so "300" becomes "300DPI".
            if (hasPrefix(orderNo, {"PDF_", "PDF1", "PDF2", "PDF3"}))
                row.formatName = DeriveOutputFileName(orderNo, documentPath, fields[0], fields[4], fields[3], separator);
            row.printer = fields[1].trimmed();
            row.paperSize = fields[2].trimmed();
            row.colorMode = fields[3].trimmed();
            row.numCopies = fields[4].trimmed();
            row.orientation = fields[5].trimmed();
            row.scale = numberOf(fields[6]);
            const std::optional<int> rank = integerOf(fields[7]);
            if (!row.scale || !rank)
                return std::nullopt;
            row.rank = *rank;
        } else {
            if (fields.size() < 3)
                return std::nullopt;
            // A .kvt row has three fields: naming option, detail and rank. An empty derived name
            // does not reject the row; only a missing field or an unreadable rank does.
            row.formatName = DeriveOutputFileName(orderNo, documentPath, fields[0], fields[1], QString(), separator);
            row.printer = fields[1].trimmed();
            const std::optional<int> rank = integerOf(fields[2]);
            if (!rank)
                return std::nullopt;
            row.rank = *rank;
        }
        row.pdfFilename = PdfFolderFile(pdfFolder, row.formatName);
        return row;
    }

    // The extension of an export format; empty for one not in the table.
    QString exportExtension(const QString& format)
    {
        // The names are matched exactly, including case. An empty result makes DeriveOutputName
        // give up on the export.
        static const QList<std::pair<QString, QString>> table{
            {QStringLiteral("IGES"), QStringLiteral("igs")},          {QStringLiteral("Microstation"), QStringLiteral("dgn")},
            {QStringLiteral("DWG"), QStringLiteral("dwg")},           {QStringLiteral("DXF"), QStringLiteral("dxf")},
            {QStringLiteral("Parasolid"), QStringLiteral("x_t")},     {QStringLiteral("STEP"), QStringLiteral("stp")},
            {QStringLiteral("ACIS"), QStringLiteral("sat")},          {QStringLiteral("XGL"), QStringLiteral("xgl")},
            {QStringLiteral("ProductVision"), QStringLiteral("jt")}, {QStringLiteral("STL-Dateien"), QStringLiteral("stl")},
        };
        for (const auto& [name, extension] : table)
            if (name == format)
                return extension;
        return {};
    }

    // The order numbers of a queue, upper-cased, read only as far as a question needs: a
    // released file whose order is queued is usually found among the first rows.
    class QueuedOrders {
    public:
        // The row count is taken once here, so rows appended later are not seen by contains() and
        // have to be announced through insert().
        explicit QueuedOrders(db::Recordset& queue)
            : queue_(queue), orderField_(queue.fieldIndex(kPlotOrderNo)), rows_(queue.recordCount())
        {
        }

        bool contains(const QString& upperOrderNo)
        {
            if (seen_.contains(upperOrderNo))
                return true;
            // Goes on where the last call stopped, so a whole folder scan reads each row at most
            // once. With rows A, A, B, C, a question for B reads three rows, and a later one for C
            // reads only the fourth.
            while (next_ < rows_) {
                const QByteArrayView orderNo = queue_.textBytesAt(next_++, orderField_);
                // An order's rows usually follow each other.
                if (next_ > 1 && orderNo == previous_)
                    continue;
                previous_ = orderNo;
                const QString upper = runtime::upper(QString::fromUtf8(orderNo));
                seen_.insert(upper);
                if (upper == upperOrderNo)
                    return true;
            }
            return false;
        }

        void insert(const QString& upperOrderNo) { seen_.insert(upperOrderNo); }

    private:
        db::Recordset& queue_;
        const int orderField_;
        const int rows_;  // the rows queued before the scan
        int next_ = 0;
        QByteArrayView previous_;
        QSet<QString> seen_;
    };

    // Remembers an order to be passed over by ReadOfflineOrders, which looks it up by the same
    // upper-case key. Without a set nothing is remembered.
    void holdBack(QSet<QString>* heldBack, const QString& orderNo)
    {
        if (heldBack)
            heldBack->insert(runtime::upper(orderNo));
    }

    // Renames name of folder to the first free set-aside name (SetReleasedFileAside).
    QString setAsideIn(const os::OpenFolder& folder, const QString& name)
    {
        // Built from the released name, so a claim set aside does not carry its claim name along.
        const QString released = orders::releasedNameOf(name);
        for (int n = 1; n <= 99; ++n) {
            // The first try has no number and later ones run from 2 to 99.
            const QString aside = released + kSetAsideSuffix + (n > 1 ? QString::number(n) : QString());
            const os::WriteOutcome moved = folder.rename(name, folder, aside);
            if (moved == os::WriteOutcome::Done)
                return folder.filePath(aside);
            // Only a name already taken is worth another number; after any other outcome the file
            // keeps its name and the empty result tells the caller so.
            if (moved != os::WriteOutcome::Taken)
                return {};
        }
        return {};
    }

}  // namespace plot_order_queue

// Declares the columns first and then opens the recordset for rows. append fills exactly these
// columns, so a new one needs a line in both places.
std::unique_ptr<db::Recordset> CreatePlotOrderRecordset()
{
    auto queue = std::make_unique<db::Recordset>();
    for (const QString& name : {kPlotRechner, kPlotAnwender, kFormatName})
        queue->appendField(name, db::FieldType::Text);
    queue->appendField(kRank, db::FieldType::Integer);
    for (const QString& name : {kPlotStatus, kPlotOrderNo, kPlotOrderFilename, kPlotDateiname, kPrinter, kPaperSize,
                                kColorMode, kNumCopies, kOrientation})
        queue->appendField(name, db::FieldType::Text);
    queue->appendField(kPlotscale, db::FieldType::Double);
    for (const QString& name : {kPlotFilename, kPDFfilename, kPlotMessageError, kNamingOption, kPdfFolder})
        queue->appendField(name, db::FieldType::Text);
    queue->appendField(kOrderRowNo, db::FieldType::Integer);
    queue->appendField(kOrderOwner, db::FieldType::Integer);
    queue->open();
    return queue;
}

// Searches without regard to case and also moves the queue: onto the first matching row, or past
// the last row when there is none. An empty queue is left where it stands.
bool IsOrderQueued(db::Recordset& queue, const QString& orderNo)
{
    if (queue.recordCount() == 0)
        return false;
    const int orderField = queue.fieldIndex(kPlotOrderNo);
    for (int i = 0; i < queue.recordCount(); ++i) {
        if (runtime::equalsNoCase(queue.textAt(i, orderField), orderNo)) {
            // Positions count from 1 and row indexes from 0.
            queue.setAbsolutePosition(i + 1);
            return true;
        }
    }
    if (!queue.eof()) {
        // Going to the last row and one further reaches the end, so a caller can also read the
        // failed search from eof().
        queue.moveLast();
        queue.moveNext();
    }
    return false;
}

namespace plot_order_queue {

    // The progress of the order orderNo as its protocol in the writer's order folder tells it.
    orders::OrderProgress progressOf(const os::OpenFolder& folder, const QStringList& header, const QString& orderNo)
    {
        // For header parts PC1 and meier and order PDF_12 this reads PC1/meier/PDF_12.txt below
        // the order folder. readOrderFile checks both parts as single path components before they
        // are used here.
        return orders::ReadOrderProgress(folder.openFolder(header.value(0) + QLatin1Char('/') + header.value(1)),
                                         orderNo + QStringLiteral(".txt"));
    }

    // Appends the rows of the order file's lines (after its header) under orderNo, each
    // numbered by its place in the file, except the rows done; the number appended.
    int appendRows(QueueReading& reading, const QStringList& lines, const QStringList& header, const QString& name,
                   const QString& path, const QString& orderNo, const QSet<int>& done, std::optional<quint32> owner)
    {
        const bool mail = name.startsWith(QLatin1String("E-MailM"));
        const bool plotType = runtime::lower(QFileInfo(name).suffix()) == QLatin1String("kvp");
        // In these orders a third line with the PDF folder follows the data line and the document
        // line.
        const bool pdfFolderLines = name.startsWith(QLatin1String("PDF2KVP")) || name.startsWith(QLatin1String("PDF3KVP"));
        int appended = 0;
        int rowNo = 0;
        const auto take = [&](RowValues& row) {
            // Counted before the done check, so a row keeps its number when the file is read
            // again. With rows 1 and 2 of four done, rows 3 and 4 are appended under their own
            // numbers and the result is 2.
            row.rowNo = ++rowNo;
            row.owner = owner;
            if (done.contains(rowNo))
                return;
            append(reading.queue, header, orderNo, path, row);
            ++appended;
        };
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            if (!orders::isDocumentLine(line))
                continue;
            if (mail) {
                const QString file = orders::readDocumentLine(line).path;
                // Configuration files get no row and no row number, so this filter must stay the
                // same between two readings of an order or the recorded numbers would point to
                // other rows.
                if (runtime::lower(file).endsWith(QLatin1String("cfg")))
                    continue;
                RowValues row;
                // Looked at without following a link: the row's file is judged when it runs.
                if (os::presenceAt(file) == os::Presence::Gone) {
                    // The row is still queued, already failed, so the missing file shows up in the
                    // queue instead of vanishing from the order.
                    row.state = kStateFailed;
                    row.message = QStringLiteral("Pfad- u. Dateiname ist im Verzeichnis nicht mehr vorhanden.");
                }
                row.formatName = fileNameOf(file);
                row.printer = QStringLiteral("Versendet als ") + header.value(3);
                row.path = file;
                row.rank = 1;
                row.dateiname = header.value(2);
                take(row);
                continue;
            }
            if (!line.endsWith(QLatin1Char('|')))
                continue;
            // Drops the two leading characters and the closing bar, which would otherwise give an
            // extra empty field. A line of 8 characters such as "xxA|B|3|" leaves "A|B|3", three
            // fields.
            const QStringList fields = line.mid(2, line.size() - 3).split(QLatin1Char('|'));
            // A file that breaks off inside a group ends the reading; the rows appended before it
            // stay queued and are counted.
            if (i + 1 >= lines.size())
                return appended;
            const QString documentPath = orders::readDocumentLine(lines.at(++i)).path;
            QString pdfFolder;
            if (pdfFolderLines) {
                if (i + 1 >= lines.size())
                    return appended;
                // The line is used up even when it is no document line; the PDF folder is then
                // empty.
                const QString folderLine = lines.at(++i);
                if (orders::isDocumentLine(folderLine))
                    pdfFolder = folderLine.mid(2);
            }
            std::optional<RowValues> row =
                dataRow(orderNo, plotType, fields, documentPath, pdfFolder, reading.ZusDokuSeparator);
            // After an unreadable data row the rest of the file is not read, and the earlier rows
            // stay.
            if (!row)
                return appended;
            take(*row);
        }
        return appended;
    }

    // Reads the released file name of the open order directory (ReadOfflineOrderFile).
    int readOrderFile(QueueReading& reading, const os::OpenFolder& folder, const QString& fileName, const QString& orderNo)
    {
        // The rows name the released file, also when it is read under the executor's claim.
        const QString name = orders::releasedNameOf(fileName);
        const QString path = folder.filePath(name);
        const bool mail = name.startsWith(QLatin1String("E-MailM"));
        QStringList read;
        // The file's owner is the order's author: its rows act only as she could.
        std::optional<quint32> owner;
        const orders::LinesRead result = orders::readBoundedLines(folder, fileName, read, &owner);
        if (result == orders::LinesRead::TooLong) {
            // Setting the file aside keeps later scans from meeting it again under an order name.
            // If that fails, the order is held back so this run does not try it repeatedly.
            const QString aside = setAsideIn(folder, fileName);
            if (aside.isEmpty()) {
                holdBack(reading.heldBack, orderNo);
                if (reading.report)
                    reading.report(QStringLiteral("Der Offline-Auftrag ") + folder.filePath(fileName)
                                   + QStringLiteral(" ist zu gross und wird nicht gelesen.\r\n")
                                   + QStringLiteral("Er konnte nicht beiseitegelegt werden und bleibt in diesem Lauf unbearbeitet."));
            } else if (reading.report) {
                reading.report(QStringLiteral("Der Offline-Auftrag ") + folder.filePath(fileName)
                               + QStringLiteral(" ist zu gross und wird nicht gelesen.\r\n")
                               + QStringLiteral("Der Auftrag wurde aus der Warteschlange genommen: ") + aside);
            }
            return 0;
        }
        // An unreadable or empty file adds nothing and stays where it is.
        if (result != orders::LinesRead::Done || read.isEmpty())
            return 0;
        const QString& headerLine = read.first();
        // Orders other than mail are taken only when the header ends in "0"; the rest are left
        // untouched.
        if (!mail && !headerLine.endsWith(QLatin1Char('0')))
            return 0;
        const QStringList header = headerLine.split(QLatin1Char('/'));
        // Both parts become folder names in progressOf, so a part that is not a single path
        // component must not get through.
        if (!orders::isSinglePathComponent(header.value(0)) || !orders::isSinglePathComponent(header.value(1)))
            return 0;
        if (mail)
            reading.mailOrderRead = true;
        // Equal names mean the file is not under a claim, so no row can be done yet and all are
        // taken.
        if (fileName == name)
            return appendRows(reading, read, header, name, path, orderNo, {}, owner);
        // A claim taken up runs only what its protocol does not record done.
        const orders::OrderProgress progress = progressOf(folder, header, orderNo);
        // Without a readable protocol it is unknown which rows have run, so none is queued; a
        // closed order has none left to run.
        const int appended = progress.readable && !progress.closed
                                 ? appendRows(reading, read, header, name, path, orderNo, progress.doneRows, owner)
                                 : 0;
        // A claim that yields no row would otherwise stay behind with nothing in the queue to
        // finish it. The last argument tells whether its protocol could be read.
        if (appended == 0)
            EndTakenUpOrder(reading.queue, {header.value(0), header.value(1), orderNo, path}, folder.path(),
                            runtime::Clock::now(), {reading.executor, reading.report, reading.heldBack, reading.leases},
                            progress.readable);
        return appended;
    }

}  // namespace plot_order_queue

// Reads one named file without the checks of ReadOfflineOrders: whether the order is queued or
// held back, its extension and its claim are up to the caller.
int ReadOfflineOrderFile(QueueReading& reading, const QString& path, const QString& orderNo)
{
    const os::PathParts parts = os::splitPath(path);
    return plot_order_queue::readOrderFile(reading, os::OpenFolder::openRoot(parts.folder), parts.name, orderNo);
}

// Queues the orders of a folder that are not queued yet and tells whether any row was added.
// Escape ends the scan before the next order file; rows already added stay.
bool ReadOfflineOrders(QueueReading& reading, const QString& folder)
{
    using namespace plot_order_queue;
    if (folder.isEmpty())
        return false;
    // The folder is opened once and every file read from that open folder; it is listed at
    // every step, in name order ignoring case, links and other non-files never listed.
    const os::OpenFolder open = os::OpenFolder::openRoot(folder);
    if (!open.isOpen())
        return false;
    QueuedOrders queued(reading.queue);
    bool added = false;
    for (const QString& name : open.list({{}, false}).files) {
        // Extension and order number come from the released name, so a claim is recognised as the
        // same order as its released file.
        const QString released = orders::releasedNameOf(name);
        if (!released.endsWith(QLatin1String(".kvp"), Qt::CaseInsensitive)
            && !released.endsWith(QLatin1String(".kvt"), Qt::CaseInsensitive))
            continue;
        if (reading.escapePressed())
            break;
        // Cuts the dot and three letters: "PDF_12.kvp" gives "PDF_12". The key has no extension,
        // so once one file of an order number has given rows, another with the same number is
        // skipped.
        const QString orderNo = released.left(released.size() - 4);
        const QString key = runtime::upper(orderNo);
        if (queued.contains(key) || (reading.heldBack && reading.heldBack->contains(key)))
            continue;
        // A claim is another executor's while its lease is held.
        if (name != released && !ClaimIsFree(open, name, reading.executor, reading.leases))
            continue;
        if (readOrderFile(reading, open, name, orderNo) > 0) {
            added = true;
            // The rows just appended lie beyond the count QueuedOrders took at the start, so the
            // order has to be entered by hand.
            queued.insert(key);
        }
    }
    return added;
}

// Returns the new path, or an empty string when the file could not be renamed.
QString SetReleasedFileAside(const QString& path)
{
    const os::PathParts parts = os::splitPath(path);
    return plot_order_queue::setAsideIn(os::OpenFolder::openRoot(parts.folder), parts.name);
}

// Joins with the separator the folder itself uses: "D:\pdf" takes a backslash, "/srv/pdf" a slash.
// An empty folder or name gives an empty result, meaning no copy.
QString PdfFolderFile(const QString& pdfFolder, const QString& name)
{
    if (pdfFolder.isEmpty() || name.isEmpty())
        return {};
    return pdfFolder + (pdfFolder.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/')) + name;
}

// Works on the queue's current row, so the caller must have positioned it. The name is worked out
// afresh because a number free at reading time may be taken by now.
OutputName OutputFileNameNow(db::Recordset& queue, const QString& separator)
{
    using namespace plot_order_queue;
    const QString orderNo = queue[kPlotOrderNo].textOrEmpty();
    const QString stored = queue[kFormatName].textOrEmpty();
    const QString path = queue[kPlotFilename].textOrEmpty();
    const QString option = queue[kNamingOption].textOrEmpty();
    if (runtime::lower(QFileInfo(queue[kPlotOrderFilename].textOrEmpty()).suffix()) == QLatin1String("kvp")) {
        if (!hasPrefix(orderNo, {"PDF_", "PDF1", "PDF2", "PDF3"}))
            return {stored};
        // The detail comes from the column dataRow stored it in: the copies for .kvp rows, the
        // printer for .kvt rows. Exchanging them would change the names.
        return DeriveOutputName(orderNo, path, option, queue[kNumCopies].textOrEmpty(), queue[kColorMode].textOrEmpty(),
                                separator, queue[kPdfFolder].textOrEmpty());
    }
    // A mail row names the file it sends.
    if (orderNo.startsWith(QLatin1String("E-MailM")))
        return {stored};
    return DeriveOutputName(orderNo, path, option, queue[kPrinter].textOrEmpty(), QString(), separator);
}

// The same derivation for callers that need only the name and not whether it was numbered.
QString DeriveOutputFileName(const QString& orderNo, const QString& documentPath, const QString& namingOption,
                             const QString& detail, const QString& colour, const QString& separator,
                             const QString& pdfFolder)
{
    return DeriveOutputName(orderNo, documentPath, namingOption, detail, colour, separator, pdfFolder).name;
}

// Builds the output name from the order kind, the detail and the naming option. An empty name
// means none can be given: the document's folder does not exist, the kind is unknown, the detail
// is incomplete or all numbers are taken.
OutputName DeriveOutputName(const QString& orderNo, const QString& documentPath, const QString& namingOption,
                            const QString& detail, const QString& colour, const QString& separator,
                            const QString& pdfFolder)
{
    using namespace plot_order_queue;
    QString option = namingOption.trimmed();
    const QString trimmedDetail = detail.trimmed();
    const QString folder = folderOf(documentPath);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    const QString documentName = fileNameOf(documentPath);
    // Takes off a dot and a three-letter extension: "Teil.drw" becomes "Teil".
    const QString base = documentName.left(documentName.size() - 4);
    QString resolution, mode, extension;
    const QString kind = orderNo.left(4);
    const bool extract = orderNo.startsWith(QLatin1String("StckLst"));
    if (kind == QLatin1String("PDF_") || kind == QLatin1String("PDF1") || kind == QLatin1String("PDF2")
        || kind == QLatin1String("PDF3")) {
        resolution = trimmedDetail + QStringLiteral("DPI");
        mode = colour.trimmed() == QLatin1String("In Farbe") ? QStringLiteral("_Color") : QStringLiteral("_Mono");
        extension = QStringLiteral("pdf");
    } else if (kind == QLatin1String("Expo")) {
        // The format stands after " = ": "Format = STEP" gives "STEP" and so the extension "stp".
        const QStringList parts = trimmedDetail.split(QStringLiteral(" = "));
        if (parts.size() < 2)
            return {};
        extension = exportExtension(parts[1]);
        if (extension.isEmpty())
            return {};
        // Overrides the row's option, so an export always takes the document's own name and is
        // never numbered.
        option = QStringLiteral("(1)");
    } else if (kind == QLatin1String("TIF_")) {
        const QStringList parts = trimmedDetail.split(QStringLiteral(" = "));
        if (parts.size() < 2)
            return {};
        resolution = parts[1].isEmpty() ? QStringLiteral("XRes") : parts[1] + QStringLiteral("DPI");
        mode = QStringLiteral("_1-Bit");
        extension = QStringLiteral("tif");
    } else if (extract) {
        // The part before "/" chooses the file type by its last four letters and the part after it
        // goes into the name: "Text/Pos" gives a txt file with "Pos".
        const QStringList parts = trimmedDetail.split(QLatin1Char('/'));
        if (parts.size() < 2)
            return {};
        // Spreadsheet bills are workbooks of today's format.
        extension = runtime::upper(parts[0].right(4)) == QLatin1String("TEXT") ? QStringLiteral("txt")
                                                                                : QStringLiteral("xlsx");
        resolution = parts[1];
    } else {
        return {};
    }
    // The second character decides, as in "(1)": the name is then fixed, without a number and
    // without a look at existing files. Other options fall through to the numbered names.
    if (option.size() >= 2 && option.at(1) == QLatin1Char('1')) {
        if (extract)
            return {base + separator + resolution + QLatin1Char('.') + extension};
        // Only three characters are cut, so the dot stays: "Teil.drw" becomes "Teil.pdf".
        return {documentName.left(documentName.size() - 3) + extension};
    }
    const std::vector<os::OpenFolder> written = writtenFolders(orderNo, folder, pdfFolder);
    for (int n = 1; n <= 99; ++n) {
        // With separator "-", 300 DPI and no colour the first try for "Teil" is
        // "Teil-300DPI_Mono#01.pdf".
        const QString candidate = base + separator + resolution + mode + QLatin1Char('#')
                                  + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) + QLatin1Char('.') + extension;
        // A number must be free in every folder written to, so both copies carry the same one: if
        // 01 exists only in the PDF folder, both become 02. Anything but Missing counts as taken.
        if (std::all_of(written.begin(), written.end(),
                        [&](const os::OpenFolder& f) { return f.kind(candidate) == os::EntryKind::Missing; }))
            return {candidate, true};
    }
    return {};
}

}  // namespace offline
