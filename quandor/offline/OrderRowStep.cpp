#include "quandor/offline/OrderRowStep.h"

#include "common/orders/OrderDocument.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/os/FilePresence.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/SystemErrorText.h"
#include "quandor/journal/JournalNotWritten.h"
#include "quandor/offline/OrderClaim.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "quandor/send/SendFormats.h"

#include <QFileInfo>

#include <cerrno>

namespace offline {

namespace order_row_step {

    QString documentName(const QString& path)
    {
        return QFileInfo(path).fileName();
    }

    // The text put before an output routine's failure text.
    QString failurePrefix(OrderRowKind kind, const QString& receiver)
    {
        switch (kind) {
        case OrderRowKind::Tiff:
            return QStringLiteral("Fehler beim Erstellen der TIFF-Datei!");
        case OrderRowKind::Export:
            return QStringLiteral("Fehler beim Erstellen der Export-Datei!");
        case OrderRowKind::MailReceiver:
            return QStringLiteral("Fehler beim Eintrag des Empfängers '") + receiver + QStringLiteral("'!");
        case OrderRowKind::Bom:
            return QStringLiteral("Fehler beim Erstellen der Stückliste!");
        case OrderRowKind::PlotOrPdf:
            break;
        }
        return QStringLiteral("Fehler beim Erstellen der Druck-/Plotausgabe");
    }

    // Runs the kind's output routine after its status text; Stopped when Escape is seen
    // first, else Done or Failed with the routine's failure text (open refused: the whole
    // row text, and opened false) and the file a plot made.
    RowOutcome runOutput(OrderRowRun& run, const orders::OrderDocument& document, OrderRowKind kind, QString& failure,
                         bool& opened, QString& made)
    {
        const QString name = documentName(document.path());
        const RowOutputs& outputs = run.outputs;
        if (kind == OrderRowKind::MailReceiver) {
            if (run.escapePressed())
                return RowOutcome::Stopped;
            const QString receiver = run.queue[kPlotDateiname].textOrEmpty();
            run.showStatus(QStringLiteral("Der Empfänger ") + receiver + QStringLiteral(" von ") + name
                           + QStringLiteral(" wird bei den benutzerdef. Eigenschaften eingetragen."));
            const QString protocol = orderProtocolPath(run.orderDirectory, run.order);
            if (!protocol.isEmpty() && outputs.receiver(document, receiver, protocol, failure))
                return RowOutcome::Done;
            return RowOutcome::Failed;
        }
        if (kind == OrderRowKind::Bom) {
            if (run.escapePressed())
                return RowOutcome::Stopped;
            run.showStatus(QStringLiteral("Die Stückliste von ") + name
                           + QStringLiteral(" wird erstellt und als zusätzliches Dokument eingetragen."));
            return outputs.bom(document, failure) ? RowOutcome::Done : RowOutcome::Failed;
        }
        run.showStatus(QStringLiteral("Das Dokument ") + name + QStringLiteral(" wird zur Bearbeitung in Solid Edge geöffnet."));
        if (!outputs.open(document)) {
            opened = false;
            // Where the private copy for the CAD application could not be made, why.
            failure = runtime::withCause(QStringLiteral("Auftragsdatei konnte zur Bearbeitung nicht geöffnet werden!"),
                                         document.copyError());
            return RowOutcome::Failed;
        }
        if (run.escapePressed())
            return RowOutcome::Stopped;
        bool done = false;
        if (kind == OrderRowKind::PlotOrPdf) {
            run.showStatus(QStringLiteral("Die Plotausgabe ") + name + QStringLiteral(" wird an den Plotter/Drucker weitergeleitet."));
            done = outputs.plot(document, failure, made);
        } else if (kind == OrderRowKind::Tiff) {
            run.showStatus(QStringLiteral("Die TIFF-Datei von ") + name
                           + QStringLiteral(" wird erstellt und als zusätzliches Dokument eingetragen."));
            done = outputs.tiff(document, failure);
        } else {
            run.showStatus(QStringLiteral("Die Export-Datei von ") + name
                           + QStringLiteral(" wird erstellt und als zusätzliches Dokument eingetragen."));
            done = outputs.exportFile(document, failure);
        }
        return done ? RowOutcome::Done : RowOutcome::Failed;
    }

    // Makes the row of bookmark current again; false when it is no longer queued.
    bool findRow(db::Recordset& queue, int bookmark)
    {
        try {
            queue.setBookmark(bookmark);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // Every row of an order that cannot be claimed becomes "Gesperrt", so that it does not
    // run unclaimed, reported; false when a row could not be stored.
    bool lockOrder(OrderRowRun& run)
    {
        try {
            const int orderField = run.queue.fieldIndex(kPlotOrderNo);
            for (int i = 0; i < run.queue.recordCount(); ++i) {
                if (run.queue.textAt(i, orderField) != run.order.CurrentOrderNo)
                    continue;
                run.queue.setAbsolutePosition(i + 1);
                run.queue[kPlotStatus].setValue(kStateLocked);
                run.queue[kPlotMessageError].setValue(kNotClaimedText);
                run.queue.update();
            }
        } catch (const std::exception&) {
            return false;
        }
        if (run.ending.report)
            run.ending.report(kNotClaimedText + QLatin1Char(' ') + run.order.CurrentOrderFile);
        return true;
    }

    // The user id of the owner of the current row's order file; none when not known.
    std::optional<quint32> orderOwnerOfRow(db::Recordset& queue)
    {
        const QVariant owner = queue[kOrderOwner].value();
        bool ok = false;
        const qint64 uid = owner.toLongLong(&ok);
        return !owner.isNull() && ok && uid >= 0 ? std::optional<quint32>(quint32(uid)) : std::nullopt;
    }

    // Ends a row whose output was made (failure: why its entry as an additional document
    // failed; made: the file a plot made): recorded done in its protocol, removed, its order
    // completed when it was the last.
    RowOutcome rowDone(OrderRowRun& run, const QString& path, OrderRowKind kind, const QString& failure,
                       const QString& made)
    {
        // A done row's output whose entry as an additional document failed is reported.
        if (!failure.isEmpty() && run.ending.report)
            run.ending.report(QStringLiteral("Auftrag %1, %2: Die Ausgabe wurde erstellt %3")
                                  .arg(run.order.CurrentOrderNo, documentName(path), failure));
        // Recorded before the next row starts; an order whose progress cannot be kept stops here.
        const QDateTime now = runtime::Clock::now();
        if (!MarkRowDone(run.queue, run.order, run.orderDirectory, now, run.ending.leases, made)) {
            const int cause = errno;
            SetOrderAside(run.queue, run.order, run.orderDirectory, run.ending, cause);
            return RowOutcome::Done;
        }
        if (!RemoveCurrentRow(run.queue))
            return RowOutcome::Aborted;
        if (kind != OrderRowKind::PlotOrPdf)
            run.showStatus(QStringLiteral("Auftrag ") + run.order.CurrentOrderNo + QStringLiteral(" wird auf 'Erledigt' gesetzt."));
        if (!CompleteOrderIfLastRow(run.queue, run.order, run.orderDirectory, now, run.ending))
            return RowOutcome::Aborted;
        return RowOutcome::Done;
    }

}  // namespace order_row_step

OrderRowKind OrderRowKindOf(const QString& plotOrderNo, const QString& printer)
{
    if (plotOrderNo.startsWith(QLatin1String("E-MailM")))
        return OrderRowKind::MailReceiver;
    if (printer.startsWith(QLatin1String("Punkte pro Zoll = ")))
        return OrderRowKind::Tiff;
    if (printer.startsWith(QLatin1String("Export-Format = ")))
        return OrderRowKind::Export;
    if (printer.startsWith(QLatin1String("Auszugsart = ")))
        return OrderRowKind::Bom;
    return OrderRowKind::PlotOrPdf;
}

QString TakeNextOrderRow(db::Recordset& queue, CurrentOrder& order, OrderRowKind& kind)
{
    try {
        // The rows are read by index, so the scan does not move the queue (nor its grid).
        const int rows = queue.recordCount();
        const int statusField = queue.fieldIndex(kPlotStatus);
        const int rankField = queue.fieldIndex(kRank);
        const int orderField = queue.fieldIndex(kPlotOrderNo);
        // The stored texts are compared as they are, without a text made per row.
        const auto openAt = [&](int row) {
            const QByteArrayView status = queue.textBytesAt(row, statusField);
            return status.size() == 5 && (status == "Offen" || status.compare("OFFEN", Qt::CaseInsensitive) == 0);
        };
        const auto rankAt = [&](int row) {
            const std::optional<qint64> rank = queue.integerAt(row, rankField);
            return rank ? *rank : queue.valueAt(row, rankField).toLongLong();
        };
        qint64 minimum = 10;
        QByteArray chosenOrder;
        int chosenRow = 0;
        for (int row = 0; row < rows; ++row) {
            if (!openAt(row))
                continue;
            const qint64 rank = rankAt(row);
            if (rank < minimum) {
                minimum = rank;
                chosenOrder = queue.textBytesAt(row, orderField).toByteArray();
                chosenRow = row;
            }
        }
        if (minimum == 10)
            return {};
        // No row before the one chosen is open with that rank.
        for (int row = chosenRow; row < queue.recordCount(); ++row) {
            if (!openAt(row) || queue.textBytesAt(row, orderField) != chosenOrder || rankAt(row) != minimum)
                continue;
            queue.setAbsolutePosition(row + 1);
            order = currentOrderOfRow(queue);
            const QString path = queue[kPlotFilename].textOrEmpty();
            // Only looked at, no link followed: what the path names is judged when the row runs.
            if (os::presenceAt(path) != os::Presence::Gone) {
                kind = OrderRowKindOf(QString::fromUtf8(chosenOrder), queue[kPrinter].textOrEmpty());
                return path;
            }
            if (!MarkRowFailed(queue, QStringLiteral("Datei ist im Verzeichnis nicht vorhanden!")))
                return {};
        }
        return {};
    } catch (const std::exception&) {
        return {};
    }
}

bool OpenOrderDocument(cad::Application& application, std::shared_ptr<cad::Document>& CurrentDraftDocument,
                       const orders::OrderDocument& judged, bool ChMessageSECopy)
{
    CurrentDraftDocument.reset();
    // The CAD application reads the file the check opened, never the path again.
    const QString copy = judged.privateCopy();
    if (copy.isEmpty())
        return false;
    try {
        application.setDisplayAlerts(ChMessageSECopy);
        std::shared_ptr<cad::Document> document = application.open(copy, false);
        if (judged.path().right(3).toLower() == QLatin1String("dft"))
            CurrentDraftDocument = std::move(document);
        application.setDisplayAlerts(true);
    } catch (const std::exception&) {
        try {
            application.setDisplayAlerts(true);
        } catch (const std::exception&) {
            // The failed open is what the caller is told.
        }
        return false;
    }
    try {
        application.setActiveWindowState(2);
        application.fitActiveWindow();
    } catch (const std::exception&) {
        // The window's look does not decide the row.
    }
    return true;
}

RowOutcome ExecuteOrderRow(OrderRowRun& run, const QString& path, OrderRowKind kind)
{
    using namespace order_row_step;
    run.CurrentDraftDocument.reset();
    if (run.escapePressed())
        return RowOutcome::Stopped;
    // The row as it stands in the queue, which a claim taken up may shorten.
    const int mark = run.queue.bookmark();
    switch (ClaimOrder(run.queue, run.order, run.ending.executor, run.ending.leases)) {
    case Claim::Ours:
        break;
    case Claim::TakenUp:
        if (!findRow(run.queue, mark)) {
            // Done by the executor whose claim this was: the order ends once none is left.
            return CompleteOrderIfLastRow(run.queue, run.order, run.orderDirectory, runtime::Clock::now(), run.ending)
                       ? RowOutcome::Done
                       : RowOutcome::Aborted;
        }
        break;
    case Claim::Unrecorded:
        SetOrderAside(run.queue, run.order, run.orderDirectory, run.ending);
        return RowOutcome::Done;
    case Claim::Gone:
        RemoveOrderRows(run.queue, run.order.CurrentOrderNo);
        return RowOutcome::Done;
    case Claim::Refused:
        return lockOrder(run) ? RowOutcome::Failed : RowOutcome::Aborted;
    }
    if (run.documents == nullptr)
        return RowOutcome::Aborted;
    // A mail row of a file that is no CAD document enters nothing anywhere.
    if (kind == OrderRowKind::MailReceiver && !send::isCadDocument(path))
        return rowDone(run, path, kind, QString(), QString());
    // The one check, before anything of the document is read or written.
    const orders::RegisteredFiles registered(*run.documents, orders::Registration::DocumentRow);
    os::AccountWalk author = orders::authorWalk(orderOwnerOfRow(run.queue));
    const orders::OrderDocument document = orders::OrderDocument::judge(registered, path, author);
    if (!document.admitted())
        return MarkRowFailed(run.queue, document.refusalText()) ? RowOutcome::Failed : RowOutcome::Aborted;
    QString failure;
    QString made;
    bool opened = true;
    RowOutcome outcome = RowOutcome::Failed;
    try {
        outcome = runOutput(run, document, kind, failure, opened, made);
    } catch (const filejournal::JournalNotWritten& journal) {
        // No file changes without its journal: the run stops at it, told once, this row
        // failed with the cause and the rows after it left queued.
        const QString cause = QString::fromLocal8Bit(journal.what());
        if (run.ending.report)
            run.ending.report(cause);
        MarkRowFailed(run.queue, failurePrefix(kind, run.queue[kPlotDateiname].textOrEmpty()) + cause);
        return RowOutcome::Aborted;
    }
    if (outcome == RowOutcome::Stopped)
        return outcome;
    if (outcome == RowOutcome::Failed) {
        const QString text = opened ? failurePrefix(kind, run.queue[kPlotDateiname].textOrEmpty()) + failure : failure;
        return MarkRowFailed(run.queue, text) ? RowOutcome::Failed : RowOutcome::Aborted;
    }
    return rowDone(run, path, kind, failure, made);
}

}  // namespace offline
