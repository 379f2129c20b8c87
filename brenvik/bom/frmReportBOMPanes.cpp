#include "brenvik/bom/frmReportBOM.h"

#include "common/orders/SendLists.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappingCheckBox.h"
#include "platform/ui/WrappingRadioButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace frmreportbompanes {

const char* const kRankNote = "1 = Hohe Priorität     9 = niedere Priorität";

QGroupBox* frame(QWidget* parent, const QString& title, int left, int top, int width, int height)
{
    auto* box = new QGroupBox(title, parent);
    box->setGeometry(ui::twipsRect(left, top, width, height));
    return box;
}

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height = 240)
{
    auto* caption = new QLabel(text, parent);
    caption->setGeometry(ui::twipsRect(left, top, width, height));
    return caption;
}

QComboBox* comboBox(QWidget* parent, const char* tip, int left, int top, int width)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setToolTip(QString::fromUtf8(tip));
    box->setGeometry(ui::twipsRect(left, top, width, 315));
    return box;
}

QPushButton* button(QWidget* parent, const char* caption, const char* tip, int left, int top, int width)
{
    auto* command = new QPushButton(QString::fromUtf8(caption), parent);
    command->setToolTip(QString::fromUtf8(tip));
    command->setGeometry(ui::twipsRect(left, top, width, 375));
    return command;
}

QCheckBox* landscapeBox(QWidget* parent, int top)
{
    auto* box = new QCheckBox(QStringLiteral("Protokoll im Querformat"), parent);
    box->setChecked(true);
    box->setToolTip(QStringLiteral("Liste wird im DIN A4-Querformat erstellt"));
    box->setGeometry(ui::twipsRect(60, top, 2550, 255));
    return box;
}

QLabel* header(QWidget* parent, int left, int top)
{
    QLabel* caption = label(parent, QStringLiteral("  Versenden an:"), left, top, 3900);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    return caption;
}

// A rank frame: caption, the list and the note on the order of ranks.
QComboBox* rankFrame(QGroupBox* box, QLabel*& caption, QLabel*& note)
{
    caption = label(box, QStringLiteral("Rangfolge"), 120, 240, 960);
    QComboBox* rank = comboBox(box, "Rangfolge zur Bearbeitung der Offline-Aufträge.", 1080, 210, 600);
    note = label(box, QString::fromUtf8(kRankNote), 1800, 240, 4000);
    return rank;
}

QComboBox* recipientBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    return box;
}

}  // namespace frmreportbompanes

void frmReportBOM::createTaskPanes()
{
    sendLists = std::make_unique<orders::SendLists>();
    FrmTaskOffline = new QGroupBox(this);
    FrmTaskSendTo = new QGroupBox(this);
    SSTabOffline = new QTabWidget(FrmTaskOffline);
    SSTabSendTo = new QTabWidget(FrmTaskSendTo);
    for (QTabWidget* tabs : {SSTabOffline, SSTabSendTo})
        tabs->setGeometry(ui::twipsRect(0, 105, 9990, 2505));
    for (const char* tab : {"&Offline Plotauftrag", "&Offline PDF-Auftrag", "&Offline Plotversand", "Plotdaten"})
        SSTabOffline->addTab(new QWidget(SSTabOffline), QString::fromUtf8(tab));
    for (const char* tab : {"Versandauftrag", "Tabellen/Kopie", "Tab 2", "ZIP-Daten"})
        SSTabSendTo->addTab(new QWidget(SSTabSendTo), QString::fromUtf8(tab));
    createOfflinePane();
    createSendToPane();
    FrmTaskOffline->hide();
    FrmTaskSendTo->hide();
}

void frmReportBOM::createOfflinePane()
{
    using namespace frmreportbompanes;
    QLabel* unused = nullptr;
    // Tab 0: the plot order.
    QWidget* plot = SSTabOffline->widget(0);
    FrmBOM[3] = frame(plot, QString(), 0, 0, 7200, 2100);
    FrmBOM[4] = frame(FrmBOM[3], QStringLiteral("Rang"), 120, 60, 6900, 600);
    CbPlotRang[0] = rankFrame(FrmBOM[4], LblBOM[3], LblBOM[2]);
    LblKopfBOM[0] = header(FrmBOM[3], 120, 750);
    label(FrmBOM[3], QStringLiteral("  Inhaus"), 120, 1000, 3900);
    LblBOM[1] = label(FrmBOM[3], QStringLiteral("Name des Standarddruckers:"), 4200, 750, 2800);
    LblPrinter[0] = label(FrmBOM[3], QStringLiteral("Name des Druckers"), 4200, 1000, 2800);
    LblAnzSendTo[3] = label(FrmBOM[3], QString(), 120, 1300, 900);
    FrmBOM[5] = frame(plot, QString(), 7280, 0, 2640, 1400);
    ChQuerformat[1] = landscapeBox(FrmBOM[5], 240);
    CmPlotauftrag[0] = button(FrmBOM[5], "Plotauftrag erstellen", "Es wird ein Offline Plotauftrag erstellt", 120, 600, 2400);

    // Tab 1: PDF, TIFF and translation orders.
    QWidget* offline = SSTabOffline->widget(1);
    FrmBOM[6] = frame(offline, QString(), 0, 0, 7200, 2100);
    FrmBOM[8] = frame(FrmBOM[6], QStringLiteral("TIFF-Auflösung"), 120, 60, 2000, 900);
    LblBOM[4] = label(FrmBOM[8], QStringLiteral("Punkte pro Zoll"), 120, 270, 1700);
    CbPlotDaten[4] = comboBox(FrmBOM[8], "Exportformat wählen.", 120, 510, 1700);
    CbPlotDaten[5] = comboBox(FrmBOM[8], "TIFF-Auflösung wählen.", 120, 510, 1700);
    // The two file-name options take two lines each; the frame reaches down beside the header.
    FrmBOM[7] = frame(FrmBOM[6], QStringLiteral("Formatname der erzeugten Datei"), 2200, 60, 4900, 1380);
    OpFormatName[0] = new ui::WrappingRadioButton(
        QStringLiteral("(1) Name wie Ursprungsdatei + Formattyp (vorh. Datei wird überschrieben)"), FrmBOM[7]);
    OpFormatName[0]->setToolTip(QStringLiteral("Name wie Ursprungsdatei + Formattyp"));
    OpFormatName[1] = new ui::WrappingRadioButton(
        QStringLiteral("(2) Dateiname + Trennzchn.+ Auflösung + Farbmode + lfd.Nr. + Formattyp"), FrmBOM[7]);
    OpFormatName[1]->setToolTip(QStringLiteral("Dateiname + Trennzchn. + Auflösung + Farbmode + lfd.Nr. + Formattyp"));
    OpFormatName[0]->setGeometry(ui::twipsRect(120, 210, 4700, 540));
    OpFormatName[1]->setGeometry(ui::twipsRect(120, 780, 4700, 540));
    OpFormatName[0]->setChecked(true);
    OpFormatName[1]->setEnabled(false);
    LblKopfBOM[1] = header(FrmBOM[6], 120, 1050);
    LblKopfBOM[1]->resize(ui::twipsToPixels(2000), LblKopfBOM[1]->height());
    label(FrmBOM[6], QStringLiteral("  Inhaus"), 120, 1250, 2000);
    FrmBOM[9] = frame(FrmBOM[6], QStringLiteral("Rang"), 120, 1500, 6900, 600);
    CbPlotRang[1] = rankFrame(FrmBOM[9], unused, unused);
    LblAnzSendTo[5] = label(FrmBOM[6], QString(), 1500, 1250, 600);
    // The order frame reaches the pane's right edge; the method's note wraps onto two lines.
    FrmBOM[10] = frame(offline, QString(), 7280, 0, 2700, 1460);
    ChQuerformat[2] = landscapeBox(FrmBOM[10], 240);
    LblBOM[12] = label(FrmBOM[10], QStringLiteral("Verfahren:                'Als Bild speichern'"), 120, 1000, 2400, 440);
    LblBOM[12]->setWordWrap(true);
    QFont bold = LblBOM[12]->font();
    bold.setBold(true);
    LblBOM[12]->setFont(bold);
    LblBOM[12]->hide();
    CmPlotauftrag[1] = button(FrmBOM[10], "PDF-Auftrag", "Es wird ein Offline-Auftrag erstellt", 60, 600, 2580);

    // Tab 2: the plot-dispatch order and, on top of it, the PDF storage place.
    QWidget* dispatch = SSTabOffline->widget(2);
    FrmBOM[11] = frame(dispatch, QString(), 0, 0, 7200, 2100);
    FrmBOM[12] = frame(FrmBOM[11], QStringLiteral("Rang"), 120, 60, 6900, 600);
    CbPlotRang[2] = rankFrame(FrmBOM[12], unused, unused);
    LblKopfBOM[2] = header(FrmBOM[11], 120, 750);
    for (int line = 5; line <= 9; ++line)
        LblAdress[size_t(line)] = label(FrmBOM[11], QString(), 120, 990 + (line - 5) * 220, 3900, 220);
    LblBOM[6] = label(FrmBOM[11], QStringLiteral("Versenden an:"), 4200, 750, 1400);
    CBPlotSendTo[1] = recipientBox(FrmBOM[11]);
    CBPlotSendTo[1]->setToolTip(QStringLiteral("Auswahl der Kennung für Versandadresse"));
    CBPlotSendTo[1]->setGeometry(ui::twipsRect(4200, 990, 2000, 315));
    LblAnzSendTo[1] = label(FrmBOM[11], QString(), 6300, 1020, 700);
    LblBOM[5] = label(FrmBOM[11], QStringLiteral("Name des Standarddruckers:"), 4200, 1400, 2800);
    LblPrinter[1] = label(FrmBOM[11], QStringLiteral("Name des Druckers"), 4200, 1650, 2800);
    FrmBOM[13] = frame(dispatch, QString(), 7280, 0, 2640, 1400);
    ChQuerformat[3] = landscapeBox(FrmBOM[13], 240);
    CmPlotauftrag[2] =
        button(FrmBOM[13], "Plot-Versandauftrag", "Es wird ein Plot-Versandauftrag erstellt", 120, 600, 2400);
    CmPlotauftrag[2]->setEnabled(false);
    FrmBOM[22] = frame(dispatch, QString(), 150, 0, 9700, 2100);
    DrvPDF = new ui::DriveListBox(FrmBOM[22]);
    DrvPDF->setGeometry(ui::twipsRect(120, 60, 3900, 315));
    DirPDF = new ui::DirListBox(FrmBOM[22]);
    DirPDF->setGeometry(ui::twipsRect(120, 420, 1900, 1600));
    FilePDF = new ui::FileListBox(FrmBOM[22]);
    FilePDF->setPattern(QStringLiteral("*.pdf"));
    FilePDF->setGeometry(ui::twipsRect(2100, 420, 1900, 1600));
    TbUpSpeichernInPDF = new ui::ToolBar(FrmBOM[22]);
    TbUpSpeichernInPDF->addButton(QStringLiteral("Nach oben"), QStringLiteral("Wechsel zum nächst höheren Verzeichnis."));
    TbUpSpeichernInPDF->move(ui::twipsToPixels(7200), ui::twipsToPixels(700));
    connect(DirPDF, &QListWidget::pressed, this, [this] { PdfFolderClicked = true; });
    label(FrmBOM[22], QStringLiteral("Speichern  (Pfadname zum PDF-Verzeichnis):"), 4200, 60, 5000);
    TxtFolderPDF = new QLineEdit(FrmBOM[22]);
    TxtFolderPDF->setReadOnly(true);
    TxtFolderPDF->setFont(bold);
    TxtFolderPDF->setGeometry(ui::twipsRect(4200, 300, 5400, 315));
    FrmBOM[30] = frame(FrmBOM[22], QStringLiteral("Speicherort-Nr. = 1"), 4200, 700, 2900, 900);
    ChSavePDF[0] = new QCheckBox(QStringLiteral("Wie Solid Edge-Datei"), FrmBOM[30]);
    ChSavePDF[0]->setToolTip(QStringLiteral("Gleicher Speicherort wie Solid Edge-Datei."));
    ChSavePDF[0]->setChecked(true);
    ChSavePDF[1] = new QCheckBox(QStringLiteral("In PDF-Verzeichnis"), FrmBOM[30]);
    ChSavePDF[1]->setToolTip(QStringLiteral("In das gewählte PDF-Verzeichnis speichern."));
    ChSavePDF[0]->setGeometry(ui::twipsRect(120, 240, 2600, 255));
    ChSavePDF[1]->setGeometry(ui::twipsRect(120, 540, 2600, 255));
    CmPlotEigen[3] = button(FrmBOM[22], "Als Standard eintragen", "Daten zum Speicherort in Ini-Tabelle eintragen.",
                            7200, 1100, 2300);

    // Tab 3: the plot data of the current row.
    FrmBOM[20] = frame(SSTabOffline->widget(3), QString(), 0, 0, 9900, 2100);
    FrmBOM[14] = frame(FrmBOM[20], QStringLiteral("Drucker"), 120, 60, 4500, 700);
    LblBOM[7] = label(FrmBOM[14], QStringLiteral("Name:"), 120, 300, 600);
    CbPlotDaten[0] = comboBox(FrmBOM[14], "Plotter/Drucker für aktuelle Zeile wählen.", 720, 270, 2100);
    CmPlotEigen[0] =
        button(FrmBOM[14], "Einstellungen...", "Einstellungen für Plotter/drucker ändern.", 2880, 240, 1560);
    FrmBOM[15] = frame(FrmBOM[20], QStringLiteral("Papier"), 120, 800, 6000, 1250);
    LblBOM[9] = label(FrmBOM[15], QStringLiteral("Größe"), 120, 300, 600);
    CbPlotDaten[2] = comboBox(FrmBOM[15], "Papiergröße für aktuelle Zeile wählen.", 720, 270, 2600);
    LblBOM[10] = label(FrmBOM[15], QStringLiteral("Als Papierquelle wird die Standardeinstellung des Druckers verwendet."),
                       120, 600, 3300, 630);
    LblBOM[10]->setWordWrap(true);
    FrmBOM[18] = frame(FrmBOM[15], QStringLiteral("Orientierung"), 3500, 120, 2400, 1050);
    const char* const orientations[][2] = {{"Format ermitteln", "Orientierung für aktuelle Zeile ermitteln."},
                                           {"Hochformat", "Aktuelle Zeile im Hochformat ausgeben."},
                                           {"Querformat", "Aktuelle Zeile im Querformat ausgeben."}};
    for (size_t option = 0; option < OpPlotSendTo.size(); ++option) {
        OpPlotSendTo[option] = new QRadioButton(QString::fromUtf8(orientations[option][0]), FrmBOM[18]);
        OpPlotSendTo[option]->setToolTip(QString::fromUtf8(orientations[option][1]));
        OpPlotSendTo[option]->setGeometry(ui::twipsRect(120, 220 + int(option) * 270, 2200, 255));
    }
    OpPlotSendTo[0]->setChecked(true);
    FrmBOM[17] = frame(FrmBOM[20], QStringLiteral("Skalierung"), 4700, 60, 1900, 700);
    LblBOM[11] = label(FrmBOM[17], QStringLiteral("Faktor"), 120, 300, 600);
    CbPlotDaten[3] = comboBox(FrmBOM[17], "Skalierung für aktuelle Zeile wählen.", 720, 270, 1100);
    ChPlotColor = new QCheckBox(QStringLiteral("Alle Farben schwarz drucken"), FrmBOM[20]);
    ChPlotColor->setToolTip(QStringLiteral("Farbe oder Schwarz/Weiss für aktuelle Zeile wählen."));
    ChPlotColor->setChecked(true);
    ChPlotColor->setGeometry(ui::twipsRect(6800, 120, 3000, 255));
    LblBOM[8] = label(FrmBOM[20], QStringLiteral("Exemplare"), 6800, 500, 1100);
    CbPlotDaten[1] = comboBox(FrmBOM[20], "Anzahl/Auflösung für aktuelle Zeile wählen.", 7900, 470, 900);
    CmPlotEigen[1] = button(FrmBOM[20], "Als Standard eintragen", "Aktuelle Einstellungen als Standard eintragen.",
                            6800, 1500, 2400);
}

void frmReportBOM::createSendToPane()
{
    using namespace frmreportbompanes;
    // Tab 0: the dispatch order.
    QWidget* dispatch = SSTabSendTo->widget(0);
    FrmBOM[19] = frame(dispatch, QString(), 0, 0, 7200, 2100);
    LblKopfBOM[3] = header(FrmBOM[19], 120, 120);
    for (int line = 0; line <= 4; ++line)
        LblAdress[size_t(line)] = label(FrmBOM[19], QString(), 120, 360 + line * 220, 3900, 220);
    label(FrmBOM[19], QStringLiteral(" Versandart:"), 120, 1500, 1200);
    LblBOMSendIn = label(FrmBOM[19], QString(), 1320, 1500, 2700);
    label(FrmBOM[19], QStringLiteral("Versenden an:"), 4200, 120, 1400);
    CBPlotSendTo[0] = recipientBox(FrmBOM[19]);
    CBPlotSendTo[0]->setToolTip(QStringLiteral("Auswahl der Kennung für Versandadresse"));
    CBPlotSendTo[0]->setGeometry(ui::twipsRect(4200, 360, 2000, 315));
    LblAnzSendTo[0] = label(FrmBOM[19], QString(), 6300, 390, 700);
    label(FrmBOM[19], QStringLiteral("Versandart:"), 4200, 900, 1400);
    CBSendType = recipientBox(FrmBOM[19]);
    CBSendType->setToolTip(QStringLiteral("Auswahl der Versandart"));
    CBSendType->setGeometry(ui::twipsRect(4200, 1140, 2000, 315));
    LblAnzSendType = label(FrmBOM[19], QString(), 6300, 1170, 700);
    FrmBOM[21] = frame(dispatch, QString(), 7280, 0, 2640, 1400);
    OpZusDokuVersand = new ui::WrappingCheckBox(QStringLiteral("Mit zusätzl. Dokumenten [Senden=Ja]"), FrmBOM[21]);
    OpZusDokuVersand->setToolTip(QStringLiteral("Einschl. der für den Versand markierten zusätzl. Dokumente."));
    OpZusDokuVersand->setChecked(true);
    // The caption takes two lines.
    OpZusDokuVersand->setGeometry(ui::twipsRect(60, 90, 2550, 480));
    ChQuerformat[0] = landscapeBox(FrmBOM[21], 600);
    CmSendOrder[0] = button(FrmBOM[21], "Versandauftrag erstellen", "Es wird ein Versandauftrag erstellt", 120, 960, 2400);
    CmSendOrder[0]->setEnabled(false);

    // Tab 1: tables and the copy order; the three button frames lie on top of each other.
    QWidget* tables = SSTabSendTo->widget(1);
    FrmBOM[26] = frame(tables, QString(), 0, 0, 7200, 2100);
    LblKopfBOM[4] = header(FrmBOM[26], 120, 120);
    label(FrmBOM[26], QStringLiteral("  Inhaus"), 120, 360, 3900);
    LblAnzSendTo[2] = label(FrmBOM[26], QString(), 4200, 120, 900);
    FrmBOM[27] = frame(tables, QString(), 7280, 720, 2640, 900);
    ChQuerformat[4] = landscapeBox(FrmBOM[27], 120);
    CmSendOrder[1] = button(FrmBOM[27], "Kopierauftrag", "Es wird ein Kopierauftrag erstellt", 120, 420, 2400);
    FrmBOM[28] = frame(tables, QString(), 7280, 720, 2640, 600);
    CmCopyText = button(FrmBOM[28], "Texttabelle erstellen", "Es wird eine Texttabelle vom Auszug erstellt", 120, 120, 2400);
    FrmBOM[29] = frame(tables, QString(), 7280, 720, 2640, 600);
    CmCopyExcel =
        button(FrmBOM[29], "Excel-Tabelle erstellen", "Es wird eine Excel-Tabelle vom Auszug erstellt", 120, 120, 2400);
    FrmBOM[23] = frame(SSTabSendTo->widget(3), QString(), 0, 0, 9900, 2100);
    const char* const levels[] = {"Normal", "Maximum", "Minimum", "Schnell"};
    for (size_t level = 0; level < OpCprLevel.size(); ++level) {
        OpCprLevel[level] = new QRadioButton(QString::fromUtf8(levels[level]), FrmBOM[23]);
        OpCprLevel[level]->setGeometry(ui::twipsRect(120, 120 + int(level) * 300, 1800, 255));
    }
    label(FrmBOM[23], QStringLiteral("Passwort eingeben:"), 2200, 120, 2000);
    TxtPassword[0] = new QLineEdit(FrmBOM[23]);
    TxtPassword[0]->setEchoMode(QLineEdit::Password);
    TxtPassword[0]->setGeometry(ui::twipsRect(4300, 90, 2400, 315));
    ChShowPassword = new QCheckBox(QStringLiteral("Anzeigen"), FrmBOM[23]);
    ChShowPassword->setGeometry(ui::twipsRect(6800, 120, 1500, 255));
    connect(ChShowPassword, &QCheckBox::toggled, TxtPassword[0], [this](bool shown) {
        TxtPassword[0]->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    label(FrmBOM[23], QStringLiteral("Anzahl der Stellen für das Passwort."), 2200, 540, 3000);
    TxtPassword[1] = new QLineEdit(FrmBOM[23]);
    TxtPassword[1]->setGeometry(ui::twipsRect(5300, 510, 600, 315));
}
