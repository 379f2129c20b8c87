#include "common/orders/OfflineOrder.h"

#include "common/orders/Address.h"
#include "common/orders/OrderCheck.h"
#include "common/orders/OrderContext.h"
#include "common/orders/OrderFiles.h"
#include "common/orders/ProtocolTable.h"
#include "common/orders/UnheldNames.h"
#include "common/startup/Failure.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace orders {

namespace offline_order {

    const QString kMissing = QStringLiteral("Achtung: Dokument ist im Verzeichnis nicht vorhanden!");

    // The wording of one kind of order: prefix and extension go into file names, title stands
    // before the order number in the protocol, word names the order in the check message and
    // listHeading stands above the list in protocols not from the workbench.
    struct KindTexts {
        QString prefix, extension, title, word, listHeading;
    };

    // Picks the texts by kind. drucklan matters for the two plot kinds alone, and the storage
    // place becomes part of the prefix for PDF and workbench TIFF orders: a PDF order for place 2
    // gets "PDF2KVP".
    KindTexts textsOf(const OfflineOrderRequest& request, bool drucklan)
    {
        const bool workbench = request.origin == OrderOrigin::Workbench;
        const QString offline = workbench ? QStringLiteral("O F F L I N E  ") : QString();
        const QString place = QString::number(request.storagePlace);
        switch (request.kind) {
        case OfflineKind::Plot:
            return {drucklan ? QStringLiteral("PlotSEP") : QStringLiteral("PlotKVP"),
                    drucklan ? QStringLiteral("sep") : QStringLiteral("kvp"),
                    offline + QStringLiteral("P L O T A U F T R A G  "), QStringLiteral("Plotauftrag"),
                    QStringLiteral("Liste der Plotdaten und Pfad-u. Dateinamen")};
        case OfflineKind::PlotDispatch:
            return {drucklan ? QStringLiteral("PlotSendSEP") : QStringLiteral("PlSeKVP"),
                    drucklan ? QStringLiteral("sep") : QStringLiteral("kvp"),
                    offline + QStringLiteral("P L O T - V E R S A N D A U F T R A G  "),
                    QStringLiteral("Plot-Versandauftrag"), QStringLiteral("Liste der Plotdaten und Pfad-u. Dateinamen")};
        case OfflineKind::Pdf:
            return {QStringLiteral("PDF") + place + QStringLiteral("KVP"), QStringLiteral("kvp"),
                    offline + QStringLiteral("P D F - A U F T R A G  "), QStringLiteral("PDF-Auftrag"),
                    QStringLiteral("Liste der PDF-Daten und Pfad-u. Dateinamen")};
        case OfflineKind::WorkbenchTiff:
            return {QStringLiteral("TIFF") + place + QStringLiteral("KVP"), QStringLiteral("kvp"),
                    QStringLiteral("T I F F - A U F T R A G  "), QStringLiteral("TIFF-Auftrag"),
                    QStringLiteral("Liste der TIFF-Daten und Pfad-u. Dateinamen")};
        case OfflineKind::Tiff:
            return {QStringLiteral("TIF_KVT"), QStringLiteral("kvt"), QStringLiteral("T I F F - A U F T R A G  "),
                    QStringLiteral("TIFF-Auftrag"), QStringLiteral("Liste der TIFF-Daten und Pfad-u. Dateinamen")};
        case OfflineKind::Extract:
            return {QStringLiteral("StckLst"), QStringLiteral("kvt"),
                    QStringLiteral("A U F T R A G  F Ü R  A U S Z Ü G E  "), QStringLiteral("Auftrag für Auszüge"),
                    QStringLiteral("Liste der Daten für Auszug und Pfad-u. Dateinamen")};
        // Leaves the switch for the return below it, so the function returns a value on every
        // path.
        case OfflineKind::Export:
            break;
        }
        return {QStringLiteral("ExpoKVT"), QStringLiteral("kvt"), QStringLiteral("E X P O R T - A U F T R A G  "),
                QStringLiteral("Übersetzungsauftrag"), QStringLiteral("Liste der Exportdaten und Pfad-u. Dateinamen")};
    }

    bool isPlot(OfflineKind kind)
    {
        return kind == OfflineKind::Plot || kind == OfflineKind::PlotDispatch;
    }

    // The kinds whose table is printed from jobRows with the TIFF header; the others print
    // plotRows.
    bool isNarrow(OfflineKind kind)
    {
        return kind == OfflineKind::Tiff || kind == OfflineKind::Export || kind == OfflineKind::Extract;
    }

    void writeHeading(ProtocolTable& table, const QString& heading)
    {
        table.put(heading);
        // The underline is as long as the heading, one underscore per character.
        table.put(QString(heading.size(), QLatin1Char('_')));
        table.put(QString());
    }

    // AssignedPrinters holds the colour printers for A0 to A4 at 0 to 4 and the black and white
    // ones at 5 to 9, so black and white A3 is read from index 8.
    void writePrinterNotes(ProtocolTable& table, const OfflineSettings& settings)
    {
        table.put(QStringLiteral("Zuordnung der Plotter/Drucker zu Format und Farbe"));
        // 49 is the length of the heading above.
        table.put(QString(49, QLatin1Char('_')));
        table.put(QString());
        for (int n = 0; n < 5; ++n)
            table.put(QStringLiteral("Farbdrucker   DIN A") + QString::number(n) + QStringLiteral(" = ")
                      + settings.AssignedPrinters[size_t(n)]);
        table.put(QString());
        for (int n = 0; n < 5; ++n)
            table.put(QStringLiteral("Schwarz/Weiss DIN A") + QString::number(n) + QStringLiteral(" = ")
                      + settings.AssignedPrinters[size_t(n + 5)]);
    }

    // Writes the name of a driver or the text for none, then the hint. With emptyIsName an empty
    // name counts as given and leaves nameLine with nothing after it; without it an empty name is
    // treated like "Keine Angabe".
    void writeDriverNote(ProtocolTable& table, const QString& nameLine, const QString& name, bool emptyIsName,
                         const QString& none, const QString& hint)
    {
        const bool unset = (name.isEmpty() && !emptyIsName) || name == QStringLiteral("Keine Angabe");
        table.put(unset ? none : nameLine + name);
        table.put(hint);
        table.put(QString());
    }

    // Writes what follows the list: the printer assignment for plots, the PDF writer or the TIFF
    // driver. The number of blank lines before it depends on the origin, so a change here shifts
    // the end of several protocols.
    void writeNotes(ProtocolTable& table, const OfflineSettings& settings, const OfflineOrderRequest& request)
    {
        const bool workbench = request.origin == OrderOrigin::Workbench;
        // The other writers' protocols always end with two empty lines before the notes.
        if (!workbench)
            table.PrintBlankLines(2);
        if (isPlot(request.kind)) {
            // One row that leaves the choice of printer open is enough; upper and lower case do
            // not matter. The flag is used for workbench orders alone.
            bool detect = false;
            for (const PlotRow& row : request.plotRows)
                detect = detect || row.printer.toUpper() == QStringLiteral("PLOTTER/DRUCKER ERMITTELN");
            if (workbench) {
                // The workbench's plot protocol always ends with two empty lines, the
                // assignment after them only when the printer is found by format and colour.
                table.PrintBlankLines(2);
                if (detect)
                    writePrinterNotes(table, settings);
                return;
            }
            // For the other writers the assignment depends on the settings being complete,
            // whatever printers the rows name.
            if (settings.PrinterAssignmentComplete)
                writePrinterNotes(table, settings);
            else
                table.put(QStringLiteral("(Keine Zuordnung der Plotter/Drucker zu Format und Farbe in der Ini-Tabelle.)"));
        } else if (request.kind == OfflineKind::Pdf && (workbench || !settings.PdfOfflineWriterName.isEmpty())) {
            // An order from elsewhere gets here only with a PDF writer set; with an empty name its
            // note is left out altogether.
            if (workbench)
                table.PrintBlankLines(2);
            // The workbench names an empty writer as it is; only "Keine Angabe" means none.
            writeDriverNote(table, QStringLiteral("Name des PDFWriters vom Offline-Server = "),
                            settings.PdfOfflineWriterName, workbench,
                            QStringLiteral("(Keine Zuordnung zum PDFWriter in der Ini-Tabelle.)"),
                            QStringLiteral("(Der PDFWriter muss auf dem gleichem System wie 'Quandor' installiert sein.)"));
        } else if (request.kind == OfflineKind::WorkbenchTiff) {
            table.PrintBlankLines(2);
            writeDriverNote(
                table, QStringLiteral("Name des TIFF-Druckertreibers vom Offline-Server = "),
                settings.TiffOfflineDriverName, false,
                QStringLiteral("(Keine Zuordnung zum TIFF-Druckertreiber in der Ini-Tabelle.)"),
                QStringLiteral("(Der TIFF-Druckertreiber muss auf dem gleichem System wie 'Quandor' installiert sein.)"));
        }
    }

    // The drawings of the order in protocol order.
    QStringList pathsOf(const OfflineOrderRequest& request)
    {
        // Plot rows come before job rows. The DRUCKLAN list in the protocol and the released file
        // both take their paths from here, so they agree in content and order.
        QStringList paths;
        for (const PlotRow& row : request.plotRows)
            paths << row.path;
        for (const JobRow& row : request.jobRows)
            paths << row.path;
        return paths;
    }

    // The names the order writes on lines of their own: its drawings and the output folders
    // of storage places 2 and 3.
    QStringList namesOf(const OfflineOrderRequest& request)
    {
        // A row's output folder joins the names when a storage place above 1 is used by an order
        // that is not a plot. These names are tested before the protocol is created.
        QStringList names = pathsOf(request);
        if (!isPlot(request.kind) && request.storagePlace > 1)
            for (const PlotRow& row : request.plotRows)
                names << row.outputFolder;
        return names;
    }

    // Writes the body after line 1; true when a document of the order is missing.
    bool writeBody(ProtocolTable& table, const OfflineSettings& settings,
                   const OfflineOrderRequest& request, const KindTexts& texts, const NewOrder& order,
                   const QString& recipient, bool drucklan)
    {
        // Nearly every spacing below depends on this flag: the workbench and the other writers lay
        // out the same content with different blank lines and headings.
        const bool workbench = request.origin == OrderOrigin::Workbench;
        table.PrintBlankLines(2);
        // A dispatch order names its recipient with the address block; the other kinds stay in the
        // house and name computer and user.
        if (request.kind == OfflineKind::PlotDispatch) {
            Address address;
            table.PrintPlotDispatchAddress(request.recipient, address, workbench ? 0 : 3);
        } else {
            if (workbench)
                table.put(QStringLiteral("Weiterleiten an:"));
            table.put(QStringLiteral("Inhaus für ") + recipient);
            table.PrintBlankLines(2);
        }
        // The stamp made with the order number, so the date line belongs to the same moment as the
        // file's name.
        const auto& p = order.TimeStampParts;
        table.put(texts.title + order.OrderNo + QLatin1Char('.') + texts.extension);
        // The workbench's PDF and TIFF orders put the date right under the title; its plot
        // orders leave one empty line between them and two after the date.
        const bool fileOrder = workbench && !isPlot(request.kind);
        if (!fileOrder)
            table.put(QString());
        table.put(QStringLiteral("Datum: ") + p[0] + QLatin1Char('.') + p[1] + QLatin1Char('.') + p[2]
                  + QStringLiteral("  Uhrzeit: ") + p[3] + QLatin1Char(':') + p[4] + QLatin1Char(':') + p[5]);
        if (!workbench) {
            // The report's orders: the dispatch kind and one empty line, or two empty lines.
            if (request.kind == OfflineKind::PlotDispatch)
                table.put(QStringLiteral("Versandart: ") + texts.extension.toUpper() + QStringLiteral("/Versand"));
            else
                table.put(QString());
            table.put(QString());
        } else {
            table.PrintBlankLines(2);
        }
        bool missing = false;
        // A DRUCKLAN protocol lists bare paths without the table of formats and printers, and
        // returns before the table code below.
        if (drucklan) {
            if (!workbench)
                writeHeading(table, QStringLiteral("Liste der Pfad- und Dateinamen"));
            for (const QString& path : pathsOf(request)) {
                // Looked up while writing, so the note tells the state at this moment. The path is
                // written for a missing document too; the order is not cut down.
                if (QFileInfo::exists(path)) {
                    table.put(path);
                    continue;
                }
                missing = true;
                if (workbench)
                    table.put(QString());
                table.put(kMissing);
                table.put(path);
                table.put(QString());
            }
            if (!workbench)
                writeNotes(table, settings, request);
            return missing;
        }
        if (!workbench)
            writeHeading(table, texts.listHeading);
        // Called after the entry's own line, so the note stands below the entry it is about. It
        // sets missing for the whole order, which later brings the warning in the check message.
        const auto noteMissing = [&](const QString& path) {
            if (QFileInfo::exists(path))
                return;
            missing = true;
            // The other writers set a plot or PDF entry's note apart by an empty line.
            if (!workbench && !isNarrow(request.kind))
                table.put(QString());
            table.put(kMissing);
            if (!workbench)
                table.put(path);
            table.put(QString());
        };
        // The narrow kinds read jobRows and the others plotRows, so a request must fill the list
        // that fits its kind.
        if (isNarrow(request.kind)) {
            table.PrintTiffOrderHeader(request.middleHeading);
            for (const JobRow& row : request.jobRows) {
                table.PrintTiffOrderLine(row.format, row.job, row.rank, row.path);
                noteMissing(row.path);
            }
        } else {
            // Plot orders have no output folder: they pass place 0 to each line, and the header
            // gets false for the same reason.
            const int place = isPlot(request.kind) ? 0 : request.storagePlace;
            table.PrintPlotOrderHeader(!isPlot(request.kind));
            for (const PlotRow& row : request.plotRows) {
                table.PrintPlotOrderLine(row.format, row.printer, row.paper, row.colour, row.copies, row.orientation,
                                         row.scale, row.rank, row.path, place, row.outputFolder);
                noteMissing(row.path);
            }
        }
        // The notes follow the last entry, also when the list is empty.
        writeNotes(table, settings, request);
        return missing;
    }

    // Builds the text of the check dialog: what OK does, a warning when a document is missing, and
    // the offer to delete the source data.
    QString checkMessage(const OfflineOrderRequest& request, const KindTexts& texts, bool missing)
    {
        QString message = QStringLiteral("Mit der Taste <OK> wird der ") + texts.word
                          + QStringLiteral(" zur Offlinebearbeitung bereitgestellt. ");
        const bool workbench = request.origin == OrderOrigin::Workbench;
        if (missing)
            message += QStringLiteral("\r\nACHTUNG: ")
                       + (workbench ? QStringLiteral("Überprüfen Sie die Liste des ") + texts.word + QStringLiteral("s !")
                                    : QStringLiteral("Überprüfen Sie die Liste des Versandauftrages!"))
                       + QStringLiteral("\r\nEin oder mehrere Dokumente sind im Verzeichnis nicht vorhanden.");
        // The source data are mentioned for the workbench's plot orders and for orders from the
        // plot list, whatever their kind.
        if ((workbench && isPlot(request.kind)) || request.origin == OrderOrigin::PlotList)
            message += QStringLiteral("\r\n\r\nDie Ausgangsdaten (Inhalt der Tabelle und die Textdatei "
                                      "'KVdrawingPart.txt') können gelöscht werden.");
        return message;
    }

}  // namespace offline_order

// Runs the order from request to release. Before the protocol exists a refusal simply returns;
// once it exists, a failed or declined order has its protocol removed. A caller tells success by
// result.released.
OfflineOrderResult WriteOfflineOrder(OrderContext& context, const OfflineSettings& settings,
                                     const OfflineOrderRequest& request)
{
    OfflineOrderResult result;
    // Compared without regard to case and tied to the plot kinds, so a PDF or TIFF order keeps its
    // full table even when DRUCKLAN is set.
    const bool drucklan = settings.OfflinePlotProgram.toUpper() == QStringLiteral("DRUCKLAN")
                          && offline_order::isPlot(request.kind);
    const offline_order::KindTexts texts = offline_order::textsOf(request, drucklan);
    // Tested before a file is created, so a drawing or folder name that cannot be written leaves
    // nothing to clean up.
    if (!NamesHeld(context, offline_order::namesOf(request)))
        return result;
    const QString folder = GetUserOrderDirectory(context);
    if (folder.isEmpty())
        return result;
    os::AnsiTextWriter file;
    const auto order = CreateOrderProtocol(file, context.OrderDirectory, folder, texts.prefix, context.OrderDirectory, texts.extension);
    if (!order) {
        // errno is copied at once, because the calls that build the report may change it.
        const int cause = errno;
        startup::reportFailure(
            context.ui, context.focusWindow, QStringLiteral("Pfadname zum Plot- und Versandverzeichnis"),
            runtime::withCause(QStringLiteral("Fehler beim Erstellen des Pfadnamens zum Plot- und Versandverzeichnis!"), cause),
            runtime::systemError(75, context.ui.programName(), QStringLiteral("Pfad-/Dateizugriffsfehler: ") + folder, cause));
        return result;
    }
    // Set before the outcome is known, so the result names the protocol and the planned file also
    // when the release fails.
    result.protocolPath = order->protocolPath;
    result.TimeStampParts = order->TimeStampParts;
    // Order number and extension make the released file's name: order number X of a PDF order
    // gives "X.kvp" in the order directory.
    result.releasedPath = QDir(context.OrderDirectory).filePath(order->OrderNo + QLatin1Char('.') + texts.extension);
    ProtocolTable table(context, file);
    // The columns are set before the first line is written. Plot orders never get the storage
    // place layout, whatever storagePlace says.
    table.SetPlotColumnWidths(request.landscape, !offline_order::isPlot(request.kind) && request.storagePlace > 0);
    const bool dispatch = request.kind == OfflineKind::PlotDispatch;
    const QString inHouse = context.ComputerName + QStringLiteral(", ") + context.UserName;
    const QString kindB = dispatch ? QStringLiteral("Versand") : QStringLiteral("Inhaus");
    // The protocol's lines reach the file together, what was written before a failure too.
    table.beginEntry();
    try {
        // Six fields parted by slashes. For computer PC7 and user U1 an in-house PDF order starts
        // with "PC7/U1/PC7, U1/KVP/Inhaus/0".
        table.put(context.ComputerName + QLatin1Char('/') + context.UserName + QLatin1Char('/')
                  + (dispatch ? request.recipient : inHouse) + QLatin1Char('/') + texts.extension.toUpper()
                  + QLatin1Char('/') + kindB + QStringLiteral("/0"));
        result.documentMissing =
            offline_order::writeBody(table, settings, request, texts, *order, inHouse, drucklan);
        // Asked before endEntry, while the lines are still held together. It catches names from
        // the settings, such as printers, which NamesHeld was not given above.
        if (table.unheldName()) {
            // A name of the settings that the file cannot hold (a printer's, a folder's): the
            // order goes like a declined one.
            file.close();
            os::removeFileUnder(result.protocolPath, context.OrderDirectory);
            result.protocolPath.clear();
            ReportUnheldName(context, *table.unheldName());
            return result;
        }
        // endEntry hands over the held lines and close finishes the file; a failure of either
        // counts as a failed order, so a protocol that was not fully written never reaches the
        // check dialog.
        if (!table.endEntry() || !file.close())
            throw runtime::systemError(57, context.ui.programName(),
                                       QStringLiteral("Fehler beim Schreiben in die Datei ") + result.protocolPath,
                                       file.error());
    } catch (const std::exception& caught) {
        // Chooses between two wordings of the report; the clean-up is the same for both.
        const bool finder = request.origin == OrderOrigin::PlotList;
        startup::reportFailure(context.ui, context.focusWindow, QStringLiteral("Offline-Auftrag"),
                               runtime::withCause(finder ? QStringLiteral("Fehler beim Erstellen eines Offline-Auftrags!")
                                                         : QStringLiteral("Fehler beim Erstellen des Auftrags ")
                                                               + order->OrderNo + QLatin1Char('!'),
                                                  runtime::causeOf(caught)),
                               caught);
        // A protocol cut short is never released: it goes like a declined one.
        file.close();
        os::removeFileUnder(result.protocolPath, context.OrderDirectory);
        // An empty protocolPath tells the caller that no protocol is left.
        result.protocolPath.clear();
        return result;
    }

    // The dialog works on this object: it gets the paths and the message from here, and its answer
    // comes back as the result of ShowOrderCheck.
    OrderCheck check;
    check.OrderProtocolPath = result.protocolPath;
    check.OrderFileName = QFileInfo(result.releasedPath).fileName();
    check.OfflineOrderPath = result.releasedPath;
    check.OrderCheckMessage = offline_order::checkMessage(request, texts, result.documentMissing);
    const OrderCheckLabels labels{request.origin == OrderOrigin::Workbench ? QStringLiteral("Offline-Auftrag prüfen")
                                                                           : QString(),
                                  QDir::toNativeSeparators(context.OrderDirectory)};
    // At this point the protocol is complete and closed, so it can be opened from the dialog. A
    // declined order loses its protocol and returns before a file is released.
    if (!ShowOrderCheck(context, check, labels, request.deleteSourceData)) {
        DeleteOrderProtocol(context, result.protocolPath);
        return result;
    }
    // DRUCKLAN gets a file made from the drawing paths, the other programs a copy of the protocol.
    // Both calls give nothing on failure.
    const std::optional<ReleasedOrder> released =
        drucklan ? WriteSepFile(result.protocolPath, result.releasedPath, offline_order::pathsOf(request))
                 : ReleaseOrderCopy(result.protocolPath, result.releasedPath);
    // Copied right after the release for the report below; it has a meaning only when released is
    // empty.
    const int cause = errno;
    result.released = released.has_value();
    if (released) {
        // The release may return other paths than the planned ones, so the result takes over what
        // it reports.
        result.protocolPath = released->protocolPath;
        result.releasedPath = released->releasedPath;
    } else {
        // Nothing is removed here: after a failed release the result still names the protocol and
        // the file that was meant to be released, with released false.
        startup::reportFailure(context.ui, context.focusWindow, QStringLiteral("Offline-Auftrag"),
                               runtime::withCause(QStringLiteral("Der Auftrag konnte nicht bereitgestellt werden!"), cause),
                               runtime::systemError(75, context.ui.programName(),
                                                    QStringLiteral("Pfad-/Dateizugriffsfehler: ") + result.releasedPath,
                                                    cause));
    }
    return result;
}

}  // namespace orders
