// The document-name area of the "Dokument" tab and the controls the special-table layout
// moves, shows and hides. The name area places its controls in twips, as the layout for
// a special table moves them.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace formdozezazaznamearea {

// White text on teal, hidden until a special table is the target.
QLabel* specialTableLabel(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("Sondertabelle"), parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->resize(ui::twipsToPixels(4200), ui::twipsToPixels(255));
    label->hide();
    return label;
}

}  // namespace formdozezazaznamearea

QGroupBox* FormDozezazAZ::createNameArea(QWidget* page)
{
    QGroupBox* area = FrmArray[8];
    area->setParent(page);
    area->setFixedHeight(ui::twipsToPixels(1020));
    // The captions are as high as their font's line; the line's foot, below the letters,
    // reaches under the boxes' frame.
    LabelDoku[0] = new QLabel(QStringLiteral("Dokumentname:"), area);
    LabelDoku[0]->setGeometry(ui::twipsRect(120, 180, 3000, 210));
    LabelDoku[1] = new QLabel(QStringLiteral("Revision:"), area);
    LabelDoku[1]->setGeometry(ui::twipsRect(6360, 180, 1500, 210));
    // Each pair lies one over the other; the loaders fill one and bring it to the front.
    TxtDokuBezVorh = new QLineEdit(area);
    TxtDokuBezNeu = new QLineEdit(area);
    for (QLineEdit* box : {TxtDokuBezNeu, TxtDokuBezVorh})
        box->setGeometry(ui::twipsRect(120, 360, 6000, 315));
    TxtRevBezVorh = new QLineEdit(area);
    TxtRevBezNeu = new QLineEdit(area);
    for (QLineEdit* box : {TxtRevBezNeu, TxtRevBezVorh})
        box->setGeometry(ui::twipsRect(6360, 360, 1500, 315));
    LblSonder[0] = formdozezazaznamearea::specialTableLabel(area);
    // Below the boxes: the take-over from a drawing's first part, shown for drawings only.
    auto* takeOver = new QWidget(area);
    takeOver->setGeometry(ui::twipsRect(120, 690, 9300, 330));
    LabelDoku[65] = new QLabel(takeOver);
    LabelDoku[52] = new QLabel(takeOver);
    CmRevisionenVomTeil = new QPushButton(takeOver);
    ChAlleDaten = new QCheckBox(QStringLiteral("Alle Daten"), takeOver);
    ChAlleDaten->hide();
    auto* row = new QHBoxLayout(takeOver);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : {static_cast<QWidget*>(LabelDoku[65]), static_cast<QWidget*>(LabelDoku[52]),
                             static_cast<QWidget*>(CmRevisionenVomTeil), static_cast<QWidget*>(ChAlleDaten)})
        row->addWidget(control);
    row->addStretch();
    area->show();
    return area;
}

void FormDozezazAZ::createSpecialTableControls(QWidget* document)
{
    for (size_t tab = 1; tab < LblSonder.size(); ++tab)
        LblSonder[tab] = formdozezazaznamearea::specialTableLabel(SSTabDataGrid->widget(static_cast<int>(tab)));
    // The table choices for taking over properties (FrmArray(2)) and characteristics.
    FrmArray[2]->setParent(document);
    FrmHauptMerk[3] = new QGroupBox(document);
    auto* choices = new QHBoxLayout;
    choices->addWidget(FrmArray[2]);
    choices->addWidget(FrmHauptMerk[3]);
    FrmArray[2]->show();
    document->layout()->addItem(choices);
}
