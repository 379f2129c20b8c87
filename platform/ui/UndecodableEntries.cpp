/*
 * Adds a greyed row with an explaining tip to a list widget for each name passed in.
 */
#include "platform/ui/UndecodableEntries.h"

#include <QListWidget>

namespace ui {

void addUndecodableEntries(QListWidget& list, const QStringList& shownNames)
{
    for (const QString& name : shownNames) {
        // Naming the list as parent appends the row at its end and hands it over to the list.
        auto* entry = new QListWidgetItem(name + QStringLiteral("  (Name nicht lesbar)"), &list);
        entry->setFlags(Qt::NoItemFlags);
        entry->setToolTip(QStringLiteral("Der Name ist nicht in UTF-8 geschrieben (z.B. aus einem nicht umgewandelten "
                                         "Archiv).\nDer Eintrag kann nicht verwendet werden: Benennen Sie ihn um "
                                         "(z.B. mit convmv)."));
    }
}

}  // namespace ui
