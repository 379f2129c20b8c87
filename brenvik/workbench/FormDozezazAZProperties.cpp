#include "brenvik/workbench/FormDozezazAZ.h"

#include "platform/db/RecordsetTableModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <limits>

namespace {

QTableView* recordsetGrid(QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setModel(new db::RecordsetTableModel(grid));
    return grid;
}

}  // namespace

QWidget* FormDozezazAZ::createPropertyControls()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    const auto line = [&](const QString& caption) {
        auto* box = new QLineEdit(page);
        form->addRow(caption, box);
        return box;
    };
    TxtDateiName = line(QStringLiteral("Dateiname"));
    Txtfilename = line(QStringLiteral("Pfad"));
    Txtfilename->installEventFilter(this);
    ChDokuEqualDatei = new QCheckBox(QStringLiteral("Dokumentename = Dateiname (ohne Dateiendung)"), page);
    form->addRow(ChDokuEqualDatei);
    // The property values stand in the rows of their lists; the characteristics on the tab
    // "Hauptmerkmale", keywords and comment on "Stichw./Komm.", the main values and their
    // names on "Hauptwerte" (the registers lay those tabs out).
    for (QLineEdit*& box : TxtEigenSE)
        box = new QLineEdit(page);
    TxtStich = new QLineEdit(SSTabDataGrid->widget(5));
    TxtKomm = new QLineEdit(SSTabDataGrid->widget(5));
    for (int i = 0; i < 7; ++i) {
        // The characteristics are chosen from their lists and tree, never typed.
        TxtMerkA_G5[i] = new QLineEdit(SSTabDataGrid->widget(2));
        TxtMerkA_G5[i]->setReadOnly(true);
        TxtHW[i] = new QLineEdit(SSTabDataGrid->widget(3));
        TxtDimName[i] = new QLineEdit(SSTabDataGrid->widget(3));
    }
    // A property shows whole, however long, so that a box nobody edited gives back the
    // file's text.
    for (auto* boxes : {&TxtEigenSE, &TxtMerkA_G5, &TxtDimName}) {
        for (QLineEdit* box : *boxes)
            box->setMaxLength(std::numeric_limits<int>::max());
    }
    for (QLineEdit* box : {TxtStich, TxtKomm})
        box->setMaxLength(std::numeric_limits<int>::max());

    FrmArray[5]->setParent(page);
    FrmArray[5]->setTitle(QStringLiteral("Status ändern in:"));
    FrmArray[5]->show();
    auto* statuses = new QGridLayout(FrmArray[5]);
    const QString statusCaptions[] = {QStringLiteral("Verfügbar"),   QStringLiteral("In Arbeit"),
                                      QStringLiteral("Wird geprüft"),  QStringLiteral("Freigegeben"),
                                      QStringLiteral("Festgeschrieben"), QStringLiteral("Ungültig")};
    for (int i = 0; i < 6; ++i) {
        OpStatusBestand[i] = new QRadioButton(statusCaptions[i], FrmArray[5]);
        statuses->addWidget(OpStatusBestand[i], i / 3, i % 3);
    }
    form->addRow(FrmArray[5]);

    DataGridRevision = recordsetGrid(page);
    LabelDoku[68] = new QLabel(QStringLiteral("Text der letzten Änderung"), page);
    CmEditChange = new QPushButton(QStringLiteral("..."), page);
    auto* change = new QHBoxLayout;
    change->addWidget(LabelDoku[68]);
    change->addWidget(CmEditChange);
    form->addRow(DataGridRevision);
    form->addRow(change);
    DataGridZusDoku = recordsetGrid(page);
    DataGridBenutzDef = recordsetGrid(page);
    form->addRow(DataGridZusDoku);
    form->addRow(DataGridBenutzDef);
    return page;
}
