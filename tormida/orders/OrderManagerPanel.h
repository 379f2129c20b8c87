#pragma once
// The finder's order panel FrmOrders on the browser's document page: the order manager's
// overview, detail, filters and toolbar over the browser's controls. Opened from the plot
// list's "Verwalten....." (and by the task menus); "Verlassen" returns to where it came from.

#include "common/ordermanager/OrderManager.h"

#include <QObject>

#include <array>
#include <memory>

class QLabel;
class QRadioButton;
struct TormidaState;
namespace browser { class FormDAZada; }
namespace ordermanager { class OrderGrid; }

namespace finderorders {

class OrderManagerPanel : public QObject, private ordermanager::OrderManagerView {
    Q_OBJECT

public:
    // Completes the panel's controls on the browser and connects them.
    OrderManagerPanel(TormidaState& state, browser::FormDAZada& browser);
    ~OrderManagerPanel() override;

    // Opens the panel in place of the plot list: the user's orders listed, the filters at
    // their defaults, the open view built. fromTask: opened by a task menu's "Verwalten".
    void OpenOrderPanel(bool fromTask);

    ordermanager::OrderManager& manager() { return *manager_; }
    ordermanager::OrderLists& lists() { return lists_; }

    std::array<QRadioButton*, 2> OptOrderStatus{};
    std::array<QLabel*, 3> LblKopfOrders{};  // (0) is the browser's heading
    std::array<QLabel*, 11> LblAdress{};
    bool OrdersOpenedFromTask = false;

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

    void completeControls();
    void connectControls();
    // A task menu's "Verwalten...": its frame and the single document give way, its list
    // button is pressed.
    void openFromTask(bool drawings);

    TormidaState& state_;
    browser::FormDAZada& browser_;
    ordermanager::OrderLists lists_;
    std::unique_ptr<orders::OrderContext> context_;
    ordermanager::OrderGrid* grid_ = nullptr;
    std::unique_ptr<ordermanager::OrderManager> manager_;
};

}  // namespace finderorders
