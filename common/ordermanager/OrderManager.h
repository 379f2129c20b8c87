#pragma once
// The order manager of both programs without its widgets: the overview rsOrders of the
// order protocols, the detail of the chosen order, done-marking, opening a protocol and
// the toolbar's rebuild, delete, archive and leave. The window (the creator's
// frmManageOrders or the finder's panel FrmOrders) shows what the manager tells its view.

#include "common/ordermanager/OrderManagerProfile.h"
#include "common/ordermanager/OrderOverview.h"
#include "common/orders/OrderContext.h"
#include "common/orders/OrderFileLists.h"

#include <QObject>
#include <QString>

#include <memory>

namespace db { class Recordset; }

namespace ordermanager {

// The two order-file lists; the program keeps them, so they outlive a window.
struct OrderLists {
    orders::OrderFileList UserOrderFileList;
    orders::OrderFileList AllOrderFileList;
    qsizetype AllOrderFileCount = 0;
};

// The controls of a window that the manager reads and writes.
class OrderManagerView {
public:
    virtual ~OrderManagerView() = default;
    // ChPlotVersand(box), box 0 to 2: ticked.
    virtual bool kindTicked(int box) const = 0;
    virtual void setKindTicked(int box, bool ticked) = 0;
    // OptOrderStatus(0) "Offen" selected.
    virtual bool openViewSelected() const = 0;
    virtual void selectOpenView(bool open) = 0;
    // DGOrders shows rsOrders (null: nothing).
    virtual void bindOrders(db::Recordset* rsOrders) = 0;
    // LblKopfOrders(0), LblKopfOrders(1), LblAdress(index) 0 to 10, LblCountOrders.
    virtual void setHeading(const QString& text) = 0;
    virtual void setDetailHeading(const QString& text) = 0;
    virtual void setAddress(int index, const QString& text) = 0;
    virtual void setCount(const QString& text) = 0;
    // TlbOrders: caption and image of button 4 or 6; both enabled or disabled.
    virtual void setListButton(int index, const QString& caption, int image) = 0;
    virtual void setListButtonsEnabled(bool enabled) = 0;
    // "Verlassen": the window unloads, the panel gives way to what it was opened from.
    virtual void leave() = 0;
};

class OrderManager : public QObject {
    Q_OBJECT

public:
    // The manager of context's program; lists and view must outlive it.
    OrderManager(orders::OrderContext context, OrderLists& lists, OrderManagerView& view, QObject* parent = nullptr);
    ~OrderManager() override;

    // Opening: the user's folder listed, the filters at their defaults, the open view's
    // captions and the overview built. False (nothing shown) when the creator's listing failed.
    bool OpenOrders();
    // Replaces rsOrders by the orders of list (its first count entries) that pass the filters.
    void BuildOrderOverview(const orders::OrderFileList& list, qsizetype count);
    // The filter controls' clicks; nothing while MuteOrderFilters is set.
    void ChPlotVersand_Click();
    void OptOrderStatus_Click();
    // The current row in the detail; with offerDone in the open view, done-marking follows.
    void ShowOrderDetail(bool offerDone);
    // Marks an offline order of this computer and user done once its offline copy is gone.
    void SetOrderDone(const QString& orderName, const QString& orderFileName);
    // Opens the current row's protocol in its application ("Anschauen", a double click).
    void CmBearbeitenOrder_Click();
    // A toolbar button by its caption; other captions do nothing.
    void TlbOrders_ButtonClick(const QString& caption);

    db::Recordset* rsOrders() const { return rsOrders_.get(); }
    const OrderManagerProfile& profile() const { return profile_; }

    bool OrderListBusy = false;     // a build or an action walks the rows: no detail
    bool OrderRowRemoving = false;  // a single-row action removes its row: no detail
    bool MuteOrderFilters = false;  // the filters are set from code: their clicks do nothing

private:
    enum class Form { Deletion, Archive };
    struct Row;

    OverviewView overviewView() const;
    QString who() const;
    QString headingByView(Form form) const;
    QString headingByView() const;
    void clearDetail();
    void showListButtons();
    void buildFromLastList();
    bool listUserFolder();
    // Collects every user's protocols below the order directory anew, telling each folder it cannot read.
    void collectAllOrders();
    void RebuildOrderList();
    void runBulk(const ActionPlan& plan, Form form);
    void runRow(const ActionPlan& plan, Form form);
    // The steps of plan on row; false when the action ends there.
    bool runSteps(const ActionPlan& plan, const Row& row, bool singleRow, QString& lastTitle);
    bool ask(const ActionBox& box, const BoxInput& input, QString& lastTitle);
    // The plan a deletion runs on row after its questions: archive when the order's protocol
    // reads closed now (its executor finished it while the list stood), else deletion.
    const ActionPlan& planByStatusNow(const ActionPlan& deletion, const ActionPlan& archive, const Row& row) const;
    int CountOrderFolders();
    void ShowEmptyOrderList();
    // After an action on rows: no row current, so none is highlighted, the detail is empty
    // and the row commands wait for the user's choice.
    void leaveNoRowChosen();
    void RefreshOrderHeader(Form form);
    void bind(std::unique_ptr<db::Recordset> orders);
    Row rowOf(db::Recordset& rs) const;
    QString userFolder() const;

    orders::OrderContext context_;
    const OrderManagerProfile& profile_;
    OrderLists& lists_;
    OrderManagerView& view_;
    std::unique_ptr<db::Recordset> rsOrders_;
};

}  // namespace ordermanager
