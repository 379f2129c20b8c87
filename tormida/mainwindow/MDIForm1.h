#pragma once
// Tormida's MDI main window.

#include "tormida/mainwindow/MainWindowHooks.h"

#include <QMainWindow>

struct TormidaState;
class QMdiArea;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(TormidaState& state, QWidget* parent = nullptr);

    // The window's load: its size (MdiHeight by 14085 twips), the database form when no
    // database is open (DbPath then emptied) or else the document browser, the caption,
    // and the check against a second copy of the finder.
    void load();
    // Sets the caption from the database path: "<DbPath>    Tormida Version 2.6.0".
    void updateCaption();
    // The MDI area that holds the child windows.
    QMdiArea* mdiArea() const { return mdiArea_; }

    MainWindowHooks hooks;

private:
    TormidaState& state_;
    QMdiArea* mdiArea_;
};
