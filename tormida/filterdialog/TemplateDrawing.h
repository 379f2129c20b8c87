#pragma once
// The finder's template drawing of a path of structure characteristics, with its failure box.

#include <QString>
#include <QStringList>

class QWidget;
namespace db {
class Connection;
}
namespace ui {
class Ui;
}

namespace filterdialog {

// The full file name of the template for the characteristics C onwards (their count is the
// level, 1 to 5), and in count the number of templates the successful step found ("" and
// count 0 when there is none); a failed query shows its box (focus to mainWindow) and the
// error box and gives "".
QString FindTemplateDrawing(const db::Connection& connection, ui::Ui& ui, QWidget* mainWindow,
                            const QStringList& characteristics, int& count);

}  // namespace filterdialog
