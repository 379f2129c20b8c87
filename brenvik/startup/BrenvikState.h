#pragma once
// Brenvik's program state: the public variables of its main module, owned by main()
// and handed by reference to the windows and modules that need them.

#include <QString>

#include <array>

class QWidget;
namespace ui { class Ui; }

struct BrenvikState {
    ui::Ui* ui = nullptr;

    QString DbPath;
    bool DatabaseOpen = false;
    QString UserName;
    QString ComputerName;

    QWidget* MainWindow = nullptr;  // MDIBrenvik: gets the focus before warnings and questions
    QString SheetInfoText;          // sheet information of the active drawing
    bool AuthorStampPending = false;
    std::array<QString, 3> SpecialTableNames;  // display names of STbl1Tabelle to STbl3Tabelle
};
