#pragma once
// The browser's users panel FrmNutzer: who has which file open in work or in review, the
// notify marks that put a file on a watch list, this user's rows on this computer to
// delete, and who holds the chosen document.

#include "tormida/workflow/PanelGrid.h"
#include "tormida/workflow/UsersLists.h"

class QCheckBox;
class QLabel;
struct TormidaState;
namespace browser {
class FormDAZada;
}

namespace workflow {

class UsersPanel {
public:
    // Adds the panel's controls to the browser's FrmNutzer and connects them.
    UsersPanel(TormidaState& state, browser::FormDAZada& browser);
    ~UsersPanel();
    UsersPanel(const UsersPanel&) = delete;
    UsersPanel& operator=(const UsersPanel&) = delete;

    // The panel opened on its in-work view (the browser has closed the other panels).
    void open();
    // The in-work or review view: header, view buttons, list, the chosen document tested
    // and its row made current.
    void showUsersView(UsersView view);
    // The computer view with this user's rows on this computer.
    void showComputerView();
    // Back from the computer view to the in-work view; the row is not moved.
    void leaveComputerView();
    // The view buttons of TbarNutzVerwalten and the computer view's TbarNutzVerlassen, by caption.
    void TbarNutzVerwaltenButtonClick(int index);
    void TbarNutzVerlassenButtonClick(int index);
    // Toggles the notify mark of the current users row: off frees its watch entries, on
    // takes the lowest free entry (refused without a watch interval or a free entry).
    void DGNutzerClick();
    // The list on show rebuilt with or without this user's own rows.
    void ChBenutzEigenClick();
    // The computer list rebuilt; clearing the last ticked box ticks the other.
    void ChBenutzInArbeitClick();
    void ChBenutzInDurchsichtClick();
    // Who holds the chosen document, with the offer to be told when it is free.
    void CmListBenutzerClick();
    // The users view shown (the pressed one of "Geöffnet" and "In Durchsicht").
    UsersView shownView() const;

    QLabel* LblKopfNutzer = nullptr;
    QCheckBox* ChBenutzEigen = nullptr;
    QCheckBox* ChBenutzInArbeit = nullptr;
    QCheckBox* ChBenutzInDurchsicht = nullptr;
    QLabel* LblMyDocuOpenBy = nullptr;
    PanelGrid DGNutzer;   // rsRechner, the users list
    PanelGrid DGRechner;  // rsBenutzer, this user's rows on this computer

private:
    void bindUsersList(UsersView view);
    void showComputerList();
    void setUsersButton(bool enabled);
    // Takes the lowest free slot of the row's watch list; false (with its box) when full.
    bool watchCurrentRow(mainwindow::WatchList& list);
    void setMark(const QString& mark);

    TormidaState& state_;
    browser::FormDAZada& browser_;
};

}  // namespace workflow
