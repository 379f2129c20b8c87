#pragma once
// Brenvik's program state: the public variables of its main module, owned by main()
// and handed by reference to the windows and modules that need them.

#include <QString>

namespace ui { class Ui; }

struct BrenvikState {
    ui::Ui* ui = nullptr;

    QString DbPath;
    bool DatabaseOpen = false;
    QString UserName;
    QString ComputerName;
};
