#include "platform/ui/ToolBar.h"

#include "platform/ui/Twips.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace toolbar {

// A tool button shows its action's icon text, which Qt derives from the caption by dropping
// every "..." (so "Nachrichten...." became "Nachrichten."); only the mnemonic marks go here.
void keepDots(QAction* action)
{
    action->setIconText(action->text().remove(QLatin1Char('&')).trimmed());
}

}  // namespace toolbar

using toolbar::keepDots;

ToolBar::ToolBar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

int ToolBar::addButton(const QString& caption, const QString& toolTip, ButtonStyle style, const QIcon& icon)
{
    QAction* action = addAction(icon, caption);
    keepDots(action);
    // Qt keeps a toolbar's buttons out of the Tab chain: here a keyboard user reaches each
    // command by Tab and presses it with Space.
    if (QWidget* button = widgetForAction(action))
        button->setFocusPolicy(Qt::TabFocus);
    action->setToolTip(toolTip.isEmpty() ? caption : toolTip);
    buttons_.push_back({action, ButtonStyle::Default});
    const int index = buttonCount();
    connect(action, &QAction::triggered, this, [this, index, action] {
        // Only a check button toggles on a click; the pressed look of any other button is
        // the program's to set.
        if (at(index).style != ButtonStyle::Check && action->isCheckable()) {
            const QSignalBlocker quiet(action);
            action->setChecked(!action->isChecked());
        }
        Q_EMIT buttonClicked(index);
    });
    setStyle(index, style);
    return index;
}

int ToolBar::addSeparatorButton()
{
    buttons_.push_back({addSeparator(), ButtonStyle::Separator});
    return buttonCount();
}

int ToolBar::addPlaceholder(int widthTwips)
{
    auto* gap = new QWidget(this);
    gap->setFixedWidth(twipsToPixels(widthTwips));
    buttons_.push_back({addWidget(gap), ButtonStyle::Placeholder});
    return buttonCount();
}

QString ToolBar::buttonToolTip(int index) const
{
    return at(index).action->toolTip();
}

void ToolBar::setButtonToolTip(int index, const QString& toolTip)
{
    at(index).action->setToolTip(toolTip);
}

QIcon ToolBar::buttonIcon(int index) const
{
    return at(index).action->icon();
}

const ToolBar::Button& ToolBar::at(int index) const
{
    if (index < 1 || index > buttonCount())
        throw std::out_of_range("toolbar button index");
    return buttons_[static_cast<size_t>(index - 1)];
}

ToolBar::Button& ToolBar::at(int index)
{
    return const_cast<Button&>(static_cast<const ToolBar*>(this)->at(index));
}

QString ToolBar::caption(int index) const
{
    return at(index).action->text();
}

void ToolBar::setCaption(int index, const QString& caption)
{
    QAction* action = at(index).action;
    action->setText(caption);
    keepDots(action);
    if (keepFitted_)
        fitButtons();
}

QString ToolBar::buttonKey(int index) const
{
    return at(index).key;
}

void ToolBar::setButtonKey(int index, const QString& key)
{
    at(index).key = key;
}

ButtonStyle ToolBar::style(int index) const
{
    return at(index).style;
}

void ToolBar::setStyle(int index, ButtonStyle style)
{
    Button& button = at(index);
    button.style = style;
    QAction* action = button.action;
    action->setSeparator(style == ButtonStyle::Separator);
    action->setCheckable(style == ButtonStyle::Check);
    if (auto* tool = qobject_cast<QToolButton*>(widgetForAction(action))) {
        if (style == ButtonStyle::DropDown) {
            if (!action->menu()) {
                auto* menu = new QMenu(this);
                action->setMenu(menu);
                // The arrow only reports its click; the button's own menu stays empty.
                connect(menu, &QMenu::aboutToShow, this, [this, index, menu] {
                    Q_EMIT buttonDropDown(index);
                    QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
                });
            }
            tool->setPopupMode(QToolButton::MenuButtonPopup);
        } else {
            tool->setPopupMode(QToolButton::DelayedPopup);
        }
        // The bar's style sheet picks drop-down buttons by their popup mode: it looks again.
        tool->style()->unpolish(tool);
        tool->style()->polish(tool);
    }
    if (keepFitted_)
        fitButtons();
}

bool ToolBar::value(int index) const
{
    return at(index).action->isChecked();
}

void ToolBar::setValue(int index, bool pressed)
{
    QAction* action = at(index).action;
    if (pressed)
        action->setCheckable(true);
    action->setChecked(pressed);
    if (!pressed && at(index).style != ButtonStyle::Check)
        action->setCheckable(false);
}

void ToolBar::setButtonVisible(int index, bool visible)
{
    at(index).action->setVisible(visible);
    if (visible && keepFitted_)
        fitButtons();
}

bool ToolBar::buttonVisible(int index) const
{
    return at(index).action->isVisible();
}

void ToolBar::setButtonEnabled(int index, bool enabled)
{
    at(index).action->setEnabled(enabled);
}

bool ToolBar::buttonEnabled(int index) const
{
    return at(index).action->isEnabled();
}

void ToolBar::setButtonIcon(int index, const QIcon& icon)
{
    at(index).action->setIcon(icon);
}

void ToolBar::click(int index)
{
    at(index).action->trigger();
}

void ToolBar::clickArrow(int index)
{
    if (at(index).style == ButtonStyle::DropDown)
        Q_EMIT buttonDropDown(index);
}

int ToolBar::indexOf(const QString& caption) const
{
    for (int index = 1; index <= buttonCount(); ++index)
        if (buttons_[static_cast<size_t>(index - 1)].action->text() == caption)
            return index;
    return 0;
}

int ToolBar::rowWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    const QStyle* look = QWidget::style();
    const int frame = look->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this)
                      + look->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, this);
    int width = margins.left() + margins.right() + 2 * frame;
    int items = 0;
    for (const Button& button : buttons_)
        if (QWidget* item = widgetForAction(button.action); item && button.action->isVisible()) {
            width += std::min(std::max(item->sizeHint().width(), item->minimumWidth()), item->maximumWidth());
            ++items;
        }
    return width + std::max(0, items - 1) * layout()->spacing();
}

void ToolBar::fitButtons()
{
    keepFitted_ = true;
    // The bar's own layout decides on the full row with a margin of an overflow arrow's
    // width; a row wider than that would lose its last buttons behind the arrow.
    const int room = width() - QWidget::style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, this);
    if (rowWidth() <= room)
        return;
    // A style sheet resets the margins and the spacing, so they follow it.
    const auto tighten = [this](const QString& sheet) {
        setStyleSheet(sheet);
        layout()->setContentsMargins(0, 0, 0, 0);
        layout()->setSpacing(0);
    };
    tighten(QStringLiteral("QToolButton { padding: 0px; }"));
    for (const Button& button : buttons_)
        if (button.style == ButtonStyle::Placeholder) {
            QWidget* gap = widgetForAction(button.action);
            gap->setFixedWidth(std::max(0, gap->width() - (rowWidth() - room)));
        }
    // A separator gives way by its width: it stays a shown button of the bar.
    for (const Button& button : buttons_)
        if (button.style == ButtonStyle::Separator && rowWidth() > room)
            if (QWidget* line = widgetForAction(button.action))
                line->setFixedWidth(0);
    // Last, the captions give up to two points of their size. A drop-down button keeps the
    // room of its arrow, which a style sheet's smaller font would otherwise take from its caption.
    const int arrow = QWidget::style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this);
    for (int smaller = 1; smaller <= 2 && rowWidth() > room; ++smaller)
        tighten(QStringLiteral("QToolButton { padding: 0px; font-size: %1pt; } "
                               "QToolButton[popupMode=\"1\"] { padding-right: %2px; }")
                    .arg(font().pointSizeF() - smaller)
                    .arg(arrow));
}

}  // namespace ui
