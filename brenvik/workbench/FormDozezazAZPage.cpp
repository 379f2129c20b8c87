// The workbench's frame: its three main toolbars, the data tabs with the property
// captions and marks, the separators and the workflow controls, and the status bar.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/workbench/WorkbenchToolbars.h"
#include "platform/ui/PageScrollArea.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

void FormDozezazAZ::createPageControls()
{
    ToolbarBestandTop = new ui::ToolBar(this);
    workbench::buildToolbar(*ToolbarBestandTop, workbench::toolbarBestandTop());
    ToolbarBestandTop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolbarBestandTop->setIconSize(QSize(14, 14));
    ToolbarBestandTop->layout()->setContentsMargins(0, 0, 0, 0);
    ToolbarBestandTop->setGeometry(ui::twipsRect(0, 0, 9810, 360));
    ToolbarBestandA = new ui::ToolBar(this);
    workbench::buildToolbar(*ToolbarBestandA, workbench::toolbarBestandA());
    ToolbarBestandB = new ui::ToolBar(this);
    workbench::buildToolbar(*ToolbarBestandB, workbench::toolbarBestandB());
    // The two share one place: the action toolbar shows only while a document is loaded.
    for (ui::ToolBar* bar : {ToolbarBestandA, ToolbarBestandB})
        bar->setGeometry(ui::twipsRect(0, 360, 9810, 660));
    ToolbarBestandB->hide();

    SSTabDataGrid = new QTabWidget(this);
    SSTabDataGrid->setGeometry(ui::twipsRect(0, 1020, 9810, 5775));
    // Narrower tabs than the style's own, so that all seven captions stand in the strip.
    SSTabDataGrid->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 4px; border: 1px solid palette(mid); border-bottom: none;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; background: palette(button); }"
        "QTabBar::tab:selected { background: palette(window); }"
        "QTabBar::tab:!selected { margin-top: 2px; }"));
    SSTabDataGrid->setUsesScrollButtons(false);
    auto* document = new QWidget;
    auto* documentLayout = new QVBoxLayout(document);
    documentLayout->setContentsMargins(6, 2, 6, 0);
    documentLayout->setSpacing(2);
    // The task frames cover the tab from 3150 twips down to its lower edge: the document's
    // header and name area fill the band above them.
    auto* documentTab = new QWidget(SSTabDataGrid);
    auto* documentTabLayout = new QVBoxLayout(documentTab);
    documentTabLayout->setContentsMargins(0, 0, 0, 0);
    documentTabLayout->setSpacing(0);
    documentTabLayout->addWidget(document);
    documentTabLayout->addSpacing(ui::twipsToPixels(1020 + 5775 - 3150));
    SSTabDataGrid->addTab(documentTab, QStringLiteral("Dokument"));
    // "Eigenschaften" holds more than the tab's height: it scrolls upright.
    auto* propertyContent = new QWidget;
    auto* propertyScroll = new ui::PageScrollArea(SSTabDataGrid);
    propertyScroll->setFrameShape(QFrame::StyledPanel);
    propertyScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    propertyScroll->setWidget(propertyContent);
    SSTabDataGrid->addTab(propertyScroll, QStringLiteral("Eigenschaften"));
    for (const char* caption : {"Hauptmerkmale", "Hauptwerte", "Benutzerdefin.", "Stichw./Komm.", "Zusätzl. Doku."})
        SSTabDataGrid->addTab(new QWidget(SSTabDataGrid), QString::fromUtf8(caption));
    CboFilterZusDoku = new QComboBox(SSTabDataGrid->widget(6));
    // Narrower than its longest filter, which the open list shows whole.
    CboFilterZusDoku->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CboFilterZusDoku->setMinimumContentsLength(16);
    QWidget* taskLayer = FrmTask[0]->parentWidget();
    connect(SSTabDataGrid, &QTabWidget::currentChanged, taskLayer,
            [taskLayer](int index) { taskLayer->setVisible(index == 0); });

    LblDAZadaBestand[0] = new QLabel(QStringLiteral(" Bestehendes Solid Edge-Dokument "), document);
    LblDAZadaBestand[1] = new QLabel(QStringLiteral(" Bestehendes Solid Edge-Dokument "), this);
    LblDAZadaBestand[1]->hide();
    LabelDoku[49] = new QLabel(document);

    // Property captions, their value lists and marks.
    static const char* const properties[] = {"Projekt", "Material", "Titel", "Thema", "Manager", "Firma", "Kategorie"};
    auto* marks = new QGridLayout;
    for (size_t i = 0; i < LblEigenMitte.size(); ++i) {
        const int row = static_cast<int>(i);
        LblEigenMitte[i] = new QLabel(QString::fromUtf8(properties[i]), document);
        DataComboEigen[i] = new QComboBox(document);
        // Editable from the start: its edit field then follows it in the Tab order.
        DataComboEigen[i]->setEditable(true);
        ChEigen[i] = new QCheckBox(document);
        ChEigen[i]->setTristate(true);
        marks->addWidget(LblEigenMitte[i], row, 0);
        marks->addWidget(DataComboEigen[i], row, 2);
        marks->addWidget(ChEigen[i], row, 3);
    }
    ChOnlyMaterial = new QCheckBox(QStringLiteral("Nur Material übernehmen"), document);
    marks->addWidget(ChOnlyMaterial, static_cast<int>(LblEigenMitte.size()), 0, 1, 3);
    // The characteristics' frames: the lists of A and B, the document's values A and B and
    // of C to G (the registers lay out the tab "Hauptmerkmale").
    QWidget* characteristics = SSTabDataGrid->widget(2);
    FrmHauptMerk[0] = new QGroupBox(QStringLiteral("Kategorie A / Kategorie B"), characteristics);
    FrmHauptMerk[1] = new QGroupBox(QStringLiteral("Kategorie A / Kategorie B"), characteristics);
    FrmHauptMerk[2] = new QGroupBox(QStringLiteral("Kategorie C bis G"), characteristics);

    // Separators and the status from which documents are registered.
    TxtRevTrenn[1] = new QLineEdit(document);
    TxtDocTrenn = new QLineEdit(SSTabDataGrid->widget(6));
    TxtStichTrennInfo = new QLineEdit(SSTabDataGrid->widget(5));
    for (QLineEdit* box : {TxtRevTrenn[1], TxtDocTrenn, TxtStichTrennInfo})
        box->setReadOnly(true);
    auto* separators = new QFormLayout;
    separators->addRow(QStringLiteral("Rev.-Trennzeichen:"), TxtRevTrenn[1]);
    separators->addRow(QStringLiteral("Erfassen ab Status:"), LabelDoku[49]);

    // Workflow, and the immediate notices of forwarded documents and workflow messages.
    FrmArray[20]->setParent(document);
    FrmArray[20]->setTitle(QStringLiteral("Workflow"));
    CheckWorkflow = new QCheckBox(QStringLiteral("Genehmigungsweg muss eingehalten werden."), FrmArray[20]);
    FrmArray[13]->setParent(FrmArray[20]);
    FrmArray[13]->setTitle(QStringLiteral("Sofort benachrichtigen Ja / Nein"));
    auto* notices = new QGridLayout(FrmArray[13]);
    for (size_t i = 0; i < TggBtForward.size(); ++i) {
        TggBtForward[i] = new QToolButton(FrmArray[13]);
        TggBtForward[i]->setCheckable(true);
        connect(TggBtForward[i], &QToolButton::toggled, this, [this, i] { hooks.TggBtForward(static_cast<int>(i)); });
        LblMsgForward[i] = new QLabel(FrmArray[13]);
        notices->addWidget(TggBtForward[i], static_cast<int>(i), 0);
        notices->addWidget(LblMsgForward[i], static_cast<int>(i), 1);
    }
    auto* workflow = new QVBoxLayout(FrmArray[20]);
    workflow->addWidget(CheckWorkflow);
    workflow->addWidget(FrmArray[13]);
    FrmArray[13]->show();
    FrmArray[20]->show();

    // The property lists and the workflow frame belong to the tab "Eigenschaften", beside
    // its status frame; the registers add their controls below them.
    auto* propertyPage = new QVBoxLayout(propertyContent);
    propertyPage->addLayout(marks);
    propertyPage->addWidget(FrmArray[20]);

    // The band above the task frames holds the header and the name area; the document's
    // further boxes, the separators and the table choices follow the property lists.
    documentLayout->addWidget(LblDAZadaBestand[0]);
    documentLayout->addWidget(createNameArea(document));
    QWidget* data = createPropertyControls();
    for (size_t i = 0; i < TxtEigenSE.size(); ++i)
        marks->addWidget(TxtEigenSE[i], static_cast<int>(i), 1);
    static_cast<QFormLayout*>(data->layout())->addRow(separators);
    createSpecialTableControls(data);
    propertyPage->addWidget(data);

    StatusBarDozezazAZ = new ui::PanelStatusBar(this);
    StatusBarDozezazAZ->setGeometry(ui::twipsRect(0, 6810, 8880, 300));
    LblKopfStatus[0] = new QLabel(this);
    LblKopfStatus[0]->setGeometry(ui::twipsRect(8880, 6825, 915, 270));
    for (QLabel* label : LblKopfStatus) {
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
    }

}
