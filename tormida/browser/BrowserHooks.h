#pragma once
// What the browser calls outside itself: procedures of the filter engine, the structure
// view, the info pages, the plot list and the workflow panels that other windows bring,
// and the main window's caption, change panels and companion windows. The finder's window
// set-up wires every hook; a hook left unset fails when called.

#include <QString>
#include <QStringList>

#include <functional>

namespace browser {

struct BrowserHooks {
    // Procedures of the browser's neighbours.
    std::function<void(int tableIndex)> BuildDocumentTree;  // BuildPartTree … BuildSTbl3Tree
    std::function<void(int tableIndex)> ShowTypeRow;  // ShowPartRow …: the current row into BrowserDocumentRecord
    std::function<void()> ClearGeneralPage;
    std::function<void(int tableIndex, const QString& table)> FillGeneralPage;  // from BrowserDocumentRecord
    std::function<bool(const QString& fileName)> ShowInSmartView;  // false when the viewer cannot show it
    // The viewer page shows the document; false when it cannot (reported there).
    std::function<bool(const QString& DokuBez, const QString& RevBez, const QString& Dateiname,
                       const QString& filename)>
        ShowTemplateInSmartView;
    std::function<void()> ClearSmartViewers;  // the viewer page's two viewers emptied
    std::function<void()> ClosePlotList;  // closes an open plot or dispatch list, storing it
    std::function<void()> FillPlotChoiceLists;
    std::function<void()> DetachViewers;
    std::function<void()> TimerWorkflow;  // the workflow timer's tick
    std::function<void(int index)> TggBtForwardChanged;  // a message switch changed
    // The favourites and users panels of the workflow.
    std::function<void(int tab)> AddCurrentToFavourites;  // "Zu Favoriten" for the table of tab
    std::function<void(int tab)> FillFavouritesPanel;     // tab's favourites bound, normal mode
    std::function<void()> OpenUsersPanel;                 // the users panel on its in-work view
    // The saved filters of a table (DocTableIndex) into LblFilter; false when it has none.
    std::function<bool(int tableIndex)> ListSavedFilters;
    // The stored text of a table's saved filter of that name (case-blind); "" when none.
    std::function<QString(int tableIndex, const QString& name)> FilterStringOfName;
    // The filter model and the filter dialog's controls rebuilt from a saved filter's text.
    std::function<void(const QString& filterString)> RestoreFilterFromString;

    // The main window and its companions.
    std::function<void(const QString& caption)> SetMainWindowCaption;
    std::function<void(int picture)> SetMainToolbarPicture;  // button 2 of ToolbarMidiFrm
    // The main window's delete, forwarding and message panels closed, their buttons released.
    std::function<void()> CloseMainWindowPanels;
    std::function<void(int panel, const QString& text)> SetUpdatePanelText;  // StatusBarUpdate
    std::function<QString(int panel)> UpdatePanelText;  // a panel's text of StatusBarUpdate
    std::function<bool()> FormDBLoaded;
    std::function<void()> HideFormDB;
    std::function<void()> HideFormSEFiltern;
    std::function<void()> LoadFormSEFiltern;  // loads the filter dialog without showing it
    std::function<void()> CmFilterEigenMerkBenutzDef;  // the main window's hidden button "Filtern"

    QStringList calls;  // the calls a test's recording hooks note, in order
};

}  // namespace browser
