#pragma once
// Finds the texts of a window that its widgets do not show whole: a label, button, menu
// entry, frame title, tab or column caption, or a closed combo box's current text, narrower
// or lower than its text needs in its font, a field lower than its text, lying partly
// outside what its parents show, or covered in part or wholly by another widget painted
// above it (a sibling's text or surface, a list or pane over it, a child over a frame's
// title), or drawn over another text that shows through (a pane without a background). A
// grid's cell, a path label or a path list that has no more room passes when it shows its
// text shortened with the whole text as its tooltip; a tab of a strip with scroll buttons
// passes beyond the strip's ends when it is as wide as its text.
// Check a window as the user gets it: after its pictures, menus and panes are set, shown
// and laid out.

#include <QStringList>

#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace testing_layout {

// One line per text of root and its visible descendants that is cut: the widget's kind,
// its text, what the text needs and what it gets. Empty when every text shows whole.
QStringList cutTexts(const QWidget& root);
// The same, one line each, for a test's report; empty when every text shows whole.
std::string cutTextReport(const QWidget& root);
// The texts of part (a panel, a page) that are cut or covered as root shows them, covered
// also by widgets of root outside part (a toolbar over a panel's title).
QStringList cutTexts(const QWidget& root, const QWidget& part);
std::string cutTextReport(const QWidget& root, const QWidget& part);
// A script for the next modal window: shows it laid out, writes its cutTextReport to
// report, and answers result.
std::function<int(QDialog&)> reportOfModal(std::string& report, int result = 0);

}  // namespace testing_layout
