// The top toolbar's favourites and users panels: one of the overlay panels at a time, the
// button of an open panel pressed.

#include "tormida/browser/FormDAZada.h"

#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <QGroupBox>
#include <QTabWidget>

namespace browser {

namespace favouritesandusers {

// This and the next constant are button indexes on ToolbarSEDokTop. The style and value calls
// below address the buttons by them, so they must follow the toolbar's order of buttons.
constexpr int kFavouritesButton = 12;
constexpr int kUsersButton = 14;

// The panel covers the document's pages whole, its title below the page's toolbars, and
// ends where the designed panel ends, above the document's tree.
void openPanelAt(QGroupBox* panel)
{
    constexpr int kPagesLeft = 6240;
    constexpr int kBelowToolbars = 330;
    // The sum is 5520, so the height passed below is 5520 - 330 = 5190 twips.
    constexpr int kDesignedBottom = -90 + 5610;
    // Only the width is kept from the panel. It is read in pixels and converted, because twipsRect
    // takes all its arguments in twips.
    panel->setGeometry(ui::twipsRect(kPagesLeft, kBelowToolbars, ui::pixelsToTwips(panel->width()),
                                     kDesignedBottom - kBelowToolbars));
    panel->show();
    panel->raise();
}

}  // namespace favouritesandusers

// Leaves the pressed button and its own panel alone; the callers set those right afterwards. A
// button other than kFavouritesButton is treated as the users button.
void FormDAZada::closePanelsBesides(int button)
{
    using namespace favouritesandusers;
    hooks.CloseMainWindowPanels();
    FrmDelete->hide();
    FrmForward->hide();
    FrmInfoToUser->hide();
    const int other = button == kFavouritesButton ? kUsersButton : kFavouritesButton;
    // The style has to go back to Default along with the value, because the toggles read a Check
    // style as "panel open". Left at Check, the next press on that button would close a hidden
    // panel instead of opening it.
    ToolbarSEDokTop->setStyle(other, ui::ButtonStyle::Default);
    ToolbarSEDokTop->setValue(other, false);
    (button == kFavouritesButton ? FrmNutzer : FrmFavoriten)->hide();
}

void FormDAZada::toggleFavouritesPanel()
{
    using namespace favouritesandusers;
    // The button's style, not its value, records whether the panel is open. A press on the open
    // panel's button returns early and leaves all other panels as they are.
    if (ToolbarSEDokTop->style(kFavouritesButton) == ui::ButtonStyle::Check) {
        ToolbarSEDokTop->setStyle(kFavouritesButton, ui::ButtonStyle::Default);
        ToolbarSEDokTop->setValue(kFavouritesButton, false);
        FrmFavoriten->hide();
        return;
    }
    closePanelsBesides(kFavouritesButton);
    ToolbarSEDokTop->setStyle(kFavouritesButton, ui::ButtonStyle::Check);
    ToolbarSEDokTop->setValue(kFavouritesButton, true);
    openPanelAt(FrmFavoriten);
    // The hook gets the tab's zero-based index, unlike ListSavedFilters in the filter toolbar,
    // which gets the index plus one.
    hooks.FillFavouritesPanel(SSTabDGDoku->currentIndex());
}

void FormDAZada::toggleUsersPanel()
{
    using namespace favouritesandusers;
    // This comes before the toggle, so with CheckInOutOn at 0 a press neither opens nor closes
    // anything and only shows the message.
    if (state_.CheckInOutOn == 0) {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("CheckInOut der Benutzung"),
                          QStringLiteral("Die Benutzung wird nicht registriert, da 'CheckInOut' in der\r\n"
                                         "Ini-Tabelle der Datenbank auf '0' gesetzt ist oder fehlt!\r\n\r\n"
                                         "Eintrag muss lauten:\r\n\r\n"
                                         "Spalte 'Feld1' = '!KV_Ini'\r\nSpalte 'Feld2' = 'OnOff'\r\n"
                                         "Spalte 'Feld3' = 'CheckInOut'\r\nSpalte 'Feld4' = '1'\r\n\r\n"
                                         "Nach Änderung muss Tormida neu gestartet werden."),
                          ui::Icon::Warning);
        return;
    }
    if (ToolbarSEDokTop->style(kUsersButton) == ui::ButtonStyle::Check) {
        ToolbarSEDokTop->setStyle(kUsersButton, ui::ButtonStyle::Default);
        ToolbarSEDokTop->setValue(kUsersButton, false);
        FrmNutzer->hide();
        return;
    }
    closePanelsBesides(kUsersButton);
    ToolbarSEDokTop->setStyle(kUsersButton, ui::ButtonStyle::Check);
    ToolbarSEDokTop->setValue(kUsersButton, true);
    openPanelAt(FrmNutzer);
    hooks.OpenUsersPanel();
}

}  // namespace browser
