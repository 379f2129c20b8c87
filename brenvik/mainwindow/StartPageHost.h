#pragma once
// What the start page needs of the main window that holds it: the page knows only this,
// so that the main window depends on the page and never the other way round.

#include <QString>

class QIcon;
class QWidget;
struct BrenvikState;

class StartPageHost {
public:
    virtual ~StartPageHost() = default;

    // The main window: it gets the focus before the page's boxes.
    virtual QWidget* hostWindow() = 0;
    // The picture of followed (true) or ignored CAD events, as the side bar shows it.
    virtual QIcon eventsPicture(bool following) const = 0;
    // Follows the CAD events again (hooks them at once) or stops following them (the
    // hook's timer stopped, no application event reaches a handler); the side bar shows it.
    virtual void followCadEvents(bool following) = 0;
    // Lays the document pages out for a special table (true) or a standard one.
    virtual void layoutForSpecialTable(bool special) = 0;
    // Opens the database of loading.DbPath as loading's connection and loads its settings
    // into loading; true on success (failures are reported).
    virtual bool loadDatabaseSettings(BrenvikState& loading) = 0;
    // Brings the pages, the check-outs, the watch timers and the lists into line with the
    // database the state has just taken.
    virtual void takeSwitchedDatabase() = 0;
    // Sets the caption from the state's database.
    virtual void updateCaption() = 0;
    // Sets the caption for dbPath (empty while a switch is pending).
    virtual void setCaption(const QString& dbPath) = 0;
    // Shows the page the start page was called from.
    virtual void showReturnPage() = 0;
    // Closes the main window, which ends the program.
    virtual void closeProgram() = 0;
};
