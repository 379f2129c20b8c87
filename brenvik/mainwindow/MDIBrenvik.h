#pragma once
// Brenvik's MDI main window: it owns the program once the start is done.

#include <QMainWindow>

struct BrenvikState;
class QMdiArea;

class MDIBrenvik : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIBrenvik(BrenvikState& state, QWidget* parent = nullptr);

    // The load event: becomes the program's main window and ends the program when
    // another Brenvik runs (or, on the user's choice, beside the import tool).
    void load();

    // Sets the caption from the database path: "<DbPath>    Brenvik Version 2.6.0".
    void updateCaption();
    // The MDI area that holds the child windows.
    QMdiArea* mdiArea() const { return mdiArea_; }

private:
    BrenvikState& state_;
    QMdiArea* mdiArea_;
};
