// The browser's controls as designed: frames, lists, trees, viewers, buttons and labels
// with their design captions. Places the layout step sets later are left to it.

#include "tormida/browser/FormDAZada.h"

#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace browser {

namespace {

// The numbers count from the top left corner of the widget's parent, so the same figures in two
// frames name two different places. At 96 dots per inch 15 twips make one pixel. A widget that a
// layout manages would lose this geometry at the layout's next pass.
void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(ui::twipsRect(left, top, width, height));
}

// A command button ending at right, at least width wide and as wide as its caption and the
// picture it gets with the toolbars need.
void placeAtRight(QPushButton* button, int right, int top, int width, int height)
{
    // The button has no icon at this point, so its size hint covers the caption alone. The icon's
    // width, 16 pixels from commandButton, and 4 pixels of gap are therefore added by hand.
    const int needed = button->sizeHint().width() + button->iconSize().width() + 4;
    // The need is measured in pixels and must become twips before it is compared with width. The
    // right edge stays fixed and the button grows to the left: with right 6450 and width 1230 it
    // starts at 5220, and a caption needing 1500 twips moves that start to 4950.
    const int twips = std::max(width, ui::pixelsToTwips(needed));
    placeTwips(button, right - twips, top, twips, height);
}

// The frame paints its own background because it lies over or under siblings in the same place;
// without the fill they would show through it.
QGroupBox* stackedFrame(const QString& title, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setAutoFillBackground(true);
    return frame;
}

QTableView* listGrid(QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The height goes to the header's default section size, so it also holds for rows that a model
    // brings later: 255 twips are 17 pixels at 96 dots per inch.
    grid->verticalHeader()->setDefaultSectionSize(ui::twipsToPixels(255));
    return grid;
}

// A label that shows a picture beside its caption.
QToolButton* pictureLabel(const QString& caption, QWidget* parent)
{
    // A QLabel shows either a text or a picture, so a tool button stands in for it. Auto-raise
    // keeps its border away until the mouse is over it, and as a button it also reports clicks.
    auto* label = new QToolButton(parent);
    label->setText(caption);
    label->setAutoRaise(true);
    label->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return label;
}

QPushButton* commandButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    // The size is set before there is an icon because placeAtRight reads it to reserve the
    // picture's room.
    button->setIconSize(QSize(16, 16));
    return button;
}

}  // namespace

// Builds from the outside in. The two page frames must exist before the helpers run, since the
// helpers use them as parents, and the toolbar and filter button signals are connected only after
// the helpers, since a connection to a null sender is not made. Every widget gets a parent, which
// deletes it, so the member pointers own nothing.
void FormDAZada::createControls()
{
    FrmGesamtDoku = new QFrame(this);
    StatusBarDatei = new ui::PanelStatusBar(FrmGesamtDoku);
    LblKopfStatus = new QLabel(FrmGesamtDoku);
    placeTwips(LblKopfStatus, 11820, 8760, 900, 240);
    CmStartPartVonDB = new QPushButton(QStringLiteral("Unsicht2"), FrmGesamtDoku);
    // A hidden button still emits clicked when code calls its click(), so the handler stays
    // reachable although the user never sees the button.
    CmStartPartVonDB->hide();
    connect(CmStartPartVonDB, &QPushButton::clicked, this, &FormDAZada::CmStartPartVonDBClick);

    FrmDokuSmartView_SmartView = new QFrame(FrmGesamtDoku);
    SEpartXSmartView = new cad::DocumentViewer(FrmDokuSmartView_SmartView);
    SEDraftXSmartView = new cad::DocumentViewer(FrmDokuSmartView_SmartView);
    FrmDokuSmartView_Doku = new QFrame(FrmGesamtDoku);

    createDocumentColumn();
    createSingleDocumentPanel();
    createPlotPanel();
    createOrderPanel();
    createOverlayPanels();
    createToolbars();
    createTableGrids();
    connect(ToolbarSEDokTop, &ui::ToolBar::buttonClicked, this, &FormDAZada::ToolbarSEDokTopButtonClick);
    connect(ToolbarSEDok2, &ui::ToolBar::buttonClicked, this, &FormDAZada::ToolbarSEDok2ButtonClick);
    connect(ToolbarSEDok2, &ui::ToolBar::buttonDropDown, this, &FormDAZada::ToolbarSEDok2ButtonDropDown);
    connect(CmShowFilterwerte, &QPushButton::clicked, this, &FormDAZada::CmShowFilterwerteClick);

    TimerWorkflow = new QTimer(this);
    TimerWorkflow->setInterval(12000);
    // The timer is set up here but not started. The lambda looks the hook up at each tick, so the
    // hook may be wired after this point, but it must be set before the timer runs: calling an
    // empty std::function throws.
    connect(TimerWorkflow, &QTimer::timeout, this, [this] { hooks.TimerWorkflow(); });
}

void FormDAZada::createDocumentColumn()
{
    QWidget* page = FrmDokuSmartView_Doku;
    LabelDAZada = new QLabel(QStringLiteral("  Solid Edge - Dokumente"), page);
    placeTwips(LabelDAZada, 0, 360, 6195, 300);
    FrmChStatus = new QFrame(page);
    FrmChStatus->setAutoFillBackground(true);
    placeTwips(FrmChStatus, 6240, 360, 6510, 300);
    LblZugriffDAZada = new QLabel(FrmChStatus);
    LblZugriffDAZada->setAutoFillBackground(true);
    (new QHBoxLayout(FrmChStatus))->addWidget(LblZugriffDAZada);
    // The strip is only 300 twips high, 20 pixels at 96 dots per inch. The style's usual layout
    // margins would take much of that from the label.
    FrmChStatus->layout()->setContentsMargins(0, 0, 0, 0);

    SSTabDGDoku = new QTabWidget(page);
    // More tables than the strip's width holds: it scrolls to them, their captions whole.
    SSTabDGDoku->setUsesScrollButtons(true);
    SSTabDGDoku->setElideMode(Qt::ElideNone);
    CmShowFilterwerte = new QPushButton(page);

    createSearchPanel();
    createDatePanel();
    createSavedFilterList();

    FrmFilterInfoDoku = stackedFrame(QString(), page);
    DataGridFilterEigenMerk = listGrid(FrmFilterInfoDoku);
    DGFilternWerte = listGrid(FrmFilterInfoDoku);
    LblFilterwerte = new QLabel(QStringLiteral("     Filterwerte"), FrmFilterInfoDoku);
    auto* info = new QGridLayout(FrmFilterInfoDoku);
    info->addWidget(LblFilterwerte, 0, 0, 1, 2);
    info->addWidget(DataGridFilterEigenMerk, 1, 0);
    info->addWidget(DGFilternWerte, 1, 1);
    // The two lists share the width 3 to 2: of 500 pixels left after margins and spacing, the left
    // one gets 300 and the right one 200.
    info->setColumnStretch(0, 3);
    info->setColumnStretch(1, 2);
    FrmFilterInfoDoku->hide();
}

// Creates the page frames first and then fills them by index, so an index into FrmInfoDoku is a
// page's identity and must not be reordered. The pages are sized but not moved: they all lie at
// the same corner of FrmEinzelDoku, one over the other, and which one is seen depends on
// showInfoPage.
void FormDAZada::createSingleDocumentPanel()
{
    FrmEinzelDoku = new QFrame(FrmDokuSmartView_Doku);
    for (size_t i = 0; i < FrmInfoDoku.size(); ++i) {
        FrmInfoDoku[i] = stackedFrame(QString(), FrmEinzelDoku);
        FrmInfoDoku[i]->resize(ui::twipsToPixels(6510), ui::twipsToPixels(4965));
    }
    FrmSendTo0 = stackedFrame(QStringLiteral("Versendet an"), FrmEinzelDoku);
    FrmSendTo0->resize(ui::twipsToPixels(6510), ui::twipsToPixels(4965));
    CmSendTo = commandButton(QStringLiteral("Anschauen"), FrmSendTo0);

    createGeneralPage();

    // The file page; its dates, folder and size come with the information pages.
    QGroupBox* file = FrmInfoDoku[10];
    ChDatReadOnly = new QCheckBox(QStringLiteral("Schreibgeschützt:"), file);
    ChDatArchiv = new QCheckBox(QStringLiteral("Archiv"), file);
    // Right-to-left puts the box behind its caption, so that the text with its colon reads like
    // the caption labels of the other pages.
    ChDatReadOnly->setLayoutDirection(Qt::RightToLeft);
    LblNichtVorhanden[1] = new QLabel(QStringLiteral("Achtung: Dokument ist im Verzeichnis nicht vorhanden!"), file);
    placeTwips(ChDatReadOnly, 1380, 2160, 2000, 255);
    placeTwips(ChDatArchiv, 3480, 2160, 1200, 255);
    placeTwips(LblNichtVorhanden[1], 120, 2700, 6270, 255);

    CmViewVorlage = commandButton(QStringLiteral("Vorlage"), FrmInfoDoku[3]);
    placeTwips(CmViewVorlage, 5340, 4560, 1110, 345);
    CmStartZusDoku = commandButton(QStringLiteral("Bearbeiten"), FrmInfoDoku[4]);
    // The right edge at 6450 leaves 60 twips to the page's edge at 6510. Both buttons placed this
    // way may grow to the left if their captions need it.
    placeAtRight(CmStartZusDoku, 6450, 4560, 1230, 345);
    placeAtRight(CmSendTo, 6450, 4560, 1230, 345);
    DGAssembBestehtAus = listGrid(FrmInfoDoku[9]);
    DGDraftEnthaelt = listGrid(FrmInfoDoku[8]);
    InfoDraftDG = listGrid(FrmInfoDoku[6]);
    InfoAssembDG = listGrid(FrmInfoDoku[7]);
    for (QTableView* grid : {DGAssembBestehtAus, DGDraftEnthaelt, InfoDraftDG, InfoAssembDG})
        placeTwips(grid, 0, 480, 6510, 4400);

    // The trees are children of FrmEinzelDoku itself, not of an information page, so hiding a page
    // does not hide them.
    for (size_t i = 0; i < TreeView.size(); ++i)
        TreeView[i] = new QTreeWidget(FrmEinzelDoku);
    for (QTreeWidget* tree : TreeView)
        tree->setHeaderHidden(true);
    LblControlInfo = new QLabel(FrmEinzelDoku);
    SEDraftX1 = new cad::DocumentViewer(FrmEinzelDoku);
    SEPartX1 = new cad::DocumentViewer(FrmEinzelDoku);
    SEDraftX1->hide();
    SEPartX1->hide();
    showInfoPage(FrmInfoDoku[1]);  // the general page is in front
}

// Lays the page out from one table in two passes: the first creates the labels, the second sets
// captions and places. Everything below the rows is derived from the number of rows, so a new row
// moves the usage line and both warnings down by itself.
void FormDAZada::createGeneralPage()
{
    QGroupBox* general = FrmInfoDoku[1];
    // Caption label, its design text and value label, one row each from the top.
    struct Row {
        size_t caption;
        const char* text;
        size_t value;
    };
    // The order here is the order on the page, while the numbers are indexes into LblInfo: the
    // first entry makes label 6 the caption "Dokumentname" and label 7 its value. With 17 rows the
    // last warning ends at 4760 of the frame's 4965 twips; one more row would bring it to exactly
    // 4965, so there is room for no more than that.
    const std::array<Row, 17> rows{{{6, "Dokumentname", 7}, {30, "Revision", 31},     {4, "Dateiname", 5},
                                    {26, "Pfad", 27},       {16, "eingetragen am", 17}, {32, "Status", 33},
                                    {28, "Projekt:", 29},   {24, "Material", 25},      {37, "Titel", 38},
                                    {35, "Thema", 36},      {0, "Autor", 1},           {10, "Erstellt", 11},
                                    {22, "Manager", 23},    {12, "Firma", 13},         {18, "Kategorie", 19},
                                    {2, "Bearbeiter", 3},   {14, "Geändert", 15}}};
    // A value too long for its row is shortened, with the whole text as its tooltip; the
    // status value is a picture.
    for (const Row& row : rows)
        if (row.value != 33)
            LblInfo[row.value] = new ui::ElidedLabel(general);
    // Fills the gaps left by the loop above, which only works if LblInfo starts out with null
    // pointers. The order matters: if the plain labels came first, the shortening ones would
    // replace their pointers, and the plain ones would stay behind as children of the page.
    for (QLabel*& label : LblInfo)
        if (!label)
            label = new QLabel(general);
    // Rows one line of the page's font apart, so that both warnings fit below the usage row.
    constexpr int kTop = 450;
    constexpr int kRowPitch = 205;
    constexpr int kRowHeight = 210;
    int line = 0;
    int statusTop = 0;
    for (const Row& row : rows) {
        const int top = kTop + line * kRowPitch;
        // The texts are plain char literals and "Geändert" is not ASCII, so they are decoded as
        // UTF-8 explicitly.
        LblInfo[row.caption]->setText(QString::fromUtf8(row.text));
        placeTwips(LblInfo[row.caption], 120, top, 1500, kRowHeight);
        placeTwips(LblInfo[row.value], 1680, top, 4710, kRowHeight);
        // Status is the sixth row, so its top is 450 + 5 * 205 = 1475. It is remembered because
        // the row's value is split in two after the loop.
        if (row.value == 33)
            statusTop = top;
        ++line;
    }
    // Replaces the 4710 twips the loop gave this label. At 300 wide it ends at 1980, which leaves
    // label 34 free to start beside it at 2040.
    placeTwips(LblInfo[33], 1680, statusTop, 300, kRowHeight);
    placeTwips(LblInfo[34], 2040, statusTop, 2000, kRowHeight);
    // After the loop line equals the number of rows, so this is the first free row: 450 + 17 * 205
    // = 3935.
    const int usageTop = kTop + line * kRowPitch;
    LblInfo[8]->setText(QStringLiteral("Eingebaut:"));
    LblInfo[39]->setText(QStringLiteral("Zeichnung:"));
    // The usage captions end where their designed boxes end and reach as far left as
    // their whole text needs.
    placeTwips(LblInfo[8], 2700, usageTop, 1080, kRowHeight);
    placeTwips(LblInfo[9], 3870, usageTop, 435, kRowHeight);
    placeTwips(LblInfo[39], 4440, usageTop, 1215, kRowHeight);
    for (QLabel* caption : {LblInfo[8], LblInfo[39]})
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(LblInfo[40], 5700, usageTop, 700, kRowHeight);
    placeTwips(LblInfo[21], 60, 150, 4000, 285);
    // No member keeps this label; the page owns it as its parent, and its text stays as set here.
    auto* source = new QLabel(QStringLiteral("(Werte aus Datenbank)"), general);
    placeTwips(source, 4200, 150, 2200, 285);
    LblNichtVorhanden[0] = new QLabel(QStringLiteral("Achtung: Dokument ist im Verzeichnis nicht vorhanden!"), general);
    LblAchtungRev = new QLabel(
        QStringLiteral("Achtung: In der Datenbank sind spätere                Revisionen eingetragen!"), general);
    // The text is longer than a row, so it wraps; its box is one pitch plus one row high, 415
    // twips, to take two lines.
    LblAchtungRev->setWordWrap(true);
    placeTwips(LblNichtVorhanden[0], 120, usageTop + kRowPitch, 6270, kRowHeight);
    placeTwips(LblAchtungRev, 120, usageTop + 2 * kRowPitch, 6270, kRowPitch + kRowHeight);
    // An explicit hide() outlasts the showing of the page: the warnings stay away until show() or
    // setVisible(true) is called on the labels themselves.
    for (QLabel* warning : {LblNichtVorhanden[0], LblAchtungRev}) {
        warning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        warning->hide();
    }
}

// An index into FrmPlotversand names a frame by its role, not by its place, and the array is
// filled in the order of nesting: list options, tab pages, inner frames, and last the two task
// frames, which sit on the document page instead of this panel. A frame must be created before
// anything takes it as a parent, because a null parent would make the child a window of its own.
void FormDAZada::createPlotPanel()
{
    FrmPlotauftrag = new QFrame(FrmDokuSmartView_Doku);
    FrmPlotauftrag->setAutoFillBackground(true);
    LblKopfListPlot = new QLabel(QStringLiteral(" Auftragsliste"), FrmPlotauftrag);
    for (QTableView*& grid : DataGridPlot)
        grid = listGrid(FrmPlotauftrag);

    // The list options' frame: the status pictures follow "Nur Status 2", "Nur Status 3"
    // and "und 4" on the two rows of its left column (the boxes come with the order panel).
    FrmPlotversand[0] = new QGroupBox(FrmPlotauftrag);
    for (QLabel*& picture : ImPlotStatus)
        picture = new QLabel(FrmPlotversand[0]);
    placeTwips(ImPlotStatus[0], 1710, 68, 240, 240);
    // The picture is centred on the row of "und 4": that row starts at 330 and is 285 high, the
    // picture is 240 high, so it starts about 22 twips lower, at 353.
    placeTwips(ImPlotStatus[1], 1710, 353, 240, 240);
    placeTwips(new QLabel(QStringLiteral("und 4"), FrmPlotversand[0]), 2010, 330, 600, 285);
    placeTwips(ImPlotStatus[2], 2610, 353, 240, 240);

    // The order pages: each tab holds one or two frames; the tab's caption decides which shows.
    SSTabPlotSendTo = new QTabWidget(FrmPlotauftrag);
    // One list of frame indexes for each tab, in step with tabCaptions. Frames of the same tab get
    // the same rectangle, so just one of a pair may be visible.
    const std::array<std::vector<int>, 4> tabFrames{{{1, 19}, {22, 2}, {5}, {3, 4}}};
    const std::array<QString, 4> tabCaptions{QStringLiteral("Offline"), QStringLiteral("Plotversand"),
                                             QStringLiteral("Versandauftr."), QStringLiteral("Plotdaten")};
    for (size_t tab = 0; tab < tabFrames.size(); ++tab) {
        auto* tabPage = new QWidget(SSTabPlotSendTo);
        for (const int frame : tabFrames[tab]) {
            FrmPlotversand[size_t(frame)] = new QGroupBox(tabPage);
            placeTwips(FrmPlotversand[size_t(frame)], 0, 60, 5880, 3300);
        }
        SSTabPlotSendTo->addTab(tabPage, tabCaptions[tab]);
    }
    // Of two siblings in one place the later one lies on top. The second of each pair is hidden,
    // so the tabs start with frames 1, 22, 5 and 3.
    FrmPlotversand[19]->hide();
    FrmPlotversand[2]->hide();
    FrmPlotversand[4]->hide();
    // Frames within the pages: the offline page's TIFF resolution or export format and its
    // file names, the extracts' file names, the PDF storage place, the printer and the zip.
    const std::array<std::pair<int, int>, 7> innerFrames{{{10, 1}, {13, 1}, {21, 19}, {23, 22}, {15, 3}, {16, 4}, {17, 4}}};
    // Each pair reads frame, then holder: {21, 19} puts frame 21 inside frame 19. The holders are
    // all tab frames from the loop above.
    for (const auto& [frame, holder] : innerFrames)
        FrmPlotversand[size_t(frame)] = new QGroupBox(FrmPlotversand[size_t(holder)]);
    FrmPlotversand[10]->setTitle(QStringLiteral("TIFF-Auflösung"));
    FrmPlotversand[13]->setTitle(QStringLiteral("Formatname der erzeugten Datei"));
    FrmPlotversand[21]->setTitle(QStringLiteral("Formatname der erzeugten Datei"));
    FrmPlotversand[15]->setTitle(QStringLiteral("Drucker"));
    FrmPlotversand[16]->setTitle(QStringLiteral("Kompressionsstufen beim Zippen"));
    FrmPlotversand[17]->setTitle(QStringLiteral("Passwort mit Passwortgenerator"));
    placeTwips(FrmPlotversand[10], 60, 1200, 2700, 800);
    // The file-name options take two lines each.
    placeTwips(FrmPlotversand[13], 60, 2040, 5760, 1140);
    placeTwips(FrmPlotversand[21], 60, 2130, 5760, 1140);
    placeTwips(FrmPlotversand[23], 60, 1800, 3300, 1000);
    placeTwips(FrmPlotversand[15], 60, 180, 5760, 600);
    // The zip page's frames span the page one below the other, their captions whole.
    placeTwips(FrmPlotversand[16], 60, 720, 5760, 900);
    placeTwips(FrmPlotversand[17], 60, 1680, 5760, 960);
    FrmPlotversand[23]->setTitle(QStringLiteral("Speicherort-Nr. = 1"));
    LblInfo107 = new QLabel(QStringLiteral("Name des Standarddruckers:"), FrmPlotversand[1]);
    // A long printer name is shortened, whole as its tooltip.
    LblInfo108 = new ui::ElidedLabel(QStringLiteral("Name des Druckers"), FrmPlotversand[1]);

    ChSavePDF[0] = new QCheckBox(QStringLiteral("Wie Solid Edge-Datei"), FrmPlotversand[23]);
    ChSavePDF[1] = new QCheckBox(QStringLiteral("In PDF-Verzeichnis"), FrmPlotversand[23]);
    // Set before the signals are connected, so that the starting state does not run
    // ChSavePDFClick. From then on toggled also reports changes made by code, not only the user's
    // clicks.
    ChSavePDF[0]->setChecked(true);
    auto* pdf = new QVBoxLayout(FrmPlotversand[23]);
    pdf->addWidget(ChSavePDF[0]);
    pdf->addWidget(ChSavePDF[1]);
    // The frame is as high as its title and both options need, at least as designed.
    FrmPlotversand[23]->resize(FrmPlotversand[23]->width(),
                               std::max(FrmPlotversand[23]->height(), FrmPlotversand[23]->minimumSizeHint().height()));
    for (QCheckBox* box : ChSavePDF)
        connect(box, &QCheckBox::toggled, this, &FormDAZada::ChSavePDFClick);
    // The PDF storage page: drive list beside the up button, the folder shown to the right,
    // the folder and file lists below.
    DrvPDF = new ui::DriveListBox(FrmPlotversand[22]);
    placeTwips(DrvPDF, 60, 180, 3300, 315);
    TxtFolderPDF = new QLineEdit(FrmPlotversand[22]);
    placeTwips(TxtFolderPDF, 3840, 180, 1980, 315);
    DirPDF = new ui::DirListBox(FrmPlotversand[22]);
    placeTwips(DirPDF, 60, 600, 3300, 1140);
    FilePDF = new ui::FileListBox(FrmPlotversand[22]);
    // The pattern limits the list to PDF files, whatever else the folder holds.
    FilePDF->setPattern(QStringLiteral("*.pdf"));
    placeTwips(FilePDF, 3420, 600, 2400, 1740);

    CmPlotEigen[0] = commandButton(QStringLiteral("Einstellungen..."), FrmPlotversand[15]);
    CmPlotEigen[1] = commandButton(QStringLiteral("Als Standard eintragen"), FrmPlotversand[3]);
    CmPlotEigen[2] = commandButton(QStringLiteral("Als Standard eintragen"), FrmPlotversand[4]);
    CmPlotEigen[3] = commandButton(QStringLiteral("Passwort erstellen"), FrmPlotversand[17]);
    CmPlotEigen[4] = commandButton(QStringLiteral("Als Standard eintragen"), FrmPlotversand[22]);
    CmPlotAuftrag[0] = commandButton(QStringLiteral("Plotauftrag erstellen"), FrmPlotversand[1]);
    CmPlotAuftrag[1] = commandButton(QStringLiteral("Plot-Versandauftrag"), FrmPlotversand[2]);
    CmPlotAuftrag[2] = commandButton(QStringLiteral("Auftrag Excel-Tabelle"), FrmPlotversand[19]);
    CmSendOrder = commandButton(QStringLiteral("Versandauftrag erstellen"), FrmPlotversand[5]);
    // Radio buttons with the same parent exclude each other without a button group, so both must
    // stay children of frame 19.
    OpTabellenBOM[0] = new QRadioButton(QStringLiteral("Exceltabelle erstellen"), FrmPlotversand[19]);
    OpTabellenBOM[1] = new QRadioButton(QStringLiteral("Texttabelle erstellen"), FrmPlotversand[19]);
    for (QPushButton* button : {CmPlotAuftrag[0], CmPlotAuftrag[1], CmSendOrder})
        button->setIconSize(QSize(32, 32));
    placeTwips(CmPlotEigen[0], 3480, 210, 2200, 345);
    // "Als Standard eintragen" needs more than its designed width; the buttons keep their
    // right edge at the page's.
    placeTwips(CmPlotEigen[1], 3420, 2460, 2400, 345);
    // Clears the frames above it: the zip frame ends at 1620, the password frame runs from 1680 to
    // 2640, and this button follows at 2700.
    placeTwips(CmPlotEigen[2], 3420, 2700, 2400, 345);
    placeTwips(CmPlotEigen[3], 1140, 525, 2700, 345);
    placeTwips(CmPlotEigen[4], 3420, 2460, 2400, 345);
    placeTwips(CmPlotAuftrag[0], 60, 660, 2700, 500);
    placeTwips(CmPlotAuftrag[1], 60, 660, 2700, 500);
    // The order buttons have the same place within their own frames. Frames 1 and 19 share a tab,
    // so the button does not jump when one takes the other's place.
    placeTwips(CmPlotAuftrag[2], 60, 660, 2700, 500);
    // The extracts page: button, table kind, the row of its three frames, then its
    // file-name options below them.
    placeTwips(OpTabellenBOM[0], 60, 1200, 2700, 300);
    placeTwips(OpTabellenBOM[1], 2820, 1200, 2700, 300);
    placeTwips(CmSendOrder, 60, 660, 2700, 500);

    FrmPlotversand[9] = stackedFrame(QStringLiteral("Auftragsart"), FrmDokuSmartView_Doku);
    FrmPlotversand[18] = stackedFrame(QStringLiteral("Auftragsart"), FrmDokuSmartView_Doku);
    // The position in this list is the index into LblPlotTask, not the order on screen. The places
    // come from plotTaskTops: entry 7, "Plotauftrag bearbeiten", stands first at 390. A new entry
    // has to go into both arrays at the same position, and LblPlotTask may not be longer than they
    // are.
    const std::array<QString, 9> plotTasks{
        QStringLiteral("Offline Plotauftrag"),   QStringLiteral("Offline PDF-Auftrag"),
        QStringLiteral("Offline TIFF-Auftrag"),  QStringLiteral("Offline Übersetzung"),
        QStringLiteral("Offline Plot-Versandauftrag"), QStringLiteral("E-Mail direkt versenden"),
        QStringLiteral("Versandauftrag"),        QStringLiteral("Plotauftrag bearbeiten"),
        QStringLiteral("Verwalten...")};
    // The headings over the current-order entry and over the new orders; shown only while
    // the offline orders go to Drucklan. The first stands below the frame's title; where the
    // title needs more than designed, the entries below move down as far.
    const int headingTop = std::max(150, ui::pixelsToTwips(FrmPlotversand[9]->contentsRect().top()));
    // Zero while the title fits the design. If it needs 270 twips, shift is 120: the first entry
    // moves from 390 to 510, the second heading from 780 to 900, and the frame grows from 4200 to
    // 4320, so the last entry keeps its distance from the bottom.
    const int shift = headingTop - 150;
    const std::array<int, 9> plotTaskTops{1050, 1380, 1710, 2040, 2460, 2880, 3300, 390, 3720};
    for (size_t i = 0; i < LblPlotTask.size(); ++i) {
        LblPlotTask[i] = pictureLabel(plotTasks[i], FrmPlotversand[9]);
        placeTwips(LblPlotTask[i], 0, plotTaskTops[i] + shift, 3000, 300);
    }
    LblInfo92 = new QLabel(QStringLiteral("Auftrag bearbeiten:"), FrmPlotversand[9]);
    LblInfo93 = new QLabel(QStringLiteral("Auftrag anlegen/umwandeln:"), FrmPlotversand[9]);
    placeTwips(LblInfo92, 90, headingTop, 3000, 240);
    placeTwips(LblInfo93, 90, 780 + shift, 3000, 240);
    for (QLabel* heading : {LblInfo92, LblInfo93})
        heading->hide();
    const std::array<QString, 6> modelTasks{QStringLiteral("Offline Übersetzung"),
                                            QStringLiteral("E-Mail direkt versenden"),
                                            QStringLiteral("Versandauftrag"),
                                            QStringLiteral("Übersetzung bearbeiten"),
                                            QStringLiteral("Verwalten..."),
                                            QStringLiteral("Offline Auszüge")};
    // Index and screen order differ here too: the last entry, "Offline Auszüge", stands at 1380
    // between the first two. This frame has no headings, so its places take no shift.
    const std::array<int, 6> modelTaskTops{1050, 1800, 2220, 390, 2640, 1380};
    for (size_t i = 0; i < LblModellTask.size(); ++i) {
        LblModellTask[i] = pictureLabel(modelTasks[i], FrmPlotversand[18]);
        placeTwips(LblModellTask[i], 0, modelTaskTops[i], 3000, 300);
    }
    FrmPlotversand[9]->resize(ui::twipsToPixels(3300), ui::twipsToPixels(4200 + shift));
    FrmPlotversand[18]->resize(ui::twipsToPixels(3300), ui::twipsToPixels(3120));
}

// Creates the widgets without places. DGOrders and the other children all hang on FrmOrders, whose
// filled background covers what lies beneath it on the document page.
void FormDAZada::createOrderPanel()
{
    FrmOrders = new QFrame(FrmDokuSmartView_Doku);
    FrmOrders->setAutoFillBackground(true);
    LblKopfOrders0 = new QLabel(QStringLiteral("    Offene Aufträge "), FrmOrders);
    DGOrders = listGrid(FrmOrders);
    PicSendTo0 = new QFrame(FrmOrders);
    PicSendType = new QFrame(FrmOrders);
    for (QFrame* picture : {PicSendTo0, PicSendType})
        picture->setFrameShape(QFrame::StyledPanel);
    FrmOrderStatus = new QGroupBox(QStringLiteral("Status"), FrmOrders);
    LblAnzOrders = new QLabel(QStringLiteral("Anzahl:"), FrmOrders);
    LblCountOrders = new QLabel(QStringLiteral("0"), FrmOrders);
    const std::array<QString, 3> kinds{QStringLiteral("Plotaufträge"), QStringLiteral("Versandaufträge"),
                                       QStringLiteral("Archiv")};
    // kinds is read with the index of ChPlotVersand and without a bounds check, so the array of
    // boxes may not be longer than the three captions.
    for (size_t i = 0; i < ChPlotVersand.size(); ++i)
        ChPlotVersand[i] = new QCheckBox(kinds[i], FrmOrders);
    CmBearbeitenOrder = commandButton(QStringLiteral("Anschauen"), FrmOrders);
}

// The five panels cover the same area to the right of the document list, starting at 6240 like the
// status strip. They start hidden, and since the later ones lie over the earlier ones, one should
// be closed before another is opened.
void FormDAZada::createOverlayPanels()
{
    QWidget* page = FrmDokuSmartView_Doku;
    FrmFavoriten = stackedFrame(QStringLiteral("Favoriten"), page);
    FrmNutzer = stackedFrame(QStringLiteral("Benutzer"), page);
    FrmForward = stackedFrame(QStringLiteral("Nachrichten"), page);
    FrmInfoToUser = stackedFrame(QStringLiteral("Weiterleiten"), page);
    FrmDelete = stackedFrame(QStringLiteral("Löschen"), page);
    for (QGroupBox* panel : {FrmFavoriten, FrmNutzer, FrmForward, FrmInfoToUser, FrmDelete}) {
        placeTwips(panel, 6240, 675, 6510, 7740);
        panel->hide();
    }
    CmListBenutzer = commandButton(QStringLiteral("Benutzer"), FrmNutzer);
    placeTwips(CmListBenutzer, 120, 600, 1500, 345);

    LblHeadForward = new QLabel(QStringLiteral("Anwender:"), FrmForward);
    placeTwips(LblHeadForward, 120, 600, 6000, 300);
    FrmForwardMessage = new QGroupBox(QStringLiteral("Sofort benachrichtigen Ja / Nein"), FrmForward);
    placeTwips(FrmForwardMessage, 120, 960, 6240, 900);
    auto* switches = new QGridLayout(FrmForwardMessage);
    const std::array<QString, 2> messageCaptions{QStringLiteral("Weiterleiten"), QStringLiteral("Workflow")};
    for (size_t i = 0; i < TggBtForward.size(); ++i) {
        TggBtForward[i] = new QToolButton(FrmForwardMessage);
        TggBtForward[i]->setCheckable(true);
        LblMsgForward[i] = pictureLabel(messageCaptions[i], FrmForwardMessage);
        // Each switch is followed by its label in a single row: switch 0 takes columns 0 and 1,
        // switch 1 takes columns 2 and 3.
        switches->addWidget(TggBtForward[i], 0, int(i) * 2);
        switches->addWidget(LblMsgForward[i], 0, int(i) * 2 + 1);
        // The index is captured by value because the loop variable is gone when the signal comes.
        // toggled also fires when code changes the switch, so the hook must be wired before anyone
        // does that.
        connect(TggBtForward[i], &QToolButton::toggled, this, [this, i] { hooks.TggBtForwardChanged(int(i)); });
    }

    // The recipients stand one under the other, 300 twips each, right under the title: the
    // filled list gives the panel just their height.
    auto* users = new QVBoxLayout(FrmInfoToUser);
    users->setContentsMargins(ui::twipsToPixels(120), 0, 0, 0);
    users->setSpacing(0);
    users->setAlignment(Qt::AlignTop);
    for (QToolButton*& label : LblUser) {
        label = pictureLabel(QString(), FrmInfoToUser);
        label->setFixedHeight(ui::twipsToPixels(300));
        // A hidden label takes no room in the layout, so the visible ones close up from the top:
        // five recipients need 5 * 300 = 1500 twips, 100 pixels at 96 dots per inch.
        label->hide();
        users->addWidget(label);
    }

    LblDeleteRecordDB = pictureLabel(QStringLiteral("Löschen Eintrag in Datenbank..."), FrmDelete);
    LblDeleteDateiAndDB = pictureLabel(QStringLiteral("Löschen Datei im Verzeichnis u. Eintrag in DB..."), FrmDelete);
    placeTwips(LblDeleteRecordDB, 120, 600, 6000, 300);
    placeTwips(LblDeleteDateiAndDB, 120, 960, 6000, 300);
    // The delete panel is as tall as its two entries, not the whole pane.
    FrmDelete->resize(FrmDelete->width(), ui::twipsToPixels(1380));
}

}  // namespace browser
