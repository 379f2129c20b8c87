/*
 * Paints two button icons from vector shapes instead of loading image files. Both start from the
 * same sheet helper; one adds a green disc with a circular arrow, the other a second sheet. Later
 * shapes cover earlier ones, so the order of the drawing calls decides what is in front.
 */
#include "brenvik/workbench/CreatePictures.h"

#include "platform/ui/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace workbench {

namespace create_pictures {

const QColor kOutline(60, 64, 72);
const QColor kLines(150, 156, 166);
const QColor kGreen(34, 139, 58);

// A sheet with a folded corner and three lines of text, at left and top.
void sheet(QPainter& painter, qreal left, qreal top)
{
    // The fold takes 3 units off the top right corner. The first text line lies at 5, below the
    // fold, so the lines can run across the sheet with a margin of 1.5 on each side.
    const qreal width = 9, height = 11, fold = 3;
    QPainterPath outline;
    outline.moveTo(left, top);
    outline.lineTo(left + width - fold, top);
    outline.lineTo(left + width, top + fold);
    outline.lineTo(left + width, top + height);
    outline.lineTo(left, top + height);
    outline.closeSubpath();
    painter.setPen(QPen(kOutline, 0.8));
    // The white filling makes the sheet opaque, which lets a second sheet hide part of the first.
    painter.setBrush(Qt::white);
    painter.drawPath(outline);
    // These two strokes are the inner edges of the folded corner; the slanted edge is already part
    // of the outline.
    painter.drawLine(QPointF(left + width - fold, top), QPointF(left + width - fold, top + fold));
    painter.drawLine(QPointF(left + width - fold, top + fold), QPointF(left + width, top + fold));
    painter.setPen(QPen(kLines, 0.8));
    for (const qreal y : {5.0, 7.0, 9.0})
        painter.drawLine(QPointF(left + 1.5, top + y), QPointF(left + width - 1.5, top + y));
}

}  // namespace create_pictures

using namespace create_pictures;

QIcon newRevisionPicture()
{
    return ui::drawnIcon([](QPainter& painter) {
        sheet(painter, 1.5, 1.5);
        const QPointF centre(11.5, 11.5);
        painter.setPen(QPen(Qt::white, 1.0));
        painter.setBrush(kGreen);
        painter.drawEllipse(centre, 4.2, 4.2);
        QPainterPath round;
        // Qt counts angles in degrees, counter-clockwise from three o'clock. The arc starts at 100
        // and sweeps 280, so it ends at 380, which is 20 degrees, and leaves a gap of 80 at the
        // upper right.
        round.arcMoveTo(QRectF(centre.x() - 2.3, centre.y() - 2.3, 4.6, 4.6), 100);
        round.arcTo(QRectF(centre.x() - 2.3, centre.y() - 2.3, 4.6, 4.6), 100, 280);
        painter.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(round);
        // The arrowhead is attached to the end of the arc, so it follows when the angles or the
        // radius change.
        const QPointF tip = round.currentPosition();
        painter.drawLine(tip, tip + QPointF(1.6, -0.4));
        painter.drawLine(tip, tip + QPointF(0.3, 1.6));
    });
}

QIcon copyPicture()
{
    return ui::drawnIcon([](QPainter& painter) {
        sheet(painter, 1.5, 1.5);
        // Shifted by 4 to the right and 2 down, so the left and top edges of the first sheet stay
        // visible.
        sheet(painter, 5.5, 3.5);
    });
}

}  // namespace workbench
