/*
 * Picks an entry of a non-editable combo box by its text and lists the entries.
 */
#include "platform/ui/ChoiceList.h"

namespace ui {

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
}

bool ChoiceList::setText(const QString& text)
{
    // Handled before the search, so an empty entry in the list is not chosen here.
    if (text.isEmpty()) {
        setCurrentIndex(-1);
        return true;
    }
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

QStringList ChoiceList::entries() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

}  // namespace ui
