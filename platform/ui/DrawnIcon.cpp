/*
 * Turns a drawing function into a QIcon that is rendered anew for the size asked for. drawnIcon()
 * wraps the function in an icon engine, whose paint() works out the device pixels and leaves the
 * rendering to pixmap(). There the drawing is scaled from its units, and the application's style
 * alters the result for modes other than Normal.
 */
#include "platform/ui/DrawnIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace ui {

namespace drawn_icon {

constexpr qreal kUnits = 16.0;

class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(Drawing drawing) : drawing_(std::move(drawing)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Rendered in device pixels, then marked with the ratio: a 16 by 16 rect at ratio 1.5
        // gives 24 by 24 pixels that still cover 16 by 16.
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        // A painter cannot begin on a null pixmap.
        if (size.isEmpty())
            return picture;
        {
            // The inner block ends this painter before the picture is returned or handed to the
            // style.
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            // The square in the middle of the room asked for.
            const qreal side = std::min(size.width(), size.height());
            // For 32 by 20 pixels side is 20: the origin moves 6 to the right and one unit becomes
            // 1.25 pixels.
            painter.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
            painter.scale(side / kUnits, side / kUnits);
            drawing_(painter);
        }
        if (mode == QIcon::Normal)
            return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(drawing_); }
    QString key() const override { return QStringLiteral("kelvana-drawn"); }

private:
    Drawing drawing_;
};

}  // namespace drawn_icon

QIcon drawnIcon(Drawing drawing)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new drawn_icon::DrawnIconEngine(std::move(drawing)));
}

}  // namespace ui
