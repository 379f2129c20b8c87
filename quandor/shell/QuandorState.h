#pragma once
// Quandor's program state: the module variables of its main window's start, owned by
// main() and handed by reference to the windows and modules that need them.

#include <QString>

namespace ui { class Ui; }

struct QuandorState {
    ui::Ui* ui = nullptr;

    QString DbPath;
    bool DatabaseOpen = false;
    QString UserName;
    QString ComputerName;
};
