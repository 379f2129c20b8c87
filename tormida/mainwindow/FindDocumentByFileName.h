#pragma once
// The document key of a file in one document table.

#include <QString>

class QVariant;
class QWidget;
namespace db {
class Connection;
}
namespace ui {
class Ui;
}

namespace mainwindow {

// True when table (one of the eight document tables) holds a row whose filename is
// filename; DokuBez and RevBez then get that row's key, otherwise they stay as they were.
// A failure shows the warning and the error box (mainWindow gets the focus) and gives false.
bool FindDocumentByFileName(const db::Connection& connection, ui::Ui& ui, QWidget* mainWindow, const QString& table,
                            const QString& filename, QVariant& DokuBez, QVariant& RevBez);

}  // namespace mainwindow
