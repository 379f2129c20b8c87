// The order pages' own controls, made in the frames the browser hands in: the plot-data
// boxes, ranks and extract choices, the file-name options, the zip boxes, the page
// headers with their address boxes and the send type.

#include "tormida/plotlist/OrderPanel.h"

#include "platform/ui/ElidedLabel.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappingRadioButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>

namespace plotlist {

namespace orderpanelpages {

QLabel* placedLabel(const QString& text, QWidget* parent, int left, int top, int width)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(ui::twipsRect(left, top, width, 255));
    return label;
}

QComboBox* placedBox(QWidget* parent, int left, int top, int width)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setGeometry(ui::twipsRect(left, top, width, 315));
    return box;
}

// A check box at its designed place, as wide as its caption needs where that is more.
QCheckBox* placedCheckBox(const QString& caption, QWidget* parent, int left, int top, int width)
{
    auto* box = new QCheckBox(caption, parent);
    const QRect designed = ui::twipsRect(left, top, width, 285);
    box->setGeometry(designed.x(), designed.y(), std::max(designed.width(), box->sizeHint().width()), designed.height());
    return box;
}

QGroupBox* placedFrame(const QString& caption, QWidget* parent, int left, int top, int width, int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(ui::twipsRect(left, top, width, height));
    return frame;
}

}  // namespace orderpanelpages

void OrderPanel::createPages()
{
    createPlotDataControls();
    createOrderPageLabels();
    createZipControls();
    connectOrderButtons();
    for (size_t i = 0; i < CbPlotDaten.size(); ++i)
        QObject::connect(CbPlotDaten[i], &QComboBox::currentTextChanged, controls_.FrmPlotauftrag,
                         [this, i] { CbPlotDatenChange(int(i)); });
    for (QRadioButton* option : OpPlotSendTo)
        QObject::connect(option, &QRadioButton::toggled, controls_.FrmPlotauftrag, [this](bool on) {
            if (on)
                OpPlotSendToClick();
        });
    for (size_t i = 0; i < OpFormatName.size(); ++i) {
        QObject::connect(OpFormatName[i], &QRadioButton::toggled, controls_.FrmPlotauftrag, [this, i](bool on) {
            if (on)
                OpFormatNameClick(int(i));
        });
        QObject::connect(OpBOMName[i], &QRadioButton::clicked, controls_.FrmPlotauftrag,
                         [this, i] { OpBOMNameClick(int(i)); });
    }
}

void OrderPanel::createPlotDataControls()
{
    using namespace orderpanelpages;
    QWidget* plotData = controls_.FrmPlotversand[3];
    QWidget* printer = controls_.FrmPlotversand[15];
    // The printer's name row: caption, box and the settings button side by side.
    placedLabel(QStringLiteral("Name:"), printer, 120, 270, 600);
    CbPlotDaten[0] = placedBox(printer, 720, 240, 2640);

    QGroupBox* paper = placedFrame(QStringLiteral("Papier"), plotData, 60, 840, 3360, 600);
    placedLabel(QStringLiteral("Größe"), paper, 120, 270, 600);
    CbPlotDaten[1] = placedBox(paper, 780, 240, 2500);
    QGroupBox* orientation = placedFrame(QStringLiteral("Orientierung"), plotData, 3480, 840, 2340, 1020);
    const std::array<const char*, 3> orientations{"Format ermitteln", "Hochformat", "Querformat"};
    for (size_t i = 0; i < OpPlotSendTo.size(); ++i) {
        OpPlotSendTo[i] = new QRadioButton(QString::fromUtf8(orientations[i]), orientation);
        OpPlotSendTo[i]->setGeometry(ui::twipsRect(120, 240 + int(i) * 240, 2100, 240));
    }
    LblPlotVersand3 = placedLabel(QStringLiteral("Exemplare:"), plotData, 120, 1560, 1000);
    CbPlotDaten[3] = placedBox(plotData, 1140, 1530, 720);
    // The scale frame is tall enough for its caption above the factor box, which shows
    // the whole factor.
    QGroupBox* scale = placedFrame(QStringLiteral("Skalierung"), plotData, 1890, 1440, 1530, 540);
    placedLabel(QStringLiteral("Faktor"), scale, 60, 255, 570);
    CbPlotDaten[4] = placedBox(scale, 630, 225, 870);

    LblPlotVersand12 = placedLabel(
        QStringLiteral("Als Papierquelle werden die Standardeinstellungen des Druckers verwendet."), plotData, 120, 2820,
        5640);
    // The note runs over two lines below the default button, inside the page.
    LblPlotVersand12->setWordWrap(true);
    LblPlotVersand12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblPlotVersand12->setFixedHeight(ui::twipsToPixels(450));
    // "TIFF-Datei verwenden" in a frame of its own, which the kinds show or hide: below the
    // orientation and the scale frames, above the default button, wide enough for its caption.
    if (!controls_.FrmPlotversand[14])
        controls_.FrmPlotversand[14] = placedFrame(QString(), plotData, 3300, 2010, 2520, 420);
    ChPlotSendTo[5]->setParent(controls_.FrmPlotversand[14]);
    ChPlotSendTo[5]->setGeometry(ui::twipsRect(60, 68, 2400, 285));

    // The offline page: TIFF resolution or export format, order rank, TIFF hints.
    QWidget* resolution = controls_.FrmPlotversand[10];
    LblInfo99 = placedLabel(QStringLiteral("Punkte pro Zoll"), resolution, 120, 240, 1440);
    CbPlotDaten[5] = placedBox(resolution, 1590, 210, 1020);
    CbPlotDaten[2] = placedBox(resolution, 120, 450, 2400);
    QWidget* offline = controls_.FrmPlotversand[1];
    // Its right column holds the in-house line, then the printer names of plot and PDF
    // orders or, in their place, the TIFF hints; the rank sits below, level with the
    // bottom of the resolution frame, clear of the file-name options.
    QGroupBox* rank = placedFrame(QStringLiteral("Rang"), offline, 2820, 1485, 3000, 540);
    placedLabel(QStringLiteral("1 = Hoch     9 = Nieder"), rank, 120, 240, 2160);
    CbPlotDaten[6] = placedBox(rank, 2280, 210, 660);
    LblInfo154 = placedLabel(QStringLiteral("Verfahren: 'Als Bild speichern'"), offline, 3000, 600, 2820);
    LblInfo104 = placedLabel(
        QStringLiteral("Hinweis: Bei mehreren Blättern wird nur Blatt 1                als TIFF-Datei erzeugt."), offline,
        3000, 840, 2820);
    LblInfo104->setFixedHeight(ui::twipsToPixels(630));
    LblInfo104->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* hint : {LblInfo104, LblInfo154}) {
        hint->setWordWrap(true);
        hint->hide();
    }

    // The plot-dispatch page: its rank, mirrored with the offline one, and its default printer.
    QWidget* dispatch = controls_.FrmPlotversand[2];
    // Its right column: printer, rank, then the recipients as on the dispatch page.
    QGroupBox* dispatchRank = placedFrame(QStringLiteral("Rang"), dispatch, 2820, 960, 3000, 540);
    placedLabel(QStringLiteral("1 = Hoch     9 = Nieder"), dispatchRank, 120, 240, 2160);
    CbPlotDaten[7] = placedBox(dispatchRank, 2280, 210, 660);
    placedLabel(QStringLiteral("Name des Standarddruckers:"), dispatch, 3000, 420, 2820);
    // A long printer name is shortened, whole as its tooltip.
    LblInfo110 = new ui::ElidedLabel(dispatch);
    LblInfo110->setGeometry(ui::twipsRect(3000, 660, 2820, 255));

    // The extracts page: rank, contents and extract kind.
    QWidget* extracts = controls_.FrmPlotversand[19];
    QGroupBox* extractRank = placedFrame(QStringLiteral("Rang"), extracts, 2820, 1500, 1440, 600);
    CbPlotDaten[8] = placedBox(extractRank, 120, 240, 780);
    QGroupBox* contents = placedFrame(QStringLiteral("Inhalte"), extracts, 60, 1500, 2700, 600);
    CbPlotDaten[9] = placedBox(contents, 120, 240, 2400);
    QGroupBox* kind = placedFrame(QStringLiteral("Auszugsart"), extracts, 4320, 1500, 1500, 600);
    CbPlotDaten[10] = placedBox(kind, 60, 240, 1380);

    // The file-name options of TIFF and export output and of extracts.
    const std::array<std::pair<const char*, const char*>, 2> formatNames{{
        {"(1) Name wie Ursprungsdatei + Formattyp (vorh. Datei wird überschrieben)", "Name wie Ursprungsdatei + Formattyp."},
        {"(2) Dateiname + Trennzchn.+ Auflösung + Farbmode + lfd.Nr. + Format-Typ",
         "Dateiname + Trennzchn. + Auszugsart + lfd.Nr. + Formattyp"},
    }};
    const std::array<std::pair<const char*, const char*>, 2> extractNames{{
        {"(1) Dateiname + Trennzchn.+ Auszugsart      + Formattyp (vorh. Datei überschreib.)",
         "Name wie Ursprungsdatei + Formattyp."},
        {"(2) Dateiname + Trennzchn.+ Auszugsart      +  lfd.Nr. + Formattyp",
         "Dateiname + Trennzchn. + Auszugsart + lfd.Nr. + Formattyp"},
    }};
    for (size_t i = 0; i < OpFormatName.size(); ++i) {
        OpFormatName[i] = new ui::WrappingRadioButton(QString::fromUtf8(formatNames[i].first), controls_.FrmPlotversand[13]);
        OpFormatName[i]->setToolTip(QString::fromUtf8(formatNames[i].second));
        OpFormatName[i]->setGeometry(ui::twipsRect(120, 240 + int(i) * 435, 5520, 435));
        OpBOMName[i] = new ui::WrappingRadioButton(QString::fromUtf8(extractNames[i].first), controls_.FrmPlotversand[21]);
        OpBOMName[i]->setToolTip(QString::fromUtf8(extractNames[i].second));
        OpBOMName[i]->setGeometry(ui::twipsRect(120, 240 + int(i) * 435, 5520, 435));
    }
}

void OrderPanel::createOrderPageLabels()
{
    using namespace orderpanelpages;
    const std::array<std::pair<size_t, size_t>, 7> headers{{{3, 2}, {4, 5}, {5, 1}, {6, 1}, {7, 2}, {8, 5}, {10, 19}}};
    for (const auto& [label, frame] : headers) {
        const bool pageHeader = label >= 6 && label <= 8;
        // Page headers top the page; address heads sit above their boxes; the in-house
        // lines of the offline and extracts pages head their right columns.
        const bool inHouse = label == 5 || label == 10;
        LblKopfOrders[label] = inHouse ? placedLabel(QString(), controls_.FrmPlotversand[frame], 3000,
                                                     label == 5 ? 360 : 420, 2820)
                                       : placedLabel(QString(), controls_.FrmPlotversand[frame], 60,
                                                     pageHeader ? 60 : 1860, 3180);
    }
    for (size_t line = 0; line < 4; ++line) {
        LblAdress[11 + line] = placedLabel(QString(), controls_.FrmPlotversand[5], 60, 2100 + int(line) * 240, 3180);
        LblAdress[19 - line] = placedLabel(QString(), controls_.FrmPlotversand[2], 60, 2100 + int(line) * 240, 3180);
    }
    // The dispatch page's right column runs from the two boxes down to the recipient and
    // send type, below the full-width row of the additional-documents box; the address
    // block stays to its left.
    placedLabel(QStringLiteral("Versandart"), controls_.FrmPlotversand[5], 3300, 2160, 2520);
    // The landscape boxes of the e-mail protocol and of the offline orders, and the
    // recipients of the dispatch and plot-dispatch pages.
    ChQuerformat[0] = placedCheckBox(QStringLiteral("Protokoll im Querformat"), controls_.FrmPlotversand[5], 3300, 720, 2520);
    ChQuerformat[1] = placedCheckBox(QStringLiteral("Protokoll im Querformat"), controls_.FrmPlotversand[1], 60, 345, 2700);
    for (size_t i = 0; i < CBPlotSendTo.size(); ++i) {
        QWidget* page = controls_.FrmPlotversand[i == 0 ? 5 : 2];
        placedLabel(QStringLiteral("Versenden an:"), page, 3300, 1560, 2520);
        // The boxes leave room for their count labels at the page's right edge.
        CBPlotSendTo[i] = placedBox(page, 3300, 1800, 2040);
        CBPlotSendTo[i]->setEditable(false);
    }
    ChPassword = placedCheckBox(QStringLiteral("Schutz mit Passwort"), controls_.FrmPlotversand[5], 3300, 420, 2520);
    CBSendType = placedBox(controls_.FrmPlotversand[5], 3300, 2400, 2040);
}

void OrderPanel::connectOrderButtons()
{
    for (QPushButton* order : {controls_.CmPlotAuftrag0, controls_.CmPlotAuftrag1, controls_.CmPlotAuftrag2})
        if (order)
            QObject::connect(order, &QPushButton::clicked, controls_.FrmPlotauftrag, [this] { WritePlotListOrder(); });
    for (size_t i = 0; i < controls_.CmPlotEigen.size(); ++i)
        if (QPushButton* button = controls_.CmPlotEigen[i])
            QObject::connect(button, &QPushButton::clicked, controls_.FrmPlotauftrag,
                             [this, i] { CmPlotEigenClick(int(i)); });
    for (size_t i = 0; i < OpCprLevel.size(); ++i)
        QObject::connect(OpCprLevel[i], &QRadioButton::clicked, controls_.FrmPlotauftrag,
                         [this, i] { OpCprLevelClick(int(i)); });
}

void OrderPanel::createZipControls()
{
    using namespace orderpanelpages;
    const std::array<std::pair<const char*, const char*>, 4> levels{{
        {"Normal", "Normale Kompressionsstufe beim Zippen."},
        {"Maximum", "Maximale Kompressionsstufe beim Zippen."},
        {"Minimum", "Minimale Kompressionsstufe beim Zippen."},
        {"Schnell", "Schnelle Kompressionsstufe beim Zippen."},
    }};
    for (size_t i = 0; i < OpCprLevel.size(); ++i) {
        OpCprLevel[i] = new QRadioButton(QString::fromUtf8(levels[i].first), controls_.FrmPlotversand[16]);
        OpCprLevel[i]->setToolTip(QString::fromUtf8(levels[i].second));
        // Two columns of two levels.
        OpCprLevel[i]->setGeometry(ui::twipsRect(120 + int(i / 2) * 2880, 240 + int(i % 2) * 300, 2700, 285));
    }
    QWidget* zip = controls_.FrmPlotversand[4];
    placedLabel(QStringLiteral("Passwort eingeben:"), zip, 120, 300, 1800)->setToolTip(QStringLiteral("Passwort eingeben."));
    TxtPassword[0] = new QLineEdit(zip);
    TxtPassword[0]->setEchoMode(QLineEdit::Password);
    TxtPassword[0]->setToolTip(QStringLiteral("Passwort eingeben."));
    TxtPassword[0]->setGeometry(ui::twipsRect(1980, 270, 2400, 315));
    ChShowPassword = new QCheckBox(QStringLiteral("Anzeigen"), zip);
    ChShowPassword->setGeometry(ui::twipsRect(4440, 270, 1300, 315));
    QObject::connect(ChShowPassword, &QCheckBox::toggled, TxtPassword[0], [this](bool shown) {
        TxtPassword[0]->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    QWidget* generator = controls_.FrmPlotversand[17];
    placedLabel(QStringLiteral("Anzahl der Stellen für das Passwort."), generator, 120, 270, 5400)
        ->setToolTip(QStringLiteral("Passwort eingeben."));
    TxtPassword[1] = new QLineEdit(QStringLiteral("8"), generator);
    TxtPassword[1]->setToolTip(QStringLiteral("Passwort eingeben."));
    TxtPassword[1]->setGeometry(ui::twipsRect(120, 540, 900, 315));
    // The boxes are as high as their text needs in their font, at least as designed.
    for (QLineEdit* box : TxtPassword)
        box->resize(box->width(), std::max(box->height(), box->sizeHint().height()));
}

}  // namespace plotlist
