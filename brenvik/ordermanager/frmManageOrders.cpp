/*
 * Builds the order manager window in code and serves as the view that the OrderManager drives.
 * Signals of the widgets go to manager_, which answers through the overridden view methods; these
 * write to the labels, boxes, toolbar and grid. The controls must exist before the manager is
 * made, and the manager before the signals are connected. After construction the caller runs
 * Form_Load, and Form_Unload hands the workbench back once, whichever way the window ends.
 */
#include "brenvik/ordermanager/frmManageOrders.h"

#include "brenvik/orderfiles/BrenvikOrderContext.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/ordermanager/OrderGrid.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace manage_orders_window {

// The position in the list is the picture's number, counted from 1: icon(5) is the rebuild picture
// on "Neuaufbau". The manager passes such numbers to setListButton too, so a new picture belongs
// at the end; one put in between would shift those behind it.
ui::ImageList commandImages()
{
    using S = QStyle;
    ui::ImageList images;
    const std::pair<const char*, QStyle::StandardPixmap> pictures[] = {
        {"edit-delete", S::SP_TrashIcon},                 // 1 delete a row
        {"edit-clear", S::SP_DialogResetButton},          // 2 delete all
        {"document-open", S::SP_DialogOpenButton},        // 3 look at the protocol
        {"application-exit", S::SP_DialogCloseButton},    // 4 leave
        {"view-refresh", S::SP_BrowserReload},            // 5 rebuild
        {"folder-download", S::SP_DirClosedIcon},         // 6 archive all
        {"document-save", S::SP_DialogSaveButton},        // 7 archive a row
    };
    for (const auto& [name, fallback] : pictures)
        images.add(ui::themeIcon(QString::fromLatin1(name), fallback));
    return images;
}

}  // namespace manage_orders_window

frmManageOrders::frmManageOrders(BrenvikState& state, FormDozezazAZ& workbench, ordermanager::OrderLists& lists,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ImageListCm(manage_orders_window::commandImages()), state_(state), workbench_(workbench),
      context_(std::make_unique<orders::OrderContext>(orderfiles::orderContext(state)))
{
    setObjectName(QStringLiteral("frmManageOrders"));
    setWindowTitle(QStringLiteral("Plot- und Versandaufträge verwalten"));
    context_->focusWindow = this;
    createControls();
    manager_ = std::make_unique<ordermanager::OrderManager>(*context_, lists, static_cast<OrderManagerView&>(*this));
    // Connected last, because the slots dereference manager_; nothing set in createControls can
    // reach them.
    connectControls();
}

frmManageOrders::~frmManageOrders()
{
    // The manager was given the context and this window as its view, so it goes first, while both
    // are still whole.
    manager_.reset();
}

void frmManageOrders::createControls()
{
    // Sizes are in twips, 1440 to the inch. At 96 dpi 15 twips make a pixel, so a width of 6570 is
    // 438 pixels.
    setFixedSize(ui::twipsToPixels(6570), ui::twipsToPixels(7800 + state_.XpLayoutOffset));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twipsToPixels(75), 0, ui::twipsToPixels(75), ui::twipsToPixels(75));
    layout->setSpacing(2);
    LblKopfOrders[0] = new QLabel(QStringLiteral("  Aufträge"), this);
    QFont bold = LblKopfOrders[0]->font();
    bold.setBold(true);
    LblKopfOrders[0]->setFont(bold);
    layout->addWidget(LblKopfOrders[0]);

    TlbOrders = new ui::ToolBar(this);
    TlbOrders->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Small pictures, no padding and no separator gaps keep all four buttons inside the fixed width.
    TlbOrders->setIconSize(QSize(10, 10));
    TlbOrders->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px; }"));
    TlbOrders->layout()->setSpacing(0);
    // Separators and buttons alternate and share one count from 1: separators get the odd numbers,
    // "Neuaufbau" 2, "Alle löschen" 4, "Zeile löschen" 6 and "Verlassen" 8. The loop below hides
    // the odd ones, but they keep their numbers, on which setListButtonsEnabled relies with its 4
    // and 6.
    TlbOrders->addSeparatorButton();
    TlbOrders->addButton(QStringLiteral("     Neuaufbau"), QStringLiteral("Auftragsstand wird neu eingelesen."),
                         ui::ButtonStyle::Default, ImageListCm.icon(5));
    TlbOrders->addSeparatorButton();
    TlbOrders->addButton(QStringLiteral("Alle löschen"),
                         QStringLiteral("Alle unter 'Optionen' eingestellten Aufträge werden gelöscht."),
                         ui::ButtonStyle::Default, ImageListCm.icon(2));
    TlbOrders->addSeparatorButton();
    TlbOrders->addButton(QStringLiteral("Zeile löschen"), QStringLiteral("Auftrag löschen"), ui::ButtonStyle::Default,
                         ImageListCm.icon(1));
    TlbOrders->addSeparatorButton();
    TlbOrders->addButton(QStringLiteral("Verlassen"), QStringLiteral("Verwaltung der Aufträge verlassen"),
                         ui::ButtonStyle::Default, ImageListCm.icon(4));
    TlbOrders->addSeparatorButton();
    for (int index = 1; index <= TlbOrders->buttonCount(); index += 2)
        TlbOrders->setButtonVisible(index, false);
    TlbOrders->setFixedHeight(ui::twipsToPixels(330));
    layout->addWidget(TlbOrders);

    DGOrders = new QTableView(this);
    DGOrders->setSelectionBehavior(QAbstractItemView::SelectRows);
    DGOrders->setSelectionMode(QAbstractItemView::SingleSelection);
    DGOrders->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DGOrders->verticalHeader()->hide();
    grid_ = new ordermanager::OrderGrid(this);
    grid_->showIn(*DGOrders);
    // The stretch of 1 gives the grid the height that the other rows of the fixed window leave
    // over.
    layout->addWidget(DGOrders, 1);

    PicSendTo = new QWidget(this);
    auto* sendTo = new QVBoxLayout(PicSendTo);
    sendTo->setContentsMargins(2, 2, 2, 2);
    sendTo->setSpacing(0);
    LblKopfOrders[1] = new QLabel(PicSendTo);
    LblKopfOrders[1]->setFont(bold);
    sendTo->addWidget(LblKopfOrders[1]);
    // Elements 0 to 9 are the lines of the recipient. Element 10 of the same array sits in the
    // send type frame below, so setAddress(10, ...) writes the send type and not a line here.
    for (size_t i = 0; i < 10; ++i) {
        LblAdress[i] = new QLabel(PicSendTo);
        sendTo->addWidget(LblAdress[i]);
    }
    LblAdress[9]->setText(QStringLiteral("e-Mail"));
    PicSendTo->setAutoFillBackground(true);
    layout->addWidget(PicSendTo);

    auto* lower = new QHBoxLayout;
    PicSendType = new QWidget(this);
    auto* sendType = new QVBoxLayout(PicSendType);
    sendType->setContentsMargins(2, 2, 2, 2);
    LblKopfOrders[2] = new QLabel(QStringLiteral(" Versandart"), PicSendType);
    LblKopfOrders[2]->setFont(bold);
    LblAdress[10] = new QLabel(PicSendType);
    sendType->addWidget(LblKopfOrders[2]);
    sendType->addWidget(LblAdress[10]);
    lower->addWidget(PicSendType, 1);
    FrmOrderStatus = new QGroupBox(QStringLiteral("Status"), this);
    auto* status = new QHBoxLayout(FrmOrderStatus);
    // Both options share the parent FrmOrderStatus, which makes them exclude each other;
    // selectOpenView counts on this and checks just one.
    OptOrderStatus[0] = new QRadioButton(QStringLiteral("Offen"), FrmOrderStatus);
    OptOrderStatus[0]->setToolTip(QStringLiteral("Es werden die offen Aufträge angezeigt"));
    OptOrderStatus[1] = new QRadioButton(QStringLiteral("Erledigt"), FrmOrderStatus);
    OptOrderStatus[1]->setToolTip(QStringLiteral("Es werden die erledigten Aufträge angezeigt"));
    status->addWidget(OptOrderStatus[0]);
    status->addWidget(OptOrderStatus[1]);
    lower->addWidget(FrmOrderStatus);
    LblAnzOrders = new QLabel(QStringLiteral("Anzahl:"), this);
    LblCountOrders = new QLabel(QStringLiteral("0"), this);
    LblCountOrders->setFrameShape(QFrame::Box);
    LblCountOrders->setAlignment(Qt::AlignCenter);
    LblCountOrders->setFixedSize(ui::twipsToPixels(600), ui::twipsToPixels(300));
    lower->addWidget(LblAnzOrders);
    lower->addWidget(LblCountOrders);
    layout->addLayout(lower);

    auto* filters = new QHBoxLayout;
    // The order is the box number used by kindTicked and setKindTicked: 0 plot orders, 1 dispatch
    // orders, 2 all orders.
    const std::array<std::pair<QString, QString>, 3> kinds{
        std::pair{QStringLiteral("Offline-Aufträge"), QStringLiteral("Plotaufträge anzeigen")},
        std::pair{QStringLiteral("Kopier-/Versandaufträge"), QStringLiteral("Versandaufträge anzeigen")},
        std::pair{QStringLiteral("Alle Aufträge"), QStringLiteral("Alle Aufträge anzeigen. Verwaltung ist gesperrt.")}};
    auto* boxes = new QVBoxLayout;
    for (size_t i = 0; i < ChPlotVersand.size(); ++i) {
        ChPlotVersand[i] = new QCheckBox(kinds[i].first, this);
        ChPlotVersand[i]->setToolTip(kinds[i].second);
        boxes->addWidget(ChPlotVersand[i]);
    }
    filters->addLayout(boxes, 1);
    CmBearbeitenOrder = new QPushButton(this);
    CmBearbeitenOrder->setIcon(ImageListCm.icon(3));
    CmBearbeitenOrder->setFixedSize(ui::twipsToPixels(600), ui::twipsToPixels(500));
    filters->addWidget(CmBearbeitenOrder, 0, Qt::AlignBottom);
    layout->addLayout(filters);
}

// The signal toggled also comes when code changes a box or option. A setKindTicked or
// selectOpenView that changes something therefore calls back into the manager before it returns.
void frmManageOrders::connectControls()
{
    for (QCheckBox* box : ChPlotVersand)
        connect(box, &QCheckBox::toggled, this, [this] { manager_->ChPlotVersand_Click(); });
    for (QRadioButton* option : OptOrderStatus) {
        connect(option, &QRadioButton::toggled, this, [this](bool selected) {
            // A switch from "Offen" to "Erledigt" emits toggled twice, with false for the old
            // option and true for the new one. Passing on just the true one makes the manager act
            // once per switch.
            if (selected)
                manager_->OptOrderStatus_Click();
        });
    }
    // The manager gets the caption and not the number, because setListButton gives a button
    // another task: number 6 reads "Zeile löschen" in the open view and "Zeile archiv." in the
    // done view. Leading spaces, as in "     Neuaufbau", belong to the caption.
    connect(TlbOrders, &ui::ToolBar::buttonClicked, this,
            [this](int index) { manager_->TlbOrders_ButtonClick(TlbOrders->caption(index)); });
    connect(DGOrders, &QTableView::clicked, this, [this] { manager_->ShowOrderDetail(true); });
    // Going through click() gives a double click the same effect as the button, and none while the
    // button is disabled.
    connect(DGOrders, &QTableView::doubleClicked, this, [this] { CmBearbeitenOrder->click(); });
    connect(CmBearbeitenOrder, &QPushButton::clicked, this, [this] { manager_->CmBearbeitenOrder_Click(); });
}

bool frmManageOrders::Form_Load()
{
    move(0, 0);
    return manager_->OpenOrders();
}

// Reached from closeEvent, and directly from the hook when loading failed, since deleting a window
// sends no close event. The flag makes a second call do nothing, so the workbench's tab and
// buttons are not reset again under the user.
void frmManageOrders::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    manager_->MuteOrderFilters = true;
    // A null recordset takes the orders out of the grid while the grid and the manager still
    // exist.
    bindOrders(nullptr);
    workbench_.SSTabDataGrid->setCurrentIndex(0);
    workbench_.FrmTask[0]->setVisible(true);
    // Button 2 may stand as a pressed check button, so both its style and its value are put back.
    workbench_.ToolbarBestandA->setStyle(2, ui::ButtonStyle::Default);
    workbench_.ToolbarBestandA->setValue(2, false);
    workbench_.hooks.ResetTopToolbarButtons();
}

void frmManageOrders::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

// The box number must be 0 to 2; the array access does not check it.
bool frmManageOrders::kindTicked(int box) const
{
    return ChPlotVersand[size_t(box)]->isChecked();
}

void frmManageOrders::setKindTicked(int box, bool ticked)
{
    ChPlotVersand[size_t(box)]->setChecked(ticked);
}

bool frmManageOrders::openViewSelected() const
{
    return OptOrderStatus[0]->isChecked();
}

void frmManageOrders::selectOpenView(bool open)
{
    OptOrderStatus[open ? 0 : 1]->setChecked(true);
}

void frmManageOrders::bindOrders(db::Recordset* rsOrders)
{
    grid_->bind(rsOrders, *DGOrders);
}

void frmManageOrders::setHeading(const QString& text)
{
    LblKopfOrders[0]->setText(text);
}

void frmManageOrders::setDetailHeading(const QString& text)
{
    LblKopfOrders[1]->setText(text);
}

// Takes 0 to 10, unchecked.
void frmManageOrders::setAddress(int index, const QString& text)
{
    LblAdress[size_t(index)]->setText(text);
}

void frmManageOrders::setCount(const QString& text)
{
    LblCountOrders->setText(text);
}

// The index is the toolbar's number with separators counted, the image a number from
// commandImages: 6 shows the archive picture.
void frmManageOrders::setListButton(int index, const QString& caption, int image)
{
    TlbOrders->setCaption(index, caption);
    TlbOrders->setButtonIcon(index, ImageListCm.icon(image));
}

// "Neuaufbau" and "Verlassen" stay usable while deleting and archiving are locked.
void frmManageOrders::setListButtonsEnabled(bool enabled)
{
    TlbOrders->setButtonEnabled(4, enabled);
    TlbOrders->setButtonEnabled(6, enabled);
}

// The manager can call this from within its own button handler. With WA_DeleteOnClose Qt defers
// the deletion, so manager_ still exists when the handler goes on.
void frmManageOrders::leave()
{
    close();
}
