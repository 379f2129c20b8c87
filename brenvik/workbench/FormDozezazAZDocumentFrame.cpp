// The document frame FrmTask(0), shown whenever no other task runs: the working folder of
// the document's type under its caption and the drawing-frame box of a drawing; and the
// caption labels of the five "Zeichnungsrahmen" boxes of the document, image, plot, PDF
// and TIFF frames.

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/TaskFrameContent.h"

#include <QFrame>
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
    // The note's run of spaces ends its first sentence: the label is as wide as the second
    // sentence, so that the wrap puts each sentence on a line of its own.
    const QString revisionSentence =
        QStringLiteral("Standardspeicherort einer Revision ist das Verzeichnis vom Ausgangsteil.");
    auto* note = new QLabel(QStringLiteral("* Standardspeicherort einer Kopie ist das Arbeitsverzeichnis."
                                           "                             ")
                                + revisionSentence,
                            document);
    note->setWordWrap(true);
    note->setFixedWidth(note->fontMetrics().horizontalAdvance(revisionSentence) + 2 * note->margin() + 4);
    FrmSaveImg[8]->setParent(document);
    FrmSaveImg[8]->show();
    auto* layout = new QVBoxLayout(document);
    layout->addWidget(LabelDoku[18]);
    layout->addWidget(TxtWorkingFolder[0]);
    layout->addWidget(note);
    layout->addWidget(FrmSaveImg[8], 0, Qt::AlignLeft);
    layout->addStretch();
}
