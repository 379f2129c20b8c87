/*
 * Builds the German explanation for a missing or wrong path to the order directory and asks
 * whether to continue in the local folder. The context is switched to that folder before the box
 * opens, so the answer decides the return value alone, and a caller that gets false still holds
 * the changed directory.
 */
#include "common/orders/StandardDirectory.h"

#include "common/orders/OrderContext.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QStringList>

namespace orders {

QString missingOrderDirectoryText(const QString& directoryName, const QString& folder)
{
    const QStringList lines{
        QStringLiteral("Der Pfadname zum ") + directoryName + QStringLiteral(" fehlt oder ist falsch eingetragen!"),
        QString(),
        QStringLiteral("Eintrag steht in der Tabelle 'Ini' der Datenbank."),
        QString(),
        QStringLiteral("Eintrag erfolgt in der Form:"),
        QStringLiteral("Feld1 = !KV_Ini"),
        QStringLiteral("Feld2 = Plot"),
        QStringLiteral("Feld3 = Pfadname    (Hinweis: 'Pfadname' ist Suchbegriff)"),
        QStringLiteral("Feld4 = Achtung: Wird nicht ausgewertet."),
        QStringLiteral("Feld5 = z.B.: W:\\VersandPlotDateien"),
        QString(),
        QStringLiteral("Es wird der Pfadname zum Standardverzeichnis verwendet:"),
        folder,
    };
    // The empty entries become blank lines, because join puts a separator on both sides of them;
    // the last line, the folder, gets no line end.
    return lines.join(QStringLiteral("\r\n"));
}

bool askForStandardDirectory(OrderContext& context, StandardDirectoryAsker asker)
{
    context.OrderDirectory = context.OfflineDispatchFolder;
    ui::Box box{QStringLiteral("Versand-/Plotauftrag in Standardverzeichnis?"),
                missingOrderDirectoryText(QStringLiteral("Versand- u. Plotverzeichnis"),
                                          QDir::toNativeSeparators(context.OfflineDispatchFolder)),
                ui::Icon::Question, ui::Buttons::OkCancel, 0};
    // The asker is tested before the program: the order list gets its own title in Tormida too,
    // and the warning icon is left to an order writer there.
    if (asker == StandardDirectoryAsker::OrderList)
        box.title = QStringLiteral("Plotauftrag in Standardverzeichnis?");
    else if (context.program == Program::Tormida) {
        box.title = QStringLiteral("Versand-/Plotauftrag");
        box.icon = ui::Icon::Warning;
    }
    context.ui.focus(context.focusWindow);
    return context.ui.message(box) == ui::Answer::Ok;
}

}  // namespace orders
