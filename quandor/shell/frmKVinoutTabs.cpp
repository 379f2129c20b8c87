// The controls of frmKVinout's six tabs, laid out by Qt's layouts.

#include "quandor/shell/frmKVinout.h"

#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WholeCaptionHeader.h"
#include "quandor/shell/ScrolledPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace kvinout_tabs {

// A group of option buttons with these captions, one below the other (or side by side);
// the buttons go into options from first.
template <size_t N>
QGroupBox* optionGroup(QWidget* parent, const QString& title, std::array<QRadioButton*, N>& options,
                       const QStringList& captions, size_t first = 0,
                       QBoxLayout::Direction direction = QBoxLayout::TopToBottom)
{
    auto* group = new QGroupBox(title, parent);
    auto* column = new QBoxLayout(direction, group);
    for (size_t i = first; i < N; ++i) {
        options[i] = new QRadioButton(captions.value(int(i - first)), group);
        column->addWidget(options[i]);
    }
    return group;
}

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
    tbrInputZT = new ui::ToolBar(FrameBasis[0]);
    tbrInputZT->addButton(QStringLiteral("InputZT"), QStringLiteral("Dateien in Zwischentabelle eintragen"));
    tbrInputZT->addButton(QStringLiteral("ExcelZT"), QStringLiteral("Excel-Tabelle aus Zw-Tabelle erstellen."));
    tbrDeleteZT = new ui::ToolBar(FrameBasis[0]);
    tbrDeleteZT->addButton(QStringLiteral("DeleteAll"), QStringLiteral("Alle Einträge in der Zwischentabelle löschen."));
    tbrDeleteZT->addButton(QStringLiteral("DeleteRow"), QStringLiteral("Markierte Zeile in Zw-Tabelle löschen."));
    auto* bars = new QHBoxLayout;
    bars->addWidget(tbrInputZT);
    bars->addWidget(tbrDeleteZT);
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
    ProgressBar1 = new QProgressBar(FrameBasis[1]);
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
    page->addWidget(StatBarOfflinePlot);
    TimerOfflinePlot = new QTimer(this);
    TimerEscape = new QTimer(this);
    TimerEscape->setInterval(3000);
}

void frmKVinout::buildSettingsTab()
{
    // The page shares the window's height with its sub-tabs: the choices stand close, the
    // table choice takes the width its long captions need, the event choice sits beside
    // the file names.
    auto* frame = new QGridLayout(FrameBasis[5]);
    QGroupBox* tables = optionGroup(FrameBasis[5], QStringLiteral("In Tabelle einlesen."), OpSaveTable,
                                    {QStringLiteral("Standardtabellen"), QString(), QString(), QString()});
    tables->layout()->setSpacing(0);
    tables->layout()->setContentsMargins(9, 2, 9, 2);
    frame->addWidget(tables, 0, 0);
    FrameSE0 = new QGroupBox(QStringLiteral("Filter Solid Edge Datei :"), FrameBasis[5]);
    auto* types = new QVBoxLayout(FrameSE0);
    types->setSpacing(0);
    types->setContentsMargins(9, 2, 9, 2);
    CheckPar0 = new QCheckBox(QStringLiteral("Bauteil (*.par)"), FrameSE0);
    CheckDft0 = new QCheckBox(QStringLiteral("Zeichnung (*.dft)"), FrameSE0);
    CheckAsm0 = new QCheckBox(QStringLiteral("Baugruppe (*.asm)"), FrameSE0);
    CheckPsm0 = new QCheckBox(QStringLiteral("Blechteil (*.psm)"), FrameSE0);
    CheckPwd0 = new QCheckBox(QStringLiteral("Schweißteil (*.pwd)"), FrameSE0);
    for (QCheckBox* box : {CheckPar0, CheckDft0, CheckAsm0, CheckPsm0, CheckPwd0})
        types->addWidget(box);
    frame->addWidget(FrameSE0, 0, 1);
    LblEreigProtokoll[0] = new QLabel(QStringLiteral("Ereignisprotokoll: Dokumente_Prio\\Quandor_Protokoll.txt"),
                                      FrameBasis[5]);
    LblEreigProtokoll[1] = new QLabel(QStringLiteral("Liste der Zwischentabelle: Dokumente_Prio\\Prio_Zw-Tabelle.xlsx"),
                                      FrameBasis[5]);
    auto* files = new QVBoxLayout;
    files->setSpacing(0);
    files->addStretch();
    files->addWidget(LblEreigProtokoll[0]);
    files->addWidget(LblEreigProtokoll[1]);
    auto* events = new QHBoxLayout;
    events->addLayout(files);
    events->addStretch();
    QGroupBox* eventChoice = optionGroup(FrameBasis[5], QStringLiteral("Ereignisse"), OpEreignisB,
                                         {QStringLiteral("Anzeigen und protokollieren."),
                                          QStringLiteral("Protokollieren (keine Anzeige).")},
                                         1, QBoxLayout::LeftToRight);
    eventChoice->layout()->setContentsMargins(9, 2, 9, 2);
    events->addWidget(eventChoice);
    frame->addLayout(events, 1, 0, 1, 2);

    SSTab2 = new QTabWidget(FrameBasis[5]);
    auto* naming = new QWidget(SSTab2);
    auto* orders = new QWidget(SSTab2);
    auto* viewer = new QWidget(SSTab2);
    auto* version = new QWidget(SSTab2);
    SSTab2->addTab(shell::scrolledPage(naming), QStringLiteral("Dokumente erfassen"));
    SSTab2->addTab(shell::scrolledPage(orders), QStringLiteral("Offline / Versenden"));
    SSTab2->addTab(viewer, QStringLiteral("Viewer Datenbank"));
    SSTab2->addTab(shell::scrolledPage(version), QStringLiteral("Solid Edge Version"));
    auto* names = new QFormLayout(naming);
    names->addRow(optionGroup(naming, QString(), OpDokuName,
                              {QStringLiteral("Option1: Immer aus dem Dateinamen (Empfehlung)"),
                               QStringLiteral("Option2: Aus der vorhandenen Dokumentnummer, sonst wie Option1")}));
    OpDokuName[0]->setChecked(true);
    TxtDoppelt = new QLineEdit(QStringLiteral("#"), naming);
    TxtRevision = new QLineEdit(QStringLiteral("0"), naming);
    TxtRevTrenn = new QLineEdit(naming);
    TxtRevZchn = new QLineEdit(naming);
    TxtDocTrenn0 = new QLineEdit(naming);
    TxtBearbStatus = new QLineEdit(naming);
    TxtIntUhr = new QLineEdit(naming);
    names->addRow(QStringLiteral("Trennzeichen zwischen Dokumentname und lfdr. Nr. bei doppelten Dateinamen oder "
                                 "doppelten Dokumentnamen. "),
                  TxtDoppelt);
    names->addRow(QStringLiteral("Eintrag bei fehlender Revision"), TxtRevision);
    names->addRow(QStringLiteral("Revisionstrennzeichen."), TxtRevTrenn);
    names->addRow(QStringLiteral("Revisionsnummer  (1=Zahl, a= Kleinbuchstabe, A=Großbuchstabe)"), TxtRevZchn);
    ChDokuBezRevBez = new QCheckBox(QStringLiteral("Die letzten zwei (2) Stellen bzw. drei (3) Stellen des Dateinames "
                                                   "auf Dokumentname und Revision auswerten"),
                                    naming);
    names->addRow(ChDokuBezRevBez);
    names->addRow(new QLabel(QStringLiteral("Beispiel: Dateiname 4711-B, Trennzeichen \"-\": Dokumentname 4711, "
                                            "Revision B"),
                             naming));
    ChDatumSE = new QCheckBox(QStringLiteral("Nur Dokumente bearbeiten, bei denen das Datum/Uhrzeit 'abgespeichert' in "
                                             "der Datenbank kleiner ist als das Datum/Uhrzeit 'zuletzt gespeichert' der "
                                             "Solid Edge-Datei."),
                              naming);
    ChSolidEdgeDraft = new QCheckBox(
        QStringLiteral("Bei einer Zeichnung erfolgt eine Fehlermeldung, wenn kein Modell vorhanden ist."), naming);
    ChLinkedDocu = new QCheckBox(QStringLiteral("Baugruppe auf mehrfachen Eintrag von 'LinkedDocuments' überprüfen. "
                                                "Doppelte Einträge nicht bearbeiten."),
                                 naming);
    for (QCheckBox* box : {ChDatumSE, ChSolidEdgeDraft, ChLinkedDocu})
        names->addRow(box);
    names->addRow(QStringLiteral("Trennzeichen für zusätzliche Dokumente."), TxtDocTrenn0);
    names->addRow(QStringLiteral("Eintragen ab Status."), TxtBearbStatus);
    names->addRow(QStringLiteral("Differenz zur internen Uhr von Solid Edge."), TxtIntUhr);

    auto* orderRows = new QFormLayout(orders);
    ChLocalOrder = new QCheckBox(QStringLiteral("Aufträge lokal speichern"), orders);
    ChMessageSECopy = new QCheckBox(
        QStringLiteral("Beim Kopieren und Übersetzen der Dokumente die Meldungen von Solid Edge anzeigen."), orders);
    ChRechnerAnwender = new QCheckBox(QStringLiteral("Nur Aufträge vom Login 'Rechner' /  'Anwender' anzeigen."), orders);
    TxtNumberPassword = new QLineEdit(QStringLiteral("8"), orders);
    for (QCheckBox* box : {ChLocalOrder, ChMessageSECopy, ChRechnerAnwender})
        orderRows->addRow(box);
    orderRows->addRow(QStringLiteral("Anzahl der Stellen für das Passwort."), TxtNumberPassword);

    auto* viewerRows = new QGridLayout(viewer);
    Label[82] = new QLabel(QStringLiteral("Liste der Tabellen"), viewer);
    listTables = new QListWidget(viewer);
    CmTableView = new QPushButton(QStringLiteral("Anschauen Tabelle"), viewer);
    Grid = grid(viewer);
    Grid->setModel(tableViewModel_);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Label[103] = new QLabel(QStringLiteral("Records"), viewer);
    viewerRows->addWidget(Label[82], 0, 0);
    viewerRows->addWidget(listTables, 1, 0);
    viewerRows->addWidget(CmTableView, 2, 0);
    viewerRows->addWidget(Grid, 0, 1, 3, 1);
    viewerRows->addWidget(Label[103], 3, 1);
    viewerRows->setColumnStretch(1, 1);

    auto* versionRows = new QVBoxLayout(version);
    Label[104] = new QLabel(version);
    Label[105] = new QLabel(version);
    versionRows->addWidget(Label[104]);
    versionRows->addWidget(Label[105]);
    versionRows->addStretch();
    frame->addWidget(SSTab2, 2, 0, 1, 2);
    frame->setRowStretch(2, 1);
}
