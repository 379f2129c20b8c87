#pragma once
// The user's choice in a combo box, and the one rule of when a box's text reaches what the
// box serves (a document's field, a folder, a filter), told in one place for every box of
// the programs:
// - an entry is chosen by a pick from the box's open list, by Enter on a text that is one of
//   its entries and, in a box without an edit field, by its keys (the arrows, an entry's
//   first letters) and its wheel;
// - in an editable box, a text the user made (typed, pasted, or walked to with the arrow
//   keys or the wheel) is given by Enter and when the user leaves the box: Tab, a click or a
//   shortcut elsewhere, another window; a box closed with its window gives nothing.
// Nothing else is: not a press on the box with any button, not the focus leaving a box the
// user did not edit (on which Qt activates the entry whose text the field shows), not its
// list opened or scrolled, nor the program setting a box's text or row, which also forgets
// what the user made in it.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace ui {

// The part of a combo box a click gave its text from: a press on the drop-down button gives
// nothing, an entry chosen is a click on the list, a text the user made that is no entry is
// one on the text part.
enum ComboArea { ComboButton = 0, ComboText = 1, ComboList = 2 };

class ComboChoice : public QObject {
    Q_OBJECT

public:
    // The watch over combo's choices, made at the first call (combo owns it).
    static ComboChoice& of(QComboBox& combo);

Q_SIGNALS:
    // The user pressed the drop-down button (ComboButton), chose an entry or left an edited
    // box on an entry's text (ComboList), or gave a text of their own that is no entry
    // (ComboText). The box's text is then the one given.
    void clicked(int area);
    // The user chose the entry at row from the list (a pick, Enter, a key of a box without
    // edit field); it is the box's current entry and text.
    void chosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Elsewhere;

    explicit ComboChoice(QComboBox& combo);
    // Watches edit, the box's edit field; Enter no longer adds a text to the list.
    void watchEdit(QLineEdit* edit);
    // Keeps the text shown when key is Enter, before the box handles it.
    void noteEnter(const QKeyEvent* key);
    // Notes the user's key or wheel being handled on the box, until it is done.
    void noteAct(int act);
    // Whether the act in hand changes the text as the user's edit (not Tab, Enter, Escape).
    bool editingAct() const;
    // Judges a change of the box's text or row (changed: it shows another): the user's edit,
    // or the program's setting.
    void textChanged(bool changed);
    void setEdited(bool edited);
    void activated(int row);
    void enterPressed();
    // The entry the box's text names: the one spelled exactly so, else the one the box's
    // own completion matches; -1 when none.
    int entryOfText() const;
    // Gives the text the user made: as the entry it names, or as the user's own text.
    void giveEdited();
    // Makes the entry at row the box's current one, with its text as spelled in the list.
    void showEntry(int row);
    void choose(int row);

    QComboBox& combo_;
    QWidget* list_ = nullptr;  // the window of the box's list
    // The edit field watched. Held as an object: while it is destroyed it is no longer an
    // edit field, yet its last events still reach the filter.
    QPointer<QObject> edit_;
    std::optional<QString> shownAtEnter_;
    bool listClosed_ = false;  // the open list closed, and the focus stayed in the box since
    bool edited_ = false;      // the user changed the text since the program set it or it was given
    bool typed_ = false;       // the edit field tells a text the user typed
    int actInHand_ = 0;        // the key (or kWheelAct) of the user's act being handled
    QString shown_;            // the edit field's text before its last change
    Elsewhere* elsewhere_ = nullptr;  // the watch for a click or shortcut elsewhere while edited
};

// Runs handler(area) at each of the user's clicks on combo, context being alive.
QMetaObject::Connection onComboClick(QComboBox* combo, const QObject* context, std::function<void(int area)> handler);
// Runs handler() at each of the user's choices of an entry of combo, context being alive.
QMetaObject::Connection onComboChoice(QComboBox* combo, const QObject* context, std::function<void()> handler);

}  // namespace ui
