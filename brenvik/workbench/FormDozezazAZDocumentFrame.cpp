// The document frame FrmTask(0), shown whenever no other task runs: the working folder of
// the document's type under its caption and the drawing-frame box of a drawing; and the
// caption labels of the five "Zeichnungsrahmen" boxes of the document, image, plot, PDF
// and TIFF frames.

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/TaskFrameContent.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

void FormDozezazAZ::createDocumentFrame()
{
    // Each box shows the drawing's frame name and sheet size on two lines.
    struct DrawingFrame {
        size_t box, label;
    };
    for (const DrawingFrame& frame : {DrawingFrame{4, 24}, {6, 45}, {7, 35}, {8, 46}, {12, 89}}) {
        QGroupBox* box = FrmSaveImg[frame.box];
        box->setTitle(QStringLiteral("Zeichnungsrahmen"));
        LabelDoku[frame.label] = new QLabel(box);
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(LabelDoku[frame.label]);
    }

    QWidget* document = taskframe::content(FrmTask[0]);
    LabelDoku[18] = new QLabel(QStringLiteral("Standardspeicherort einer Kopie*."), document);
    TxtWorkingFolder[0] = new QLineEdit(document);
    auto* note = new QLabel(QStringLiteral("* Standardspeicherort einer Kopie ist das Arbeitsverzeichnis."
                                           "                             "
                                           "Standardspeicherort einer Revision ist das Verzeichnis vom Ausgangsteil."),
                            document);
    note->setWordWrap(true);
    FrmSaveImg[8]->setParent(document);
    FrmSaveImg[8]->show();
    auto* layout = new QGridLayout(document);
    layout->addWidget(LabelDoku[18], 0, 0);
    layout->addWidget(TxtWorkingFolder[0], 0, 1);
    layout->addWidget(note, 1, 0, 1, 2);
    layout->addWidget(FrmSaveImg[8], 2, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
}
