#include "platform/ui/ComboChoice.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace ui {

namespace {

// The act in hand of a wheel turned on the box.
constexpr int kWheelAct = -1;

}  // namespace

// While the user's edit of a box is not given yet: a press on anything outside the box and
// its lists, or a shortcut, leaves the box, also where the focus stays in it (a toolbar's
// command takes no focus).
class ComboChoice::Elsewhere : public QObject {
public:
    explicit Elsewhere(ComboChoice& owner) : QObject(&owner), owner_(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The giving may end the box and this watch: nothing of them is touched after it.
        const QEvent::Type type = event->type();
        if (type == QEvent::Shortcut) {
            owner_.giveEdited();
        } else if (type == QEvent::MouseButtonPress && event->spontaneous()) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && !owns(*widget))
                owner_.giveEdited();
        }
        return false;
    }

private:
    // Whether a press on widget stays in the box: on the box itself, its edit field, or a
    // popup window (its list, a completion's), which the box or another press opened.
    bool owns(QWidget& widget) const
    {
        QComboBox& combo = owner_.combo_;
        return &widget == &combo || combo.isAncestorOf(&widget) || widget.window()->windowType() == Qt::Popup;
    }

    ComboChoice& owner_;
};

ComboChoice& ComboChoice::of(QComboBox& combo)
{
    if (auto* watch = combo.findChild<ComboChoice*>(QString(), Qt::FindDirectChildrenOnly))
        return *watch;
    return *new ComboChoice(combo);
}

ComboChoice::ComboChoice(QComboBox& combo) : QObject(&combo), combo_(combo)
{
    combo.installEventFilter(this);
    // The open list is a window of its own, which the box keeps when its view is replaced.
    list_ = combo.view()->window();
    list_->installEventFilter(this);
    watchEdit(combo.lineEdit());
    connect(&combo, &QComboBox::activated, this, &ComboChoice::activated);
    // A row walked to by the arrows is the user's, also where its text is the one shown.
    connect(&combo, &QComboBox::currentIndexChanged, this, [this] { textChanged(true); });
}

void ComboChoice::watchEdit(QLineEdit* edit)
{
    if (edit == nullptr || edit == edit_)
        return;
    edit_ = edit;
    shown_ = edit->text();
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::returnPressed, this, [this, edit] {
        if (edit == combo_.lineEdit())
            enterPressed();
    });
    // Only a text the user changes is theirs: a middle click under X11 pastes, with nothing
    // to paste, the text that stands.
    connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
        if (edit != combo_.lineEdit())
            return;
        typed_ = true;
        if (text != shown_)
            setEdited(true);
    });
    connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
        if (edit != combo_.lineEdit())
            return;
        const bool changed = text != shown_;
        shown_ = text;
        if (!std::exchange(typed_, false))
            textChanged(changed);
    });
    // Enter chooses among the entries; a text typed is never added to them.
    combo_.setInsertPolicy(QComboBox::NoInsert);
}

bool ComboChoice::eventFilter(QObject* watched, QEvent* event)
{
    // The box's parts are told apart by pointer: they are gone while the box is destroyed,
    // and its list's window hides then; the box is asked only where it is still one.
    const QEvent::Type type = event->type();
    if (watched == &combo_) {
        // The box's own events: a press on it is one on its drop-down button (the edit field
        // covers the text part); a key or the focus leaving comes after the list's closing.
        if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::FocusOut)
            listClosed_ = false;
        if (type == QEvent::MouseButtonPress && event->spontaneous())
            Q_EMIT clicked(ComboButton);
        if (type == QEvent::KeyPress) {
            noteEnter(static_cast<QKeyEvent*>(event));
            if (event->spontaneous())
                noteAct(static_cast<QKeyEvent*>(event)->key());
        }
        if (type == QEvent::KeyRelease)
            actInHand_ = 0;
        // The wheel turns the box only where it has the focus; elsewhere it scrolls the page.
        if (type == QEvent::Wheel && combo_.hasFocus())
            noteAct(kWheelAct);
        // The user leaves the box, unless for its own list. A box whose window closes, or
        // which is being destroyed and so no longer a combo box, is not left but gone.
        if (type == QEvent::FocusOut) {
            actInHand_ = 0;
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason
                && qobject_cast<QComboBox*>(watched) != nullptr && !combo_.window()->isHidden())
                giveEdited();
        }
        // An edit field made for the box is watched once it is ready to be shown.
        if (type == QEvent::ChildPolished)
            watchEdit(qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(event)->child()));
    } else if (watched == list_) {
        // A pick from the list closes it, then activates the entry; the focus comes back to
        // the box in between. The closing is over once the events in hand are.
        if (type == QEvent::Hide) {
            listClosed_ = true;
            QTimer::singleShot(0, this, [this] { listClosed_ = false; });
        }
    } else if (watched == edit_) {
        // A press on the edit field places the caret or selects; it gives nothing.
        if (type == QEvent::MouseButtonPress)
            listClosed_ = false;
        if (type == QEvent::KeyPress) {
            noteEnter(static_cast<QKeyEvent*>(event));
            if (event->spontaneous())
                noteAct(static_cast<QKeyEvent*>(event)->key());
        }
    }
    return false;
}

void ComboChoice::noteEnter(const QKeyEvent* key)
{
    const auto* edit = qobject_cast<const QLineEdit*>(edit_.data());
    if (edit != nullptr && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
        shownAtEnter_ = edit->text();
    else
        shownAtEnter_.reset();
}

void ComboChoice::noteAct(int act)
{
    actInHand_ = act;
    QTimer::singleShot(0, this, [this, act] {
        if (actInHand_ == act)
            actInHand_ = 0;
    });
}

bool ComboChoice::editingAct() const
{
    switch (actInHand_) {
    case 0:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        return true;
    }
}

void ComboChoice::textChanged(bool changed)
{
    // The user's key or wheel on the box edits it: the arrows walk its entries, a letter is
    // completed. Leaving it and Enter only change what is given; without an act of the user
    // the program set the text or row, and what the user made before is gone.
    if (editingAct()) {
        if (changed)
            setEdited(true);
    } else if (actInHand_ == 0) {
        setEdited(false);
    }
}

void ComboChoice::setEdited(bool edited)
{
    edited_ = edited && combo_.lineEdit() != nullptr;
    // The watch for a press elsewhere runs only while an edit waits to be given.
    if (edited_ && elsewhere_ == nullptr) {
        elsewhere_ = new Elsewhere(*this);
        qApp->installEventFilter(elsewhere_);
    } else if (!edited_ && elsewhere_ != nullptr) {
        // It may be telling the press elsewhere right now.
        qApp->removeEventFilter(elsewhere_);
        std::exchange(elsewhere_, nullptr)->deleteLater();
    }
}

void ComboChoice::activated(int row)
{
    // A box without an edit field activates an entry only at the user's act. With an edit
    // field, Qt also activates the entry the field shows when the focus leaves it or Enter
    // is pressed, and the one its arrows walk to: only the activation right after the list's
    // closing is a pick.
    if (combo_.lineEdit() == nullptr || std::exchange(listClosed_, false))
        choose(row);
}

void ComboChoice::enterPressed()
{
    listClosed_ = false;
    // With the whole text selected, as the focus coming by Tab leaves it, the box's completion
    // puts its current entry's text in place of the one shown before Enter is told: the
    // text the user saw is the one chosen.
    QLineEdit* edit = combo_.lineEdit();
    if (shownAtEnter_ && edit->text() != *shownAtEnter_)
        edit->setText(*shownAtEnter_);
    shownAtEnter_.reset();
    const int row = entryOfText();
    if (row < 0) {
        // A text of the user's own is given as it stands; one the program set is no choice.
        if (edited_)
            giveEdited();
        return;
    }
    showEntry(row);
    choose(row);
}

int ComboChoice::entryOfText() const
{
    const QString text = combo_.currentText();
    int row = combo_.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (row < 0) {
        const QCompleter* completer = combo_.completer();
        const bool caseSensitive = completer != nullptr && completer->caseSensitivity() == Qt::CaseSensitive;
        row = combo_.findText(text, caseSensitive ? Qt::MatchFixedString | Qt::MatchCaseSensitive
                                                  : Qt::MatchFlags(Qt::MatchFixedString));
    }
    return row;
}

void ComboChoice::giveEdited()
{
    if (!edited_)
        return;
    setEdited(false);
    // The entry named is shown as spelled in the list.
    const int row = entryOfText();
    if (row < 0) {
        Q_EMIT clicked(ComboText);
        return;
    }
    showEntry(row);
    Q_EMIT clicked(ComboList);
}

void ComboChoice::showEntry(int row)
{
    combo_.setCurrentIndex(row);
    if (combo_.currentText() != combo_.itemText(row))
        combo_.setEditText(combo_.itemText(row));
}

void ComboChoice::choose(int row)
{
    setEdited(false);
    const QPointer<ComboChoice> alive(this);
    Q_EMIT clicked(ComboList);
    if (alive)
        Q_EMIT chosen(row);
}

QMetaObject::Connection onComboClick(QComboBox* combo, const QObject* context, std::function<void(int area)> handler)
{
    return QObject::connect(&ComboChoice::of(*combo), &ComboChoice::clicked, context, std::move(handler));
}

QMetaObject::Connection onComboChoice(QComboBox* combo, const QObject* context, std::function<void()> handler)
{
    return QObject::connect(&ComboChoice::of(*combo), &ComboChoice::chosen, context,
                            [handler = std::move(handler)](int) { handler(); });
}

}  // namespace ui
