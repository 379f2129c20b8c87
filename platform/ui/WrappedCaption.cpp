#include "platform/ui/WrappedCaption.h"

#include <QAbstractButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace ui::wrapped_caption {

namespace {

constexpr int kPreferredLineCharacters = 50;
constexpr int kLeastLineCharacters = 20;
constexpr int kTextFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;

// The width the style adds to a caption: the indicator, its spacing and the margins.
int frameWidth(const QAbstractButton& button, const QStyleOptionButton& option, QStyle::ContentsType type)
{
    return button.style()->sizeFromContents(type, &option, QSize(0, 0), &button).width();
}

// The size with the caption on lines of at most about lineCharacters characters.
QSize sizeOfLines(const QAbstractButton& button, const QStyleOptionButton& option, QStyle::ContentsType type,
                  int lineCharacters)
{
    const int oneLine = button.fontMetrics().size(Qt::TextShowMnemonic, option.text).width();
    const int line = std::min(oneLine, button.fontMetrics().averageCharWidth() * lineCharacters);
    return sizeAtWidth(button, option, type, frameWidth(button, option, type) + line);
}

}  // namespace

void paint(QAbstractButton& button, QStyleOptionButton option, QStyle::ControlElement control,
           QStyle::SubElement contents)
{
    QStylePainter painter(&button);
    const QString caption = option.text;
    // The style draws the indicator alone; the caption fills the rest of the width, wrapped.
    option.text.clear();
    painter.drawControl(control, option);
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    painter.drawItemText(room, Qt::AlignLeft | Qt::AlignVCenter | kTextFlags, button.palette(), button.isEnabled(),
                         caption, QPalette::WindowText);
}

QSize sizeAtWidth(const QAbstractButton& button, const QStyleOptionButton& option, QStyle::ContentsType type,
                  int width)
{
    const int textWidth = std::max(1, width - frameWidth(button, option, type));
    const QSize text =
        button.fontMetrics().boundingRect(QRect(0, 0, textWidth, 100000), kTextFlags, option.text).size();
    return button.style()->sizeFromContents(type, &option, text, &button);
}

QSize preferredSize(const QAbstractButton& button, const QStyleOptionButton& option, QStyle::ContentsType type)
{
    return sizeOfLines(button, option, type, kPreferredLineCharacters);
}

QSize leastSize(const QAbstractButton& button, const QStyleOptionButton& option, QStyle::ContentsType type)
{
    const QSize oneLine = button.style()->sizeFromContents(
        type, &option, button.fontMetrics().size(Qt::TextShowMnemonic, option.text), &button);
    return QSize(sizeOfLines(button, option, type, kLeastLineCharacters).width(), oneLine.height());
}

}  // namespace ui::wrapped_caption
