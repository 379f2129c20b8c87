#pragma once
// The order in which Tab visits a page's controls: as the page reads, along its layouts.

#include <QList>

class QWidget;

namespace ui {

// Makes Tab go from each of controls to the next one, in the order given (hidden and
// disabled ones are passed over when Tab comes to them, as Qt does).
void setTabOrder(const QList<QWidget*>& controls);

// The controls of page that Tab stops at, in the order its layouts place them: boxes in
// their order, grids and forms row by row and left to right, the page of a scroll area, the
// buttons of a toolbar; hidden ones too, which take their place when shown. A control is not
// looked into (a combo box's edit field is the box's); a widget outside a layout is left out,
// and so is a compound control whose part was made long after it (an editable combo box made
// so later), which Qt cannot move without cutting the chain: make it so when it is made.
QList<QWidget*> controlsAlongLayout(QWidget& page);

// Makes Tab visit page's controls as controlsAlongLayout() gives them; the first keeps its
// place in the window's Tab chain.
void orderTabsAlongLayout(QWidget& page);

}  // namespace ui
