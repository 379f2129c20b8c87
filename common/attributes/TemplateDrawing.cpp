#include "common/attributes/TemplateDrawing.h"

#include "platform/db/Connection.h"
#include "platform/db/SamePath.h"

#include <QVariantList>

namespace attributes {

namespace {

const QString kLevelColumns[] = {QStringLiteral("Hauptmerkmal_C"), QStringLiteral("Hauptmerkmal_D"),
                                 QStringLiteral("Hauptmerkmal_E"), QStringLiteral("Hauptmerkmal_F"),
                                 QStringLiteral("Hauptmerkmal_G")};
constexpr int kLevels = 5;

}  // namespace

QString LookUpTemplateDrawing(const db::Connection& connection, const QStringList& characteristics, int& count)
{
    count = 0;
    const int level = int(characteristics.size());
    if (level < 1 || level > kLevels)
        return QString();
    // The category must equal "KV_Vorlage" as the database compares text; "_" is no wildcard here.
    QString path = QStringLiteral("Kategorie = ?");
    QVariantList values{QStringLiteral("KV_Vorlage")};
    for (int i = 0; i < level; ++i) {
        path += QStringLiteral(" AND ") + kLevelColumns[i] + QStringLiteral(" = ?");
        values << characteristics.at(i);
    }
    // The template ending exactly at the level first, then those leaving fewer and fewer
    // of the deeper levels empty, last any below the path.
    for (int lastEmpty = kLevels; lastEmpty >= level; --lastEmpty) {
        QString step = path;
        for (int deeper = level; deeper < lastEmpty; ++deeper)
            step += QStringLiteral(" AND ") + kLevelColumns[deeper] + QStringLiteral(" = ''");
        const QList<QVariantList> rows = connection.allRows(
            QStringLiteral("SELECT DISTINCT %1 FROM DraftTabelle WHERE %2 ORDER BY filename")
                .arg(db::pathBytes(QStringLiteral("filename")), step),
            values);
        if (!rows.isEmpty()) {
            count = int(rows.size());
            return rows.first().value(0).toString();
        }
    }
    return QString();
}

}  // namespace attributes
