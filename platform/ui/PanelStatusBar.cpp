/*
 * Keeps one label per panel in a horizontal layout, and beside it a record of the panel's bevel,
 * key, designed width and whether it fills. Indexes count from 1 and go through at(), which checks
 * them. The setters for width, bevel, text and filling all end in fitWidth(), the one place where
 * a label's width is decided. The layout closes with a stretch that takes the room left over while
 * no panel fills.
 */
#include "platform/ui/PanelStatusBar.h"

#include "platform/ui/ElidedLabel.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <stdexcept>

namespace ui {

PanelStatusBar::PanelStatusBar(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(twipsToPixels(255) + 2);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    // Must come before addPanels(), which inserts in front of the layout's last entry.
    layout->addStretch();
    addPanels(1);
}

void PanelStatusBar::addPanels(int count)
{
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    for (int added = 0; added < count; ++added) {
        // A text longer than its panel shows shortened, whole as the panel's tooltip.
        auto* label = new ElidedLabel(this);
        label->setTextFormat(Qt::PlainText);
        // The place of the closing stretch: 0 for the first panel, 2 when two panels are there, so
        // panels stay in order.
        layout->insertWidget(layout->count() - 1, label);
        // This may move the records, so a Panel reference taken earlier is no longer valid
        // afterwards.
        panels_.push_back({label, Bevel::None, QString(), 1440});
        fitWidth(panels_.back());
        setPanelBevel(panelCount(), Bevel::Inset);
    }
}

PanelStatusBar::Panel& PanelStatusBar::at(int index)
{
    // Reuses the const overload's range check; the cast is allowed because this object is not
    // const here.
    return const_cast<Panel&>(static_cast<const PanelStatusBar*>(this)->at(index));
}

const PanelStatusBar::Panel& PanelStatusBar::at(int index) const
{
    // With three panels 1 to 3 pass, while 0 and 4 throw.
    if (index < 1 || index > panelCount())
        throw std::out_of_range("status bar panel index");
    return panels_[static_cast<size_t>(index - 1)];
}

void PanelStatusBar::setPanelWidth(int index, int twips)
{
    Panel& panel = at(index);
    panel.twips = twips;
    fitWidth(panel);
}

void PanelStatusBar::fitWidth(Panel& panel)
{
    // An earlier setFixedWidth() set minimum and maximum alike, so both must be opened before the
    // stretch factor can act.
    if (panel.fills) {
        panel.label->setMinimumWidth(0);
        panel.label->setMaximumWidth(QWIDGETSIZE_MAX);
        static_cast<QHBoxLayout*>(layout())->setStretchFactor(panel.label, 1);
        return;
    }
    int width = twipsToPixels(panel.twips);
    // A caption gets the larger of two widths: designed for 60 pixels, with 80 pixels of text and
    // no margin, it becomes 82.
    if (panel.bevel == Bevel::None && !panel.label->text().isEmpty())
        width = std::max(width, panel.label->fontMetrics().horizontalAdvance(panel.label->text()) +
                                    2 * panel.label->margin() + 2);
    panel.label->setFixedWidth(width);
}

void PanelStatusBar::fillWithPanel(int index)
{
    Panel& filling = at(index);
    // Nothing here resets this, so later changes of width, bevel or text leave the panel filling.
    filling.fills = true;
    fitWidth(filling);
}

int PanelStatusBar::panelPixelWidth(int index) const
{
    return at(index).label->width();
}

void PanelStatusBar::setPanelAlignment(int index, Qt::Alignment alignment)
{
    at(index).label->setAlignment(alignment | Qt::AlignVCenter);
}

void PanelStatusBar::setPanelKey(int index, const QString& key)
{
    at(index).key = key;
}

QString PanelStatusBar::panelKey(int index) const
{
    return at(index).key;
}

void PanelStatusBar::setPanelBevel(int index, Bevel bevel)
{
    Panel& panel = at(index);
    panel.bevel = bevel;
    switch (bevel) {
    case Bevel::None:
        panel.label->setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::Inset:
        panel.label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case Bevel::Raised:
        panel.label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
    // The bevel decides whether the panel is a caption, so its width must be worked out again.
    fitWidth(panel);
}

Bevel PanelStatusBar::panelBevel(int index) const
{
    return at(index).bevel;
}

void PanelStatusBar::setPanelText(int index, const QString& text)
{
    Panel& panel = at(index);
    panel.label->setText(text);
    fitWidth(panel);
}

// More designs than panels makes at() throw, after the earlier panels have already been changed.
void PanelStatusBar::setPanels(std::initializer_list<PanelDesign> designs)
{
    int index = 1;
    for (const PanelDesign& design : designs) {
        setPanelWidth(index, design.twips);
        setPanelBevel(index, design.bevel);
        setPanelText(index, design.text);
        ++index;
    }
}

QString PanelStatusBar::panelText(int index) const
{
    return at(index).label->text();
}

void PanelStatusBar::setPanelVisible(int index, bool visible)
{
    at(index).label->setVisible(visible);
}

bool PanelStatusBar::panelVisible(int index) const
{
    // Asks for isHidden() because isVisible() would also be false while the bar itself is not on
    // screen.
    return !at(index).label->isHidden();
}

}  // namespace ui
