#pragma once
// What the new-document page calls outside its own library: the main window's CAD check
// and its emptying of the entries, and the drawing name from the model. Each starts as
// a recording stand-in until the owner connects the real procedure.

#include <QString>
#include <QStringList>

#include <functional>

struct NewDocumentHooks {
    NewDocumentHooks();

    std::function<void()> CmEventSEaufON;           // attaches to the CAD application again
    std::function<void()> ClearNewDocumentEntries;  // empties the page's entries
    // Fills the name boxes from the active drawing's first model; that model's full path.
    std::function<QString()> DrawingNameFromModel;
    QStringList calls;  // the stand-ins' calls, in order
};
