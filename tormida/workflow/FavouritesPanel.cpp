/*
 * Keeps the favourites of a user in one list per tab, shows the list of the current tab in a panel
 * of the browser and jumps to the document of a chosen row. Lists are filled from the database by
 * readList and must exist before anything is written to them, so the adding methods load them on
 * demand. Because a change of the current row in a list counts as a choice, two flags,
 * FavouritesRebinding and FavouriteWriting, mute that signal while code fills, binds or edits a
 * list. In management mode a row is only marked for deletion and no jump takes place.
 */
#include "tormida/workflow/FavouritesPanel.h"

#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/workflow/FavouriteRows.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/workflow/UsersLists.h"

#include <QGroupBox>
#include <QTableView>

namespace workflow {

namespace favouritespanel {

constexpr int kFavouritesButton = 12;  // "Favoriten...." of ToolbarSEDokTop
const std::array<const char*, 5> kFileTableNames{"Bauteile", "Blechteile", "Baugruppen", "Zeichnungen", "Schweißteile"};

QList<db::RecordsetTableModel::Column> favouriteColumns()
{
    return {{QStringLiteral("DokuBez"), QStringLiteral("Dokumentenbezeichnung")},
            {QStringLiteral("RevBez"), QStringLiteral("Revision")},
            {QStringLiteral("Dateiname"), QStringLiteral("Dateiname")},
            {QStringLiteral("filename"), QStringLiteral("Pfad- und Dateiname")}};
}

void report(TormidaState& state, const QString& title, const QString& text, const std::exception& caught)
{
    startup::reportFailure(*state.ui, state.MainWindow, title, text, caught);
}

}  // namespace favouritespanel

// A tab outside the known words gives an empty string, so callers can pass a tab without checking
// it first.
QString favouriteTypeWordOfTab(int tab)
{
    if (tab < 0 || tab >= int(records::finderTypeWords().size()))
        return QString();
    return records::finderTypeWords()[size_t(tab)];
}

FavouritesPanel::FavouritesPanel(TormidaState& state, browser::FormDAZada& browser)
    : DGFavoriten(browser.FrmFavoriten, favouritespanel::favouriteColumns(), 60, 600, 6360, 4550)
    , state_(state)
    , browser_(browser)
{
    QObject::connect(browser.TBarFavVerlassen, &ui::ToolBar::buttonClicked, &browser,
                     [this](int index) { TBarFavVerlassenButtonClick(index); });
    QObject::connect(browser.TBarFavVerwalten, &ui::ToolBar::buttonClicked, &browser,
                     [this](int index) { TBarFavVerwaltenButtonClick(index); });
    // A click can follow a change of the current row that has already made the jump. The second
    // call does no harm: the first one has hidden the panel, and SelectFavourite returns when it
    // is hidden.
    QObject::connect(DGFavoriten.view(), &QTableView::clicked, &browser, [this] {
        if (!managementMode())
            SelectFavourite();
    });
}

FavouritesPanel::~FavouritesPanel() = default;

// The visible toolbar is the mode itself, there is no separate flag. isHidden is used since it
// tells whether the bar was hidden explicitly, while isVisible would also depend on the frame
// around it.
bool FavouritesPanel::managementMode() const
{
    return !browser_.TBarFavVerwalten->isHidden();
}

// Replaces the list of the tab with a new one and fills it; tab must be 0 to 7. The signal is
// connected before the filling, so FavouriteWriting has to be set while rows are appended, or the
// first of them could be taken for a choice of the user.
void FavouritesPanel::readList(int tab)
{
    const size_t entry = size_t(tab);
    FavouritesRecordset[entry] = newFavouritesList();
    db::Recordset& list = *FavouritesRecordset[entry];
    QObject::connect(&list, &db::Recordset::currentChanged, &browser_, [this] {
        if (!FavouritesRebinding && !FavouriteWriting && !managementMode())
            SelectFavourite();
    });
    try {
        const std::optional<FavouriteType> type = favouriteTypeOfWord(favouriteTypeWordOfTab(tab));
        FavouriteWriting = true;
        appendFavourites(state_.DbConnection, state_.UserName, *type, list, true);
    } catch (const std::exception& caught) {
        favouritespanel::report(state_, QStringLiteral("DA-Zada: Aufbereiten der Favoriten aus Ini-Tabelle"),
                                QStringLiteral("Fehler beim Aufbereiten der Favoriten aus Ini-Tabelle!"), caught);
    }
    FavouriteWriting = false;
    // Set after a reported failure too, so the adding methods then go on with the list as far as
    // it was filled.
    FavouritesLoaded[entry] = true;
}

// Tabs 0 to 4 are read anew each time the panel is filled, tabs 5 to 7 only once. For another tab
// the previous list stays bound. Hiding the management bar means that the panel starts in the mode
// where a click jumps.
void FavouritesPanel::fillPanel(int tab)
{
    if (tab >= 0 && tab < 8) {
        FavouritesRebinding = true;
        if (tab < 5 || !FavouritesLoaded[size_t(tab)])
            readList(tab);
        DGFavoriten.bind(FavouritesRecordset[size_t(tab)]);
        FavouritesRebinding = false;
    }
    browser_.TBarFavVerwalten->hide();
    browser_.TBarFavVerlassen->show();
    browser_.TBarFavVerlassen->raise();
}

void FavouritesPanel::addCurrentDocument(int tab)
{
    if (tab < 0 || tab >= 8)
        return;
    const browser::BrowserDocument& document = browser_.BrowserDocumentRecord[size_t(tab)];
    // Without a current document there is nothing to keep.
    if (document.DokuBez.isEmpty() && document.RevBez.isEmpty())
        return;
    // WriteFavourite uses the list without testing it for null, so it has to be read before.
    if (!FavouritesLoaded[size_t(tab)])
        readList(tab);
    WriteFavourite(document.DokuBez, document.RevBez, tab, document.filename);
}

void FavouritesPanel::AddFavourite(const QString& filename, const QString& DokuBez, const QString& RevBez)
{
    const std::optional<FavouriteType> type = favouriteTypeOfPath(filename);
    if (!type)
        return;
    // Turns the type's word back into its tab. The search has no upper limit and relies on the
    // word being one of finderTypeWords.
    int tab = 0;
    while (favouriteTypeWordOfTab(tab) != type->word)
        ++tab;
    try {
        if (!FavouritesLoaded[size_t(tab)])
            readList(tab);
        WriteFavourite(DokuBez, RevBez, tab, filename);
    } catch (const std::exception& caught) {
        favouritespanel::report(state_, QStringLiteral("Favoriten"), QStringLiteral("Fehler beim Eintrage Favoriten!"),
                                caught);
    }
}

// Adds the document to the list and to the database unless its name and revision are already
// there. The path does not count: the same name and revision under another path is a duplicate and
// is dropped silently. The list of the tab must have been read.
void FavouritesPanel::WriteFavourite(const QString& DokuBez, const QString& RevBez, int tab, const QString& filename)
{
    db::Recordset& list = *FavouritesRecordset[size_t(tab)];
    // addNew and update move the current row, which would otherwise start a jump and close the
    // panel. Every way out of the method has to reset the flag, or later choices in the panel
    // would be ignored.
    FavouriteWriting = true;
    try {
        const int nameField = list.fieldIndex(QStringLiteral("DokuBez"));
        const int revisionField = list.fieldIndex(QStringLiteral("RevBez"));
        for (int row = 0; row < list.recordCount(); ++row) {
            if (list.valueAt(row, nameField).toString() == DokuBez
                && list.valueAt(row, revisionField).toString() == RevBez) {
                FavouriteWriting = false;
                return;
            }
        }
        list.addNew();
        list[QStringLiteral("DokuBez")].setValue(DokuBez);
        list[QStringLiteral("RevBez")].setValue(RevBez);
        list[QStringLiteral("Dateiname")].setValue(records::FileNameOfPath(filename));
        list[QStringLiteral("filename")].setValue(filename);
        list.update();
        FavouriteWriting = false;
        insertFavourite(state_.DbConnection, state_.UserName, favouriteTypeWordOfTab(tab), DokuBez, RevBez);
    } catch (const std::exception& caught) {
        FavouriteWriting = false;
        favouritespanel::report(state_, QStringLiteral("DA-Zada: Addieren eines Favoriten"),
                                QStringLiteral("Fehler beim Addieren eines Favoriten!"), caught);
    }
}

void FavouritesPanel::closePanel()
{
    browser_.ToolbarSEDokTop->setStyle(favouritespanel::kFavouritesButton, ui::ButtonStyle::Default);
    browser_.ToolbarSEDokTop->setValue(favouritespanel::kFavouritesButton, false);
    browser_.FrmFavoriten->hide();
}

// Jumps to the document of the current favourite in the table of the same tab. Without a current
// row or with a hidden panel nothing happens; in all other cases the panel closes, even if the
// document was not found or an error was reported.
void FavouritesPanel::SelectFavourite()
{
    const int tab = browser_.SSTabDGDoku->currentIndex();
    if (tab < 0 || tab >= 8 || browser_.FrmFavoriten->isHidden())
        return;
    const size_t entry = size_t(tab);
    db::Recordset* list = FavouritesRecordset[entry].get();
    if (!hasCurrentRow(list))
        return;
    try {
        const QString name = (*list)[QStringLiteral("DokuBez")].value().toString();
        const QString revision = (*list)[QStringLiteral("RevBez")].value().toString();
        // A filtered table may lack the row, so the filter is lifted before the search. Tabs 0 to
        // 4 have fixed table names, the later ones take theirs from the state: tab 2 is
        // Baugruppen, tab 5 is entry 0 of SpecialTableNames.
        if (state_.TypeMode[entry] == kModeFiltered || state_.TypeMode[entry] == kModeUserDefResult)
            browser_.GoToDocumentLiftingFilter(tab < 5 ? QString::fromUtf8(favouritespanel::kFileTableNames[entry])
                                                       : state_.SpecialTableNames[entry - 5],
                                               tab);
        // Fetched only after the filter was lifted, so that no pointer from before the lifting is
        // used.
        db::Recordset* table = state_.TypeRecordset[entry].get();
        if (table && FindDocumentRow(state_, name, revision, *table)) {
            // The tab counts from 0, the hook from 1.
            browser_.hooks.ShowTypeRow(tab + 1);
        } else {
            state_.ui->inform(QStringLiteral("Favoriten"),
                              QStringLiteral("Datei ist in der Tabelle nicht vorhanden!\r\noder\r\n"
                                             "es ist ein <Neuaufbau> erforderlich.\r\noder\r\n"
                                             "Sie haben keine Zugriffsberechtigung!\r\noder\r\nTabelle ist gefiltert!"),
                              ui::Icon::Warning);
        }
    } catch (const std::exception& caught) {
        favouritespanel::report(state_, QStringLiteral("DA-Zada: Auswahl Favoriten"),
                                QStringLiteral("Fehler bei Auswahl Favoriten!"), caught);
    }
    closePanel();
}

void FavouritesPanel::DeleteFavourites(int tab, bool allRows)
{
    db::Recordset* list = FavouritesRecordset[size_t(tab)].get();
    if (!list || !list->isOpen() || list->recordCount() == 0 || (!allRows && !hasCurrentRow(list)))
        return;
    // The range is half open: for a single row at index 3 it runs from 3 to 4, for all of five
    // rows from 0 to 5. The keys are collected first, because the rows holding them are removed
    // below.
    const int first = allRows ? 0 : list->currentIndex();
    const int end = allRows ? list->recordCount() : first + 1;
    QList<std::pair<QString, QString>> keys;
    for (int row = first; row < end; ++row)
        keys.append({list->valueAt(row, list->fieldIndex(QStringLiteral("DokuBez"))).toString(),
                     list->valueAt(row, list->fieldIndex(QStringLiteral("RevBez"))).toString()});
    try {
        deleteFavourites(state_.DbConnection, state_.UserName, favouriteTypeWordOfTab(tab), keys);
    } catch (const std::exception& caught) {
        favouritespanel::report(state_,
                                allRows ? QStringLiteral("DA-Zada: Löschen aller Favoriten")
                                        : QStringLiteral("DA-Zada: Löschen Favoriten in der Ini"),
                                allRows ? QStringLiteral("Fehler beim Löschen aller Favoriten!")
                                        : QStringLiteral("Fehler beim Löschen Favoriten in der Ini!"),
                                caught);
    }
    // The list rows go all the same.
    FavouriteWriting = true;
    // Goes from the last row to the first, since a deletion moves up the rows behind it. Positions
    // count from 1, so index 0 is position 1, and three rows are deleted at positions 3, 2 and 1.
    for (int row = end - 1; row >= first; --row) {
        list->setAbsolutePosition(row + 1);
        list->deleteRow();
    }
    if (list->recordCount() > 0)
        list->moveFirst();
    FavouriteWriting = false;
}

// Buttons are told apart by their caption, so a changed caption must be changed here as well.
// Showing the management bar is what switches the mode.
void FavouritesPanel::TBarFavVerlassenButtonClick(int index)
{
    if (browser_.TBarFavVerlassen->caption(index) != QStringLiteral("Verwalten....."))
        return;
    browser_.TBarFavVerwalten->show();
    browser_.TBarFavVerwalten->raise();
}

void FavouritesPanel::TBarFavVerwaltenButtonClick(int index)
{
    const QString caption = browser_.TBarFavVerwalten->caption(index);
    const int tab = browser_.SSTabDGDoku->currentIndex();
    // Leaves only the management mode, the panel itself stays open. The other bar was never
    // hidden, only covered, so raising it is enough.
    if (caption == QStringLiteral("Verlassen")) {
        browser_.TBarFavVerwalten->hide();
        browser_.TBarFavVerlassen->raise();
    } else if ((caption == QStringLiteral("Alle löschen") || caption == QStringLiteral("Zeile löschen")) && tab >= 0
               && tab < 8) {
        DeleteFavourites(tab, caption == QStringLiteral("Alle löschen"));
    }
}

}  // namespace workflow
