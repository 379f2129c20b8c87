// The controls of frmKVinout's work-list, store and offline tabs, laid out by Qt's layouts.

#include "quandor/shell/frmKVinout.h"

#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WholeCaptionHeader.h"
#include "quandor/shell/ProgressBars.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace kvinout_tabs {

// Twips: the offline page's status panel, wide enough for its longest status.
constexpr int kOfflineStatusTwips = 12000;

// The close rows of a counter box on the store page, which must fit the window's height.
QFormLayout* counterRows(QGroupBox* box)
{
    auto* rows = new QFormLayout(box);
    rows->setContentsMargins(9, 4, 9, 4);
    rows->setVerticalSpacing(3);
    return rows;
}

QTableView* grid(QWidget* parent)
{
    auto* view = new QTableView(parent);
    ui::showColumnCaptionsWhole(*view);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    return view;
}

}  // namespace kvinout_tabs

using namespace kvinout_tabs;

void frmKVinout::buildWorkListTabs()
{
    auto* list = new QHBoxLayout(FrameBasis[0]);
    auto* sources = new QGroupBox(QStringLiteral("Dateien aus:"), FrameBasis[0]);
    auto* sourceColumn = new QVBoxLayout(sources);
    const std::pair<QRadioButton**, const char*> firstTab[] = {
        {&optSelected, "Ausgewählte Dateien"},
        {&optAllInDirectory, "Dateien im ausgewählten Verzeichnis"},
        {&optAllFiles, "Alle Dateien im ausgewählten Verzeichnis und Unterverzeichnis"},
        {&OpZusBauPart, "Verbaute aber nicht erfaßte Teile"},
        {&OpZusBauSubAss, "Verbaute aber nicht erfaßte Baugruppen"},
        {&OpNoUsePart, "Nicht verbaute Teile"},
        {&OpNoUseAssemb, "Nicht verbaute Baugruppen"},
        {&OpNoUseDrawing, "Keine Zeichnung"},
        {&OpDoubleFileName, "Doppelter oder mehrfacher Dateiname"},
    };
    for (const auto& [option, caption] : firstTab) {
        *option = new QRadioButton(QString::fromUtf8(caption), sources);
        sourceColumn->addWidget(*option);
    }
    list->addWidget(sources);
    auto* work = new QVBoxLayout;
    // The work list's commands, each with its caption, the key its bar's click handler reads
    // and its tooltip. The buttons show their pictures only, the tooltip saying what each
    // does: with their captions the bars would not fit beside the counters, and buttons would
    // fold into the overflow menu.
    tbrInputZT = new ui::ToolBar(FrameBasis[0]);
    tbrDeleteZT = new ui::ToolBar(FrameBasis[0]);
    for (ui::ToolBar* bar : {tbrInputZT, tbrDeleteZT})
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const std::tuple<ui::ToolBar*, const char*, const char*, const char*> workListButtons[] = {
        {tbrInputZT, "Eintragen  Zw-Tabelle", "InputZT",
         "Dateien aus der gewählten Quelle in die Zwischentabelle eintragen."},
        {tbrInputZT, "Zw-Tabelle als Exceltb ", "ExcelZT", "Excel-Tabelle aus Zw-Tabelle erstellen."},
        {tbrDeleteZT, "Zw-Tabelle löschen", "DeleteAll", "Alle Einträge in der Zwischentabelle löschen."},
        {tbrDeleteZT, "Markierte Zeile löschen", "DeleteRow", "Markierte Zeile in Zw-Tabelle löschen."},
    };
    for (const auto& [bar, caption, key, toolTip] : workListButtons)
        bar->setButtonKey(bar->addButton(QString::fromUtf8(caption), QString::fromUtf8(toolTip)),
                          QString::fromLatin1(key));
    auto* bars = new QHBoxLayout;
    bars->addWidget(tbrInputZT);
    bars->addWidget(tbrDeleteZT);
    // Shown while a deletion run of the maintenance page works through the work list.
    Label[93] = new QLabel(QStringLiteral("Löschen"), FrameBasis[0]);
    Label[93]->hide();
    bars->addWidget(Label[93]);
    bars->addStretch();
    Label[73] = new QLabel(QStringLiteral("0"), FrameBasis[0]);
    bars->addWidget(new QLabel(QStringLiteral("Zeitdauer:"), FrameBasis[0]));
    bars->addWidget(Label[73]);
    Label[81] = new QLabel(QStringLiteral("0"), FrameBasis[0]);
    bars->addWidget(new QLabel(QStringLiteral("Anzahl:"), FrameBasis[0]));
    bars->addWidget(Label[81]);
    work->addLayout(bars);
    DataGridZT = grid(FrameBasis[0]);
    DataGridZT->setModel(workListModel_);
    // The names show whole, the paths take the rest of the width; a path too long for it is
    // shortened in the middle, on one line, and at hand whole as its cell's tooltip.
    DataGridZT->setWordWrap(false);
    DataGridZT->setTextElideMode(Qt::ElideMiddle);
    ui::fitColumnsToValues(*DataGridZT, ui::ColumnWidths::Share);
    work->addWidget(DataGridZT, 1);
    Label[2] = new QLabel(QStringLiteral("(bis Anzahl < 50 wird auf doppelte Einträge geprüft)"), FrameBasis[0]);
    work->addWidget(Label[2]);
    auto* entry = new QHBoxLayout;
    ChOnlySolidEdge = new QCheckBox(QStringLiteral("Nur Solid Edge Dokumente"), FrameBasis[0]);
    ChOnlySolidEdge->setChecked(true);
    CmEintragDB = new QPushButton(QStringLiteral("Eintrag in Datenbank"), FrameBasis[0]);
    CmEintragDB->setToolTip(QStringLiteral("Dateien der Zwischentabelle in Datenbank eintragen."));
    entry->addWidget(ChOnlySolidEdge);
    entry->addStretch();
    entry->addWidget(CmEintragDB);
    work->addLayout(entry);
    list->addLayout(work, 1);

    auto* store = new QGridLayout(FrameBasis[1]);
    const QStringList types{QStringLiteral("Bauteile"), QStringLiteral("Zeichnungen"), QStringLiteral("Baugruppen"),
                            QStringLiteral("Blechteile"), QStringLiteral("Schweißteile")};
    for (size_t i = 0; i < LblZwSpInfo.size(); ++i) {
        auto* frame = new QGroupBox(types[int(i)], FrameBasis[1]);
        auto* rows = counterRows(frame);
        LblZwSpInfo[i] = new QLabel(QStringLiteral("0"), frame);
        LblBearbInfo[i] = new QLabel(QStringLiteral("0"), frame);
        LblEinGelInfo[i] = new QLabel(QStringLiteral("0"), frame);
        rows->addRow(QStringLiteral("Zwischenspeicher:"), LblZwSpInfo[i]);
        rows->addRow(QStringLiteral("bearbeitet:"), LblBearbInfo[i]);
        rows->addRow(QStringLiteral("eingetragen / überarbeitet / gelöscht:"), LblEinGelInfo[i]);
        store->addWidget(frame, int(i) / 3, int(i) % 3);
    }
    auto* total = new QGroupBox(QStringLiteral("Gesamt"), FrameBasis[1]);
    auto* totalRows = counterRows(total);
    for (const auto& [number, caption] : {std::pair{107, "Zeitdauer:"}, std::pair{87, "Dateien im Zwischenspeicher:"},
                                          std::pair{84, "bearbeitete Dateien:"},
                                          std::pair{92, "eingetragen / überarbeitet / gelöscht:"}}) {
        Label[number] = new QLabel(QStringLiteral("0"), total);
        totalRows->addRow(QString::fromUtf8(caption), Label[number]);
    }
    store->addWidget(total, 1, 2);
    // The page has the height the window leaves it: the three choices stand in one row.
    auto* twins = new QGroupBox(QStringLiteral("Dateien aus:"), FrameBasis[1]);
    auto* twinColumn = new QHBoxLayout(twins);
    twinColumn->setContentsMargins(9, 2, 9, 2);
    optSelectedSp = new QRadioButton(optSelected->text(), twins);
    optAllInDirectorySp = new QRadioButton(optAllInDirectory->text(), twins);
    optAllFilesSp = new QRadioButton(optAllFiles->text(), twins);
    for (QRadioButton* twin : {optSelectedSp, optAllInDirectorySp, optAllFilesSp})
        twinColumn->addWidget(twin);
    twinColumn->addStretch();
    store->addWidget(twins, 2, 0, 1, 3);
    ProgressBar1 = shell::newProgressBar(FrameBasis[1]);
    store->addWidget(ProgressBar1, 3, 0, 1, 3);
    CmDeleteZw = new QPushButton(QStringLiteral("Zw-Speicher löschen"), FrameBasis[1]);
    CmDeleteZw->setToolTip(QStringLiteral("Alle Dateien aus Zwischenspeicher löschen"));
    CmEintragZTZw = new QPushButton(QStringLiteral("Eintrag in Zw-Speicher"), FrameBasis[1]);
    CmEintragZTZw->setToolTip(QStringLiteral("Eintrag der ausgewählten Dateien in die Zwischenspeicher."));
    CmEintragDBZw = new QPushButton(QStringLiteral("Eintrag in Datenbank"), FrameBasis[1]);
    CmEintragDBZw->setToolTip(QStringLiteral("Dateien aus Zwischenspeicher in Datenbank eintragen."));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Löschen"), FrameBasis[1]));
    buttons->addWidget(CmDeleteZw);
    buttons->addWidget(CmEintragZTZw);
    buttons->addWidget(CmEintragDBZw);
    store->addLayout(buttons, 4, 0, 1, 3);
    store->setRowStretch(5, 1);
}

void frmKVinout::buildOfflineTab()
{
    auto* page = new QVBoxLayout(FrameBasis[3]);
    // The order toolbar spans the page, so all its buttons show; the start controls beside
    // the list stand close to fit the page's height below it.
    auto* frame = new QHBoxLayout;
    auto* lists = new QVBoxLayout;
    TlbOrders = new ui::ToolBar(FrameBasis[3]);
    const std::pair<const char*, const char*> orderButtons[] = {
        {"Neuaufbau", "Auftragsstand wird neu eingelesen."},
        {"Auftrag sperren", "Auftrag wird nicht bearbeitet"},
        {"Zeile sperren", "Zeile wird nicht bearbeitet"},
        {"Auftrag entsperren", "Auftrag kann wieder bearbeitet werden"},
        {"Zeile entsperren", "Zeile wird wieder bearbeitet"},
        {"Auftrag anschauen", ""},
        {"Auftrag entfernen", "Auftrag wird auf \"Erledigt\" gesetzt"},
    };
    for (const auto& [caption, toolTip] : orderButtons) {
        TlbOrders->addSeparatorButton();
        TlbOrders->addButton(QString::fromUtf8(caption), QString::fromUtf8(toolTip));
    }
    TlbOrders->addSeparatorButton();
    page->addWidget(TlbOrders);
    page->addLayout(frame, 1);
    DataGridPlot = grid(FrameBasis[3]);
    DGOfflineArchive = grid(FrameBasis[3]);
    DGOfflineArchive->hide();
    lists->addWidget(DataGridPlot, 1);
    lists->addWidget(DGOfflineArchive, 1);
    auto* count = new QHBoxLayout;
    LabelAnz[4] = new QLabel(QStringLiteral("0"), FrameBasis[3]);
    count->addWidget(new QLabel(QStringLiteral("Anzahl Zeilen:"), FrameBasis[3]));
    count->addWidget(LabelAnz[4]);
    count->addStretch();
    lists->addLayout(count);
    frame->addLayout(lists, 1);

    auto* controls = new QFormLayout;
    controls->setVerticalSpacing(2);
    FrmTime = new QGroupBox(QStringLiteral("Startzeit einstellen"), FrameBasis[3]);
    auto* start = new QHBoxLayout(FrmTime);
    start->setContentsMargins(6, 2, 6, 2);
    CBHour = new QComboBox(FrmTime);
    CBMinute = new QComboBox(FrmTime);
    start->addWidget(CBHour);
    start->addWidget(CBMinute);
    FrmTimer = new QGroupBox(QStringLiteral("Zeitintervall"), FrameBasis[3]);
    auto* interval = new QHBoxLayout(FrmTimer);
    interval->setContentsMargins(6, 2, 6, 2);
    CbTimeInterval = new QComboBox(FrmTimer);
    interval->addWidget(CbTimeInterval);
    interval->addWidget(new QLabel(QStringLiteral("Sek.-Takt"), FrmTimer));
    auto* times = new QHBoxLayout;
    times->addWidget(FrmTime);
    times->addWidget(FrmTimer);
    controls->addRow(times);
    FrmChangeRank = new QGroupBox(QStringLiteral("Rang ändern"), FrameBasis[3]);
    auto* rank = new QVBoxLayout(FrmChangeRank);
    rank->setContentsMargins(6, 2, 6, 2);
    rank->setSpacing(2);
    CbRang = new QComboBox(FrmChangeRank);
    rank->addWidget(CbRang);
    rank->addWidget(new QLabel(QStringLiteral("1 = Hohe Priorität     9 = niedere Priorität"), FrmChangeRank));
    controls->addRow(FrmChangeRank);
    Label[106] = new QLabel(FrameBasis[3]);
    controls->addRow(Label[106]);
    Label[66] = new QLabel(QStringLiteral("Verzeichnis mit den Aufträgen:"), FrameBasis[3]);
    controls->addRow(Label[66]);
    TxtPlotVersandFolder = new QLineEdit(FrameBasis[3]);
    TxtPlotVersandFolder->setReadOnly(true);
    controls->addRow(TxtPlotVersandFolder);
    ChOrderArchive = new QCheckBox(QStringLiteral("Offline-Aufträge im Archiv anzeigen."), FrameBasis[3]);
    controls->addRow(ChOrderArchive);
    auto* run = new QHBoxLayout;
    ImageRed = new QLabel(QStringLiteral("●"), FrameBasis[3]);
    ImageRed->setStyleSheet(QStringLiteral("color: #c00000"));
    ImageGreen = new QLabel(QStringLiteral("●"), FrameBasis[3]);
    ImageGreen->setStyleSheet(QStringLiteral("color: #00a000"));
    ImageYellow = new QLabel(QStringLiteral("●"), FrameBasis[3]);
    ImageYellow->setStyleSheet(QStringLiteral("color: #c0a000"));
    Label[109] = new QLabel(FrameBasis[3]);
    CmStartPlot = new QPushButton(QStringLiteral("Start"), FrameBasis[3]);
    CmStopPlot = new QPushButton(QStringLiteral("Stop"), FrameBasis[3]);
    QFont bold = CmStopPlot->font();
    bold.setBold(true);
    CmStopPlot->setFont(bold);
    for (QWidget* widget : {static_cast<QWidget*>(ImageRed), static_cast<QWidget*>(ImageGreen),
                            static_cast<QWidget*>(ImageYellow), static_cast<QWidget*>(Label[109]),
                            static_cast<QWidget*>(CmStartPlot), static_cast<QWidget*>(CmStopPlot)})
        run->addWidget(widget);
    controls->addRow(run);
    frame->addLayout(controls);
    StatBarOfflinePlot = new ui::PanelStatusBar(FrameBasis[3]);
    // One panel of simple text across the bar, so that every status shows whole.
    StatBarOfflinePlot->setPanelWidth(1, kOfflineStatusTwips);
    page->addWidget(StatBarOfflinePlot);
    TimerOfflinePlot = new QTimer(this);
    TimerEscape = new QTimer(this);
    TimerEscape->setInterval(3000);
}
