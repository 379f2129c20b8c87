/*
 * Handles the favourites pane of the workbench and the list of last used documents. Clicks arrive
 * through the connections made by connectFavourites. A picked favourite is either loaded as the
 * current document or, while FavouritesForExchange is set, entered as the replacement part.
 * Database rows are written and deleted through the shared favourite procedures, and the list
 * workbench.rsFavoriten is brought in line after a deletion succeeded. Failures in the database
 * work are shown in an error box and do not reach the caller.
 */
#include "brenvik/workflow/Favourites.h"

#include "brenvik/records/DocumentLookups.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/workflow/FavouriteRows.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include <exception>

namespace workflow {

namespace favourites {

const QString kErrorTitle = QStringLiteral("DA-Zada: Fehler");
// Both positions are 8 but count on different toolbars, so a change to one bar affects its own
// constant alone.
constexpr int kFavouritesButton = 8;     // "Favoriten..." of ToolbarBestandA
constexpr int kExchangeFavourites = 8;   // "Favoriten" of ToolbarExchange

void report(BrenvikState& state, const QString& title, const QString& text, const std::exception& caught)
{
    startup::reportFailure(*state.ui, state.MainWindow, title, text, caught);
}

// Has to hold before a field is read or a row deleted: the list may be missing, closed, empty or
// moved past either end.
bool hasCurrentRow(const db::Recordset* list)
{
    return list && list->isOpen() && !list->bof() && !list->eof();
}

// The favourite becomes the replacement part: its key, path and file name, its status and editor.
void takeForExchange(BrenvikState& state, FormDozezazAZ& w, const QString& dokuBez, const QString& revBez,
                     const QString& path)
{
    w.TxtExch[0]->setText(dokuBez);
    w.TxtExch[1]->setText(revBez);
    w.TxtExch[3]->setText(path);
    w.TxtExch[2]->setText(records::FileNameOfPath(path));
    // A path without a known type, an empty one for example, is looked up in the table for "Part",
    // so the status query has a table in each case.
    const std::optional<FavouriteType> type = favouriteTypeOfPath(path);
    const QString table = type ? type->table : favouriteTypeOfWord(QStringLiteral("Part"))->table;
    QString editor;
    const std::optional<int> status = records::ReadStatusAndEditor(state, table, dokuBez, revBez, editor);
    // When no status is found, the replacement part gets status 0 and no editor, and whatever the
    // lookup left in editor is ignored.
    w.ReplacementStatus = status.value_or(0);
    w.ReplacementEditor = status ? editor : QString();
    w.hooks.ShowStatusLabel(1, w.ReplacementStatus, w.ReplacementEditor);
    // The pane closes and its toolbar button is released, as after loading a favourite.
    w.LabelDoku[50]->hide();
    w.FrmArray[11]->hide();
    FormDozezazAZ::releaseButton(*w.ToolbarExchange, kExchangeFavourites);
    // Cleared at the end, so that the next pick loads a document again.
    w.FavouritesForExchange = false;
}

}  // namespace favourites

void connectFavourites(BrenvikState& state, FormDozezazAZ& workbench)
{
    // The handlers copy these pointers, not the references. The workbench is also the receiver of
    // each connection, so the connections end with it; the state has to live at least as long.
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    QObject::connect(workbench.TBarFavVerlassen, &ui::ToolBar::buttonClicked, w,
                     [w](int index) { TBarFavVerlassen_ButtonClick(*w, index); });
    QObject::connect(workbench.TBarFavVerwalten, &ui::ToolBar::buttonClicked, w,
                     [s, w](int index) { TBarFavVerwalten_ButtonClick(*s, *w, index); });
    // A row the user picks; the rows a new list selects by itself load nothing.
    QObject::connect(workbench.DGFavoriten, &QTableView::clicked, w, [s, w] {
        // While the management bar is shown, a click just marks the row for "Zeile löschen" and
        // must not load its document.
        if (w->TBarFavVerwalten->isHidden())
            SelectFavourite(*s, *w);
    });
    // Each button keeps a copy of its own position, which is also the position of its path in
    // LastUsedList.
    for (size_t i = 0; i < workbench.LblLastUsed.size(); ++i)
        QObject::connect(workbench.LblLastUsed[i], &QToolButton::clicked, w,
                         [s, w, i] { LblLastUsed_Click(*s, *w, static_cast<int>(i)); });
}

// A failure ends in the error box, so callers such as ZuFavoritenWorkflow carry on and get no
// result to check.
void WriteFavourite(BrenvikState& state, const QString& typeWord, const QString& dokuBez, const QString& revBez)
{
    try {
        insertFavourite(state.DbConnection, state.UserName, typeWord, dokuBez, revBez);
    } catch (const std::exception& caught) {
        favourites::report(state, favourites::kErrorTitle,
                           QStringLiteral("Fehler beim Eintrag des Favoriten in die Ini-Tabelle!"), caught);
    }
}

// True when the database deletion went through. The "Zeile löschen" button relies on this to keep
// its list row after a failure.
bool DeleteFavourite(BrenvikState& state, const QString& typeWord, const QString& dokuBez, const QString& revBez)
{
    try {
        deleteFavourites(state.DbConnection, state.UserName, typeWord, {{dokuBez, revBez}});
        return true;
    } catch (const std::exception& caught) {
        favourites::report(state, favourites::kErrorTitle, QStringLiteral("Fehler beim Löschen Favoriten in der Ini!"),
                           caught);
        return false;
    }
}

void DeleteAllFavourites(BrenvikState& state, FormDozezazAZ& workbench, const QString& typeWord)
{
    try {
        db::Recordset* list = workbench.rsFavoriten.get();
        // Covers a list never filled as well as an empty one.
        if (!list || list->recordCount() == 0)
            return;
        // The keys are collected from the list, so the deletion covers the favourites shown there.
        QList<std::pair<QString, QString>> shown;
        for (list->moveFirst(); !list->eof(); list->moveNext())
            shown.append({(*list)["DokuBez"].text(), (*list)["RevBez"].text()});
        // The database comes first: if it throws, the loop below is skipped and the list still
        // shows its rows.
        deleteFavourites(state.DbConnection, state.UserName, typeWord, shown);
        // Each deletion is followed by a return to the first remaining row until none is left;
        // three rows take three rounds.
        for (list->moveFirst(); !list->eof(); list->moveFirst())
            list->deleteRow();
    } catch (const std::exception& caught) {
        favourites::report(state, favourites::kErrorTitle, QStringLiteral("Fehler beim Löschen aller Favoriten!"), caught);
    }
}

void SelectFavourite(BrenvikState& state, FormDozezazAZ& workbench)
{
    try {
        db::Recordset* list = workbench.rsFavoriten.get();
        // A click without a current row is ignored silently.
        if (!favourites::hasCurrentRow(list))
            return;
        const QString dokuBez = (*list)["DokuBez"].text();
        const QString revBez = (*list)["RevBez"].text();
        const QString path = (*list)["filename"].text();
        // Decided before the path is checked, so a favourite without a file can still be entered
        // as a replacement part.
        if (workbench.FavouritesForExchange) {
            favourites::takeForExchange(state, workbench, dokuBez, revBez, path);
            return;
        }
        // The key is known but no file belongs to it. The user is told, and the current document
        // and the pane stay unchanged.
        if (path.isEmpty()) {
            state.ui->inform(QStringLiteral("Favoriten"),
                             QStringLiteral("Dokumentname: ") + dokuBez + QStringLiteral("\r\nRevision:               ")
                                 + revBez + QStringLiteral("\r\n\r\nDie Datei ist in der Datenbank nicht vorhanden!"),
                             ui::Icon::Warning);
            return;
        }
        // The loader takes the file from the state, so the path is set before the hook is called.
        state.CurrentDocument.filename = path;
        workbench.hooks.ReadDocumentFile();
        // The loader empties the path of a file it refused: only a loaded file is listed.
        workbench.hooks.AddLastUsedDocument(state.CurrentDocument.filename);
        // With the document handed to the loader the pane is no longer needed: its button is
        // released and the pane hidden.
        FormDozezazAZ::releaseButton(*workbench.ToolbarBestandA, favourites::kFavouritesButton);
        workbench.FrmArray[11]->hide();
    } catch (const std::exception& caught) {
        favourites::report(state, favourites::kErrorTitle, QStringLiteral("Fehler bei Auswahl Favoriten!"), caught);
    }
}

void ZuFavoritenWorkflow(BrenvikState& state, const QString& fullPath)
{
    try {
        // The type of the file decides both the table searched and the word stored with the
        // favourite. A file of no such type is passed over without a message.
        const std::optional<FavouriteType> type = favouriteTypeOfPath(fullPath);
        if (!type)
            return;
        QString dokuBez;
        QString revBez;
        QString dateiname;
        const std::optional<bool> found = records::FindDocumentByFileName(state, type->table, fullPath, dokuBez, revBez, dateiname);
        // The lookup has three outcomes: no value ends here without the warning below, true writes
        // the favourite, and false tells the user that the table has no such file.
        if (!found)
            return;
        if (*found) {
            WriteFavourite(state, type->word, dokuBez, revBez);
            return;
        }
        state.ui->inform(QStringLiteral("Favoriten"),
                         fullPath + QStringLiteral("\r\n\r\nDer Eintrag bei Favoriten konnte\r\nnicht erfolgreich "
                                                   "durchgeführt werden!\r\n\r\nMögliche Ursache:\r\n- Datei ist in der "
                                                   "Tabelle nicht vorhanden.\r\n- Falscher Pfad-/Dateiname."),
                         ui::Icon::Warning);
    } catch (const std::exception& caught) {
        favourites::report(state, QStringLiteral("Workflow zu Favoriten"),
                           QStringLiteral("Beim Hinzufügen Workflow-Dokument zu Favoriten!"), caught);
    }
}

void TBarFavVerlassen_ButtonClick(FormDozezazAZ& workbench, int index)
{
    // The button is recognised by its caption, dots included, so a changed caption has to be
    // changed here as well.
    if (workbench.TBarFavVerlassen->caption(index) != u"Verwalten.....")
        return;
    // The management's bar takes the place of this one at the pane's head.
    workbench.TBarFavVerlassen->hide();
    workbench.TBarFavVerwalten->show();
}

void TBarFavVerwalten_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench, int index)
{
    const QString caption = workbench.TBarFavVerwalten->caption(index);
    // Empty when no type is chosen; both deletions then do nothing, while "Verlassen" still works.
    const QString type = workbench.chosenFavouriteType();
    if (caption == u"Alle löschen") {
        if (!type.isEmpty())
            DeleteAllFavourites(state, workbench, type);
    } else if (caption == u"Zeile löschen") {
        // The list row goes only with its database row; without a type there is none to delete.
        db::Recordset* list = workbench.rsFavoriten.get();
        // The current row is needed twice, for the key of the database row and for the deletion in
        // the list.
        if (type.isEmpty() || !favourites::hasCurrentRow(list))
            return;
        if (!DeleteFavourite(state, type, (*list)["DokuBez"].text(), (*list)["RevBez"].text()))
            return;
        list->deleteRow();
    } else if (caption == u"Verlassen") {
        // Brings back the other bar, after which a click on a row loads its document again.
        workbench.TBarFavVerwalten->hide();
        workbench.TBarFavVerlassen->show();
    }
}

void LblLastUsed_Click(BrenvikState& state, FormDozezazAZ& workbench, int index)
{
    // The path goes into the state first, because the loader reads it from there.
    state.CurrentDocument.filename = state.LastUsedList.at(static_cast<size_t>(index));
    workbench.hooks.ReadDocumentFile();
}

}  // namespace workflow
