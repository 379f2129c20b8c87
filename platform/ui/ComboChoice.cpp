#include "platform/ui/ComboChoice.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace ui {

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
}

void ComboChoice::watchEdit(QLineEdit* edit)
{
    if (edit == nullptr || edit == edit_)
        return;
    edit_ = edit;
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::returnPressed, this, [this, edit] {
        if (edit == combo_.lineEdit())
            enterPressed();
    });
    // Enter chooses among the entries; a text typed is never added to them.
    combo_.setInsertPolicy(QComboBox::NoInsert);
}

bool ComboChoice::eventFilter(QObject* watched, QEvent* event)
{
    // Only pointers are compared here: the box's own parts are gone while it is destroyed,
    // and its list's window hides then.
    const QEvent::Type type = event->type();
    if (watched == &combo_) {
        // The box's own events: a press on it is one on its drop-down button (the edit field
        // covers the text part); a key or the focus leaving comes after the list's closing.
        if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::FocusOut)
            listClosed_ = false;
        if (type == QEvent::MouseButtonPress && event->spontaneous())
            Q_EMIT clicked(ComboButton);
        if (type == QEvent::KeyPress)
            noteEnter(static_cast<QKeyEvent*>(event));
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
        // Only the user's own press on the edit field is a click: the box hands the field
        // events of its own too.
        if (type == QEvent::MouseButtonPress) {
            listClosed_ = false;
            if (event->spontaneous())
                Q_EMIT clicked(ComboText);
        }
        if (type == QEvent::KeyPress)
            noteEnter(static_cast<QKeyEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

void ComboChoice::noteEnter(const QKeyEvent* key)
{
    const auto* edit = qobject_cast<const QLineEdit*>(edit_.data());
    if (edit != nullptr && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
        shownAtEnter_ = edit->text();
    else
        shownAtEnter_.reset();
}

void ComboChoice::activated(int row)
{
    // A box without an edit field activates an entry only at the user's act. With an edit
    // field, Qt also activates the entry the field shows when the focus leaves it or Enter
    // is pressed: only the activation right after the list's closing is a pick.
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
    const QString text = edit->text();
    // The entry spelled exactly so, else the one the box's own completion matches.
    int row = combo_.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (row < 0) {
        const QCompleter* completer = combo_.completer();
        const bool caseSensitive = completer != nullptr && completer->caseSensitivity() == Qt::CaseSensitive;
        row = combo_.findText(text, caseSensitive ? Qt::MatchFixedString | Qt::MatchCaseSensitive
                                                  : Qt::MatchFlags(Qt::MatchFixedString));
    }
    if (row < 0)
        return;
    combo_.setCurrentIndex(row);
    if (combo_.currentText() != combo_.itemText(row))
        combo_.setEditText(combo_.itemText(row));
    choose(row);
}

void ComboChoice::choose(int row)
{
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
