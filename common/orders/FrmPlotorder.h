#pragma once
// The order check dialog: names the order, its released file and its protocol, shows the
// writer's message, opens the protocol on request and asks for release or deletion.

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orders {

struct OrderCheck;
struct OrderContext;

class FrmPlotorder : public QDialog {
    Q_OBJECT

public:
    // The dialog for check; its answers go into check.OrderReleaseFlag.
    FrmPlotorder(OrderContext& context, OrderCheck& check, QWidget* parent = nullptr);

    // Releases the order and closes.
    void CmPlotOrderOK_Click();
    // Discards the order and closes.
    void CmPlotOrderDelete_Click();
    // Opens the protocol; the dialog stays.
    void CmViewPlotOrder_Click();
    // Shows the frame "Ausgangsdaten" whose "Löschen" runs deleteSourceData.
    void offerSourceDataDeletion(std::function<void()> deleteSourceData);
    // Deletes the source data of the order; the dialog counts as answered but stays open
    // and the release is not touched. A failure is reported.
    void CmDeleteRecords_Click();

    QLabel* LblPlotauftrag = nullptr;
    QLabel* LblPlotDateiendung = nullptr;
    QLabel* LblPlotPfadname = nullptr;
    QLabel* LblPlotTextdatei = nullptr;
    QLabel* LblPlotPfadTextdatei = nullptr;
    QPlainTextEdit* TxtMessage = nullptr;
    QPushButton* CmViewPlotOrder = nullptr;
    QPushButton* CmPlotOrderDelete = nullptr;
    QPushButton* CmPlotOrderOK = nullptr;
    QGroupBox* Frame1 = nullptr;          // the order's buttons
    QGroupBox* FrmSourceData = nullptr;   // "Ausgangsdaten", shown for the finder's plot list
    QPushButton* CmDeleteRecords = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void closeUnanswered();

    OrderContext& context_;
    OrderCheck& check_;
    bool answered_ = false;
    std::function<void()> deleteSourceData_;
};

}  // namespace orders
