#pragma once
// Tormida's MDI main window.

#include <QMainWindow>

struct TormidaState;
class QMdiArea;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(TormidaState& state, QWidget* parent = nullptr);

    // Sets the caption from the database path: "<DbPath>    Tormida Version 2.6.0".
    void updateCaption();
    // The MDI area that holds the child windows.
    QMdiArea* mdiArea() const { return mdiArea_; }

private:
    TormidaState& state_;
    QMdiArea* mdiArea_;
};
