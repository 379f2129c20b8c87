/*
 * Describes the workbench's toolbars as tables and turns such a table into buttons on a real bar.
 * Most definitions are static objects created at the first call and handed out by reference, so
 * callers share one unchanging copy; only leaveToolbar builds a new one, as it depends on its
 * arguments. buildToolbar walks a table from front to back, so the order of the rows fixes the
 * button positions. Separators and gaps take a position too, which matters to code that addresses
 * buttons by number.
 */
#include "brenvik/workbench/WorkbenchToolbars.h"

#include "platform/ui/ToolBar.h"

#include <QString>

namespace workbench {
namespace {

using K = ButtonKind;

// A separator next to a hidden button can be hidden with it, so that no two separators stand side
// by side.
ToolbarButton sep(bool shown = true)
{
    return {K::Separator, "", "", shown, 0, 0};
}

// The width is used for placeholders only; the other kinds leave it at 0.
ToolbarButton gap(int width)
{
    return {K::Placeholder, "", "", true, 0, width};
}

}  // namespace

// At first only the orders button, the exit button and the separators around them show; the rest
// appears once made visible. Counted from 1, Revision is 7, Kopie SE 9, Extras 11, Weiterleit. 13
// and Aufträge... 15. A new row in the middle shifts the positions after it, and the captions
// serve as lookup keys as well.
const ToolbarDefinition& toolbarBestandTop()
{
    static const ToolbarDefinition bar{
        1,
        {{K::Button, "Bearbeiten", "Mit Solid Edge bearbeiten.", false, 0, 0},
         sep(false),
         {K::Button, "Viewer", "Anschauen mit SmartViewer", false, 6, 0},
         sep(false),
         {K::Button, "Auswahl", "Auswahl zusätzlicher Funktionen", false, 7, 0},
         sep(false),
         {K::Button, "Revision", "Erstellen einer Revision der Solid Edge-Datei.", false, 8, 0},
         sep(false),
         {K::Button, "Kopie SE", "Erstellen einer Kopie der Solid Edge-Datei.", false, 9, 0},
         sep(false),
         {K::DropDown, "Extras", "Extras", false, 10, 0},
         sep(),
         {K::Button, "Weiterleit.", "Weiterleiten Doku. an Anwender im lokalen Netz", false, 16, 0},
         sep(false),
         {K::Button, "Aufträge...", "Plot- und Versandaufträge verwalten", true, 17, 0},
         sep(),
         {K::Button, "Beenden", "", true, 0, 0},
         sep()}};
    return bar;
}

// The button for recently used documents starts hidden together with the separator after it, so
// the one before it still divides its neighbours.
const ToolbarDefinition& toolbarBestandA()
{
    static const ToolbarDefinition bar{
        0,
        {sep(),
         {K::Button, "Bearbeiten von", "Solid Edge-Datei zur Bearbeitung öffnen.", true, 12, 0},
         sep(),
         {K::Button, "Aktive Doku", "Lesen der aktiven Solid Edge-Datei.", true, 13, 0},
         sep(),
         {K::Button, "Pfad aus ZwSp", "Pfad- u. Dateiname aus Zwischenspeicher", true, 14, 0},
         sep(),
         {K::Button, "Favoriten...", "Favoriten anzeigen", true, 15, 0},
         sep(),
         {K::Button, "Zul. verwendet", "Zuletzt verwendete Dokumente.", false, 16, 0},
         sep(false),
         {K::Button, "Nachrichten...", "Nachrichten von Anwendern im lokalen Netz", true, 17, 0},
         sep()}};
    return bar;
}

// Starts and ends with a separator, so the first button is position 2 and the buttons have the
// even numbers up to 14. The blank at the end of the favourites caption is part of the text.
const ToolbarDefinition& toolbarBestandB()
{
    static const ToolbarDefinition bar{
        0,
        {sep(),
         {K::Button, "Neuaufbau", "Neuaufbau der Datenbank", true, 1, 0},
         sep(),
         {K::Button, "Lesen SE", "Lesen der Eigenschaft. u. Merkm. aus SE-Datei.", true, 2, 0},
         sep(),
         {K::Button, "Pfad in ZSp", "Pfad- u. Dateiname in Zwischenspeicher", true, 3, 0},
         sep(),
         {K::Button, "Zu Favorit. ", "Dokument zu Favoriten hinzufügen", true, 4, 0},
         sep(),
         {K::Button, "Eintrag SE", "Speichern der Eigenschaft. u. Merkm. in SE-Datei.", true, 5, 0},
         sep(),
         {K::Button, "Verlassen", "Vorgang verlassen. Daten werden nicht gespeichert.", true, 6, 0},
         sep(),
         {K::Button, "Schließen", "Speichern in SE-Datei u. DB. Schließen der Datei.", true, 7, 0},
         sep()}};
    return bar;
}

// The single button has no caption, so it is found by position 1, not by text.
const ToolbarDefinition& folderUpToolbar()
{
    static const ToolbarDefinition bar{5, {{K::Button, "", "Nach oben", true, 1, 0}}};
    return bar;
}

const ToolbarDefinition& storagePlaceToolbar()
{
    static const ToolbarDefinition bar{
        0, {sep(), {K::Button, "Speicherort", "", true, 12, 0}, sep(), {K::Button, "Verlassen", "", true, 6, 0}, sep()}};
    return bar;
}

// The blanks in front of the highest-revision caption belong to it, and a comparison with the
// caption has to include them.
const ToolbarDefinition& toolbarExchange()
{
    static const ToolbarDefinition bar{3,
                                       {sep(),
                                        {K::Button, "Pfad aus ZwSp", "Pfad aus Zwischenspeicher", true, 1, 0},
                                        sep(),
                                        {K::Button, "  Höchste Revision", "Höchste Revision vom Teil eintragen.", true, 2, 0},
                                        sep(),
                                        {K::Button, "Ersetzen durch", "Auswahl des neuen Dokuments", true, 3, 0},
                                        sep(),
                                        {K::Button, "Favoriten", "Favoriten auswählen", true, 4, 0},
                                        sep(),
                                        {K::Button, "Verlassen", "Austauschvorgang beenden", true, 5, 0},
                                        sep()}};
    return bar;
}

// Returned by value because tool tip and picture vary with the caller. Without a picture the bar
// gets -1 and the button 0, with one 0 and 6. The leave button is position 4, after two separators
// and the gap.
ToolbarDefinition leaveToolbar(const char* toolTip, bool withPicture)
{
    return {withPicture ? 0 : -1,
            {sep(), gap(1080), sep(), {K::Button, "Verlassen", toolTip, true, withPicture ? 6 : 0, 0}, sep()}};
}

const ToolbarDefinition& tbarForwardVerl()
{
    static const ToolbarDefinition bar{
        7,
        {sep(),
         {K::Button, "Verwalten.....", "Zur Verwaltung der Nachrichten wechseln...", true, 5, 0},
         sep(),
         {K::Button, "Pfad in ZSp", "", true, 15, 0},
         sep(),
         {K::Button, "Verlassen", "", true, 6, 0},
         sep(),
         {K::Button, "Wechseln zu", "", true, 12, 0},
         sep()}};
    return bar;
}

// The gap moves the leave button away from the two delete buttons. It counts as position 6, which
// makes the leave button 8.
const ToolbarDefinition& tbarForwardVerw()
{
    static const ToolbarDefinition bar{
        7,
        {sep(),
         {K::Button, "Alle löschen", "Alle anstehenden Nachrichten werden gelöscht", true, 14, 0},
         sep(),
         {K::Button, "Zeile löschen", "Nachricht in der markierten Zeile wird gelöscht.", true, 13, 0},
         sep(),
         gap(1830),
         sep(),
         {K::Button, "Verlassen", "Verwaltung der Nachrichten wird beendet", true, 6, 0},
         sep()}};
    return bar;
}

// The empty disabled button holds position 2, so the manage button comes at 6.
const ToolbarDefinition& tBarFavVerlassen()
{
    static const ToolbarDefinition bar{6,
                                       {sep(),
                                        {K::DisabledButton, "", "", true, 0, 0},
                                        sep(),
                                        gap(2610),
                                        sep(),
                                        {K::Button, "Verwalten.....", "Verwaltung der Favoriten öffnen", true, 4, 0},
                                        sep()}};
    return bar;
}

const ToolbarDefinition& tBarFavVerwalten()
{
    static const ToolbarDefinition bar{6,
                                       {sep(),
                                        {K::Button, "Alle löschen", "Alle Favoriten löschen", true, 1, 0},
                                        sep(),
                                        {K::Button, "Zeile löschen", "Ausgewählten Favoriten löschen", true, 2, 0},
                                        sep(),
                                        gap(1350),
                                        sep(),
                                        {K::Button, "Verlassen", "Verwaltung der Favoriten verlassen", true, 3, 0},
                                        sep()}};
    return bar;
}

// Only appends, so bar should be empty beforehand; on a filled bar the positions would no longer
// match the table.
void buildToolbar(ui::ToolBar& bar, const ToolbarDefinition& definition)
{
    for (const ToolbarButton& button : definition.buttons) {
        int index = 0;
        switch (button.kind) {
        case K::Separator:
            index = bar.addSeparatorButton();
            break;
        case K::Placeholder:
            index = bar.addPlaceholder(button.width);
            break;
        // The three kinds share one path: a disabled button is added like a normal one and
        // switched off afterwards, and a drop-down differs only in its style.
        case K::Button:
        case K::DisabledButton:
        case K::DropDown:
            index = bar.addButton(QString::fromUtf8(button.caption), QString::fromUtf8(button.toolTip),
                                  button.kind == K::DropDown ? ui::ButtonStyle::DropDown : ui::ButtonStyle::Default);
            bar.setButtonEnabled(index, button.kind != K::DisabledButton);
            break;
        }
        // Runs for separators and placeholders as well, which is what gives sep(false) its effect.
        // A hidden button is still added, so it keeps its position and can be shown later.
        bar.setButtonVisible(index, button.shown);
    }
}

}  // namespace workbench
