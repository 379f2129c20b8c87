// The workbench's frame: its three toolbars, the data tabs and the storage places.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "platform/ui/ToolBar.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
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

    auto* places = new QFormLayout;
    places->addRow(LabelDoku[7], TxtWorkingFolder[0]);
    places->addRow(LabelDoku[18], TxtPfadCopy);
    places->addRow(QString(), TxtWorkingFolder[1]);
    places->addRow(QStringLiteral("Revision:"), TxtRevBezNewRev);
    places->addRow(QStringLiteral("Pfad:"), TxtPfadDateiNewRev);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolbarBestandTop);
    layout->addWidget(ToolbarBestandA);
    layout->addWidget(ToolbarBestandB);
    layout->addWidget(SSTabDataGrid);
    layout->addLayout(places);
    return page;
}
