/*
 * Stops names and lines that the text files cannot carry before they are written. A name counts as
 * held when documentLineOf gives a line for it; NamesHeld joins this search with the box, so a
 * caller goes on when it returns true. listFileBytes covers list files and reports a failure by
 * throwing instead of by a box.
 */
#include "common/orders/UnheldNames.h"

#include "common/orders/DocumentLine.h"
#include "common/orders/OrderContext.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace orders {

std::optional<QString> firstUnheldName(const QStringList& names)
{
    // An empty list finds nothing, so NamesHeld then passes without a box.
    const auto unheld =
        std::find_if(names.begin(), names.end(), [](const QString& name) { return !documentLineOf(name); });
    if (unheld == names.end())
        return std::nullopt;
    return *unheld;
}

void ReportUnheldName(OrderContext& context, const QString& name)
{
    // A name of characters the file holds is refused for its end alone.
    const QString why = os::fitsOneLine(name) && endsLikeTranslationMark(name)
                            ? QStringLiteral("Dieser Name endet wie die Angabe einer Übersetzung (<Endung>) und würde aus "
                                             "der Auftragsdatei als anderer Pfad gelesen.")
                            : QStringLiteral("Dieser Name enthält Zeichen, die die Auftragsdatei nicht speichern kann "
                                             "(Zeilenumbruch oder im Zeichensatz Windows-1252 nicht darstellbar).");
    // The busy state ends and the focus moves before the box opens, since the box waits for the
    // user.
    context.ui.setBusy(false);
    context.ui.focus(context.focusWindow);
    context.ui.inform(QStringLiteral("Auftrag nicht erstellt"),
                      name + QStringLiteral("\r\n\r\n") + why
                          + QStringLiteral("\r\n\r\nDer Auftrag wird nicht erstellt. Benennen Sie das Dokument oder "
                                           "sein Verzeichnis um."),
                      ui::Icon::Warning);
}

bool NamesHeld(OrderContext& context, const QStringList& names)
{
    const std::optional<QString> unheld = firstUnheldName(names);
    if (!unheld)
        return true;
    ReportUnheldName(context, *unheld);
    return false;
}

QByteArray listFileBytes(const QString& program, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        // A line that cannot be encoded discards the lines before it too: the throw leaves before
        // bytes is returned, so the caller gets no partial list.
        const std::optional<QByteArray> held = os::toWindows1252(line);
        if (!held)
            throw runtime::Error(52, program,
                                 QStringLiteral("Die Zeile enthält Zeichen, die im Zeichensatz Windows-1252 nicht "
                                                "darstellbar sind, und wird nicht gespeichert: ")
                                     + line);
        bytes += *held + "\r\n";
    }
    return bytes;
}

}  // namespace orders
