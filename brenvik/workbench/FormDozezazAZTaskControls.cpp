// The controls the task set-ups switch on the plot, dispatch, image, PDF and TIFF pages:
// the plot page's tab with its in-house and address boxes, the dispatch page's address
// boxes and buttons, the image type options, the drawing-frame and size boxes, and the
// template preview's button.

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/TaskFrameContent.h"

#include "platform/ui/ChoiceList.h"
#include "platform/ui/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace formdozezazaztaskcontrols {

// A row of controls added at the end of a task frame's scrolled content, so that the
// fixed-size frame scrolls instead of squeezing the content beside the row.
QHBoxLayout* addRow(QFrame* frame)
{
    auto* row = new QHBoxLayout;
    taskframe::column(frame)->addLayout(row);
    return row;
}

// An address box with its address lines.
QGroupBox* addressBox(QWidget* parent, std::array<QLabel*, 12>& lines, std::initializer_list<size_t> indexes)
{
    auto* box = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(box);
    for (size_t index : indexes) {
        lines[index] = new QLabel(box);
        layout->addWidget(lines[index]);
    }
    return box;
}

}  // namespace formdozezazaztaskcontrols

void FormDozezazAZ::createTaskControls()
{
    using namespace formdozezazaztaskcontrols;

    // The plot page: tab 0 with the in-house box of a plot and the address box of a plot-dispatch order.
    SSTabPlotSendTo = new QTabWidget(FrmTask[10]);
    auto* plotTab = new QWidget;
    SSTabPlotSendTo->addTab(plotTab, QStringLiteral("Plotten"));
    addRow(FrmTask[10])->addWidget(SSTabPlotSendTo);
    PicSend[3] = new QGroupBox(plotTab);
    auto* inHouse = new QHBoxLayout(PicSend[3]);
    inHouse->addWidget(new QLabel(QStringLiteral("  Inhaus"), PicSend[3]));
    LblKopfOrders[5] = new QLabel(PicSend[3]);
    inHouse->addWidget(LblKopfOrders[5]);
    PicSend[2] = addressBox(plotTab, LblAdress, {6, 7, 9, 11, 5});
    LblSend[2] = new QLabel(QStringLiteral("Versenden an:"), plotTab);
    CBPlotSendTo[1] = new QComboBox(plotTab);
    LblAnzSendTo[1] = new QLabel(plotTab);
    CmPlotSendTo = new QPushButton(QStringLiteral("Plot-Versandauftrag"), plotTab);
    CmPlotAuftrag = new QPushButton(QStringLiteral("Plotauftrag"), plotTab);
    ChPlotDirect = new QCheckBox(QStringLiteral("Offline-Plotauftrag"), plotTab);
    FrmPlotversand[11] = new QGroupBox(QStringLiteral("Rang"), plotTab);
    LblRang[0] = new QLabel(QStringLiteral("Rangfolge"), FrmPlotversand[11]);
    LblRang[1] = new QLabel(QStringLiteral("1 = Hohe Priorität     9 = niedere Priorität"), FrmPlotversand[11]);
    auto* rank = new QVBoxLayout(FrmPlotversand[11]);
    rank->addWidget(LblRang[0]);
    rank->addWidget(LblRang[1]);
    ChQuerformat[1] = new QCheckBox(QStringLiteral("Protokoll im Querformat"), plotTab);
    LabelDoku[23] = new QLabel(QStringLiteral("Name des aktuellen Druckers:"), plotTab);
    FrmSaveImg[6]->setParent(plotTab);
    auto* plotLayout = new QGridLayout(plotTab);
    plotLayout->addWidget(PicSend[3], 0, 0);
    plotLayout->addWidget(LblSend[2], 1, 0);
    plotLayout->addWidget(PicSend[2], 2, 0);
    plotLayout->addWidget(CBPlotSendTo[1], 3, 0);
    plotLayout->addWidget(LblAnzSendTo[1], 3, 1);
    plotLayout->addWidget(CmPlotSendTo, 4, 0);
    plotLayout->addWidget(CmPlotAuftrag, 4, 1);
    plotLayout->addWidget(ChPlotDirect, 5, 0);
    plotLayout->addWidget(ChQuerformat[1], 5, 1);
    plotLayout->addWidget(FrmPlotversand[11], 6, 0);
    plotLayout->addWidget(FrmSaveImg[6], 6, 1);
    plotLayout->addWidget(LabelDoku[23], 7, 0);

    // The dispatch page: the recipient header, two address boxes, the send type and the buttons.
    // The recipient header stands above the address boxes, which take the frame's width.
    LblKopfOrders[1] = new QLabel(FrmTask[8]);
    taskframe::column(FrmTask[8])->addWidget(LblKopfOrders[1]);
    QHBoxLayout* dispatch = addRow(FrmTask[8]);
    PicSend[0] = addressBox(FrmTask[8], LblAdress, {0, 2, 3, 4, 8});
    PicSend[1] = addressBox(FrmTask[8], LblAdress, {10});
    CBSendType = new QComboBox(FrmTask[8]);
    CmSendMail = new QPushButton(QStringLiteral("E-Mail"), FrmTask[8]);
    CmSendOrder = new QPushButton(QStringLiteral("Auftrag"), FrmTask[8]);
    for (QWidget* control : {static_cast<QWidget*>(PicSend[0]), static_cast<QWidget*>(PicSend[1]),
                             static_cast<QWidget*>(CmSendMail), static_cast<QWidget*>(CmSendOrder)})
        dispatch->addWidget(control);

    // The image page: its type options, the unit of the resolution and the drawing frame.
    QHBoxLayout* image = addRow(FrmTask[9]);
    const char* const types[] = {"(*.bmp)", "(*.jpg)", "(*.tif)"};
    // A group of their own: the frame's other options (colours, qualities) lie beside them.
    auto* imageTypes = new QButtonGroup(FrmTask[9]);
    for (size_t i = 0; i < OpPicDraw.size(); ++i) {
        OpPicDraw[i] = new QRadioButton(QString::fromUtf8(types[i]), FrmTask[9]);
        imageTypes->addButton(OpPicDraw[i]);
        image->addWidget(OpPicDraw[i]);
        connect(OpPicDraw[i], &QRadioButton::clicked, this, [this, i] { OpPicDraw_Click(static_cast<int>(i)); });
    }
    LabelDoku[31] = new QLabel(FrmTask[9]);
    FrmSaveImg[4]->setParent(FrmTask[9]);
    image->addWidget(LabelDoku[31]);
    image->addWidget(FrmSaveImg[4]);

    // The template preview's button on the tab "Hauptmerkmale".
    CmViewVorlage = new QPushButton(ImageList[2].value(2), QStringLiteral("Vorlage"), SSTabDataGrid->widget(2));

    // The PDF and TIFF pages: drawing frame and the sizes of original and output.
    struct SizeRow {
        size_t task, frame, original, output;
        const char* word;
    };
    for (const SizeRow& page : {SizeRow{11, 7, 75, 77, "PDF"}, SizeRow{12, 12, 84, 86, "TIFF"}}) {
        QHBoxLayout* row = addRow(FrmTask[page.task]);
        FrmSaveImg[page.frame]->setParent(FrmTask[page.task]);
        QGroupBox* sizes = FrmSaveImg[page.task - 1];  // FrmSaveImg(10) PDF, (11) TIFF
        sizes->setParent(FrmTask[page.task]);
        sizes->setTitle(QStringLiteral("Größe (KByte)"));
        sizes->show();
        LabelDoku[page.original] = new QLabel(sizes);
        LabelDoku[page.output] = new QLabel(sizes);
        auto* sizeForm = new QFormLayout(sizes);
        sizeForm->addRow(QStringLiteral("Original"), LabelDoku[page.original]);
        sizeForm->addRow(QString::fromUtf8(page.word), LabelDoku[page.output]);
        row->addWidget(FrmSaveImg[page.frame]);
        row->addWidget(sizes);
    }
}
