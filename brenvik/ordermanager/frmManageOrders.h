#pragma once
// The creator's order manager window: the overview of the user's plot and dispatch orders
// (or all users'), the recipient and send type of the chosen order, the kind and status
// filters and the toolbar; the order manager does the work, the window shows it. Shown
// not modally beside the workbench; unloading gives the workbench its first tab back.

#include "common/ordermanager/OrderManager.h"
#include "platform/ui/ImageList.h"

#include <QWidget>

#include <array>
#include <memory>

class FormDozezazAZ;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
struct BrenvikState;
namespace ordermanager { class OrderGrid; }
namespace ui { class ToolBar; }

class frmManageOrders : public QWidget, private ordermanager::OrderManagerView {
    Q_OBJECT

public:
    // The window over the program's order lists, which outlive it.
    frmManageOrders(BrenvikState& state, FormDozezazAZ& workbench, ordermanager::OrderLists& lists,
                    QWidget* parent = nullptr);
    ~frmManageOrders() override;

    // Places the window, lists the user's orders and builds the open view; false when the
    // user's order folder could not be listed (the caller then unloads the window).
    bool Form_Load();
    // Gives the workbench its first tab, its first task frame and its buttons back.
    void Form_Unload();

    ordermanager::OrderManager& manager() { return *manager_; }

    std::array<QLabel*, 3> LblKopfOrders{};
    ui::ToolBar* TlbOrders = nullptr;
    QTableView* DGOrders = nullptr;
    QWidget* PicSendTo = nullptr;
    QWidget* PicSendType = nullptr;
    std::array<QLabel*, 11> LblAdress{};
    std::array<QCheckBox*, 3> ChPlotVersand{};
    QGroupBox* FrmOrderStatus = nullptr;
    std::array<QRadioButton*, 2> OptOrderStatus{};
    QLabel* LblAnzOrders = nullptr;
    QLabel* LblCountOrders = nullptr;
    QPushButton* CmBearbeitenOrder = nullptr;
    ui::ImageList ImageListCm;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool kindTicked(int box) const override;
    void setKindTicked(int box, bool ticked) override;
    bool openViewSelected() const override;
    void selectOpenView(bool open) override;
    void bindOrders(db::Recordset* rsOrders) override;
    void setHeading(const QString& text) override;
    void setDetailHeading(const QString& text) override;
    void setAddress(int index, const QString& text) override;
    void setCount(const QString& text) override;
    void setListButton(int index, const QString& caption, int image) override;
    void setListButtonsEnabled(bool enabled) override;
    void leave() override;

    void createControls();
    void connectControls();

    BrenvikState& state_;
    FormDozezazAZ& workbench_;
    std::unique_ptr<orders::OrderContext> context_;
    ordermanager::OrderGrid* grid_ = nullptr;
    std::unique_ptr<ordermanager::OrderManager> manager_;
    bool unloaded_ = false;
};
