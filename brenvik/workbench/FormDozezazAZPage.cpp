// The workbench's frame: its three toolbars, the data tabs, the storage places, the
// property captions and marks, the separators and the workflow controls.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "platform/ui/ImageList.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct ButtonSpec {
    const char* caption;  // nullptr: a separator
    const char* toolTip;
};

void addButtons(ui::ToolBar& bar, std::initializer_list<ButtonSpec> buttons)
{
    for (const ButtonSpec& button : buttons) {
        if (button.caption)
            bar.addButton(QString::fromUtf8(button.caption), QString::fromUtf8(button.toolTip));
        else
            bar.addSeparatorButton();
    }
}

QPixmap picture(const QString& themeName, QStyle::StandardPixmap fallback)
{
    return ui::themeIcon(themeName, fallback).pixmap(16);
}

}  // namespace

QWidget* FormDozezazAZ::createPageControls()
{
    auto* page = new QWidget(this);
    ToolbarBestandTop = new ui::ToolBar(page);
    addButtons(*ToolbarBestandTop,
               {{"Bearbeiten", "Mit Solid Edge bearbeiten."}, {nullptr, nullptr},
                {"Viewer", "Anschauen mit SmartViewer"}, {nullptr, nullptr},
                {"Auswahl", "Auswahl zusätzlicher Funktionen"}, {nullptr, nullptr},
                {"Revision", "Erstellen einer Revision der Solid Edge-Datei."}, {nullptr, nullptr},
                {"Kopie SE", "Erstellen einer Kopie der Solid Edge-Datei."}, {nullptr, nullptr},
                {"Extras", "Extras"}, {nullptr, nullptr},
                {"Weiterleit.", "Weiterleiten Doku. an Anwender im lokalen Netz"}, {nullptr, nullptr},
                {"Aufträge...", "Plot- und Versandaufträge verwalten"}, {nullptr, nullptr},
                {"Beenden", ""}, {nullptr, nullptr}});
    ToolbarBestandTop->setStyle(11, ui::ButtonStyle::DropDown);

    ToolbarBestandA = new ui::ToolBar(page);
    addButtons(*ToolbarBestandA, {{nullptr, nullptr}, {"Bearbeiten von", ""}, {nullptr, nullptr},
                                  {"Aktive Doku", ""}, {nullptr, nullptr}, {"Pfad aus ZwSp", ""},
                                  {nullptr, nullptr}, {"Favoriten...", ""}, {nullptr, nullptr},
                                  {"Zul. verwendet", ""}, {nullptr, nullptr}, {"Nachrichten...", ""},
                                  {nullptr, nullptr}});
    ToolbarBestandA->setButtonVisible(10, false);
    ToolbarBestandA->setButtonVisible(11, false);

    ToolbarBestandB = new ui::ToolBar(page);
    addButtons(*ToolbarBestandB,
               {{nullptr, nullptr}, {"Neuaufbau", "Neuaufbau der Datenbank"}, {nullptr, nullptr},
                {"Lesen SE", "Lesen der Eigenschaft. u. Merkm. aus SE-Datei."}, {nullptr, nullptr},
                {"Pfad in ZSp", "Pfad- u. Dateiname in Zwischenspeicher"}, {nullptr, nullptr},
                {"Zu Favorit. ", "Dokument zu Favoriten hinzufügen"}, {nullptr, nullptr},
                {"Eintrag SE", "Speichern der Eigenschaft. u. Merkm. in SE-Datei."}, {nullptr, nullptr},
                {"Verlassen", "Vorgang verlassen. Daten werden nicht gespeichert."}, {nullptr, nullptr},
                {"Schließen", "Speichern in SE-Datei u. DB. Schließen der Datei."}, {nullptr, nullptr}});

    SSTabDataGrid = new QTabWidget(page);
    for (const char* caption : {"Dokument", "Eigenschaften", "Hauptmerkmale", "Hauptwerte", "Benutzerdefin.",
                                "Stichw./Komm.", "Zusätzl. Doku."})
        SSTabDataGrid->addTab(new QWidget(SSTabDataGrid), QString::fromUtf8(caption));

    TxtRevBezNewRev = new QLineEdit(page);
    TxtPfadDateiNewRev = new QLineEdit(page);
    TxtPfadCopy = new QLineEdit(page);
    for (QLineEdit*& box : TxtWorkingFolder)
        box = new QLineEdit(page);
    LabelDoku[7] = new QLabel(QStringLiteral("Speicherort:"), page);
    LabelDoku[18] = new QLabel(QStringLiteral("Standardspeicherort einer Kopie*."), page);
    LabelDoku[49] = new QLabel(page);

    auto* places = new QFormLayout;
    places->addRow(LabelDoku[7], TxtWorkingFolder[0]);
    places->addRow(LabelDoku[18], TxtPfadCopy);
    places->addRow(QString(), TxtWorkingFolder[1]);
    places->addRow(QStringLiteral("Revision:"), TxtRevBezNewRev);
    places->addRow(QStringLiteral("Pfad:"), TxtPfadDateiNewRev);

    // Property captions and marks.
    static const char* const properties[] = {"Projekt", "Material", "Titel", "Thema", "Manager", "Firma", "Kategorie"};
    auto* marks = new QGridLayout;
    for (size_t i = 0; i < LblEigenMitte.size(); ++i) {
        LblEigenMitte[i] = new QLabel(QString::fromUtf8(properties[i]), page);
        ChEigen[i] = new QCheckBox(page);
        marks->addWidget(LblEigenMitte[i], static_cast<int>(i), 0);
        marks->addWidget(ChEigen[i], static_cast<int>(i), 1);
    }
    ChOnlyMaterial = new QCheckBox(QStringLiteral("Nur Material übernehmen"), page);
    marks->addWidget(ChOnlyMaterial, static_cast<int>(LblEigenMitte.size()), 0, 1, 2);
    FrmHauptMerk[0] = new QGroupBox(QStringLiteral("Kategorie A / Kategorie B"), page);
    FrmHauptMerk[1] = new QGroupBox(QStringLiteral("Kategorie A / Kategorie B"), page);

    // Separators.
    TxtRevTrenn[1] = new QLineEdit(page);
    TxtDocTrenn = new QLineEdit(page);
    TxtStichTrennInfo = new QLineEdit(page);
    for (QLineEdit* box : {TxtRevTrenn[1], TxtDocTrenn, TxtStichTrennInfo})
        box->setReadOnly(true);
    auto* separators = new QFormLayout;
    separators->addRow(QStringLiteral("Rev.-Trennzeichen:"), TxtRevTrenn[1]);
    separators->addRow(QStringLiteral("Trennzeichen Zusätzl. Doku.:"), TxtDocTrenn);
    separators->addRow(QStringLiteral("Trennzeichen Stichwörter:"), TxtStichTrennInfo);
    separators->addRow(QStringLiteral("Status:"), LabelDoku[49]);

    // Workflow: immediate notices of forwarded documents and workflow messages.
    ImageList[7].append(picture(QStringLiteral("mail-forward"), QStyle::SP_ArrowForward));
    ImageList[7].append(picture(QStringLiteral("checkbox-checked"), QStyle::SP_DialogApplyButton));
    ImageList[7].append(picture(QStringLiteral("checkbox"), QStyle::SP_DialogCancelButton));
    FrmArray[20] = new QFrame(page);
    FrmArray[20]->setFrameStyle(QFrame::Box | QFrame::Sunken);
    CheckWorkflow = new QCheckBox(QStringLiteral("Genehmigungsweg muss eingehalten werden."), FrmArray[20]);
    auto* workflow = new QGridLayout(FrmArray[20]);
    workflow->addWidget(new QLabel(QStringLiteral("Workflow"), FrmArray[20]), 0, 0, 1, 2);
    for (size_t i = 0; i < TggBtForward.size(); ++i) {
        TggBtForward[i] = new QToolButton(FrmArray[20]);
        TggBtForward[i]->setCheckable(true);
        LblMsgForward[i] = new QLabel(FrmArray[20]);
        workflow->addWidget(TggBtForward[i], static_cast<int>(i) + 1, 0);
        workflow->addWidget(LblMsgForward[i], static_cast<int>(i) + 1, 1);
    }
    workflow->addWidget(CheckWorkflow, 3, 0, 1, 2);

    auto* details = new QHBoxLayout;
    details->addLayout(marks);
    details->addLayout(separators);
    details->addWidget(FrmHauptMerk[0]);
    details->addWidget(FrmHauptMerk[1]);
    details->addWidget(FrmArray[20]);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolbarBestandTop);
    layout->addWidget(ToolbarBestandA);
    layout->addWidget(ToolbarBestandB);
    layout->addWidget(SSTabDataGrid);
    layout->addLayout(places);
    layout->addLayout(details);
    return page;
}
