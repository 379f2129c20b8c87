/*
 * Builds the report window in two stages: the constructor creates widgets and connects their
 * signals, and Form_Load later lays them out, sets pictures and status bars, and has the hooks
 * fill the lists and the rows. The hooks must therefore be set before Form_Load runs, while a
 * click in a task menu looks up its hook at that moment. The grid's columns live in a list of
 * their own, and bindGrid carries that list and the report rows into the table. A setup step for
 * pictures, status bar or viewers that throws reports its own failure and lets the load go on.
 */
#include "brenvik/bom/frmReportBOM.h"

#include "common/orders/SendLists.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WholeCaptionHeader.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace frmreportbom {

// From kGridTop the full grid reaches down to 360 + 8880 = 9240, past the mode line at 6285 and
// the panels that start at 6585.
constexpr int kGridHeightList = 8880;  // twips: the grid covers the lower panels
constexpr int kGridTop = 360;          // twips
constexpr int kModeLineTop = 6285;     // twips

// The style's standard pictures, looked up once for every window of the program.
QIcon standardIcon(const QStyle& style, QStyle::StandardPixmap picture)
{
    // The key is the picture alone, so the style passed at the first request for a picture decides
    // the icon that later calls get.
    static QHash<int, QIcon> icons;
    auto found = icons.find(int(picture));
    if (found == icons.end())
        found = icons.insert(int(picture), style.standardIcon(picture));
    return *found;
}

}  // namespace frmreportbom

// The order matters: createToolbars puts its end toolbars on pages of the two tab widgets, which
// createControls does not create, and createTaskMenus fills the two menu frames that
// createControls makes.
frmReportBOM::frmReportBOM(BrenvikState& state, QWidget* parent) : QWidget(parent, Qt::Window), state_(state)
{
    createControls();
    createTaskPanes();
    createToolbars();
    createTaskMenus();
}

// An entry's place in its table is the number its hook receives, so reordering a table changes
// what a click means. The same caption can have different numbers: "Offline Übersetzung" is 5 in
// the drawing menu and 2 in the model menu. The tables must have as many rows as LblSelectDraw (9)
// and LblSelectAssemb (5), because the loops below run over those arrays.
void frmReportBOM::createTaskMenus()
{
    struct Entry {
        // In twips from the top of the menu. Entries of one group are 330 apart and a new group
        // starts after 420, as from 540 to 960.
        int top;
        const char* caption;
        const char* tip;
    };
    static const Entry drawingEntries[] = {
        {210, "Stückliste als Texttabelle", "Stückliste als Texttabelle erstellen."},
        {540, "Stückliste als Excel-Tabelle", "Stückliste als Excel-Tabelle erstellen."},
        {960, "Offline Plotauftrag", "Offline Plotauftrag erstellen."},
        {1290, "Offline PDF-Auftrag", "Offline PDF-Auftrag erstellen."},
        {1620, "Offline TIFF-Auftrag", "Offline TIFF-Auftrag erstellen."},
        {1950, "Offline Übersetzung", "Offline-Auftrag für Übersetzung erstellen."},
        {2370, "Offline Plot-Versandauftrag", "Offline Plot-Versandauftrag erstellen."},
        {2790, "Versandauftrag", "Versandauftrag zur Bearbeitung in Quandor erstellen."},
        {3120, "Kopierauftrag", "Kopierauftrag zur Bearbeitung in Quandor erstellen."}};
    static const Entry assemblyEntries[] = {
        {210, "Stückliste als Texttabelle", "Stückliste als Texttabelle erstellen."},
        {540, "Stückliste als Excel-Tabelle", "Stückliste als Excel-Tabelle erstellen."},
        {960, "Offline Übersetzung", "Offline-Auftrag für Übersetzung erstellen."},
        {1380, "Versandauftrag", "Versandauftrag zur Bearbeitung in Quandor erstellen."},
        {1710, "Kopierauftrag", "Kopierauftrag zur Bearbeitung in Quandor erstellen."}};
    const auto entry = [](QGroupBox* menu, const Entry& design) {
        auto* label = new QToolButton(menu);
        label->setText(QString::fromUtf8(design.caption));
        label->setToolTip(QString::fromUtf8(design.tip));
        label->setAutoRaise(true);
        // The entries get their pictures later; the caption stays beside them.
        label->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        label->setGeometry(ui::twipsRect(120, design.top, 2490, 300));
        return label;
    };
    // The heights follow from the last entries: 3120 + 300 = 3420 fits into 3570, and 1710 + 300 =
    // 2010 into 2130. A further entry needs a taller menu.
    FrmSelectDrawing->resize(ui::twipsToPixels(2745), ui::twipsToPixels(3570));
    FrmSelectAssemb->resize(ui::twipsToPixels(2745), ui::twipsToPixels(2130));
    // The lambda reads the hook through this when the click comes, so a hook may be set or
    // replaced after construction.
    for (size_t index = 0; index < LblSelectDraw.size(); ++index) {
        LblSelectDraw[index] = entry(FrmSelectDrawing, drawingEntries[index]);
        connect(LblSelectDraw[index], &QToolButton::clicked, this,
                [this, index] { hooks.SelectBomTaskForDrawings(int(index)); });
    }
    for (size_t index = 0; index < LblSelectAssemb.size(); ++index) {
        LblSelectAssemb[index] = entry(FrmSelectAssemb, assemblyEntries[index]);
        connect(LblSelectAssemb[index], &QToolButton::clicked, this,
                [this, index] { hooks.SelectBomTaskForAssembly(int(index)); });
    }
}

// Works on the sizes the menus already have: entries and menus grow here, and a second call does
// not make an entry narrower again.
void frmReportBOM::fitTaskMenus()
{
    // An entry is at least as wide as its picture and caption need, and its menu as wide as
    // its widest entry; the pictures come with the outputs, so this follows them.
    const auto fit = [](QGroupBox* menu, const auto& entries) {
        // The designed entries end at 120 + 2490 = 2610 twips, and with the margin of 120 that is
        // 2730, so the menu keeps its 2745 until a caption needs more room.
        int width = ui::twipsToPixels(2745);
        for (QToolButton* label : entries) {
            label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
            width = std::max(width, label->geometry().right() + ui::twipsToPixels(120));
        }
        menu->resize(width, menu->height());
    };
    fit(FrmSelectDrawing, LblSelectDraw);
    fit(FrmSelectAssemb, LblSelectAssemb);
}

// The grid shrinks to 6285 - 360 = 5925 twips. Its width stays as it is, so Form_Load must have
// set the geometry first.
void frmReportBOM::showTaskPane()
{
    // The grid ends where the mode line begins, so that it covers none of it.
    DataGridBOM->resize(DataGridBOM->width(), ui::twipsToPixels(frmreportbom::kModeLineTop - frmreportbom::kGridTop));
    FrmHeadListenBOM->show();
    FrmBOM[0]->show();
}

void frmReportBOM::showListOverPanels()
{
    DataGridBOM->resize(DataGridBOM->width(), ui::twipsToPixels(frmreportbom::kGridHeightList));
    // What the list covers is out of the user's sight and out of the keyboard's reach.
    FrmHeadListenBOM->hide();
    FrmBOM[0]->hide();
}

// Defined here and not in the header because sendLists is a unique_ptr to a type the header merely
// declares; its deletion needs the full type from SendLists.h.
frmReportBOM::~frmReportBOM() = default;

// Of the FrmBOM frames this creates 0, 1, 2 and 16. Form_Load also moves 22, 28 and 29, so those
// must exist before it runs.
void frmReportBOM::createControls()
{
    LblModell = new QLabel(QStringLiteral("Keine Auswahl"), this);
    LblModell->setGeometry(ui::twipsRect(0, 0, 2100, 360));
    DataGridBOM = new QTableView(this);
    DataGridBOM->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGridBOM->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGridBOM->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridModel_ = new db::RecordsetTableModel(this);
    // Setting a model gives the view a new selection model, so this has to come before the binder
    // below takes selectionModel(); otherwise the binder would listen to a discarded one.
    DataGridBOM->setModel(gridModel_);
    // Each column at least as wide as its caption; the dates widen their columns at each fill.
    ui::showColumnCaptionsWhole(*DataGridBOM);
    ui::fitColumnsToValues(*DataGridBOM, ui::ColumnWidths::Widen, ui::dateColumns());
    // These two columns stand at indexes 0 and 1, and appended ones follow from 2. They reach the
    // table when bindGrid runs.
    gridColumns_ = {{QStringLiteral("Include"), QStringLiteral("Bearbeiten"), 1200, false},
                    {QStringLiteral("Level"), QStringLiteral("Ebene"), 900, false}};

    FrmHeadListenBOM = new QWidget(this);
    FrmHeadListenBOM->setAutoFillBackground(true);
    FrmHeadListenBOM->setBackgroundRole(QPalette::Dark);
    LblHeadListenBOM = new QLabel(FrmHeadListenBOM);
    QFont bold = LblHeadListenBOM->font();
    bold.setBold(true);
    LblHeadListenBOM->setFont(bold);
    // The mode line fills its narrow frame; a layout's default margins would leave it no height.
    auto* heading = new QHBoxLayout(FrmHeadListenBOM);
    heading->setContentsMargins(ui::twipsToPixels(60), 0, 0, 0);
    heading->addWidget(LblHeadListenBOM);

    for (size_t index : {0, 1, 2, 16})
        FrmBOM[index] = new QGroupBox(this);
    // As children of the editing panel the three frames are moved, hidden and shown together with
    // FrmBOM[0].
    FrmBOM[1]->setParent(FrmBOM[0]);
    FrmBOM[1]->setTitle(QStringLiteral("Zeile bearbeiten Ja / Nein"));
    FrmBOM[2]->setParent(FrmBOM[0]);
    FrmBOM[2]->setTitle(QStringLiteral("Zeichnung bearbeiten Ja / Nein"));
    FrmBOM[16]->setParent(FrmBOM[0]);
    FrmBOM[16]->setTitle(QStringLiteral("Stückzahl ändern"));
    // The three frames lie one below the other, each as wide as the panel, so that their
    // titles show whole.
    auto* editing = new QVBoxLayout(FrmBOM[0]);
    editing->setContentsMargins(0, 0, 0, 0);
    editing->setSpacing(2);
    for (size_t index : {1, 2, 16})
        editing->addWidget(FrmBOM[index]);
    // Placed at 0, 6585 by Form_Load, the panel ends at 3780 across, left of the task panes at
    // 3900, and at 9185 down, above the viewer status bar at 9225.
    FrmBOM[0]->resize(ui::twipsToPixels(3780), ui::twipsToPixels(2600));

    TggBtRow = new QPushButton(FrmBOM[1]);
    TggBtRow->setCheckable(true);
    // Checked before the toggled signals are connected further down, so the starting state does
    // not run the change handlers.
    TggBtRow->setChecked(true);
    TggBtRow->setToolTip(QStringLiteral("Zeile in der Stückliste bearbeiten."));
    LblMsgTggBtRow = new QLabel(FrmBOM[1]);
    TggBtDraw = new QPushButton(FrmBOM[2]);
    TggBtDraw->setCheckable(true);
    TggBtDraw->setChecked(true);
    TggBtDraw->setToolTip(QStringLiteral("Zeichnung in der Stückliste bearbeiten."));
    LblMsgTggBtDraw = new QLabel(FrmBOM[2]);
    for (auto [frame, toggle, label] : {std::tuple{FrmBOM[1], TggBtRow, LblMsgTggBtRow},
                                        std::tuple{FrmBOM[2], TggBtDraw, LblMsgTggBtDraw}}) {
        auto* layout = new QHBoxLayout(frame);
        layout->setContentsMargins(6, 0, 6, 2);
        layout->addWidget(toggle);
        layout->addWidget(label);
    }
    // Stays disabled until Form_Load has built rows and finds the window in drawing mode.
    FrmBOM[2]->setEnabled(false);
    auto* quantity = new QHBoxLayout(FrmBOM[16]);
    quantity->setContentsMargins(6, 0, 6, 2);
    quantity->addWidget(new QLabel(QStringLiteral("Stückzahl"), FrmBOM[16]));
    CbStck = new QComboBox(FrmBOM[16]);
    CbStck->setEditable(true);
    CbStck->setToolTip(QStringLiteral("Stückzahl auswählen oder als Zahlenwert eingeben."));
    quantity->addWidget(CbStck);
    CmOKStck = new QPushButton(QStringLiteral("OK"), FrmBOM[16]);
    CmOKStck->setToolTip(QStringLiteral("Stückzahl in aktueller Zeile ändern."));
    quantity->addWidget(CmOKStck);

    FrmSelectAssemb = new QGroupBox(this);
    FrmSelectDrawing = new QGroupBox(this);
    for (QGroupBox* menu : {FrmSelectAssemb, FrmSelectDrawing}) {
        // The menus drop down over the grid; without a filled background the rows would show
        // through between the entries.
        menu->setAutoFillBackground(true);
        menu->hide();
    }

    PartBOMSmartView = new cad::DocumentViewer(this);
    DraftBOMSmartView = new cad::DocumentViewer(this);
    StatusBarViewer = new ui::PanelStatusBar(this);
    StatusBarBOMStck = new ui::PanelStatusBar(this);

    connect(TggBtRow, &QPushButton::toggled, this, [this] { TggBtRow_Change(); });
    connect(TggBtDraw, &QPushButton::toggled, this, [this] { TggBtDraw_Change(); });
    connect(CmOKStck, &QPushButton::clicked, this, [this] { CmOKStck_Click(); });
    // The binder keeps the report's rows on the row the user chooses.
    auto* rows = new db::RecordsetBinder(DataGridBOM->selectionModel(), DataGridBOM);
    connect(rows, &db::RecordsetBinder::chosenInView, this, [this] { rowSelectionChanged(); });
    // A click on the row that is already current changes no selection, so the click is connected
    // as well. A click on another row can bring both signals, so rowSelectionChanged must bear
    // running twice.
    connect(DataGridBOM, &QTableView::clicked, this, [this] { rowSelectionChanged(); });
}

// Positions count from 1 and include the spacers, so the buttons land on 2, 4, 6, 8, 10 and 12,
// the values of ToolbarPosition. Adding or moving a button or spacer here shifts the later ones
// and calls for the same change in the enum.
void frmReportBOM::createToolbars()
{
    ToolbarReportBOM = new ui::ToolBar(this);
    // Picture and caption side by side fit the bar's height of 360 twips.
    ToolbarReportBOM->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolbarReportBOM->setIconSize(QSize(16, 16));
    const auto spacer = [this] { ToolbarReportBOM->addPlaceholder(120); };
    spacer();
    ToolbarReportBOM->addButton(QStringLiteral("Auswahl..."), QStringLiteral("Aufgabe oder Auftrag auswählen"),
                                ui::ButtonStyle::DropDown);
    spacer();
    ToolbarReportBOM->addButton(QStringLiteral("Modell in ZwSp"), QStringLiteral("Pfad- u. Dateiname in Zwischenspeicher"));
    spacer();
    ToolbarReportBOM->addButton(QStringLiteral("Modell anschauen"), QStringLiteral("Modell anschauen"));
    spacer();
    ToolbarReportBOM->addButton(QStringLiteral("Zeichn. in ZwSp"), QStringLiteral("Pfad- u. Dateiname in Zwischenspeicher"));
    spacer();
    ToolbarReportBOM->addButton(QStringLiteral("Zeichn. anschauen"), QStringLiteral("Zeichnung anschauen"));
    spacer();
    ToolbarReportBOM->addButton(QStringLiteral("Verlassen"), QStringLiteral("Zurück zur Startform 'Auszüge'"));
    connect(ToolbarReportBOM, &ui::ToolBar::buttonClicked, this, [this](int index) { ToolbarReportBOM_ButtonClick(index); });
    connect(ToolbarReportBOM, &ui::ToolBar::buttonDropDown, this,
            [this](int index) { ToolbarReportBOM_ButtonDropDown(index); });

    // One tip for each end toolbar, in the order of TlbarEndBOM.
    const char* const tips[] = {"Aufgabe verlassen.", "Vorgang verlassen", "Aufgabe verlassen.", "Vorgang verlassen.",
                                "e-Mail versenden wird beendet"};
    for (size_t bar = 0; bar < TlbarEndBOM.size(); ++bar) {
        // Bars 0 to 2 sit on pages 0 to 2 of the offline tabs, bars 3 and 4 on pages 0 and 1 of
        // the send-to tabs.
        QWidget* page = bar < 3 ? SSTabOffline->widget(int(bar)) : SSTabSendTo->widget(int(bar) - 3);
        TlbarEndBOM[bar] = new ui::ToolBar(page);
        // Picture and caption side by side: below the frames there is room for one line.
        TlbarEndBOM[bar]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        TlbarEndBOM[bar]->move(ui::twipsToPixels(7280), ui::twipsToPixels(1500));
        // Three placeholders put "Verlassen" at position 4, which SetUpBomIcons uses for its
        // picture and the click handler receives as button.
        for (int k = 0; k < 3; ++k)
            TlbarEndBOM[bar]->addPlaceholder(120);
        TlbarEndBOM[bar]->addButton(QStringLiteral("Verlassen"), QString::fromUtf8(tips[bar]));
        TlbarEndBOM[bar]->addPlaceholder(120);
        connect(TlbarEndBOM[bar], &ui::ToolBar::buttonClicked, this,
                [this, bar](int button) { TlbarEndBOM_ButtonClick(int(bar), button); });
    }
}

// Without a workbench the window is in model mode. The check box is read at each call, so the
// answer can change while the window is open.
bool frmReportBOM::drawingMode() const
{
    return state_.Workbench != nullptr && state_.Workbench->ChDrafts->isChecked();
}

// Ends the busy state before the failure is reported, so the user does not meet the message with
// the program still marked as busy.
void frmReportBOM::reportStepFailure(const QString& title, const QString& text, const std::exception& caught)
{
    state_.ui->setBusy(false);
    startup::reportFailure(*state_.ui, nullptr, title, text, caught);
}

// The mode is read once at the start and serves both the heading and the drawing controls;
// SetUpBomIcons asks for it again by itself. The two chosen tasks are cleared first, so a load
// that fails later still leaves none selected.
void frmReportBOM::Form_Load()
{
    using namespace frmreportbom;
    const bool drawings = drawingMode();
    state_.BomDrawingTask.clear();
    state_.BomAssemblyTask.clear();
    try {
        setFixedSize(ui::twipsToPixels(14085), ui::twipsToPixels(10110 + state_.XpLayoutOffset));
        // The size is fixed before this point because rect().center() must refer to the final
        // window; with no screen the window stays where it is.
        if (const QScreen* screen = QApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        DataGridBOM->setGeometry(ui::twipsRect(0, kGridTop, 13935, kGridHeightList));
        // Raising puts the grid above its sibling widgets, so a menu or viewer that is to appear
        // over it has to be raised in turn.
        DataGridBOM->raise();
        showListOverPanels();
        ToolbarReportBOM->move(ui::twipsToPixels(2100), 0);
        ToolbarReportBOM->resize(ui::twipsToPixels(11800), ui::twipsToPixels(360));
        // The line takes up 6285 to 6585, where the editing panel and the task panes begin.
        FrmHeadListenBOM->setGeometry(ui::twipsRect(0, kModeLineTop, 13935, 300));
        LblHeadListenBOM->setText(drawings ? QStringLiteral("Es werden Zeichnungen (und die Modelle der Solid "
                                                            "Edge-Zeichungen) bearbeitet!")
                                           : QStringLiteral("Es werden Solid Edge-Modelle (keine Zeichnungen) bearbeitet!"));
        FrmBOM[0]->move(0, ui::twipsToPixels(6585));
        // Both task panes get the same place, so at most one of them should be shown at a time.
        FrmTaskSendTo->setGeometry(ui::twipsRect(3900, 6585, 9990, 2640));
        FrmTaskOffline->setGeometry(ui::twipsRect(3900, 6585, 9990, 2640));
        SSTabSendTo->setTabVisible(2, false);
        SSTabSendTo->setTabVisible(3, false);
        FrmSelectAssemb->move(ui::twipsToPixels(2100), ui::twipsToPixels(360));
        FrmSelectDrawing->move(ui::twipsToPixels(2100), ui::twipsToPixels(360));
        FrmBOM[22]->move(ui::twipsToPixels(150), FrmBOM[22]->y());
        FrmBOM[28]->move(ui::twipsToPixels(7280), ui::twipsToPixels(720));
        FrmBOM[29]->move(ui::twipsToPixels(7280), ui::twipsToPixels(720));
        LblModell->setText(QStringLiteral("Keine Auswahl"));
        LblModell->setProperty("picture", QStringLiteral("none"));
        // The end toolbars are measured inside this step, after their pictures are set.
        SetUpBomIcons();
        fitTaskMenus();
        ShowBomStatusBar();
        SetUpBomViewers();
        // A hook that was left empty throws std::bad_function_call when called, which the catch
        // below reports as a failed load.
        hooks.FillPlotChoiceLists();
        // With no rows the load stops here and the drawing controls keep the state they had, which
        // after construction is a disabled frame.
        if (!hooks.BuildBomRecordset())
            return;
        FrmBOM[2]->setEnabled(drawings);
        TggBtDraw->setEnabled(drawings);
        LblMsgTggBtDraw->setEnabled(drawings);
    } catch (const std::exception& caught) {
        reportStepFailure(QStringLiteral("DA-Zada: Fehler"), QStringLiteral("Fehler beim Aufruf der 'Stückliste'!"), caught);
    }
}

// Document types other than 3 get the caption that asks the user to check the quantity. The
// panels' widths, 3720 + 600, make up the bar's 4320 twips.
void frmReportBOM::ShowBomStatusBar()
{
    try {
        const QString caption = state_.SEActiveDocType == 3
                                    ? QStringLiteral("Gesamtstückzahl")
                                    : QStringLiteral("Gesamtstückzahl (Achtung: Stückzahl überprüfen!)");
        // The count is one less than the number of panels set on the next line, as with 3 and four
        // panels in SetUpBomViewers; change both together.
        StatusBarBOMStck->addPanels(1);
        StatusBarBOMStck->setPanels({{3720, ui::Bevel::None, caption}, {600, ui::Bevel::Inset, QString()}});
        StatusBarBOMStck->setPanelAlignment(2, Qt::AlignRight);
        StatusBarBOMStck->setGeometry(ui::twipsRect(30, 9450, 4320, 300));
        // The caption with its note is wider than the design's bar.
        StatusBarBOMStck->resize(std::max(StatusBarBOMStck->width(), StatusBarBOMStck->sizeHint().width()),
                                 StatusBarBOMStck->height());
    } catch (const std::exception& caught) {
        reportStepFailure(QStringLiteral("DA-Zada: Fehler"),
                          QStringLiteral("Fehler beim Einrichten der Statusbar 'Stückliste'!"), caught);
    }
}

// Both viewers start hidden over the grid's area. The part viewer ends at 360 + 8850 = 9210, just
// above the status bar at 9225.
void frmReportBOM::SetUpBomViewers()
{
    try {
        PartBOMSmartView->setGeometry(ui::twipsRect(0, 360, 13965, 8850));
        DraftBOMSmartView->setGeometry(ui::twipsRect(0, 360, 13965, 9330));
        PartBOMSmartView->hide();
        DraftBOMSmartView->hide();
        StatusBarViewer->setGeometry(ui::twipsRect(30, 9225, 13930, 240));
        StatusBarViewer->addPanels(3);
        StatusBarViewer->setPanels({{840, ui::Bevel::None, QStringLiteral("Dateiname")},
                                    {2700, ui::Bevel::Inset, QString()},
                                    {840, ui::Bevel::None, QStringLiteral("Pfadname")},
                                    {9475, ui::Bevel::Inset, QString()}});
        // The four widths add up to 13855 of the bar's 13930 twips; panel 4, the path, is the one
        // named to fill the bar.
        StatusBarViewer->fillWithPanel(4);
    } catch (const std::exception& caught) {
        reportStepFailure(QStringLiteral("Viewer BOM"), QStringLiteral("Fehler beim Einrichten des Viewer für BOM!"),
                          caught);
    }
}

void frmReportBOM::SetUpBomIcons()
{
    try {
        QStyle* look = style();
        ToolbarReportBOM->setButtonIcon(SelectTask, frmreportbom::standardIcon(*look, QStyle::SP_FileDialogDetailedView));
        for (int index : {int(ModelToClipBoard), int(DrawToClipBoard)})
            ToolbarReportBOM->setButtonIcon(index, frmreportbom::standardIcon(*look, QStyle::SP_DialogSaveButton));
        for (int index : {int(ModelView), int(DrawingView)})
            ToolbarReportBOM->setButtonIcon(index, frmreportbom::standardIcon(*look, QStyle::SP_FileDialogContentsView));
        ToolbarReportBOM->setButtonIcon(EscapeBOM, frmreportbom::standardIcon(*look, QStyle::SP_DialogCloseButton));
        const bool drawings = drawingMode();
        // Covers positions 8 to 11: the two drawing buttons and the spacer after each. Hiding the
        // spacers too leaves a single gap, position 7, between the model buttons and "Verlassen".
        for (int index = DrawToClipBoard; index <= DrawingView + 1; ++index)
            ToolbarReportBOM->setButtonVisible(index, drawings);
        for (QPushButton* toggle : {TggBtRow, TggBtDraw})
            toggle->setIcon(frmreportbom::standardIcon(*look, QStyle::SP_DialogYesButton));
        // Both labels start as included, matching the toggles, which are created pressed.
        showPicture(*LblMsgTggBtRow, true);
        showPicture(*LblMsgTggBtDraw, true);
        for (ui::ToolBar* bar : TlbarEndBOM) {
            // The picture comes before the measuring below, because it adds to the button's size
            // hint.
            bar->setButtonIcon(4, frmreportbom::standardIcon(*look, QStyle::SP_DialogCloseButton));
            int buttons = 0;
            const QList<QAction*> actions = bar->actions();
            // Sums the five positions of the bar, placeholders included. An action without a
            // widget adds nothing, and a bar with fewer actions ends the loop early.
            for (qsizetype index = 0; index < 5 && index < actions.size(); ++index)
                if (const QWidget* button = bar->widgetForAction(actions[index]))
                    buttons += ui::pixelsToTwips(button->sizeHint().width());
            bar->setFixedWidth(ui::twipsToPixels(bomEndToolbarWidth(buttons)));
        }
    } catch (const std::exception& caught) {
        reportStepFailure(QStringLiteral("DA-Zada: Fehler"),
                          QStringLiteral("Fehler beim Aufbereiten der Symbole in Toolbar und Command!"), caught);
    }
}

// The property carries the same state as the picture, in words, so other code can read it without
// comparing pixels.
void frmReportBOM::showPicture(QLabel& label, bool included)
{
    const QStyle::StandardPixmap picture = included ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton;
    label.setPixmap(frmreportbom::standardIcon(*style(), picture).pixmap(16, 16));
    label.setProperty("picture", included ? QStringLiteral("included") : QStringLiteral("excluded"));
}

// Goes through closeEvent, so the workbench is reset just as when the user closes the window.
void frmReportBOM::Unload()
{
    close();
}

// Without a workbench there is nothing to reset, and the window closes all the same.
void frmReportBOM::closeEvent(QCloseEvent* event)
{
    if (FormDozezazAZ* workbench = state_.Workbench) {
        workbench->StatusBarBOM->setPanelText(1, QStringLiteral("Bearbeitete Bestandteile der Baugruppe"));
        workbench->StatusBarBOM->setPanelText(2, QStringLiteral("0"));
    }
    event->accept();
}

// Changes the list alone, as removeGridColumn does: the table shows the new column after the next
// bindGrid. Several columns can thus be appended before one bind.
void frmReportBOM::appendGridColumn(const BomGridColumn& column)
{
    gridColumns_.append(column);
}

// Matches by caption, so columns that share a caption are hidden together; an unknown caption
// changes no flag. If no rows are open yet, the flag is kept and takes effect at the next bind.
void frmReportBOM::hideGridColumn(const QString& caption)
{
    for (BomGridColumn& column : gridColumns_)
        if (column.caption == caption)
            column.hidden = true;
    bindGrid();
}

void frmReportBOM::showGridColumn(const QString& caption)
{
    for (BomGridColumn& column : gridColumns_)
        if (column.caption == caption)
            column.hidden = false;
    bindGrid();
}

// An index out of range is ignored. Later columns move down by one: after removing 1, the former
// column 2 is at 1, so a caller removing several should go from the highest index down.
void frmReportBOM::removeGridColumn(int index)
{
    if (index >= 0 && index < gridColumns_.size())
        gridColumns_.removeAt(index);
}

// Does nothing while there are no open rows, so columns may be arranged before the report is
// built. It can be called again after a change to the list.
void frmReportBOM::bindGrid()
{
    if (!BomReportRows || !BomReportRows->isOpen())
        return;
    // The designed widths, taken again at the fills below, each column at least as wide as
    // its caption.
    QList<int> widths;
    for (const BomGridColumn& column : gridColumns_)
        widths.append(int(column.widthTwips));
    ui::showColumnsAsDesigned(*DataGridBOM, widths);
    QList<db::RecordsetTableModel::Column> columns;
    for (const BomGridColumn& column : gridColumns_)
        columns.append({column.field, column.caption, false});
    gridModel_->setColumns(columns);
    // The model gets a plain pointer while BomReportRows owns the rows. Whoever puts another
    // recordset there must bind again, or the grid would keep pointing at the old one.
    gridModel_->setRecordset(BomReportRows.get());
    // Comes after setColumns because the view ignores hiding a column it does not have yet. The
    // flag is written for shown columns too, which brings back one hidden earlier.
    for (int index = 0; index < gridColumns_.size(); ++index)
        DataGridBOM->setColumnHidden(index, gridColumns_[index].hidden);
}

int bomEndToolbarWidth(int buttonsTwips)
{
    // For example, 2000 twips of buttons give 2580, since 2030 is below the minimum, and 2700 give
    // 2730; the minimum stops counting above 2550.
    return std::max(buttonsTwips + 30, 2580);
}
