#include "common/settings/StartRows.h"

#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "common/settings/NameRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QVariant>

namespace settings {

namespace start_rows {

    struct Row {
        const char16_t* group;
        const char16_t* key;
        const char16_t* value;  // Feld4
    };

    // The rows whose value stands in Feld4: what the loaders take while the row is missing.
    constexpr Row kRows[] = {
        {u"Allgemein", u"AbStatus", u"0"},
        {u"Allgemein", u"DiffUhr", u"1"},
        {u"Allgemein", u"RevNullBez", u"0"},
        {u"Allgemein", u"RevTrennBez", kStartRevTrennBez},
        {u"Allgemein", u"RevZweiStellig", u"0"},
        {u"Allgemein", u"ShowRevNull", u"0"},
        {u"Allgemein", u"ZusDokuTrenn", u"@"},
        {u"Allgemein", u"TxtStichTrenn", u";"},
        {u"OnOff", u"CheckInOut", u"0"},
        {u"OnOff", u"Forward", u"0"},
        {u"WriteDB", u"Timeinterval", u"0"},
    };

}  // namespace start_rows

void insertStartRows(const db::Connection& connection, const QString& orderDirectory)
{
    using namespace start_rows;
    db::Transaction transaction(connection);
    for (const Row& row : kRows)
        insertIniRow(connection, {kSuiteMarker, QString::fromUtf16(row.group), QString::fromUtf16(row.key),
                                  QString::fromUtf16(row.value)});
    for (const QString& name : defaultDisplayNames())
        insertIniRow(connection, {kSuiteMarker, QStringLiteral("Bezeichnung"), name, name});
    for (const QString& name : defaultSpecialTableNames())
        insertIniRow(connection, {kSuiteMarker, QStringLiteral("Tabelle"), name, name});
    // A name list without names: the workbench offers none, as without the row, but does not warn.
    insertIniRow(connection, {kSuiteMarker, QStringLiteral("Dimension"), QStringLiteral("")});
    insertIniRow(connection, {kSuiteMarker, QStringLiteral("Plot"), QStringLiteral("Pfadname"), QVariant(), orderDirectory});
    transaction.commit();
}

}  // namespace settings
