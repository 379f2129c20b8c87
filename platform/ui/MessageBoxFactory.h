#pragma once
// Builds the Qt message box for a Box: German button captions, icon, default button
// and the program's name as the title of an untitled box. Kept apart from showing it,
// so the box's shape can be checked without running it.

#include "platform/ui/Ui.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace ui {

// A ready, not yet shown message box for box; an empty title becomes programName.
std::unique_ptr<QMessageBox> createMessageBox(const Box& box, const QString& programName, QWidget* parent = nullptr);
// The answer a finished message box gives (QMessageBox::exec's result).
Answer answerOf(int standardButton);

}  // namespace ui
