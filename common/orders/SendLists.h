#pragma once
// The recipient lists ("Versenden an:") and the send-type list ("Versandart:") of the
// programs' dispatch pages, filled from the address table.

#include <QString>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
namespace db { class Recordset; class RecordsetListModel; }
namespace orders {

struct OrderContext;

// One window's dispatch lists and their count labels.
struct SendListControls {
    std::array<QComboBox*, 2> CBPlotSendTo{};
    std::array<QLabel*, 2> LblAnzSendTo{};
    QComboBox* CBSendType = nullptr;
    QLabel* sendTypeCount = nullptr;  // LabelDoku(55) on the workbench, else LblAnzSendType
};

// SendToNameList and SendTypeList with the models that show them; they live with the window.
struct SendLists {
    SendLists();
    ~SendLists();
    std::unique_ptr<db::Recordset> SendToNameList;
    std::unique_ptr<db::Recordset> SendTypeList;
    std::array<std::unique_ptr<db::RecordsetListModel>, 2> nameModels;
    std::unique_ptr<db::RecordsetListModel> typeModel;
};

// Lists every Kennung that does not begin with "Signatur" once in both recipient lists,
// empties the send-type list's text and its count, and shows the number of recipients.
void FillSendToNames(OrderContext& context, SendListControls& controls, SendLists& lists);

// Lists the recipient's send types for drawings ("Zeichnung_Art1" to 8) or models
// ("Modell_Art1" to 5), skipping empty ones, and shows their number. A failure is reported
// in the program's words.
void FillSendTypes(OrderContext& context, const QString& kennung, bool drawings, SendListControls& controls,
                   SendLists& lists);

}  // namespace orders
