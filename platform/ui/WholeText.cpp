#include "platform/ui/WholeText.h"

#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace ui {

namespace whole_text {

    // The margin a line edit keeps between its frame and its text on each side.
    constexpr int kInnerMargin = 2;
    // The text cursor's width at the end of the text.
    constexpr int kCursor = 1;

}  // namespace whole_text

int wholeTextWidth(const QLineEdit& box, const QStringList& texts, int pixels)
{
    const int frame = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
    const QMargins margins = box.textMargins() + box.contentsMargins();
    const int around = 2 * (frame + whole_text::kInnerMargin) + margins.left() + margins.right() + whole_text::kCursor;
    for (const QString& text : texts)
        pixels = std::max(pixels, box.fontMetrics().horizontalAdvance(text) + around);
    return pixels;
}

}  // namespace ui
