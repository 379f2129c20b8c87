#pragma once
// The dispatch page of the finder's plot and dispatch list: the recipient lists of the
// dispatch and plot-dispatch pages, the send types of a recipient, and the action button
// CmSendOrder, which writes a dispatch order "VersandM" for Quandor or, in direct-e-mail
// mode, checks the export files, zips the listed files, writes the e-mail dispatch
// protocol "E-MailM" and hands the mail with the archive to the mail client.

#include "common/orders/SendLists.h"

#include <QString>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;
struct TormidaState;
namespace mail {
class MailClient;
struct Attachment;
}  // namespace mail
namespace orders { struct OrderContext; }
namespace plotlist { class OrderPanel; }
namespace ui {
class ImageList;
class ToolBar;
}

namespace finderorders {

// The browser's controls the dispatch page works with.
struct SendPageControls {
    ui::ToolBar* ToolbarSEDok3 = nullptr;  // the drawing list's toolbar
    ui::ToolBar* ToolbarSEDok4 = nullptr;  // the model list's
    std::array<QTableView*, 2> DataGridPlot{};  // (0) model list, (1) drawing list
    QPushButton* CmSendOrder = nullptr;
    QPushButton* CmPlotAuftrag1 = nullptr;  // the plot-dispatch order's button
    const ui::ImageList* ImgLstPlot0 = nullptr;
    QWidget* plotDispatchFrame = nullptr;   // FrmPlotversand(2)
    QWidget* dispatchFrame = nullptr;       // FrmPlotversand(5), "E-Mail direkt versenden"
};

class SendPage {
public:
    // Adds the counters and ChZusDoku to the frames and connects the panel's recipient and
    // send-type lists and CmSendOrder. The mail client outlives the page.
    SendPage(TormidaState& state, plotlist::OrderPanel& panel, SendPageControls controls, mail::MailClient& client);
    ~SendPage();
    SendPage(const SendPage&) = delete;
    SendPage& operator=(const SendPage&) = delete;

    // Both recipient lists refilled from the address table, the send type emptied.
    void FillSendToNames();
    // The send types of the recipient for the list shown (the model list's while its
    // toolbar shows, else the drawing list's).
    void FillSendTypes(const QString& kennung);
    // A recipient list clicked: index 0 dispatch page, 1 plot-dispatch page; area 0 the
    // drop-down button, 1 the edit field, 2 the list.
    void CBPlotSendToClick(int index, int area);
    // The send-type list clicked, area as above.
    void CBSendTypeClick(int area);
    // The click of CmSendOrder.
    void SendOrderOrDirectMail();
    // The send type's format word mapped to MailFormat; the export files checked for an
    // export format; the button's state and the date columns follow.
    void MapSendTypeToFormat();
    // Fills BasisDate and ExportDate of every row; false when an export file is missing.
    bool CheckExportDates();

    // The recipient lists and the landscape boxes are the order panel's (CBPlotSendTo,
    // ChQuerformat); the counters and ChZusDoku are made here.
    std::array<QLabel*, 2> LblAnzSendTo{};
    QLabel* LblAnzSendType = nullptr;
    QCheckBox* ChZusDoku = nullptr;  // "Mit zusätzl. Dokumenten [Senden = Ja]"
    QString MailFormat;
    bool ZipFailed = false;
    bool EmptyDispatchOrder = false;
    QString OrderProtocolPath;
    QString OfflineOrderPath;

private:
    bool directMailMode() const;
    bool dispatchOrderMode() const;
    bool modelListShown() const;
    void setButton(const QString& caption, int picture);
    void hideDateColumns();
    void writeDispatchOrder();
    void createDirectMail();
    bool MapiLogon();
    void MapiLogoff();
    bool ComposeMail(const mail::Attachment& archive, const QString& formatWord);
    orders::OrderContext orderContext();
    void createControls();
    void reportSendFailure(const std::exception& caught);

    TormidaState& state_;
    plotlist::OrderPanel& panel_;
    SendPageControls controls_;
    mail::MailClient& client_;
    orders::SendLists lists_;
};

}  // namespace finderorders
