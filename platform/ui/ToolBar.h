#pragma once
// A toolbar whose buttons are addressed by index from 1 (separators count) and told apart
// by caption, or by key where their handler reads one. A button is plain, a check button
// (stays pressed), a separator, a placeholder (an empty gap of fixed width) or a drop-down
// button; its value is pressed or not. Each button is a stop of the Tab chain, and Space
// presses the one that has the focus.

#include <QIcon>
#include <QString>
#include <QToolBar>

#include <vector>

class QAction;

namespace ui {

enum class ButtonStyle { Default, Check, Separator, Placeholder, DropDown };

class ToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit ToolBar(QWidget* parent = nullptr);

    // Appends a button; returns its index.
    int addButton(const QString& caption, const QString& toolTip = {}, ButtonStyle style = ButtonStyle::Default,
                  const QIcon& icon = {});
    // Appends a separator; returns its index.
    int addSeparatorButton();
    // Appends an empty gap of that width in twips; returns its index.
    int addPlaceholder(int widthTwips);
    // The tooltip of button index.
    QString buttonToolTip(int index) const;
    // Gives button index a tooltip.
    void setButtonToolTip(int index, const QString& toolTip);
    // The picture of button index (a null icon when it has none).
    QIcon buttonIcon(int index) const;
    // Number of buttons, separators included.
    int buttonCount() const { return static_cast<int>(buttons_.size()); }

    // The caption of button index.
    QString caption(int index) const;
    // Sets the caption of button index.
    void setCaption(int index, const QString& caption);
    // The key of button index; empty when it has none.
    QString buttonKey(int index) const;
    // Gives button index a key, which stays when its caption changes.
    void setButtonKey(int index, const QString& key);
    // The style of button index.
    ButtonStyle style(int index) const;
    // Gives button index a style; a plain button is released.
    void setStyle(int index, ButtonStyle style);
    // True while button index is pressed.
    bool value(int index) const;
    // Presses or releases button index (without running its click).
    void setValue(int index, bool pressed);
    // Shows or hides button index.
    void setButtonVisible(int index, bool visible);
    // True unless button index is hidden.
    bool buttonVisible(int index) const;
    // Enables or disables button index.
    void setButtonEnabled(int index, bool enabled);
    // True unless button index is disabled.
    bool buttonEnabled(int index) const;
    // Gives button index a picture.
    void setButtonIcon(int index, const QIcon& icon);
    // Clicks button index as the user does: a check button toggles (no other button
    // changes its pressed state), then buttonClicked runs.
    void click(int index);
    // Clicks the arrow of drop-down button index as the user does: buttonDropDown runs.
    void clickArrow(int index);
    // The index of the first button with that caption; 0 when there is none.
    int indexOf(const QString& caption) const;
    // When the buttons overrun the bar's width, tightens it (no margins, no button padding,
    // then placeholders, separators and up to two points of the captions' size give way)
    // so that none hides behind the overflow arrow; from then on the bar fits itself again
    // whenever a button is shown or changes its caption or style.
    void fitButtons();

Q_SIGNALS:
    // Button index was clicked.
    void buttonClicked(int index);
    // The arrow of drop-down button index was clicked.
    void buttonDropDown(int index);

private:
    // The width the visible buttons need in one row.
    int rowWidth() const;

    struct Button {
        QAction* action;
        ButtonStyle style;
        QString key{};
    };
    const Button& at(int index) const;
    Button& at(int index);

    std::vector<Button> buttons_;
    bool keepFitted_ = false;
};

}  // namespace ui
