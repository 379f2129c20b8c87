/*
 * Writes the dispatch protocol of the single document shown on the workbench. The names are
 * checked first, then the protocol file is created in the user's order folder, writeBody fills it
 * line by line, and the file is closed before its fate is decided. writeBody shares the order
 * struct with its caller and notes a missing document there. A failed write is told but still
 * returns the path, whereas a name the file cannot hold removes the protocol and returns an empty
 * order.
 */
#include "brenvik/orderfiles/DispatchOrder.h"

#include "common/orders/Address.h"
#include "common/orders/AddressTable.h"
#include "common/orders/OrderContext.h"
#include "common/orders/MailProtocolHead.h"
#include "common/orders/OrderFiles.h"
#include "common/orders/ProtocolTable.h"
#include "common/orders/UnheldNames.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>

#include <cerrno>

namespace orderfiles {

namespace dispatch_order {

    void warn(orders::OrderContext& context, const QString& title, const QString& text)
    {
        context.ui.inform(title, text, ui::Icon::Warning);
    }

    // Prints the protocol from top to bottom; the order of the calls is the layout of the file.
    // Problems with single entries are told or noted in the text and the writing goes on, while an
    // exception leaves to the caller.
    void writeBody(orders::OrderContext& context, orders::ProtocolTable& table, const DispatchDocument& d,
                   const QString& recipient, const QString& sendType, DispatchOrder& order)
    {
        // The part before the first slash: "Solid Edge mit Modell/CD" gives "Solid Edge mit
        // Modell". A send type without a slash is taken whole.
        const QString word = sendType.section(QLatin1Char('/'), 0, 0);
        // The first line joins the order's key data, for example "RECHNER/anna/Kunde/Solid
        // Edge/CD/0". The send type may bring a slash of its own, and the closing 0 is the status.
        table.put(context.ComputerName + QLatin1Char('/') + context.UserName + QLatin1Char('/') + recipient
                  + QLatin1Char('/') + sendType + QStringLiteral("/0"));
        table.put(QString());
        table.PrintPasswordGrid();
        table.PrintBlankLines(2);
        orders::PrintAddressOrNone(context, table, recipient);
        table.PrintBlankLines(2);
        table.put(QStringLiteral("V E R S A N D A U F T R A G  ") + order.orderName);
        table.put(QString());
        table.put(orders::DispatchDateLine(order.TimeStampParts));
        table.put(QString());
        table.put(QStringLiteral("Versandart: ") + sendType);
        // Three characters without the dot, in lower case, so "Blatt.DFT" counts as "dft".
        const QString extension = d.Txtfilename.right(3).toLower();
        bool withModels = false;
        // The compared text is exactly 21 characters long, so whatever follows it, such as "/CD",
        // does not matter.
        if (sendType.left(21).toUpper() == QStringLiteral("SOLID EDGE MIT MODELL")) {
            if (extension == QStringLiteral("dft")) {
                withModels = true;
                table.put(QStringLiteral("(Bei 'Solid Edge mit Modell' werden alle auf der Zeichnung vorhandenen"));
                table.put(QStringLiteral(" Modelle mit Dateiname und Pfadname aufgelistet.)"));
            } else {
                // The order is not given up here: it is written as usual, but withModels stays
                // false and no models are listed.
                warn(context, QStringLiteral("Solid Edge mit Modell bei Zeichnungen"),
                     QStringLiteral("Die Versandart 'Solid Edge mit Modell' ist nur bei Zeichnungen zulässig!"));
            }
        }
        table.put(QString());
        if (extension == QStringLiteral("asm")) {
            table.put(QStringLiteral("Hinweis: Baugruppen sollten über 'Auszüge' in Brenvik zusammengestellt werden."));
            table.put(QString());
        }
        table.PrintDispatchTableHeader();
        if (!table.PrintDocuLine(d.TxtDokuBezVorh, d.TxtRevBezVorh, d.TxtDateiName))
            warn(context, QStringLiteral("Versandauftrag"),
                 runtime::withCause(QStringLiteral("Versandprotokoll konnte nicht vollständig erstellt werden!"),
                                    table.writeError()));
        // The path is printed even when the file does not exist, so that the notice below stands
        // directly under the path it is about.
        table.PrintPathLine(d.Txtfilename, word);
        if (!QFileInfo::exists(d.Txtfilename)) {
            table.put(QStringLiteral("Achtung: Dokument ist im Verzeichnis nicht vorhanden!"));
            order.documentMissing = true;
        }
        // Gives the call a flag to work on when the caller passed none.
        bool ignoredBusy = false;
        if (d.withZusDoku
            && !table.PrintZusDokuLinesFromGrid(d.ZusDokuRecordset, d.ZusDokuListBusy ? *d.ZusDokuListBusy : ignoredBusy))
            warn(context, QStringLiteral("Versandauftrag"),
                 QStringLiteral("Beim Hinzufügen der zusätzlichen Dokumente ist ein Fehler aufgetreten!\r\n\r\n"
                                "Überprüfen Sie die Einträge bei 'Zusätzliche Dokumente' im Versandauftrag."));
        // The models are looked up by the drawing's designation and revision, not by its file
        // name. Names and paths come back as two lists that are read with the same index.
        if (withModels) {
            QStringList names, paths;
            if (ModelsOfDrawing(context, d.TxtDokuBezVorh, d.TxtRevBezVorh, names, paths)) {
                for (qsizetype i = 0; i < names.size(); ++i) {
                    table.PrintModelLine(names[i]);
                    table.PrintPathLine(paths[i], word);
                }
            } else {
                table.put(QStringLiteral("Achtung: Zugehöriges Modell ist in der Datenbank nicht erfasst!"));
                table.put(QStringLiteral("Keine Angabe zu Dateiname und Pfadname."));
            }
        }
        table.PrintEmptyDocuLine();
    }

}  // namespace dispatch_order

DispatchOrder WriteDispatchOrderFromList(orders::OrderContext& context, const DispatchDocument& document,
                                         const QString& recipient, const QString& sendType)
{
    DispatchOrder order;
    // Collects the paths that are known before writing, the additional documents only when they
    // were chosen, so that a name that cannot be held stops the order before a file exists.
    QStringList names{document.Txtfilename};
    if (document.withZusDoku)
        names << orders::ZusDokuPathsOfGrid(document.ZusDokuRecordset);
    if (!orders::NamesHeld(context, names))
        return order;
    const QString folder = orders::GetUserOrderDirectory(context);
    if (folder.isEmpty())
        return order;
    os::AnsiTextWriter file;
    const auto created = orders::CreateOrderProtocol(file, context.OrderDirectory, folder, QStringLiteral("VersandE"));
    const QString failureTitle = QStringLiteral("Eintragen in 'VersandE'Datum'Uhrzeit'.txt'");
    const QString failureText = QStringLiteral("Fehler beim Eintragen in 'VersandE'Datum'Uhrzeit'.txt'!");
    if (!created) {
        // Kept at once, because the calls to the user interface below may change errno.
        const int cause = errno;
        context.ui.setBusy(false);
        context.ui.focus(context.focusWindow);
        dispatch_order::warn(context, failureTitle, runtime::withCause(failureText, cause));
        return order;
    }
    // Filled in before the body is written, so that the caller learns the path even of a protocol
    // that then fails.
    order.orderPath = created->protocolPath;
    order.orderName = created->OrderNo + QStringLiteral(".txt");
    order.TimeStampParts = created->TimeStampParts;
    orders::ProtocolTable table(context, file);
    // The widths have to stand before writeBody prints the table header.
    table.SetDispatchColumnWidths(document.landscape);
    bool failed = false;
    try {
        dispatch_order::writeBody(context, table, document, recipient, sendType, order);
    } catch (const std::exception&) {
        // Only remembered, because the file must still be closed. The close stands first in the
        // condition below, so a failure here cannot skip it.
        failed = true;
    }
    // A write the file system tells only at the close fails the protocol too.
    if (!file.close() || failed) {
        context.ui.setBusy(false);
        context.ui.focus(context.focusWindow);
        dispatch_order::warn(context, failureTitle, runtime::withCause(failureText, file.error()));
    }
    // Asked after the close, so the file is no longer open when it is removed. The check at the
    // start could not know the models, which are read from the database while the body is written.
    if (table.unheldName()) {
        // A model of the drawing, say, that the file cannot hold: nothing is left to check.
        os::removeFileUnder(order.orderPath, context.OrderDirectory);
        orders::ReportUnheldName(context, *table.unheldName());
        // A fresh order, so the caller sees an empty path and not that of the removed file.
        return DispatchOrder{};
    }
    // Also reached after the failure warning, with orderPath still set; the caller then decides
    // about the incomplete protocol.
    return order;
}

}  // namespace orderfiles
