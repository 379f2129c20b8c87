#pragma once
// One row of the unattended offline run: the next open row of the queue chosen by rank,
// its document opened in the CAD application, the output routine of its kind run, and
// the row ended done (removed, its order completed when it was the last row) or faulty.

#include "quandor/offline/OrderStamping.h"

#include <QString>

#include <functional>
#include <memory>

namespace cad {
class Application;
class Document;
}  // namespace cad
namespace db {
class Connection;
class Recordset;
}  // namespace db
namespace orders { class OrderDocument; }

namespace offline {

// The kind of an offline order row.
enum class OrderRowKind { PlotOrPdf = 1, Tiff = 2, Export = 3, MailReceiver = 4, Bom = 5 };

// The kind of a row by its order number and Printer text (first match of mail, TIFF,
// export, bill of materials; else plot or PDF).
OrderRowKind OrderRowKindOf(const QString& plotOrderNo, const QString& printer);

// Positions queue on the next row to execute (the first open row of the lowest rank below
// 10, then that order's open rows of that rank in turn) and returns its document's path
// with kind set and order copied from the row. A candidate whose document is gone (its
// folder read without it, nothing followed through a link) becomes "Fehler" on the way.
// Empty (kind unchanged) when no row can run now.
QString TakeNextOrderRow(db::Recordset& queue, CurrentOrder& order, OrderRowKind& kind);

// Opens a private copy of the document the row's check admitted (the file it opened, whatever
// its path names now) in application (its alerts as ChMessageSECopy says, then on again); a
// drawing becomes CurrentDraftDocument, which is cleared first. The active window is
// maximised and fitted. False when the document could not be copied or opened.
bool OpenOrderDocument(cad::Application& application, std::shared_ptr<cad::Document>& CurrentDraftDocument,
                       const orders::OrderDocument& document, bool ChMessageSECopy);

// How a row ended.
enum class RowOutcome { Done, Failed, Stopped, Aborted };

// The output routines of the kinds, each handed the row's document as its check admitted
// it; false with a failure text that follows the kind's prefix. A plot names the file it
// made in made (none for a print on paper).
struct RowOutputs {
    std::function<bool(const orders::OrderDocument& document)> open;
    std::function<bool(const orders::OrderDocument& document, QString& failure, QString& made)> plot;
    std::function<bool(const orders::OrderDocument& document, QString& failure)> tiff;
    std::function<bool(const orders::OrderDocument& document, QString& failure)> exportFile;
    std::function<bool(const orders::OrderDocument& document, QString& failure)> bom;
    std::function<bool(const orders::OrderDocument& document, const QString& receiver, const QString& protocol,
                       QString& failure)>
        receiver;
};

// What the row step works with.
struct OrderRowRun {
    db::Recordset& queue;
    CurrentOrder& order;
    std::shared_ptr<cad::Document>& CurrentDraftDocument;
    QString orderDirectory;
    std::function<bool()> escapePressed;
    std::function<void(const QString&)> showStatus;
    RowOutputs outputs;
    OrderEnding ending{};  // the executor's claim, set-asides reported, orders held back
    const db::Connection* documents = nullptr;  // the database whose documents rows may name; none: every row refused
};

// The text of the rows of an order that could not be claimed.
inline const QString kNotClaimedText = QStringLiteral("Der Auftrag konnte nicht übernommen werden.");

// Executes the row TakeNextOrderRow left current (document at path, of kind), the order
// claimed for the executor first, then the document judged by the order's one check
// (orders::OrderDocument) for the author of the order file: a document refused makes the row
// "Fehler" with the refusal's text before anything of it is read or written (a mail row of a
// file that is no CAD document reads and writes nothing and is done). Done: the row recorded done in its order's protocol,
// removed and its order completed (an order whose protocol cannot record it set aside with
// its rows), or the order left with its rows to the executor that claimed or finished it; Failed: the row
// "Fehler" with its text, or every row of an order that cannot be claimed "Gesperrt";
// Stopped: Escape seen, the row untouched; Aborted: the row's end or its order's
// completion could not be stored, or a journal could not be written (the row "Fehler" with
// the cause, reported once, the rows after it queued). A done row whose output could not be entered as an
// additional document is reported with the reason.
RowOutcome ExecuteOrderRow(OrderRowRun& run, const QString& path, OrderRowKind kind);

}  // namespace offline
