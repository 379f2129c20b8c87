#include "testing/core/CutTexts.h"

#include "platform/ui/ElidedComboBox.h"
#include "platform/ui/ElidedLabel.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace testing_layout {

namespace {

constexpr int kCellRowsLooked = 50;
// Pixels at the edge of a text's line box that hold no ink: an overlap thinner than this
// cuts nothing.
constexpr int kInkMargin = 3;

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString describe(const QWidget& widget, const QString& text, const QString& what)
{
    const QString name = widget.objectName().isEmpty() ? QString() : QStringLiteral(" ") + widget.objectName();
    return QStringLiteral("%1%2 '%3': %4").arg(QString::fromLatin1(widget.metaObject()->className()), name, text, what);
}

QString needsText(const QSize& needed, const QSize& has)
{
    return QStringLiteral("needs ") + sizeText(needed) + QStringLiteral(", has ") + sizeText(has);
}

// True when rect of widget lies inside what each of its parents up to root shows; the
// inside of a scroll area scrolls and counts as shown.
bool shownByParents(const QWidget& widget, QRect rect, const QWidget& root)
{
    const QWidget* child = &widget;
    while (child != &root) {
        const QWidget* parent = child->parentWidget();
        if (!parent)
            return true;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            area && area->viewport() == parent)
            return true;
        rect.translate(child->pos());
        if (!parent->rect().contains(rect))
            return false;
        child = parent;
    }
    return true;
}

// Whether the tooltip of widget, asked for at its middle, shows text.
bool tooltipShows(QWidget& widget, QPoint at, const QString& text)
{
    QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QCoreApplication::sendEvent(&widget, &help);
    const bool shown = QToolTip::isVisible() && QToolTip::text() == text;
    QToolTip::hideText();
    return shown;
}

// Judges text of widget that needs needed and gets area, drawn at drawn where it fits: too
// narrow or too low is cut, unless too narrow only and shortened with the whole as tooltip
// (asked of shortened, only then) and shown by its parents; whole, it must lie within what
// its parents show.
void judgeText(const QWidget& widget, const QString& text, QSize needed, QRect area,
               const std::function<bool()>& shortened, QRect drawn, const QWidget& root, QStringList& cut)
{
    if (needed.width() > area.width() || needed.height() > area.height()) {
        if (needed.height() > area.height() || !shortened())
            cut << describe(widget, text, needsText(needed, area.size()));
        else if (!shownByParents(widget, area, root))
            cut << describe(widget, text, QStringLiteral("shortened, lies outside what its parents show at ")
                                              + sizeText(area.size())
                                              + QStringLiteral("+%1+%2").arg(area.x()).arg(area.y()));
        return;
    }
    if (!shownByParents(widget, drawn, root))
        cut << describe(widget, text, QStringLiteral("lies outside what its parents show at ") + sizeText(drawn.size())
                                          + QStringLiteral("+%1+%2").arg(drawn.x()).arg(drawn.y()));
}

// Whether a label too narrow for its text draws it shortened, with the whole text as its tooltip.
bool shortenedWithTooltip(const QLabel& label)
{
    const auto* shortened = qobject_cast<const ui::ElidedLabel*>(&label);
    // Asking for the tooltip is an event to the label; it changes nothing the check reads.
    return shortened && shortened->elided()
           && tooltipShows(const_cast<QLabel&>(label), label.rect().center(), label.text());
}

// Where a label lays out its text: inside its frame and margin, less its indent on the side
// it aligns to (a framed label without an indent of its own keeps half an "x").
QRect textArea(const QLabel& label)
{
    const int margin = label.margin();
    QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (indent <= 0)
        return area;
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (align & Qt::AlignLeft)
        area.setLeft(area.left() + indent);
    if (align & Qt::AlignRight)
        area.setRight(area.right() - indent);
    if (align & Qt::AlignTop)
        area.setTop(area.top() + indent);
    if (align & Qt::AlignBottom)
        area.setBottom(area.bottom() - indent);
    return area;
}

void checkLabel(const QLabel& label, const QWidget& root, QStringList& cut)
{
    const QString text = label.text();
    if (text.isEmpty() || !label.pixmap().isNull())
        return;
    if (label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return;
    const QRect area = textArea(label);
    const QFontMetrics metrics = label.fontMetrics();
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QSize needed = label.wordWrap() ? metrics.boundingRect(QRect(0, 0, area.width(), 1 << 20), flags, text).size()
                                          : metrics.size(0, text);
    judgeText(label, text, needed, area, [&label] { return shortenedWithTooltip(label); },
              QStyle::alignedRect(label.layoutDirection(), label.alignment(), needed, area), root, cut);
}

QSize pushButtonNeeds(const QPushButton& button)
{
    const QStyle* style = button.style();
    const QSize textSize = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    int width = textSize.width() + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button)
                + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    if (!button.icon().isNull())
        width += button.iconSize().width() + 4;
    if (button.menu())
        width += style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, &button);
    return {width, textSize.height()};
}

void checkButton(const QAbstractButton& button, const QWidget& root, QStringList& cut)
{
    const QString text = button.text();
    if (text.isEmpty())
        return;
    QSize needed;
    if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        needed = tool->sizeHint();
        // Under a picture the text's line needs the picture's own height above it (smaller
        // than the icon size the hint makes room for, where its picture is smaller).
        if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !tool->icon().isNull())
            needed.setHeight(std::min(needed.height(), tool->icon().actualSize(tool->iconSize()).height()
                                                           + tool->fontMetrics().height()));
    } else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        needed = pushButtonNeeds(*push);
    } else if (button.hasHeightForWidth()) {
        needed = QSize(button.minimumSizeHint().width(), button.heightForWidth(button.width()));
    } else {
        needed = button.sizeHint();
    }
    // A button's own padding may shrink; its text's line may not, nor a picture above it.
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    if (!tool || tool->toolButtonStyle() != Qt::ToolButtonTextUnderIcon)
        needed.setHeight(std::min(needed.height(), button.fontMetrics().height()));
    if (needed.width() > button.width() || needed.height() > button.height()) {
        cut << describe(button, text, needsText(needed, button.size()));
        return;
    }
    if (!shownByParents(button, QRect(QPoint(0, 0), needed), root))
        cut << describe(button, text, QStringLiteral("lies outside what its parents show at ") + sizeText(needed)
                                          + QStringLiteral("+%1+%2").arg(button.x()).arg(button.y()));
}

// A field lower than its text's line and frame need cuts the text's lower pixels. A field
// scrolls its text sideways, so its width cuts nothing.
void checkLineEdit(const QLineEdit& edit, QStringList& cut)
{
    if (edit.text().isEmpty())
        return;
    // A combo box's or spin box's own field lies inside its box's frame: it needs only its
    // text's line.
    const bool inBox = qobject_cast<const QComboBox*>(edit.parentWidget())
                       || qobject_cast<const QAbstractSpinBox*>(edit.parentWidget());
    const QSize needed(edit.width(), inBox ? edit.fontMetrics().height() : edit.minimumSizeHint().height());
    if (edit.height() < needed.height())
        cut << describe(edit, edit.text(), needsText(needed, edit.size()));
}

// Where a closed combo box draws its current text: its edit field, right of the current
// item's icon, less the pixel the style keeps free on each side.
QRect comboTextArea(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    option.currentIcon = combo.itemIcon(combo.currentIndex());
    option.iconSize = combo.iconSize();
    option.subControls = QStyle::SC_All;
    QRect area = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    if (!option.currentIcon.isNull()) {
        const int icon = option.iconSize.width() + 4;
        if (combo.layoutDirection() == Qt::RightToLeft)
            area.setRight(area.right() - icon);
        else
            area.setLeft(area.left() + icon);
    }
    return area.adjusted(1, 0, -1, 0);
}

// Where a closed combo box draws its current text inside itself; empty without one, and for
// an editable one, whose own field shows it.
QRect comboDrawing(const QComboBox& combo)
{
    if (combo.isEditable() || combo.currentText().isEmpty())
        return {};
    const QRect area = comboTextArea(combo);
    const QSize needed = combo.fontMetrics().size(0, combo.currentText());
    return QStyle::alignedRect(combo.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, needed, area) & area;
}

// Whether a closed combo box too narrow for its current text draws it shortened, with the
// whole text as its tooltip.
bool shortenedWithTooltip(const QComboBox& combo)
{
    const auto* shortened = qobject_cast<const ui::ElidedComboBox*>(&combo);
    // Asking for the tooltip is an event to the list; it changes nothing the check reads.
    return shortened && shortened->elided()
           && tooltipShows(const_cast<QComboBox&>(combo), combo.rect().center(), combo.currentText());
}

// A closed combo box shows its current text in its own font beside its frame, arrow and
// icon; the style clips what does not fit. An editable one shows it in its own field, which
// is judged as a field.
void checkCombo(const QComboBox& combo, const QWidget& root, QStringList& cut)
{
    const QString text = combo.currentText();
    if (text.isEmpty() || combo.isEditable())
        return;
    const QRect area = comboTextArea(combo);
    const QSize needed = combo.fontMetrics().size(0, text);
    judgeText(combo, text, needed, area, [&combo] { return shortenedWithTooltip(combo); }, comboDrawing(combo),
              root, cut);
}

void checkGroupBox(const QGroupBox& box, QStringList& cut)
{
    if (box.title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.lineWidth = 1;
    const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    if (!box.rect().contains(label))
        cut << describe(box, box.title(), QStringLiteral("title at ") + sizeText(label.size()) + QStringLiteral("+%1+%2")
                                                                             .arg(label.x())
                                                                             .arg(label.y())
                                              + QStringLiteral(", box ") + sizeText(box.size()));
}

void checkTabs(const QTabBar& bar, QStringList& cut)
{
    const int space = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    for (int tab = 0; tab < bar.count(); ++tab) {
        if (!bar.isTabVisible(tab) || bar.tabText(tab).isEmpty())
            continue;
        const QRect shown = bar.tabRect(tab);
        QSize needed = bar.fontMetrics().size(Qt::TextShowMnemonic, bar.tabText(tab));
        needed.rwidth() += space + (bar.tabIcon(tab).isNull() ? 0 : bar.iconSize().width() + 4);
        // A strip with scroll buttons brings a tab beyond its ends into view.
        const bool reachable = bar.usesScrollButtons() ? shown.top() >= 0 && shown.bottom() <= bar.rect().bottom()
                                                       : bar.rect().contains(shown);
        if (shown.width() < needed.width() || !reachable)
            cut << describe(bar, bar.tabText(tab), needsText(needed, shown.size()));
    }
}

void checkHeader(const QHeaderView& header, QStringList& cut)
{
    const QAbstractItemModel* model = header.model();
    if (!model || header.orientation() != Qt::Horizontal)
        return;
    const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section))
            continue;
        const QString caption = model->headerData(section, Qt::Horizontal).toString();
        const int needed = header.fontMetrics().horizontalAdvance(caption) + margin;
        if (header.sectionSize(section) < needed)
            cut << describe(header, caption,
                            QStringLiteral("needs %1 px, column has %2").arg(needed).arg(header.sectionSize(section)));
    }
}

// Whether the cut text of the cell at index is whole at hand: its column ends at the grid's
// edge, so the grid has no more room to give it, and the cell's tooltip shows the text.
bool wholeAtHand(const QTableView& view, const QModelIndex& index, const QString& value)
{
    QWidget* viewport = view.viewport();
    const QRect cell = view.visualRect(index);
    if (view.columnViewportPosition(index.column()) + view.columnWidth(index.column()) < viewport->width() - kInkMargin
        || !viewport->rect().contains(cell.center()))
        return false;
    return tooltipShows(*viewport, cell.center(), value);
}

void checkCells(const QTableView& view, QStringList& cut)
{
    const QAbstractItemModel* model = view.model();
    if (!model)
        return;
    const int margin = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    const QFontMetrics metrics = view.fontMetrics();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (view.isColumnHidden(column))
            continue;
        for (int row = 0; row < std::min(model->rowCount(), kCellRowsLooked); ++row) {
            const QString value = model->index(row, column).data().toString();
            const int needed = metrics.horizontalAdvance(value) + margin;
            if (view.columnWidth(column) < needed && !wholeAtHand(view, model->index(row, column), value)) {
                cut << describe(view, value,
                                QStringLiteral("needs %1 px, column %2 has %3").arg(needed).arg(column).arg(view.columnWidth(column)));
                break;
            }
        }
    }
}

// Where a label draws its text (or picture) inside itself; empty without either.
QRect labelDrawing(const QLabel& label)
{
    const int margin = label.margin();
    const QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    QSize needed;
    if (!label.pixmap().isNull())
        needed = label.pixmap().deviceIndependentSize().toSize();
    else if (!label.text().isEmpty())
        needed = label.wordWrap()
                     ? label.fontMetrics()
                           .boundingRect(QRect(0, 0, area.width(), 1 << 20),
                                         int(label.alignment()) | Qt::TextWordWrap, label.text())
                           .size()
                     : label.fontMetrics().size(0, label.text());
    if (needed.isEmpty())
        return {};
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(), needed, area) & area;
}

QRect groupTitle(const QGroupBox& box)
{
    if (box.title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

// Where a button draws its caption: a push or tool button in its middle, a check box or an
// option button from its left.
QRect buttonCaption(const QAbstractButton& button)
{
    if (button.text().isEmpty())
        return {};
    QSize needed = button.sizeHint().boundedTo(button.size());
    if (qobject_cast<const QPushButton*>(&button) || qobject_cast<const QToolButton*>(&button))
        return QStyle::alignedRect(button.layoutDirection(), Qt::AlignCenter, needed, button.rect());
    return QStyle::alignedRect(button.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, needed, button.rect());
}

// The text of a widget that other widgets must leave visible, in its own coordinates.
QRect shownText(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text().isEmpty() ? QRect() : labelDrawing(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return buttonCaption(*button);
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return groupTitle(*box);
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return comboDrawing(*combo);
    return {};
}

// Where a widget draws texts that a text over it would run into: its own text, or a tab
// strip's captions.
QRect drawnTexts(const QWidget& widget)
{
    if (const auto* bar = qobject_cast<const QTabBar*>(&widget)) {
        QRect tabs;
        for (int tab = 0; tab < bar->count(); ++tab)
            if (bar->isTabVisible(tab))
                tabs |= bar->tabRect(tab);
        return tabs & bar->rect();
    }
    return shownText(widget);
}

// What a widget paints over what lies below it, in its own coordinates: a widget that
// fills its background, or draws a surface (a field, a list, a button's bevel, a bar)
// paints its whole rectangle; a label, a frame title or a flat tool button only its
// drawing; a bare container nothing of its own.
QRect paintedArea(const QWidget& widget)
{
    if (widget.autoFillBackground())
        return widget.rect();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return labelDrawing(*label);
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return groupTitle(*box);
    if (const auto* tool = qobject_cast<const QToolButton*>(&widget); tool && tool->autoRaise())
        return QStyle::alignedRect(tool->layoutDirection(), Qt::AlignCenter, tool->sizeHint().boundedTo(tool->size()),
                                   tool->rect());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget);
        button && !qobject_cast<const QPushButton*>(button) && !qobject_cast<const QToolButton*>(button))
        return QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                   button->sizeHint().boundedTo(button->size()), button->rect());
    const QMetaObject* kind = widget.metaObject();
    if (kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject
        || qobject_cast<const QStackedWidget*>(&widget) || qobject_cast<const QTabWidget*>(&widget))
        return {};
    return widget.rect();
}

// Whether widget hides what lies below it: it fills its background or draws a surface (a
// field, a list, a button's bevel, a bar); a label, a frame, a flat tool button, a check box
// and a bare container draw only their texts and lines.
bool hidesBelow(const QWidget& widget)
{
    if (widget.autoFillBackground())
        return true;
    if (qobject_cast<const QLabel*>(&widget) || qobject_cast<const QGroupBox*>(&widget))
        return false;
    if (const auto* tool = qobject_cast<const QToolButton*>(&widget))
        return !tool->autoRaise();
    if (qobject_cast<const QAbstractButton*>(&widget))
        return qobject_cast<const QPushButton*>(&widget) != nullptr;
    return !paintedArea(widget).isEmpty();
}

// rect of widget in root's coordinates, cut to what widget's parents up to root show.
QRect visiblePart(const QWidget& widget, QRect rect, const QWidget& root)
{
    const QWidget* child = &widget;
    while (child != &root && !rect.isEmpty()) {
        const QWidget* parent = child->parentWidget();
        if (!parent)
            break;
        rect.translate(child->pos());
        rect &= parent->rect();
        child = parent;
    }
    return rect;
}

// True when upper is painted after lower: a child after its parent, and of two siblings (or
// the branches that hold them) the one later in their parent's list of children.
bool paintedAbove(const QWidget& upper, const QWidget& lower)
{
    if (lower.isAncestorOf(&upper))
        return true;
    if (upper.isAncestorOf(&lower))
        return false;
    const QWidget* branchOfUpper = &upper;
    while (branchOfUpper->parentWidget() && !branchOfUpper->parentWidget()->isAncestorOf(&lower))
        branchOfUpper = branchOfUpper->parentWidget();
    const QWidget* parent = branchOfUpper->parentWidget();
    if (!parent)
        return false;
    const QWidget* branchOfLower = &lower;
    while (branchOfLower->parentWidget() != parent)
        branchOfLower = branchOfLower->parentWidget();
    const QObjectList& children = parent->children();
    return children.indexOf(branchOfUpper) > children.indexOf(branchOfLower);
}

// The text a label, button, frame or closed combo box shows; empty for other widgets.
QString textOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return box->title();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget); combo && !combo->isEditable())
        return combo->currentText();
    return {};
}

QString nameOf(const QWidget& widget)
{
    const QString text = textOf(widget);
    const QString name = widget.objectName().isEmpty() ? QString() : QStringLiteral(" ") + widget.objectName();
    return QString::fromLatin1(widget.metaObject()->className()) + name
           + (text.isEmpty() ? QString() : QStringLiteral(" '") + text + QStringLiteral("'"));
}

// The texts of texts that a widget of widgets painted above them covers, in part or wholly.
void checkCovered(const QList<const QWidget*>& texts, const QList<const QWidget*>& widgets, const QWidget& root,
                  QStringList& cut)
{
    QList<std::pair<const QWidget*, QRect>> painted;
    for (const QWidget* widget : widgets)
        if (const QRect area = visiblePart(*widget, paintedArea(*widget), root); !area.isEmpty())
            painted.append({widget, area});
    for (const QWidget* widget : texts) {
        const QRect text = visiblePart(*widget, shownText(*widget), root);
        if (text.isEmpty())
            continue;
        const auto above = [&](const QWidget* other, const QRect& area) {
            return other != widget && !other->isAncestorOf(widget) && area.intersects(text)
                   && paintedAbove(*other, *widget)
                   // A frame's own contents lie inside it: only a child over its title counts.
                   && (!widget->isAncestorOf(other) || qobject_cast<const QGroupBox*>(widget));
        };
        bool covered = false;
        for (const auto& [other, area] : painted) {
            const QRect overlap = area & text;
            // The edge of a line's box is no ink.
            if (!above(other, area) || overlap.width() < kInkMargin || overlap.height() < kInkMargin)
                continue;
            cut << describe(*widget, textOf(*widget),
                            QStringLiteral("covered by ") + nameOf(*other) + QStringLiteral(" at ") + sizeText(overlap.size())
                                + QStringLiteral("+%1+%2").arg(overlap.x()).arg(overlap.y()));
            covered = true;
            break;
        }
        if (covered)
            continue;
        // A text drawn over another text that nothing between them hides (a pane without a
        // background over a toolbar): the two run into each other.
        for (const QWidget* below : widgets) {
            if (below == widget || below->isAncestorOf(widget) || widget->isAncestorOf(below) || !paintedAbove(*widget, *below))
                continue;
            const QRect overlap = visiblePart(*below, drawnTexts(*below), root) & text;
            if (overlap.width() < kInkMargin || overlap.height() < kInkMargin)
                continue;
            const bool hidden = std::any_of(painted.begin(), painted.end(), [&](const auto& entry) {
                const QWidget* between = entry.first;
                return between != below && !between->isAncestorOf(below) && hidesBelow(*between)
                       && paintedAbove(*between, *below) && entry.second.contains(overlap);
            });
            if (hidden)
                continue;
            cut << describe(*widget, textOf(*widget),
                            QStringLiteral("drawn over ") + nameOf(*below) + QStringLiteral(", which shows through at ")
                                + sizeText(overlap.size()) + QStringLiteral("+%1+%2").arg(overlap.x()).arg(overlap.y()));
            break;
        }
    }
}

void checkWidget(const QWidget& widget, const QWidget& root, QStringList& cut)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        checkLabel(*label, root, cut);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        checkButton(*button, root, cut);
    else if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        checkGroupBox(*box, cut);
    else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        checkLineEdit(*edit, cut);
    else if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        checkCombo(*combo, root, cut);
    else if (const auto* bar = qobject_cast<const QTabBar*>(&widget))
        checkTabs(*bar, cut);
    else if (const auto* header = qobject_cast<const QHeaderView*>(&widget))
        checkHeader(*header, cut);
    else if (const auto* view = qobject_cast<const QTableView*>(&widget))
        checkCells(*view, cut);
}

}  // namespace

QStringList cutTexts(const QWidget& root)
{
    return cutTexts(root, root);
}

QStringList cutTexts(const QWidget& root, const QWidget& part)
{
    QStringList cut;
    QList<const QWidget*> shown;
    QList<const QWidget*> texts;
    if (&part == &root)
        checkWidget(root, root, cut);
    for (const QWidget* widget : root.findChildren<QWidget*>())
        if (widget->isVisibleTo(&root) && !widget->isWindow()) {
            shown.append(widget);
            // part itself or inside it
            if (part.isAncestorOf(widget))
                texts.append(widget);
        }
    for (const QWidget* widget : texts)
        checkWidget(*widget, root, cut);
    checkCovered(texts, shown, root, cut);
    return cut;
}

std::string cutTextReport(const QWidget& root, const QWidget& part)
{
    return cutTexts(root, part).join(u'\n').toStdString();
}

std::string cutTextReport(const QWidget& root)
{
    return cutTexts(root).join(u'\n').toStdString();
}

std::function<int(QDialog&)> reportOfModal(std::string& report, int result)
{
    return [&report, result](QDialog& dialog) {
        dialog.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        report = cutTextReport(dialog);
        return result;
    };
}

}  // namespace testing_layout
