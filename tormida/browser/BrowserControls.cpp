// The browser's controls as designed: frames, lists, trees, viewers, buttons and labels
// with their design captions. Places the layout step sets later are left to it.

#include "tormida/browser/FormDAZada.h"

#include "platform/cad/viewer/DocumentViewer.h"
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

namespace browser {

namespace {

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(ui::twipsRect(left, top, width, height));
}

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
    grid->verticalHeader()->setDefaultSectionSize(ui::twipsToPixels(255));
    return grid;
}

// A label that shows a picture beside its caption.
QToolButton* pictureLabel(const QString& caption, QWidget* parent)
{
    auto* label = new QToolButton(parent);
    label->setText(caption);
    label->setAutoRaise(true);
    label->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return label;
}

QPushButton* commandButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setIconSize(QSize(16, 16));
    return button;
}

}  // namespace

void FormDAZada::createControls()
{
    FrmGesamtDoku = new QFrame(this);
    StatusBarDatei = new ui::PanelStatusBar(FrmGesamtDoku);
    LblKopfStatus = new QLabel(FrmGesamtDoku);
    placeTwips(LblKopfStatus, 11820, 8760, 900, 240);
    CmStartPartVonDB = new QPushButton(QStringLiteral("Unsicht2"), FrmGesamtDoku);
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
    FrmChStatus->layout()->setContentsMargins(0, 0, 0, 0);

    SSTabDGDoku = new QTabWidget(page);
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
    info->setColumnStretch(0, 3);
    info->setColumnStretch(1, 2);
    FrmFilterInfoDoku->hide();
}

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

    QGroupBox* general = FrmInfoDoku[1];
    general->setTitle(QStringLiteral("Allgemeine Informationen"));
    auto* grid = new QGridLayout(general);
    for (size_t i = 0; i < LblInfo.size(); ++i) {
        LblInfo[i] = new QLabel(general);
        // Caption labels stand left of their value labels: 0 and 1, 2 and 3, … 32 and 33,
        // then 35 and 34, 37 and 36, 39 and 38, 40 alone.
        const int index = int(i);
        const bool caption = index < 34 ? index % 2 == 0 : index % 2 == 1;
        const int row = index < 34 ? index / 2 : 17 + (index - 34) / 2;
        grid->addWidget(LblInfo[i], row, caption ? 0 : 1);
    }
    LblNichtVorhanden[0] = new QLabel(QStringLiteral("Achtung: Dokument ist im Verzeichnis nicht vorhanden!"), general);
    LblAchtungRev = new QLabel(QStringLiteral("Achtung: Es gibt eine höhere Revision!"), general);
    LblAchtungRev->hide();
    CmViewVorlage = commandButton(QStringLiteral("Vorlage"), general);
    LblNichtVorhanden[0]->hide();
    grid->addWidget(LblNichtVorhanden[0], 21, 0, 1, 2);
    grid->addWidget(LblAchtungRev, 22, 0, 1, 2);
    grid->addWidget(CmViewVorlage, 23, 1);
    grid->setVerticalSpacing(0);

    QGroupBox* file = FrmInfoDoku[2];
    file->setTitle(QStringLiteral("Dateieigenschaften"));
    ChDatReadOnly = new QCheckBox(QStringLiteral("Schreibgeschützt:"), file);
    ChDatArchiv = new QCheckBox(QStringLiteral("Archiv"), file);
    LblNichtVorhanden[1] = new QLabel(QStringLiteral("Achtung: Dokument ist im Verzeichnis nicht vorhanden!"), file);
    auto* fileLayout = new QVBoxLayout(file);
    fileLayout->addWidget(ChDatReadOnly);
    fileLayout->addWidget(ChDatArchiv);
    fileLayout->addWidget(LblNichtVorhanden[1]);
    fileLayout->addStretch();

    FrmInfoDoku[3]->setTitle(QStringLiteral("Zusätzl. Dokumente"));
    CmStartZusDoku = commandButton(QStringLiteral("Bearbeiten"), FrmInfoDoku[3]);
    DGAssembBestehtAus = listGrid(FrmInfoDoku[9]);
    DGDraftEnthaelt = listGrid(FrmInfoDoku[8]);
    InfoDraftDG = listGrid(FrmInfoDoku[6]);
    InfoAssembDG = listGrid(FrmInfoDoku[7]);
    for (QTableView* grid : {DGAssembBestehtAus, DGDraftEnthaelt, InfoDraftDG, InfoAssembDG})
        placeTwips(grid, 0, 480, 6510, 4400);

    for (size_t i = 0; i < TreeView.size(); ++i)
        TreeView[i] = new QTreeWidget(FrmEinzelDoku);
    for (QTreeWidget* tree : TreeView)
        tree->setHeaderHidden(true);
    LblControlInfo = new QLabel(FrmEinzelDoku);
    SEDraftX1 = new cad::DocumentViewer(FrmEinzelDoku);
    SEPartX1 = new cad::DocumentViewer(FrmEinzelDoku);
    SEDraftX1->hide();
    SEPartX1->hide();
    FrmInfoDoku[1]->raise();  // the general page is in front
}

void FormDAZada::createPlotPanel()
{
    FrmPlotauftrag = new QFrame(FrmDokuSmartView_Doku);
    FrmPlotauftrag->setAutoFillBackground(true);
    LblKopfListPlot = new QLabel(QStringLiteral(" Auftragsliste"), FrmPlotauftrag);
    for (QTableView*& grid : DataGridPlot)
        grid = listGrid(FrmPlotauftrag);

    FrmPlotversand[0] = new QGroupBox(FrmPlotauftrag);
    auto* status = new QHBoxLayout(FrmPlotversand[0]);
    for (QLabel*& picture : ImPlotStatus) {
        picture = new QLabel(FrmPlotversand[0]);
        status->addWidget(picture);
    }

    SSTabPlotSendTo = new QTabWidget(FrmPlotauftrag);
    const std::array<int, 4> tabFrames{2, 3, 4, 22};
    const std::array<QString, 4> tabCaptions{QStringLiteral("Offline"), QStringLiteral("Plotversand"),
                                             QStringLiteral("Versandauftr."), QStringLiteral("Plotdaten")};
    for (size_t tab = 0; tab < tabFrames.size(); ++tab) {
        auto* tabPage = new QWidget(SSTabPlotSendTo);
        FrmPlotversand[size_t(tabFrames[tab])] = new QGroupBox(tabPage);
        placeTwips(FrmPlotversand[size_t(tabFrames[tab])], 0, 60, 5880, 2900);
        SSTabPlotSendTo->addTab(tabPage, tabCaptions[tab]);
    }
    // The frames of the order buttons and of the PDF storage place sit on those pages.
    const std::array<std::pair<int, int>, 4> innerFrames{{{1, 2}, {5, 3}, {19, 4}, {23, 22}}};
    for (const auto& [frame, holder] : innerFrames)
        FrmPlotversand[size_t(frame)] = new QGroupBox(FrmPlotversand[size_t(holder)]);
    placeTwips(FrmPlotversand[1], 60, 1200, 5760, 1600);
    placeTwips(FrmPlotversand[5], 60, 1200, 5760, 1600);
    placeTwips(FrmPlotversand[19], 60, 1200, 5760, 1600);
    placeTwips(FrmPlotversand[23], 60, 1800, 3300, 1000);
    FrmPlotversand[23]->setTitle(QStringLiteral("Speicherort-Nr. = 1"));
    LblInfo107 = new QLabel(QStringLiteral("Name des Standarddruckers:"), FrmPlotversand[1]);
    LblInfo108 = new QLabel(QStringLiteral("Name des Druckers"), FrmPlotversand[1]);

    ChSavePDF[0] = new QCheckBox(QStringLiteral("Wie Solid Edge-Datei"), FrmPlotversand[23]);
    ChSavePDF[1] = new QCheckBox(QStringLiteral("In PDF-Verzeichnis"), FrmPlotversand[23]);
    ChSavePDF[0]->setChecked(true);
    auto* pdf = new QVBoxLayout(FrmPlotversand[23]);
    pdf->addWidget(ChSavePDF[0]);
    pdf->addWidget(ChSavePDF[1]);
    for (QCheckBox* box : ChSavePDF)
        connect(box, &QCheckBox::toggled, this, &FormDAZada::ChSavePDFClick);
    TxtFolderPDF = new QLineEdit(FrmPlotversand[22]);
    placeTwips(TxtFolderPDF, 60, 1200, 5760, 300);

    CmPlotEigen[0] = commandButton(QStringLiteral("Einstellungen..."), FrmPlotversand[2]);
    CmPlotEigen[1] = commandButton(QStringLiteral("Als Standard eintragen"), FrmPlotversand[2]);
    CmPlotEigen[2] = commandButton(QStringLiteral("Als Standard eintragen"), FrmPlotversand[3]);
    CmPlotEigen[3] = commandButton(QStringLiteral("Passwort erstellen"), FrmPlotversand[4]);
    CmPlotEigen[4] = commandButton(QStringLiteral("Als Standard eintragen"), FrmPlotversand[22]);
    CmPlotAuftrag[0] = commandButton(QStringLiteral("Plotauftrag erstellen"), FrmPlotversand[2]);
    CmPlotAuftrag[1] = commandButton(QStringLiteral("Plot-Versandauftrag"), FrmPlotversand[3]);
    CmPlotAuftrag[2] = commandButton(QStringLiteral("Auftrag Excel-Tabelle"), FrmPlotversand[2]);
    CmSendOrder = commandButton(QStringLiteral("Versandauftrag erstellen"), FrmPlotversand[4]);
    OpTabellenBOM[0] = new QRadioButton(QStringLiteral("Exceltabelle erstellen"), FrmPlotversand[2]);
    OpTabellenBOM[1] = new QRadioButton(QStringLiteral("Texttabelle erstellen"), FrmPlotversand[2]);
    for (QPushButton* button : {CmPlotAuftrag[0], CmPlotAuftrag[1], CmSendOrder})
        button->setIconSize(QSize(32, 32));
    placeTwips(CmPlotEigen[0], 60, 240, 2200, 345);
    placeTwips(CmPlotEigen[1], 2340, 240, 2200, 345);
    placeTwips(CmPlotAuftrag[0], 60, 660, 2700, 500);
    placeTwips(CmPlotAuftrag[2], 2820, 660, 2700, 500);
    placeTwips(OpTabellenBOM[0], 60, 2880, 2700, 300);
    placeTwips(OpTabellenBOM[1], 2820, 2880, 2700, 300);
    placeTwips(CmPlotEigen[2], 60, 240, 2200, 345);
    placeTwips(CmPlotAuftrag[1], 60, 660, 2700, 500);
    placeTwips(CmPlotEigen[3], 60, 240, 2200, 345);
    placeTwips(CmSendOrder, 60, 660, 2700, 500);
    placeTwips(CmPlotEigen[4], 60, 240, 2200, 345);

    FrmPlotversand[9] = stackedFrame(QStringLiteral("Auftragsart"), FrmDokuSmartView_Doku);
    FrmPlotversand[18] = stackedFrame(QStringLiteral("Auftragsart"), FrmDokuSmartView_Doku);
    const std::array<QString, 9> plotTasks{
        QStringLiteral("Offline Plotauftrag"),   QStringLiteral("Offline PDF-Auftrag"),
        QStringLiteral("Offline TIFF-Auftrag"),  QStringLiteral("Offline Übersetzung"),
        QStringLiteral("Offline Plot-Versandauftrag"), QStringLiteral("E-Mail direkt versenden"),
        QStringLiteral("Versandauftrag"),        QStringLiteral("Plotauftrag bearbeiten"),
        QStringLiteral("Verwalten...")};
    const std::array<int, 9> plotTaskTops{1050, 1380, 1710, 2040, 2460, 2880, 3300, 390, 3720};
    for (size_t i = 0; i < LblPlotTask.size(); ++i) {
        LblPlotTask[i] = pictureLabel(plotTasks[i], FrmPlotversand[9]);
        placeTwips(LblPlotTask[i], 0, plotTaskTops[i], 3000, 300);
    }
    const std::array<QString, 6> modelTasks{QStringLiteral("Offline Übersetzung"),
                                            QStringLiteral("E-Mail direkt versenden"),
                                            QStringLiteral("Versandauftrag"),
                                            QStringLiteral("Übersetzung bearbeiten"),
                                            QStringLiteral("Verwalten..."),
                                            QStringLiteral("Offline Auszüge")};
    const std::array<int, 6> modelTaskTops{1050, 1800, 2220, 390, 2640, 1380};
    for (size_t i = 0; i < LblModellTask.size(); ++i) {
        LblModellTask[i] = pictureLabel(modelTasks[i], FrmPlotversand[18]);
        placeTwips(LblModellTask[i], 0, modelTaskTops[i], 3000, 300);
    }
    FrmPlotversand[9]->resize(ui::twipsToPixels(3300), ui::twipsToPixels(4200));
    FrmPlotversand[18]->resize(ui::twipsToPixels(3300), ui::twipsToPixels(3120));
}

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
    for (size_t i = 0; i < ChPlotVersand.size(); ++i)
        ChPlotVersand[i] = new QCheckBox(kinds[i], FrmOrders);
    CmBearbeitenOrder = commandButton(QStringLiteral("Anschauen"), FrmOrders);
}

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
        switches->addWidget(TggBtForward[i], 0, int(i) * 2);
        switches->addWidget(LblMsgForward[i], 0, int(i) * 2 + 1);
        connect(TggBtForward[i], &QToolButton::toggled, this, [this, i] { hooks.TggBtForwardChanged(int(i)); });
    }

    auto* users = new QVBoxLayout(FrmInfoToUser);
    for (QToolButton*& label : LblUser) {
        label = pictureLabel(QString(), FrmInfoToUser);
        label->hide();
        users->addWidget(label);
    }

    LblDeleteRecordDB = pictureLabel(QStringLiteral("Löschen Eintrag in Datenbank..."), FrmDelete);
    LblDeleteDateiAndDB = pictureLabel(QStringLiteral("Löschen Datei im Verzeichnis u. Eintrag in DB..."), FrmDelete);
    placeTwips(LblDeleteRecordDB, 120, 600, 6000, 300);
    placeTwips(LblDeleteDateiAndDB, 120, 960, 6000, 300);
}

}  // namespace browser
