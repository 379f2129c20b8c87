#pragma once
// The finder's dispatch order "VersandM": the plot list's documents written for Quandor to
// send later, with the recipient and the send type of the dispatch page, and the done mark
// of a handed-over direct e-mail.

#include <QString>

namespace db { class Recordset; }
namespace orders { struct OrderContext; }

namespace finderorders {

// What the dispatch page gives the writer.
struct MailDispatchInput {
    bool forDrawingList = true;       // the drawing list, else the model list
    QString recipient;                // CBPlotSendTo(0)
    QString sendType;                 // CBSendType, whole
    bool landscape = false;           // ChQuerformat(1)
    bool withZusDoku = false;         // ChZusDoku
    bool EmptyDispatchOrder = false;  // "Siehe Dateianlage." instead of the list
};

// Writes "VersandM" + stamp + ".txt" into the user order folder from PlotList (left on its
// first row) and returns its path, empty when there is no order folder or the file cannot
// be made. anyFileMissing: a listed document or additional document does not exist.
// busy is set while the list is walked.
QString WriteMailDispatchOrder(orders::OrderContext& context, db::Recordset& PlotList, const MailDispatchInput& input,
                               bool& anyFileMissing, bool& busy);

// Marks the protocol done ("1") with the e-mail note naming the offline order, through a
// temporary file; false (the protocol as it was) on failure.
bool SetMailOrderDone(const QString& protocolPath, const QString& offlineOrderPath);

}  // namespace finderorders
