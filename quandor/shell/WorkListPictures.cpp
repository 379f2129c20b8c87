/*
 * Paints the toolbar icons in code. Each public function hands ui::drawnIcon a lambda that first
 * calls table for the shared sheet and then lays a coloured sign, padlock or cell block over its
 * lower right corner; that order matters, as the later shapes cover the sheet's lines. The helpers
 * keep no state and share only the coordinate system and the colour constants.
 */
#include "quandor/shell/WorkListPictures.h"

#include "platform/ui/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace worklist_pictures {

const QColor kOutline(60, 64, 72);
const QColor kHeader(86, 120, 168);
const QColor kMarked(64, 140, 230);
const QColor kGreen(34, 139, 58);
const QColor kRed(200, 40, 40);
const QColor kAmber(205, 130, 20);

// The work list: a sheet with a header row, three rows and two columns; markedRow (from 0)
// is filled as the grid marks it, -1 for none.
void table(QPainter& painter, int markedRow = -1)
{
    // The sheet spans x 1.5 to 12.5 and y 1.5 to 11.5: a header and three rows, each 2.5 high. The
    // line positions 4.0, 6.5 and 9.0 below depend on these sizes and must change with them.
    const QRectF sheet(1.5, 1.5, 11, 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setBrush(kHeader);
    painter.drawRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 2.5));
    if (markedRow >= 0) {
        painter.setBrush(kMarked);
        // Row 1 is filled from 4 + 2.5 = 6.5 down to 9.0. The index is not checked, so 2 is the
        // highest that stays on the sheet.
        painter.drawRect(QRectF(sheet.left(), 4 + 2.5 * markedRow, sheet.width(), 2.5));
    }
    // Frame and grid lines follow the fills, which would otherwise paint over them.
    painter.setPen(QPen(kOutline, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(sheet);
    for (const qreal y : {4.0, 6.5, 9.0})
        painter.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
    painter.drawLine(QPointF(5.5, 4.0), QPointF(5.5, sheet.bottom()));
}

// A round sign in the lower right corner, with white strokes drawn on it.
void sign(QPainter& painter, const QColor& colour, const QPainterPath& strokes)
{
    // Strokes are given around (0, 0) and moved to this centre. To stay inside the disc of radius
    // 4 they must leave room for half the 1.6 pen, as plus does with 2.2 + 0.8 = 3.0.
    const QPointF centre(11.5, 11.5);
    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(colour);
    painter.drawEllipse(centre, 4.0, 4.0);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(strokes.translated(centre));
}

QPainterPath plus()
{
    QPainterPath path;
    path.moveTo(-2.2, 0);
    path.lineTo(2.2, 0);
    path.moveTo(0, -2.2);
    path.lineTo(0, 2.2);
    return path;
}

QPainterPath minus()
{
    QPainterPath path;
    path.moveTo(-2.2, 0);
    path.lineTo(2.2, 0);
    return path;
}

QPainterPath cross()
{
    QPainterPath path;
    path.moveTo(-1.7, -1.7);
    path.lineTo(1.7, 1.7);
    path.moveTo(1.7, -1.7);
    path.lineTo(-1.7, 1.7);
    return path;
}

// A padlock in the lower right corner: a body and its shackle, closed or swung open.
void padlock(QPainter& painter, bool locked)
{
    const QColor colour = locked ? kAmber : kGreen;
    QPainterPath shackle;
    shackle.moveTo(9.5, 11);
    shackle.lineTo(9.5, 9);
    // Qt counts angles counter-clockwise, so -180 from the left point (9.5, 9) runs over the top
    // at y 6.5 to (13.5, 9).
    shackle.arcTo(QRectF(9.5, 6.5, 4, 5), 180, -180);
    shackle.lineTo(13.5, locked ? 11 : 9.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(locked ? shackle : shackle.translated(2.5, -1.5));
    painter.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(locked ? shackle : shackle.translated(2.5, -1.5));
    // The body follows the shackle to hide the ends of its closed legs, which reach y 11 while the
    // body begins at 10.5.
    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(8, 10.5, 7, 5), 1, 1);
    painter.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11.5, 12.3), QPointF(11.5, 13.7));
}

}  // namespace worklist_pictures

using namespace worklist_pictures;

QIcon fillWorkListPicture()
{
    return ui::drawnIcon([](QPainter& painter) {
        table(painter);
        sign(painter, kGreen, plus());
    });
}

QIcon spreadsheetListPicture()
{
    return ui::drawnIcon([](QPainter& painter) {
        table(painter);
        const QRectF cells(8, 8, 7.5, 7.5);
        painter.setPen(QPen(Qt::white, 1.0));
        painter.setBrush(kGreen);
        painter.drawRoundedRect(cells, 1, 1);
        painter.setPen(QPen(Qt::white, 0.8));
        // Two steps each way cut the 7.5 wide square into three by three cells of 2.5.
        for (const qreal step : {2.5, 5.0}) {
            painter.drawLine(QPointF(cells.left() + 1, cells.top() + step),
                             QPointF(cells.right() - 1, cells.top() + step));
            painter.drawLine(QPointF(cells.left() + step, cells.top() + 1),
                             QPointF(cells.left() + step, cells.bottom() - 1));
        }
    });
}

QIcon deleteAllRowsPicture()
{
    return ui::drawnIcon([](QPainter& painter) {
        table(painter);
        sign(painter, kRed, cross());
    });
}

QIcon lockPicture(bool row, bool locked)
{
    return ui::drawnIcon([row, locked](QPainter& painter) {
        table(painter, row ? 1 : -1);
        padlock(painter, locked);
    });
}

QIcon deleteMarkedRowPicture()
{
    return ui::drawnIcon([](QPainter& painter) {
        table(painter, 1);
        sign(painter, kRed, minus());
    });
}

}  // namespace shell
