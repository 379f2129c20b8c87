#pragma once
// The template drawing of a path of structure characteristics: a drawing of the category
// "KV_Vorlage" registered at the path, or, failing that, deeper below it.

#include <QString>

class QWidget;
namespace db {
class Connection;
}
namespace ui {
class Ui;
}

namespace filterdialog {

// The full file name of the template for a clause fixing the characteristics C down to
// level (1 to 5), and in count the number of templates the successful step found: first
// those with every deeper characteristic empty, then dropping the test of G, F, E and D
// in turn. "" and count 0 for an empty clause, another level, or nothing found; a failed
// query shows its box (focus to mainWindow) and the error box and gives "".
QString FindTemplateDrawing(const db::Connection& connection, ui::Ui& ui, QWidget* mainWindow, int level,
                            const QString& clause, int& count);

}  // namespace filterdialog
