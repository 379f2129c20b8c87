#pragma once
// What the shared order routines need of the program that calls them: the user's boxes,
// the window that takes the focus before them, the database, the names of computer and
// user, and the order directory with its local stand-in.

#include <QString>

class QWidget;
namespace db { class Connection; }
namespace ui { class Ui; }

namespace orders {

// The program whose variant of a routine runs where the programs differ.
enum class Program { Brenvik, Tormida, Quandor };

struct OrderContext {
    ui::Ui& ui;
    QWidget* focusWindow = nullptr;     // the main window, focused before each box
    const db::Connection* connection = nullptr;
    Program program = Program::Brenvik;
    QString ComputerName;
    QString UserName;
    QString& OrderDirectory;            // the program's own value: replaced by the local folder when empty
    QString OfflineDispatchFolder;      // the local folder "Offline_Versand"
};

}  // namespace orders
