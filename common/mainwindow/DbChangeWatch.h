#pragma once
// The question of the database-change watch after a failed tick, which the creator's and
// the finder's main windows share; they differ in its title.

#include <QString>

class QWidget;
namespace ui { class Ui; }

namespace mainwindow {

// Asks (window gets the focus first) whether the change watch shall stop after a failure
// at the document tables named by plural ("Bauteile", …); true on Yes.
bool askStopDbChangeWatch(ui::Ui& ui, QWidget* window, const QString& title, const QString& plural);

}  // namespace mainwindow
