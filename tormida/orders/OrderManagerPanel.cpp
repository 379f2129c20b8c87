/*
 * Puts the shared order manager onto the controls of the browser window. The constructor completes
 * those controls, creates the manager on top of them and only then connects the signals. From
 * there user actions go from a control to the manager, and the manager answers through the
 * OrderManagerView overrides, which write headings, address lines, buttons and the grid.
 * bindOrders brings the order frame to the front, and leave puts back the view it was opened from,
 * chosen by OrdersOpenedFromTask.
 */
#include "tormida/orders/OrderManagerPanel.h"

#include "common/ordermanager/OrderGrid.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QLayout>

namespace finderorders {

namespace order_manager_panel {

    // The list button of the drawing and the model toolbars.
    constexpr int kListButton = 4;

}  // namespace order_manager_panel

// The browser is the QObject parent and so owns the panel. The order of the three steps matters:
// the manager may call the view, which needs the labels, option buttons and grid to exist, and the
// connected lambdas use manager_ without a check. The default ticks set while completing the
// controls reach no handler of this class, as nothing is connected yet.
OrderManagerPanel::OrderManagerPanel(TormidaState& state, browser::FormDAZada& browser)
    : QObject(&browser), state_(state), browser_(browser),
      context_(std::make_unique<orders::OrderContext>(orders::OrderContext{
          *state.ui, &browser, &state.DbConnection, orders::Program::Tormida, state.ComputerName, state.UserName,
          state.OrderDirectory, state.OfflineDispatchFolder}))
{
    completeControls();
    manager_ = std::make_unique<ordermanager::OrderManager>(*context_, lists_, static_cast<OrderManagerView&>(*this));
    connectControls();
}

// The manager was built on context_, lists_ and this view, so it goes first, while these are still
// whole.
OrderManagerPanel::~OrderManagerPanel()
{
    manager_.reset();
}

void OrderManagerPanel::completeControls()
{
    browser::FormDAZada& b = browser_;
    const std::array<std::pair<QString, QString>, 3> kinds{
        std::pair{QStringLiteral("Offline-Aufträge"), QStringLiteral("Nur Plotaufträge anzeigen.")},
        std::pair{QStringLiteral("Kopier-/Versandaufträge"), QStringLiteral("Nur Versandaufträge anzeigen.")},
        std::pair{QStringLiteral("Alle Aufträge"), QStringLiteral("Alle Aufträge anzeigen.")}};
    // The position in the list is the box number that kindTicked and setKindTicked use: 0 plot
    // orders, 1 dispatch orders, 2 both.
    for (size_t i = 0; i < kinds.size(); ++i) {
        b.ChPlotVersand[i]->setText(kinds[i].first);
        b.ChPlotVersand[i]->setToolTip(kinds[i].second);
        b.ChPlotVersand[i]->adjustSize();
    }
    b.ChPlotVersand[0]->setChecked(true);
    b.ChPlotVersand[1]->setChecked(true);
    b.CmBearbeitenOrder->setToolTip(QStringLiteral("Auftragsdatei als Textdatei anzeigen."));
    // Small pictures, no padding and no separator gaps keep "Verlassen" inside the panel.
    b.TlbOrders->setIconSize(QSize(10, 10));
    b.TlbOrders->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px; }"));
    b.TlbOrders->layout()->setSpacing(0);
    // Toolbar positions count from 1 and the gaps stand at the odd ones: of seven positions 1, 3,
    // 5 and 7 disappear and 2, 4 and 6 stay. The numbers of the remaining buttons do not shift,
    // which setListButtonsEnabled relies on.
    for (int index = 1; index <= b.TlbOrders->buttonCount(); index += 2)
        b.TlbOrders->setButtonVisible(index, false);


    // Both option buttons share one parent, so Qt makes them exclusive: checking one clears the
    // other, and looking at the first is enough to know the view.
    OptOrderStatus[0] = new QRadioButton(QStringLiteral("Offen"), b.FrmOrderStatus);
    OptOrderStatus[0]->setToolTip(QStringLiteral("Noch nicht bearbeitete Aufträge anzeigen."));
    OptOrderStatus[0]->setGeometry(ui::twipsRect(120, 300, 1000, 300));
    OptOrderStatus[1] = new QRadioButton(QStringLiteral("Erledigt"), b.FrmOrderStatus);
    OptOrderStatus[1]->setToolTip(QStringLiteral("Bearbeitete Aufträge anzeigen."));
    OptOrderStatus[1]->setGeometry(ui::twipsRect(1200, 300, 1150, 300));
    OptOrderStatus[0]->setChecked(true);

    LblKopfOrders[0] = b.LblKopfOrders0;
    auto* sendTo = new QVBoxLayout(b.PicSendTo0);
    sendTo->setContentsMargins(4, 1, 4, 1);
    sendTo->setSpacing(0);
    LblKopfOrders[1] = new QLabel(b.PicSendTo0);
    QFont bold = LblKopfOrders[1]->font();
    bold.setBold(true);
    LblKopfOrders[1]->setFont(bold);
    sendTo->addWidget(LblKopfOrders[1]);
    for (size_t i = 0; i < 10; ++i) {
        LblAdress[i] = new QLabel(b.PicSendTo0);
        sendTo->addWidget(LblAdress[i]);
    }
    LblAdress[9]->setText(QStringLiteral("e-Mail"));
    auto* sendType = new QVBoxLayout(b.PicSendType);
    sendType->setContentsMargins(4, 1, 4, 1);
    LblKopfOrders[2] = new QLabel(QStringLiteral(" Versandart"), b.PicSendType);
    LblKopfOrders[2]->setFont(bold);
    LblAdress[10] = new QLabel(b.PicSendType);
    sendType->addWidget(LblKopfOrders[2]);
    sendType->addWidget(LblAdress[10]);

    grid_ = new ordermanager::OrderGrid(this);
    grid_->showIn(*b.DGOrders);
}

// The boxes and options are connected by toggled, which also fires when code changes them. A
// filter set by the manager through the view therefore comes back to it as a click, but only if
// the state really changes.
void OrderManagerPanel::connectControls()
{
    browser::FormDAZada& b = browser_;
    for (QCheckBox* box : b.ChPlotVersand)
        connect(box, &QCheckBox::toggled, this, [this] { manager_->ChPlotVersand_Click(); });
    for (QRadioButton* option : OptOrderStatus) {
        connect(option, &QRadioButton::toggled, this, [this](bool selected) {
            // A switch between the two views toggles both buttons. Only the one being selected is
            // passed on, so the list is built once and not twice.
            if (selected)
                manager_->OptOrderStatus_Click();
        });
    }
    // The command is passed by its caption, not by its number, since the same button changes its
    // meaning with the view: button 4 is "Alle löschen" for open orders and "Alle archiv." for
    // done ones.
    connect(b.TlbOrders, &ui::ToolBar::buttonClicked, this,
            [this](int index) { manager_->TlbOrders_ButtonClick(browser_.TlbOrders->caption(index)); });
    connect(b.DGOrders, &QTableView::clicked, this, [this] { manager_->ShowOrderDetail(true); });
    connect(b.DGOrders, &QTableView::doubleClicked, this, [this] { manager_->CmBearbeitenOrder_Click(); });
    connect(b.CmBearbeitenOrder, &QPushButton::clicked, this, [this] { manager_->CmBearbeitenOrder_Click(); });
    connect(b.TlbPlotauftrag, &ui::ToolBar::buttonClicked, this, [this](int index) {
        // The caption is compared whole, with its five dots; a changed caption would leave the
        // button without effect here. Other buttons of this toolbar are not handled at this place.
        if (browser_.TlbPlotauftrag->caption(index) == u"Verwalten.....")
            OpenOrderPanel(false);
    });
    connect(b.LblPlotTask[8], &QToolButton::clicked, this, [this] { openFromTask(true); });
    connect(b.LblModellTask[4], &QToolButton::clicked, this, [this] { openFromTask(false); });
}

// Frame 9 and the third toolbar belong to the drawings, frame 18 and the fourth to the models. The
// pressed list button stays down until leave releases it.
void OrderManagerPanel::openFromTask(bool drawings)
{
    using order_manager_panel::kListButton;
    browser::FormDAZada& b = browser_;
    b.FrmPlotversand[drawings ? 9 : 18]->hide();
    b.FrmEinzelDoku->hide();
    ui::ToolBar* bar = drawings ? b.ToolbarSEDok3 : b.ToolbarSEDok4;
    bar->setStyle(kListButton, ui::ButtonStyle::DropDown);
    bar->setValue(kListButton, true);
    OpenOrderPanel(true);
}

// The flag is only raised here, never lowered; leave lowers it once it has used it to choose the
// way back.
void OrderManagerPanel::OpenOrderPanel(bool fromTask)
{
    if (fromTask)
        OrdersOpenedFromTask = true;
    manager_->OpenOrders();
}

bool OrderManagerPanel::kindTicked(int box) const
{
    return browser_.ChPlotVersand[size_t(box)]->isChecked();
}

void OrderManagerPanel::setKindTicked(int box, bool ticked)
{
    browser_.ChPlotVersand[size_t(box)]->setChecked(ticked);
}

bool OrderManagerPanel::openViewSelected() const
{
    return OptOrderStatus[0]->isChecked();
}

// Checking the button triggers OptOrderStatus_Click when the view really changes; if it is already
// selected, nothing follows.
void OrderManagerPanel::selectOpenView(bool open)
{
    OptOrderStatus[open ? 0 : 1]->setChecked(true);
}

// A null recordset is handed on to the grid but leaves the frames as they are. Only a real list
// hides the plot list and raises the order panel in its place.
void OrderManagerPanel::bindOrders(db::Recordset* rsOrders)
{
    grid_->bind(rsOrders, *browser_.DGOrders);
    if (rsOrders) {
        browser_.FrmPlotauftrag->hide();
        browser_.FrmOrders->show();
        browser_.FrmOrders->raise();
    }
}

void OrderManagerPanel::setHeading(const QString& text)
{
    LblKopfOrders[0]->setText(text);
}

void OrderManagerPanel::setDetailHeading(const QString& text)
{
    LblKopfOrders[1]->setText(text);
}

// Index runs from 0 to 10 and is not checked; 10 is the send type line, not part of the address.
void OrderManagerPanel::setAddress(int index, const QString& text)
{
    LblAdress[size_t(index)]->setText(text);
}

void OrderManagerPanel::setCount(const QString& text)
{
    browser_.LblCountOrders->setText(text);
}

void OrderManagerPanel::setListButton(int index, const QString& caption, int image)
{
    browser_.TlbOrders->setCaption(index, caption);
    browser_.TlbOrders->setButtonIcon(index, browser_.images.ImageListCm.icon(image));
}

// Positions 4 and 6 are the commands for the whole list and for the chosen row, whichever captions
// they carry at the moment.
void OrderManagerPanel::setListButtonsEnabled(bool enabled)
{
    browser_.TlbOrders->setButtonEnabled(4, enabled);
    browser_.TlbOrders->setButtonEnabled(6, enabled);
}

// The flag tells that a task menu opened the panel, not which one. So the frames and list buttons
// of drawings and models are both put back, and the single document is shown in place of the plot
// list. Otherwise the plot list returns.
void OrderManagerPanel::leave()
{
    using order_manager_panel::kListButton;
    browser::FormDAZada& b = browser_;
    if (OrdersOpenedFromTask) {
        b.FrmEinzelDoku->show();
        b.FrmPlotauftrag->hide();
        b.FrmOrders->hide();
        b.FrmPlotversand[9]->hide();
        b.ToolbarSEDok3->setStyle(kListButton, ui::ButtonStyle::DropDown);
        b.ToolbarSEDok3->setValue(kListButton, false);
        OrdersOpenedFromTask = false;
        b.FrmPlotversand[18]->hide();
        b.ToolbarSEDok4->setStyle(kListButton, ui::ButtonStyle::DropDown);
        b.ToolbarSEDok4->setValue(kListButton, false);
    } else {
        b.FrmOrders->hide();
        b.FrmPlotauftrag->show();
    }
}

}  // namespace finderorders
