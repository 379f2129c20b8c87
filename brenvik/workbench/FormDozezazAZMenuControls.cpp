// The controls the task menu switches on the task frames, the favourites' type options,
// the messages panel's list and detail, and the replacement part's fields.

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/TaskFrameContent.h"

#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WrappingCheckBox.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace formdozezazazmenucontrols {

// The widget holding a task frame's scrolled column.
QWidget* frameContent(QFrame* frame)
{
    return taskframe::column(frame)->parentWidget();
}

// Adds a tab strip of these captions to the frame; the frame's content so far moves onto
// its first tab.
QTabWidget* tabStrip(QFrame* frame, std::initializer_list<const char*> captions)
{
    QVBoxLayout* column = taskframe::column(frame);
    auto* tabs = new QTabWidget(frameContent(frame));
    for (const char* caption : captions)
        tabs->addTab(new QWidget(tabs), QString::fromUtf8(caption));
    auto* first = new QVBoxLayout(tabs->widget(0));
    while (QLayoutItem* item = column->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            first->addWidget(widget);
            delete item;
        } else if (QLayout* layout = item->layout()) {
            layout->setParent(nullptr);
            first->addLayout(layout);
        } else {
            first->addItem(item);
        }
    }
    column->addWidget(tabs);
    return tabs;
}

}  // namespace formdozezazazmenucontrols

void FormDozezazAZ::createMenuControls()
{
    using namespace formdozezazazmenucontrols;
    for (QLabel* entry : LblSelectTask)
        entry->installEventFilter(this);
    connect(ToolbarBestandA, &ui::ToolBar::buttonClicked, this, [this](int index) { ToolbarBestandA_ButtonClick(index); });
    connect(ToolbarBestandTop, &ui::ToolBar::buttonClicked, this, [this](int index) { ToolbarBestandTop_ButtonClick(index); });
    connect(ToolbarBestandTop, &ui::ToolBar::buttonDropDown, this,
            [this](int index) { ToolbarBestandTop_ButtonDropDown(index); });
    // Favourites: the five type options in FrmArray(4), three to a row above the list.
    FrmArray[4]->setParent(FrmArray[11]);
    auto* favouritesColumn = static_cast<QBoxLayout*>(FrmArray[11]->layout());
    favouritesColumn->insertWidget(favouritesColumn->indexOf(DGFavoriten), FrmArray[4]);
    auto* types = new QGridLayout(FrmArray[4]);
    types->setContentsMargins(4, 2, 4, 2);
    const auto option = [this, types](const char* caption) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), FrmArray[4]);
        types->addWidget(button, types->count() / 3, types->count() % 3);
        return button;
    };
    OptSEPart = option("Part");
    OptSEAssemb = option("Assembly");
    OptSEDraft = option("Draft");
    OptSESheetM = option("Sheet Metal");
    OptSEWeld = option("Weldment");
    FrmArray[4]->show();
    auto* favourites = static_cast<db::RecordsetTableModel*>(DGFavoriten->model());
    favourites->setColumns({{QStringLiteral("DokuBez"), QStringLiteral("Dokumentenbezeichnung")},
                            {QStringLiteral("RevBez"), QStringLiteral("Revision")},
                            {QStringLiteral("Dateiname"), QStringLiteral("Dateiname")},
                            {QStringLiteral("filename"), QStringLiteral("Pfad- und Dateiname")}});

    // The take-over from a drawing's first model: one caption at a time, by "Alle Daten".
    LabelDoku[65]->setText(QStringLiteral("Änderungsdaten vom   1. Teil übernehmen."));
    LabelDoku[52]->setText(QStringLiteral("Alle Eigenschaften und Merkmale vom   1. Teil übernehmen."));
    CmRevisionenVomTeil->setText(QStringLiteral("Übernehmen"));

    // Messages: the list, the detail frame "Nachricht von:" and the preparation box.
    DGForward = new QTableView(FrmArray[12]);
    auto* messages = new db::RecordsetTableModel(DGForward);
    messages->setColumns({{QStringLiteral("ArtForward"), QStringLiteral("Aufgabe")},
                          {QStringLiteral("DokuBezForward"), QStringLiteral("Dokumentname")},
                          {QStringLiteral("RevBezForward"), QStringLiteral("Revision")},
                          {QStringLiteral("SenderForward"), QStringLiteral("Sender")},
                          {QStringLiteral("DateTimeForward"), QStringLiteral("Datum/Uhrzeit")},
                          {QStringLiteral("DateinameForward"), QStringLiteral("Dateiname ")},
                          {QStringLiteral("KommentarForward"), QStringLiteral("Kommentar ")},
                          {QStringLiteral("filenameForward"), QStringLiteral("Pfad- und Dateiname")}});
    DGForward->setModel(messages);
    DGForward->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Each column as wide as its values; the list scrolls sideways.
    ui::fitColumnsToValues(*DGForward, ui::ColumnWidths::Fit);
    ChForwardAll = new ui::WrappingCheckBox(
        QStringLiteral("Auch Nachrichten anzeigen, die sich in Vorbereitung befinden."), FrmArray[12]);
    ChForwardAll->hide();
    // Below the toolbars the detail frame, then the heading, the list and the switch.
    FrmArray[0]->setParent(FrmArray[12]);
    auto* messagesColumn = static_cast<QBoxLayout*>(FrmArray[12]->layout());
    messagesColumn->insertWidget(messagesColumn->indexOf(LblHeadForward[0]), FrmArray[0]);
    messagesColumn->addWidget(DGForward, 1);
    messagesColumn->addWidget(ChForwardAll);
    FrmArray[0]->setTitle(QStringLiteral("Nachricht von:"));
    auto* detail = new QFormLayout(FrmArray[0]);
    const char* const captions[] = {"Sender", "Datum/Uhrzeit", "Dateiname", "Kommentar"};
    for (size_t i = 0; i < LblInfoMessage.size(); ++i)
        // A value (a long file name) is shortened in its row, whole on its tooltip.
        LblInfoMessage[i] = i % 2 == 0 ? new QLabel(QString::fromUtf8(captions[i / 2]), FrmArray[0])
                                       : new ui::ElidedLabel(FrmArray[0]);
    TxtMessageKomm = new QLineEdit(FrmArray[0]);
    TxtMessageKomm->setReadOnly(true);
    for (size_t i = 0; i < 6; i += 2)
        detail->addRow(LblInfoMessage[i], LblInfoMessage[i + 1]);
    detail->addRow(LblInfoMessage[6], TxtMessageKomm);
    FrmArray[0]->show();

    // The replacement part in FrmTask(2).
    QWidget* exchange = frameContent(FrmTask[2]);
    auto* fields = new QFormLayout;
    const char* const labels[] = {"Dokumentename:", "Revision:", "Dateiname:", "Pfad- und Dateiname der Solid Edge-Datei:"};
    for (size_t i = 0; i < TxtExch.size(); ++i) {
        TxtExch[i] = new QLineEdit(exchange);
        TxtExch[i]->setReadOnly(true);
        fields->addRow(QString::fromUtf8(labels[i]), TxtExch[i]);
    }
    taskframe::column(FrmTask[2])->insertLayout(0, fields);
    LabelDoku[50]->setText(QStringLiteral("Achtung:                      In der DB sind spätere   Revisionen eingetragen!"));
    LabelDoku[50]->hide();
    CmExchange->setText(QStringLiteral("Ersetzen 2 ..."));
    CmExchange->setToolTip(QStringLiteral("Formular für Ersetzen wird geöffnet"));

    // The tab strips of the mail, PDF and TIFF tasks.
    SSTabMail = tabStrip(FrmTask[8], {"Senden", "Zip / Passwort"});
    SSTabPDF = tabStrip(FrmTask[11], {"PDF", "Einstellungen"});
    SSTabTIFF = tabStrip(FrmTask[12], {"TIFF", "Einstellungen"});
    // The storage tab of each holds the folder lists.
    (new QVBoxLayout(SSTabPDF->widget(1)))->addWidget(FrmSaveImg[9]);
    (new QVBoxLayout(SSTabTIFF->widget(1)))->addWidget(FrmSaveImg[13]);

    // The title block's time stamp FrmArray(24) and the extracts' warning.
    QWidget* titleBlock = frameContent(FrmTask[6]);
    FrmArray[24]->setParent(titleBlock);
    FrmArray[24]->move(ui::twipsToPixels(5040), 0);
    FrmArray[24]->setFixedWidth(ui::twipsToPixels(3000));
    auto* stamp = new QFormLayout(FrmArray[24]);
    // Placed by position, the frame grows to the rows its layout holds.
    stamp->setSizeConstraint(QLayout::SetMinimumSize);
    for (size_t i = 0; i < lblAutor.size(); ++i) {
        lblAutor[i] = new QLabel(FrmArray[24]);
        txtAutor[i] = new QLineEdit(FrmArray[24]);
        stamp->addRow(lblAutor[i], txtAutor[i]);
    }
    lblAutor[0]->setText(QStringLiteral("Autor"));
    CmChangeAutor = new QPushButton(FrmArray[24]);
    stamp->addRow(CmChangeAutor);
    FrmArray[24]->show();
    LabelDoku[63] = new QLabel(QStringLiteral("Achtung: - Stückzahl überprüfen.                                                    "
                                              "- 'In Stückliste anzeigen'  wird nicht ausgewertet! Empfehlung zur "
                                              "Erstellung von Auszügen:                                        - "
                                              "Baugruppe in  Solid Edge öffnen."),
                               frameContent(FrmTask[7]));
    LabelDoku[63]->setWordWrap(true);
    // Left of the kinds' box, which stands further left than designed.
    LabelDoku[63]->setGeometry(ui::twipsRect(240, 120, 3300, 2040));
}
