/*
 * Looks up the models linked to one revision of a drawing and fills two parallel lists, where the
 * same index in fileNames and paths means the same model. The caller's lists are cleared only once
 * the query has shown rows.
 */
#include "common/orders/ModelsOfDrawing.h"

#include "common/orders/OrderContext.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "platform/ui/Ui.h"

namespace orders {

namespace models_of_drawing {

    constexpr int kMaxModels = 99;

}  // namespace models_of_drawing

bool ModelsOfDrawing(OrderContext& context, const QString& name, const QString& revision, QStringList& fileNames,
                     QStringList& paths)
{
    bool found = false;
    try {
        // Name and revision are bound as parameters, so an apostrophe in them needs no escaping;
        // DISTINCT lists a link recorded twice once.
        db::Recordset rows(*context.connection,
                           QStringLiteral("SELECT DISTINCT DateinameAssembPart, %1 FROM VerbindungDraftPart "
                                          "WHERE DokuBezDraft = ? AND RevBezDraft = ?")
                               .arg(db::pathBytes(QStringLiteral("PfadAssembPart"))),
                           {name, revision}, db::LockType::ReadOnly);
        if (rows.recordCount() == 0)
            return false;
        // Kept outside the try block's scope so that the handler can still tell a failed query
        // from a failure while reading rows.
        found = true;
        fileNames.clear();
        paths.clear();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            fileNames << rows.field(0).textOrEmpty();
            paths << rows.field(1).textOrEmpty();
            // Tested after the append, so exactly 99 models already bring the warning.
            if (fileNames.size() == models_of_drawing::kMaxModels) {
                context.ui.inform(QStringLiteral("Modelle auf einer Zeichnung"),
                                  QStringLiteral("Es werden maximal 99 Modelle auf einer Zeichnung verarbeitet!"),
                                  ui::Icon::Warning);
                break;
            }
        }
        return true;
    } catch (const std::exception& caught) {
        const bool tormida = context.program == Program::Tormida;
        startup::reportFailure(context.ui, context.focusWindow, QStringLiteral("Versandauftrag"),
                               tormida ? QStringLiteral("Fehler beim Eritteln des Modells zu einer Zeichnung!")
                                       : QStringLiteral("Fehler beim Eritteln der Modelle zu einer Zeichnung!"),
                               caught);
        // In Tormida a failure during the loop gives true, with the models read so far in the
        // lists.
        return tormida && found;
    }
}

}  // namespace orders
