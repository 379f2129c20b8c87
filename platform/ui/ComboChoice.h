#pragma once
// The user's choice in a combo box, told in one place for every box of the programs. An
// entry is chosen by a pick from the box's open list or, in an editable box, by Enter on a
// text that is one of its entries; a box without an edit field also chooses by its keys (the
// arrows, an entry's first letters) and its wheel. The user's press on the drop-down button
// or on the edit field is a click too. Nothing else is: not the focus leaving an edit field
// (Tab, a click elsewhere, the list opening), on which Qt activates the entry whose text the
// field shows, nor the program setting a box's text or row.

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

// The part of a combo box a click hit; a choice of an entry is a click on the list.
enum ComboArea { ComboButton = 0, ComboText = 1, ComboList = 2 };

class ComboChoice : public QObject {
    Q_OBJECT

public:
    // The watch over combo's choices, made at the first call (combo owns it).
    static ComboChoice& of(QComboBox& combo);

Q_SIGNALS:
    // The user clicked a part of the box (area: ComboArea), or chose an entry (ComboList).
    void clicked(int area);
    // The user chose the entry at row; it is the box's current entry and text.
    void chosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ComboChoice(QComboBox& combo);
    // Watches edit, the box's edit field; Enter no longer adds a text to the list.
    void watchEdit(QLineEdit* edit);
    // Keeps the text shown when key is Enter, before the box handles it.
    void noteEnter(const QKeyEvent* key);
    void activated(int row);
    void enterPressed();
    void choose(int row);

    QComboBox& combo_;
    QWidget* list_ = nullptr;  // the window of the box's list
    // The edit field watched. Held as an object: while it is destroyed it is no longer an
    // edit field, yet its last events still reach the filter.
    QPointer<QObject> edit_;
    std::optional<QString> shownAtEnter_;
    bool listClosed_ = false;  // the open list closed, and the focus stayed in the box since
};

// Runs handler(area) at each of the user's clicks on combo, context being alive.
QMetaObject::Connection onComboClick(QComboBox* combo, const QObject* context, std::function<void(int area)> handler);
// Runs handler() at each of the user's choices of an entry of combo, context being alive.
QMetaObject::Connection onComboChoice(QComboBox* combo, const QObject* context, std::function<void()> handler);

}  // namespace ui
