#pragma once
// A user's click on a row of a grid, as the window system delivers it.

#include <QAbstractItemView>
#include <QTest>

// Clicks the middle of the first shown cell of row in grid, with the keys held that modifiers
// names (Qt::ControlModifier: the Ctrl+click that takes the chosen row's highlight away).
inline void clickRow(QAbstractItemView& grid, int row, Qt::KeyboardModifiers modifiers = {})
{
    QRect cell;
    for (int column = 0; column < grid.model()->columnCount() && cell.isEmpty(); ++column)
        cell = grid.visualRect(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cell.center());
}
