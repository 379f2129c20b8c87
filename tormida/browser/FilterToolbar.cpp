// The filter toolbar of the browser's left half: the search and date panels open and
// close in the place above the grids, the list of saved filters drops over them, the
// filter-values panel is uncovered by shortening the tab control, and "Zurück" offers
// lifting a filter that a run put on a grid.

#include "tormida/browser/FormDAZada.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/TableDesigns.h"
#include "tormida/startup/TormidaState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <exception>

namespace browser {

namespace filtertoolbar {

// Indexes on ToolbarSEDok2 for style and value calls. They count the separators as well, which is
// why they are not consecutive.
constexpr int kSearchButton = 2;
constexpr int kDateButton = 4;
constexpr int kFavouritesButton = 6;

// The tab control's top, and CmShowFilterwerte's top while the filter values are shown.
constexpr int kTabsTop = 675;
// The tabs move down by 2790 - 675 = 2115 twips, the height of a filter panel.
constexpr int kTabsTopUnderPanel = 2790;
// This position doubles as a flag: CmShowFilterwerteClick takes the filter values as shown exactly
// when the button stands here.
constexpr int kFilterValuesShownTop = 5640;
constexpr int kFilterValuesHiddenTop = 7780;

// Clicks are told apart by caption, not by index. These texts must equal the toolbar's captions
// letter for letter, or the button does nothing.
const QString kSearchCaption = QStringLiteral("Suche/Filtern");
const QString kDateCaption = QStringLiteral("Filtern Datum");
const QString kFavouritesCaption = QStringLiteral("Filtern Favo.");
const QString kBackCaption = QStringLiteral("Zurück");

// tab is zero-based and must lie between 0 and 7. Tabs 0 to 4 take their caption from the table
// designs, later ones from the special names: tab 6 reads entry 6 - 5 = 1.
QString noSavedFiltersText(int tab, const std::array<QString, 3>& specialTableNames)
{
    const QString table = tab >= 5 ? specialTableNames[size_t(tab - 5)] : tableDesigns()[size_t(tab)].caption;
    return QStringLiteral("Es sind keine gespeicherten Filter für ") + table + QStringLiteral(" vorhanden!");
}

}  // namespace filtertoolbar

// A caption that matches none of the four, such as a separator's, falls through without effect.
// Standard exceptions end here as a message, so they do not travel on into Qt's event handling.
void FormDAZada::ToolbarSEDok2ButtonClick(int index)
{
    using namespace filtertoolbar;
    try {
        const QString caption = ToolbarSEDok2->caption(index);
        if (caption == kSearchCaption || caption == kDateCaption) {
            // This runs before the panel is switched, so the press that closes a panel lifts the
            // filters of all tables just like the one that opens it.
            markFilterValuesHidden();
            ResetFilters();
            FrmInfoFilter->hide();
            if (caption == kSearchCaption) {
                // Unchecked before the text is emptied, because emptying it raises editTextChanged
                // and the search handler then already finds the option off.
                ChDynSuchen->setChecked(false);
                CombSuchStr->setEditText(QString());
                CombSuchStr->raise();
                CombSuchStr->setFocus();
            }
            switchFilterPanel(caption == kSearchCaption ? kSearchButton : kDateButton);
        } else if (caption == kFavouritesCaption) {
            ToggleFavouriteList();
        } else if (caption == kBackCaption) {
            // Tabs count from 0, tables from 1, hence the added one here and in
            // ToggleFavouriteList.
            ResetTypeFilters(SSTabDGDoku->currentIndex() + 1);
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Auswahl linke Toolbar"),
                               QStringLiteral("Fehler bei Auswahl linke Toolbar!"), caught);
    }
}

// Changes only the icon and tooltip of the button. Its caption must stay, since the click handler
// recognises it by that.
void FormDAZada::offerLiftingFilter()
{
    ToolbarSEDok2->setButtonIcon(8, images.ImgListDoku.icon(11));
    ToolbarSEDok2->setButtonToolTip(8, QStringLiteral("Filterung aufheben, alle Dokumente anzeigen"));
}

// tableIndex counts from 1, so table 1 reads entry 0 of the counts. The label gives the table's
// total first and the filtered number after it, for example 2 and then "; Filteranzahl: 1".
void FormDAZada::ShowFilterResult(int tableIndex, db::Recordset* rows)
{
    showFilteredRows(tableIndex, rows);
    // bof and eof are both true only for an empty result, which has no first row to move to.
    if (!(rows->bof() && rows->eof()))
        rows->moveFirst();
    const size_t entry = size_t(tableIndex - 1);
    LabelDAZada->setText(countCaptionOf(tableIndex, state_.SpecialTableNames)
                         + QString::number(state_.TypeRecordCount[entry]) + QStringLiteral("; Filteranzahl: ")
                         + QString::number(rows->recordCount()));
}

void FormDAZada::ToolbarSEDok2ButtonDropDown(int index)
{
    if (ToolbarSEDok2->caption(index) == filtertoolbar::kFavouritesCaption)
        ToggleFavouriteList();
}

// Expects kSearchButton or kDateButton; any other index would be handled as the date button. A
// Check style means that the button's panel is open, so pressing it again closes it.
void FormDAZada::switchFilterPanel(int button)
{
    using namespace filtertoolbar;
    const int other = button == kSearchButton ? kDateButton : kSearchButton;
    if (ToolbarSEDok2->style(button) == ui::ButtonStyle::Check) {
        closeFilterPanels();
        return;
    }
    QFrame* panel = button == kSearchButton ? FrmSuchenFiltern : FrmFilternDatum;
    QFrame* otherPanel = button == kSearchButton ? FrmFilternDatum : FrmSuchenFiltern;
    // 2790 + 5005 equals 675 + 7120 in closeFilterPanels: the bottom edge stays at 7795 twips, and
    // only the top moves.
    placeResultTabs(kTabsTopUnderPanel, 5005, 4300);
    ToolbarSEDok2->setStyle(other, ui::ButtonStyle::Default);
    ToolbarSEDok2->setStyle(kFavouritesButton, ui::ButtonStyle::DropDown);
    ToolbarSEDok2->setStyle(button, ui::ButtonStyle::Check);
    ToolbarSEDok2->setValue(other, false);
    ToolbarSEDok2->setValue(kFavouritesButton, false);
    FrmInfoFilter->hide();
    ToolbarSEDok2->setValue(button, true);
    // The tabs are raised first and the panel last, so the panel ends up on top of both the tabs
    // and its sibling.
    SSTabDGDoku->raise();
    otherPanel->hide();
    panel->show();
    panel->raise();
}

// Works whichever panel is open, or none, as it resets both buttons and hides both frames.
// ToggleFavouriteList relies on that.
void FormDAZada::closeFilterPanels()
{
    using namespace filtertoolbar;
    placeResultTabs(kTabsTop, 7120, 6420);
    for (const int button : {kSearchButton, kDateButton}) {
        ToolbarSEDok2->setStyle(button, ui::ButtonStyle::Default);
        ToolbarSEDok2->setValue(button, false);
    }
    ToolbarSEDok2->setStyle(kFavouritesButton, ui::ButtonStyle::DropDown);
    ToolbarSEDok2->setValue(kFavouritesButton, false);
    FrmSuchenFiltern->hide();
    FrmFilternDatum->hide();
    SSTabDGDoku->raise();
}

// All measures are in twips; the tab control keeps its left edge and width.
void FormDAZada::placeResultTabs(int top, int height, int gridHeight)
{
    SSTabDGDoku->setGeometry(SSTabDGDoku->x(), ui::twipsToPixels(top), SSTabDGDoku->width(),
                             ui::twipsToPixels(height));
    // The grids get a fixed height of their own, on every tab and not just the current one, so
    // switching tabs needs no new layout.
    for (QTableView* grid : DataGrid)
        grid->setFixedHeight(ui::twipsToPixels(gridHeight));
}

// Does not give the tabs their height back. A caller has to place them afterwards, directly or
// through switchFilterPanel or closeFilterPanels.
void FormDAZada::markFilterValuesHidden()
{
    CmShowFilterwerte->move(CmShowFilterwerte->x(), ui::twipsToPixels(filtertoolbar::kFilterValuesHiddenTop));
    CmShowFilterwerte->setText(QStringLiteral("Anzeigen der Filterwerte >>"));
    FrmFilterInfoDoku->hide();
}

void FormDAZada::ToggleFavouriteList()
{
    using namespace filtertoolbar;
    try {
        // For this button the value tells whether the list is open, since its style stays DropDown
        // throughout. Closing returns before any reset, so the table's filter survives.
        if (ToolbarSEDok2->value(kFavouritesButton)) {
            ToolbarSEDok2->setStyle(kFavouritesButton, ui::ButtonStyle::DropDown);
            ToolbarSEDok2->setValue(kFavouritesButton, false);
            FrmInfoFilter->hide();
            return;
        }
        markFilterValuesHidden();
        const int tab = SSTabDGDoku->currentIndex();
        ResetTypeFilters(tab + 1);
        // The grid's row change that the reset set off is queued, and the structure tree it
        // builds closes an open list: it runs now, before the list opens.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        closeFilterPanels();
        FrmInfoFilter->hide();
        // On false the list stays closed, but the table's filters are already lifted and the
        // panels closed by then.
        if (!hooks.ListSavedFilters(tab + 1)) {
            state_.ui->inform(QStringLiteral("Gespeicherte Filter"), noSavedFiltersText(tab, state_.SpecialTableNames),
                              ui::Icon::Warning);
            return;
        }
        ToolbarSEDok2->setStyle(kFavouritesButton, ui::ButtonStyle::DropDown);
        ToolbarSEDok2->setValue(kFavouritesButton, true);
        FrmInfoFilter->move(ui::twipsToPixels(840), ui::twipsToPixels(270));
        FrmInfoFilter->show();
        FrmInfoFilter->raise();
        // Raised after the list, so the toolbars stay uncovered wherever the list reaches over
        // them.
        ToolbarSEDok2->raise();
        for (ui::ToolBar* bar : {ToolbarSEDok3, ToolbarSEDok4})
            if (!bar->isHidden())
                bar->raise();
        if (!ToolbarSEDok2->value(kFavouritesButton))
            ToolbarSEDok2->setValue(kFavouritesButton, true);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Liste mit Filterfavoriten"),
                               QStringLiteral("Fehler beim Erstellen der Liste mit Filterfavoriten!"), caught);
    }
}

void FormDAZada::CmShowFilterwerteClick()
{
    using namespace filtertoolbar;
    try {
        // Read from the button styles, because the tabs need a different top and height depending
        // on whether a filter panel lies above them.
        const bool panelOpen = ToolbarSEDok2->style(kSearchButton) == ui::ButtonStyle::Check
                               || ToolbarSEDok2->style(kDateButton) == ui::ButtonStyle::Check;
        // The comparison relies on 5640 surviving the way to pixels and back. At 15 twips a pixel
        // it is 376 pixels, which gives 5640 again.
        if (ui::pixelsToTwips(CmShowFilterwerte->y()) != kFilterValuesShownTop) {
            CmShowFilterwerte->move(CmShowFilterwerte->x(), ui::twipsToPixels(kFilterValuesShownTop));
            CmShowFilterwerte->setText(QStringLiteral("Ausblenden der Filterwerte <<"));
            const int tab = SSTabDGDoku->currentIndex();
            // Only the first kDocTables tabs have a filter info recordset, so the check also keeps
            // the array index in range. The binding function may be unset and is tested before the
            // call.
            if (tab >= 0 && tab < filterengine::kDocTables && state_.Filter.windows.bindFilterInfoGrid)
                state_.Filter.windows.bindFilterInfoGrid(state_.Filter.TypeFilterInfoRecordset[size_t(tab)].get());
            // Shortened this way the tabs end at 2790 + 2850 = 5640 or 675 + 4980 = 5655, which
            // leaves the space below to the filter values.
            if (panelOpen)
                placeResultTabs(kTabsTopUnderPanel, 2850, 2130);
            else
                placeResultTabs(kTabsTop, 4980, 4310);
            FrmFilterInfoDoku->show();
            FrmFilterInfoDoku->raise();
            SSTabDGDoku->raise();
        } else {
            markFilterValuesHidden();
            if (panelOpen)
                placeResultTabs(kTabsTopUnderPanel, 5005, 4285);
            else
                placeResultTabs(kTabsTop, 7120, 6420);
            SSTabDGDoku->raise();
        }
        // Last in both branches, since the tabs were just raised and could otherwise cover the
        // button.
        CmShowFilterwerte->raise();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Aus- und Einblenden der Filterwerte"),
                               QStringLiteral("Fehler beim Aus- und Einblenden der Filterwerte!"), caught);
    }
}

void FormDAZada::LblFilterClick(int index)
{
    using namespace filtertoolbar;
    try {
        // The filter form has to be loaded before the hooks below work on it. It happens before
        // the name check, so even a click on an empty entry loads it.
        if (!state_.Filter.windows.FormSEFilternLoaded)
            hooks.LoadFormSEFiltern();
        ToolbarSEDok2->setStyle(kFavouritesButton, ui::ButtonStyle::DropDown);
        ToolbarSEDok2->setValue(kFavouritesButton, false);
        FrmInfoFilter->hide();
        // at() throws for an index outside the list, and the catch below turns that into a
        // message.
        const QString name = LblFilter.at(size_t(index))->text();
        if (name.isEmpty()) {
            state_.ui->inform(QStringLiteral("Filterfavoriten"), QStringLiteral("Es ist kein Filtername eingetragen!"),
                              ui::Icon::Warning);
            return;
        }
        // The stored string is looked up by table and name and restored first; the last hook then
        // applies what was restored.
        hooks.RestoreFilterFromString(hooks.FilterStringOfName(state_.Filter.CurrentTableIndex, name));
        state_.ui->setBusy(true);
        // Takes the busy state back on every way out. If the last hook throws, the guard runs
        // before the catch block, so the error message appears with the normal pointer.
        const auto normalPointer = qScopeGuard([this] { state_.ui->setBusy(false); });
        hooks.CmFilterEigenMerkBenutzDef();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Liste mit Filterfavoriten"),
                               QStringLiteral("Fehler bei Auswahl in der Liste mit Filterfavoriten!"), caught);
    }
}

}  // namespace browser
