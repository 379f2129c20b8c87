#pragma once
// Whether later revisions of a document are registered: the highest revision stored
// for a document name, in text order without regard to letter case.

#include <QString>

class QWidget;
namespace db { class Connection; }
namespace ui { class Ui; }

namespace records {

// True when the highest revision stored for dokuBez in the document table is not
// revBez (letter case ignored). False when it is, when the name has no row, and at once
// when an argument is empty. A failure is reported under failureTitle (focusWindow gets
// the focus) and answers false.
bool HighestRevision(const db::Connection& connection, ui::Ui& ui, QWidget* focusWindow, const QString& failureTitle,
                     const QString& dokuBez, const QString& revBez, const QString& table);

}  // namespace records
