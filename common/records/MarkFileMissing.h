#pragma once
// Marking a bill-of-materials line whose document cannot be read.

#include "common/records/BomItem.h"

#include <QString>

#include <vector>

class QWidget;
namespace ui { class Ui; }

namespace records {

// Sets the line at index of items to "fehlt" (texts), 0 (status, main values, dates) and
// empty user-defined slots, keeping name, path, level and quantity; before that, when no
// file exists at path, tells the user (mainWindow gets the focus). An index outside items
// is reported as a failure.
void MarkFileMissing(std::vector<BomItem>& items, qsizetype index, const QString& path, ui::Ui& ui,
                     QWidget* mainWindow);

}  // namespace records
