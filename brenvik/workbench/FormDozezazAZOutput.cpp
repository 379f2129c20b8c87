// The workbench's image, plot, PDF and TIFF pages: name boxes and options, the choice
// lists and the orientation options; the output procedures reach them through the
// control sets below.

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/TaskFrameContent.h"

#include "brenvik/output/PlotChoiceLists.h"
#include "brenvik/startup/BrenvikState.h"
#include "platform/ui/ChoiceList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace formdozezazazoutput {

const QString kSeparatorCaption = QStringLiteral("Trennzchn.");
const QString kOptionOne = QStringLiteral("(1) Name wie Ursprungsdatei + Formattyp (vorh. Datei wird überschrieben)");
const QString kOptionTwo = QStringLiteral("(2) Dateiname + Trennzchn.+ Auflösung + Farbmode + lfd.Nr. + Format-Typ");

// Three orientation options in a group of their own.
QGroupBox* orientations(QWidget* parent, QRadioButton** options)
{
    auto* group = new QGroupBox(QStringLiteral("Format"), parent);
    auto* layout = new QVBoxLayout(group);
    for (const char* caption : {"Format ermitteln", "Hochformat", "Querformat"}) {
        *options = new QRadioButton(QString::fromUtf8(caption), group);
        layout->addWidget(*options++);
    }
    return group;
}

}  // namespace formdozezazazoutput

void FormDozezazAZ::createOutputPages()
{
    using namespace formdozezazazoutput;
    for (size_t i = 0; i < CbPlotDaten.size(); ++i) {
        CbPlotDaten[i] = new ui::ChoiceList(this);
        connect(CbPlotDaten[i], &QComboBox::currentTextChanged, this,
                [this, i] { output::CbPlotDatenChange(state_, plotChoiceControls(), static_cast<int>(i)); });
    }
    for (ui::ChoiceList*& list : cbImageRes)
        list = new ui::ChoiceList(this);
    // The pages' frames; the image task's own frames come with its controls.
    for (QGroupBox*& frame : FrmSaveImg) {
        frame = new QGroupBox(this);
        frame->hide();
    }
    for (QLineEdit*& box : TxtSaveImg)
        box = new QLineEdit(this);
    for (QLineEdit*& box : TxtImageTrenn)
        box = new QLineEdit(this);
    for (QPushButton*& button : CmPictureName)
        button = new QPushButton(this);

    // The image page.
    QWidget* image = taskframe::content(FrmTask[9]);
    LabelDoku[25] = new QLabel(QStringLiteral("Dateiname (Speicherort = Speicherort der Solid Edge-Datei):"), image);
    LabelDoku[26] = new QLabel(kSeparatorCaption, image);
    LabelDoku[33] = new QLabel(QStringLiteral("A C H T U N G :                  Bestehende Datei wird überschrieben"), image);
    LabelDoku[33]->hide();
    ChDateinameImage =
        new QCheckBox(QStringLiteral("Dateiname aus SE-Datei + Trennz. + DPI + Farbtiefe + lfd.Nr."), image);
    ChSaveImg[0] = new QCheckBox(QStringLiteral("Bildausschnitt"), image);
    ChSaveImg[1] = new QCheckBox(QStringLiteral("Ergebnis anzeigen"), image);
    CmOKImgRes = new QPushButton(QStringLiteral("OK"), image);
    CmSaveImage = new QPushButton(QStringLiteral("Bild speichern"), image);
    FrmSaveImg[3]->setTitle(QStringLiteral("Anzahl Punkte"));
    for (int label : {30, 28, 22, 29})
        LabelDoku[static_cast<size_t>(label)] = new QLabel(FrmSaveImg[3]);
    auto* points = new QFormLayout(FrmSaveImg[3]);
    points->addRow(LabelDoku[30], LabelDoku[22]);
    points->addRow(LabelDoku[28], LabelDoku[29]);
    auto* colours = new QGroupBox(QStringLiteral("Farbtiefe"), image);
    auto* colourLayout = new QVBoxLayout(colours);
    const char* const colourCaptions[] = {"1-Bit Monochrome", "8-Bit 256 Color", "24-Bit True Color"};
    for (size_t i = 0; i < optSaveImgColor.size(); ++i) {
        optSaveImgColor[i] = new QRadioButton(QString::fromUtf8(colourCaptions[i]), colours);
        colourLayout->addWidget(optSaveImgColor[i]);
    }
    QGroupBox* qualities = FrmSaveImg[5];
    qualities->setParent(image);
    qualities->setTitle(QStringLiteral("JPEG-Bildqualität"));
    auto* qualityLayout = new QVBoxLayout(qualities);
    const char* const qualityCaptions[] = {"Hoch", "Mittel", "Niedrig"};
    for (size_t i = 0; i < optSaveImgJPEG.size(); ++i) {
        optSaveImgJPEG[i] = new QRadioButton(QString::fromUtf8(qualityCaptions[i]), qualities);
        qualityLayout->addWidget(optSaveImgJPEG[i]);
    }
    auto* imageLayout = new QGridLayout(image);
    imageLayout->addWidget(LabelDoku[25], 0, 0, 1, 3);
    imageLayout->addWidget(TxtSaveImg[0], 1, 0, 1, 2);
    imageLayout->addWidget(CmPictureName[0], 1, 2);
    imageLayout->addWidget(LabelDoku[26], 2, 0);
    imageLayout->addWidget(TxtImageTrenn[0], 2, 1);
    imageLayout->addWidget(ChDateinameImage, 3, 0, 1, 3);
    imageLayout->addWidget(LabelDoku[33], 4, 0, 1, 3);
    imageLayout->addWidget(cbImageRes[0], 5, 0);
    imageLayout->addWidget(ChSaveImg[0], 5, 1);
    imageLayout->addWidget(FrmSaveImg[3], 5, 2);
    imageLayout->addWidget(colours, 6, 0);
    imageLayout->addWidget(qualities, 6, 1);
    imageLayout->addWidget(CmOKImgRes, 7, 0);
    imageLayout->addWidget(ChSaveImg[1], 7, 1);
    imageLayout->addWidget(CmSaveImage, 7, 2);
    connect(CmOKImgRes, &QPushButton::clicked, this, [this] { CmOKImgRes_Click(); });
    connect(CmSaveImage, &QPushButton::clicked, this, [this] { CmSaveImage_Click(); });
    connect(ChSaveImg[0], &QCheckBox::toggled, this, [this] { ChSaveImg_Click(0); });

    // The plot page.
    QWidget* plot = taskframe::content(FrmTask[10]);
    LabelDoku[41] = new QLabel(plot);
    LabelDoku[42] = new QLabel(plot);
    ChPlotSendTo[0] = new QCheckBox(QStringLiteral("Alle Farben schwarz drucken"), plot);
    auto* plotLayout = new QFormLayout(plot);
    plotLayout->addRow(QStringLiteral("Name des Standarddruckers:"), LabelDoku[41]);
    plotLayout->addRow(QStringLiteral("Name des aktuellen Druckers:"), LabelDoku[42]);
    plotLayout->addRow(QStringLiteral("Drucker:"), CbPlotDaten[0]);
    plotLayout->addRow(QStringLiteral("Papierformat:"), CbPlotDaten[2]);
    plotLayout->addRow(QStringLiteral("Anzahl Kopien:"), CbPlotDaten[3]);
    plotLayout->addRow(QStringLiteral("Skalierung:"), CbPlotDaten[4]);
    // The priority's long caption breaks into lines, so that the printer's long name beside it stays whole.
    auto* priority = new QLabel(QStringLiteral("1 = Hohe Priorität     9 = niedere Priorität"), plot);
    priority->setWordWrap(true);
    plotLayout->addRow(priority, CbPlotDaten[5]);
    plotLayout->addRow(ChPlotSendTo[0], orientations(plot, OpPlotSendTo.data()));

    // The PDF and TIFF pages.
    struct FilePage {
        size_t task, rankFrame, name, printer, paper, rank, scale, option, storage, label;
        const char* word;
    };
    const FilePage pages[] = {{11, 5, 1, 1, 6, 7, 8, 0, 0, 37, "PDF"}, {12, 17, 2, 10, 11, 9, 12, 2, 4, 88, "TIFF"}};
    for (const FilePage& page : pages) {
        const QString word = QString::fromUtf8(page.word);
        QWidget* area = taskframe::content(FrmTask[page.task]);
        LabelDoku[page.label] = new QLabel(kSeparatorCaption, area);
        auto* names = new QGroupBox(QStringLiteral("Dateiame der ") + word + QStringLiteral("-Datei"), area);
        auto* nameLayout = new QVBoxLayout(names);
        OpFormatName[page.option] = new QRadioButton(kOptionOne, names);
        OpFormatName[page.option + 1] = new QRadioButton(kOptionTwo, names);
        nameLayout->addWidget(OpFormatName[page.option]);
        nameLayout->addWidget(OpFormatName[page.option + 1]);
        ChSavePDF_TIFF[page.storage] = new QCheckBox(QStringLiteral("Wie Solid Edge-Datei"), area);
        ChSavePDF_TIFF[page.storage + 1] = new QCheckBox(QStringLiteral("In ") + word + QStringLiteral("-Verzeichnis"), area);
        ChSavePDF_TIFF[page.storage + 2] = new QCheckBox(QStringLiteral("Offline ") + word + QStringLiteral("-Auftrag"), area);
        auto* lists = new QGroupBox(QStringLiteral("Größe"), area);
        auto* sizes = new QFormLayout(lists);
        sizes->addRow(QStringLiteral("Drucker:"), CbPlotDaten[page.printer]);
        sizes->addRow(QStringLiteral("Papierformat:"), CbPlotDaten[page.paper]);
        sizes->addRow(QStringLiteral("Skalierung:"), CbPlotDaten[page.scale]);
        sizes->addRow(QStringLiteral("Auflösung:"), cbImageRes[page.name]);
        FrmPlotversand[page.rankFrame] = new QGroupBox(QStringLiteral("Rang"), area);
        auto* rank = new QFormLayout(FrmPlotversand[page.rankFrame]);
        rank->addRow(QStringLiteral("Priorität:"), CbPlotDaten[page.rank]);
        FrmPlotversand[page.rankFrame]->hide();
        auto* layout = new QGridLayout(area);
        layout->addWidget(TxtSaveImg[page.name], 0, 0, 1, 2);
        layout->addWidget(CmPictureName[page.name], 0, 2);
        layout->addWidget(LabelDoku[page.label], 1, 0);
        layout->addWidget(TxtImageTrenn[page.name], 1, 1);
        layout->addWidget(names, 2, 0, 1, 3);
        layout->addWidget(ChSavePDF_TIFF[page.storage], 3, 0);
        layout->addWidget(ChSavePDF_TIFF[page.storage + 1], 3, 1);
        layout->addWidget(ChSavePDF_TIFF[page.storage + 2], 3, 2);
        // The lists take the page's width (a printer's name is long), the orientations stand below.
        layout->addWidget(lists, 4, 0, 1, 3);
        layout->addWidget(FrmPlotversand[page.rankFrame], 5, 0);
        layout->addWidget(orientations(area, OpPDF_TIFFOrient.data() + page.option / 2 * 3), 5, 1);
    }
    for (size_t shown : {3, 5})
        FrmSaveImg[shown]->show();
    connectOutputNames();
}

output::OutputNameControls FormDozezazAZ::outputNameControls() const
{
    return {TxtDateiName,     Txtfilename,     ChDateinameImage, OpFormatName[0], cbImageRes[0], optSaveImgColor,
            optSaveImgJPEG,   ChSaveImg[0],    FrmTask[12],      FrmSaveImg[3],   LabelDoku[30], LabelDoku[28],
            LabelDoku[22],    LabelDoku[29]};
}

output::PlotChoiceControls FormDozezazAZ::plotChoiceControls() const
{
    return {CbPlotDaten, cbImageRes, OpPlotSendTo, OpPDF_TIFFOrient, ChPlotSendTo[0], LabelDoku[41],
            LabelDoku[42], FrmTask[10], FrmTask[11], FrmTask[12]};
}
