#pragma once
// The browser's favourites: per table a list of the user's favourite documents, stored as
// the user's 'Favoriten' rows of Ini (shared with Brenvik), shown in FrmFavoriten, where
// choosing one goes to its row and the management mode deletes them.

#include "tormida/workflow/PanelGrid.h"

#include <QString>

#include <array>
#include <memory>

struct TormidaState;
namespace browser {
class FormDAZada;
}
namespace db {
class Recordset;
}

namespace workflow {

class FavouritesPanel {
public:
    // Adds the grid to the browser's FrmFavoriten and connects the panel's toolbars.
    FavouritesPanel(TormidaState& state, browser::FormDAZada& browser);
    ~FavouritesPanel();
    FavouritesPanel(const FavouritesPanel&) = delete;
    FavouritesPanel& operator=(const FavouritesPanel&) = delete;

    // The favourites of tab (0 to 7) bound to DGFavoriten: a file table's read afresh, a
    // special table's read once per window; the panel opens in normal mode.
    void fillPanel(int tab);
    // "Zu Favoriten": the current document of tab's table added; nothing without one.
    void addCurrentDocument(int tab);
    // Adds the document of a full path to the favourites of its file type; another
    // extension adds nothing.
    void AddFavourite(const QString& filename, const QString& DokuBez, const QString& RevBez);
    // Adds a favourite to tab's list unless listed (exact), and stores it unless stored.
    void WriteFavourite(const QString& DokuBez, const QString& RevBez, int tab, const QString& filename);
    // Goes to the current favourite's document in the shown table (offering to lift a
    // filter) and closes the panel; a document not found is told in the box "Favoriten".
    void SelectFavourite();
    // "Verwalten....." of the normal mode; "Alle löschen", "Zeile löschen", "Verlassen".
    void TBarFavVerlassenButtonClick(int index);
    void TBarFavVerwaltenButtonClick(int index);
    // True while the management toolbar is shown.
    bool managementMode() const;

    PanelGrid DGFavoriten;
    std::array<std::shared_ptr<db::Recordset>, 8> FavouritesRecordset;  // rsPartFavoriten … by tab
    std::array<bool, 8> FavouritesLoaded{};
    bool FavouritesRebinding = false;
    bool FavouriteWriting = false;

private:
    // tab's list built and read from Ini, marked loaded.
    void readList(int tab);
    void DeleteFavourites(int tab, bool allRows);
    void closePanel();

    TormidaState& state_;
    browser::FormDAZada& browser_;
};

// The type word of a browser tab ("Part" … "STbl3"); empty outside 0 to 7.
QString favouriteTypeWordOfTab(int tab);

}  // namespace workflow
