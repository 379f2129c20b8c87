/*
 * Joins the path and one of two closing sentences into the message; a value other than Document
 * gets the sentence for a revision or copy.
 */
#include "brenvik/records/NameTakenMeanwhile.h"

namespace records {

QString NameTakenMeanwhileText(const QString& path, NotMade what)
{
    return QStringLiteral("Die Datei\r\n\r\n") + path
           + QStringLiteral("\r\n\r\nwurde inzwischen im Verzeichnis angelegt und bleibt, wie sie ist.\r\n")
           + (what == NotMade::Document ? QStringLiteral("Das Dokument wurde nicht erstellt.")
                                        : QStringLiteral("Die Revision oder Kopie wurde nicht erstellt."));
}

}  // namespace records
