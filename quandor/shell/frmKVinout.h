#pragma once
// Quandor's main window; its load carries out the program's start.

#include <QMainWindow>

struct QuandorState;
class QTabWidget;

class frmKVinout : public QMainWindow {
    Q_OBJECT
public:
    explicit frmKVinout(QuandorState& state, QWidget* parent = nullptr);

    // Sets the caption from the database path: "<DbPath>    Quandor Version 2.6.0".
    void updateCaption();

private:
    QuandorState& state_;
    QTabWidget* tabs_;
};
