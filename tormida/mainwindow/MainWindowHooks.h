#pragma once
// The procedures of the document browser, the filter dialog and the hand-over to the CAD
// system that the finder's main window and its start page call. The finder's window set-up
// wires every hook; a hook left unset fails when called.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;
namespace db {
class Recordset;
}

struct MainWindowHooks {
    // The document browser FormDAZada.
    std::function<void()> ShowFormDAZada;       // shows it and brings it to the front, loading it when needed
    std::function<void()> HideFormDAZada;       // hides it when it has been loaded
    std::function<bool()> FormDAZadaShown;      // loaded and visible
    std::function<void()> CloseOverlayPanels;   // closes its overlay panels and the filter-information panel
    std::function<void()> UnloadFormDAZada;     // runs its unload when it has been loaded
    std::function<void()> FillForwardUserList;  // the users of the suite into its forwarding labels
    // Its panel that main toolbar button 10 (FrmDelete), 12 (FrmInfoToUser) or 14 (FrmForward)
    // opens; null while it is not loaded.
    std::function<QWidget*(int button)> OverlayPanel;
    // Its five overlay panels hidden, the buttons that open them released, CmListBenutzer disabled.
    std::function<void()> CloseWorkflowPanels;
    // Presses its CmForwardMDIClick and lays out FrmForward for the user's own messages.
    std::function<void()> ShowOwnMessages;
    // Its plot and dispatch list of drawings (true) or models (false) is open.
    std::function<bool(bool drawings)> PlotListOpen;
    // Writes that list into its work file in the user's order folder.
    std::function<void(bool drawings)> WritePlotListFile;
    std::function<void(bool shown)> ShowUsageLabels;  // its usage labels LblInfo(8), (9), (39), (40)
    std::function<void(bool shown)> ShowOrderLabels;  // its order labels LblInfo(92), (93)
    // The filter dialog FormSEFiltern.
    std::function<void()> ShowFormSEFiltern;    // shows it, loading it when needed
    std::function<void()> HideFormSEFiltern;    // hides it when it has been loaded
    std::function<void()> LockFilterValues;     // when it has been loaded: its value column locked, header "      Filterwerte"
    std::function<bool()> FormSEFilternShown;   // loaded and visible
    std::function<void()> OpenFilterDialog;     // prepares the dialog for the current table and shows it
    std::function<void()> UnloadFormSEFiltern;  // runs its unload when it has been loaded
    // The browser's share of a filter run.
    std::function<int()> BrowserShownTab;  // the tab it shows, 0 to 7; -1 while it is not loaded
    // The table's (DocTableIndex) grid shows rows, under its count caption with the rows' count.
    std::function<void(int tableIndex, db::Recordset* rows)> ShowFilterResult;
    std::function<void()> OfferLiftingFilter;  // its "Zurück" button lifts the filter
    std::function<void()> CmFilternMDIGridClick;  // it shows the current row of a filter result
    // The hidden buttons' work of other windows.
    // The viewer clearing and the in-use notice of the hand-over to the CAD system.
    std::function<void()> DetachViewers;    // empties every viewer and deletes their review rows
    // Tells who has the file in work; true when a work row exists, kind then holds the answer (9: Cancel).
    std::function<bool(int16_t& kind, const QString& path)> MessageUserWork;
    std::function<void()> CmChangeStar;  // the filter dialog writes its wildcard values into the slots
    // The browser's and the filter dialog's part of a database switch.
    std::function<void()> CmStartPartVonDB;        // the browser, loaded when needed, in its initial state for DbPath
    std::function<void()> CreateFilterRecordsets;  // new filter-information and main-value recordsets, grids bound
    std::function<void()> ShowDatabaseNames;       // special-table tab captions and property labels from the settings
    std::function<void(const QString& legend)> ShowAccessLegend;  // the rights legend on the browser
    std::function<void()> SelectFirstTabs;         // tab 0 of the browser and, when loaded, of the filter dialog
    std::function<void()> ShowNotificationInterval;  // the workflow watch's caption and timer by the settings
    std::function<void()> ShowForwardingToggles;     // notification toggles, lamps and users' buttons by the settings

    QStringList calls;  // the calls a test's recording hooks note, in order
};
