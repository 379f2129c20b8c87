#pragma once
// The look of an entry box whose deletion mark is ticked, shared by the two property pages.

class QLineEdit;

namespace shell {

// A ticked mark locks its box in dark red; a cleared one unlocks it in the window text.
void showDeletionMark(QLineEdit& box, bool marked);

}  // namespace shell
