#include "scripts/dbtool/OfficeSettings.h"

#include "scripts/dbtool/DemoRevisionSetting.h"

#include "common/settings/IniTable.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

namespace tools {

namespace {

// The error number of a path that cannot be written.
constexpr int kFileAccessNumber = 75;

struct OfficeRow {
    const char16_t* group;
    const char16_t* key;
    const char16_t* value;  // Feld4
};

// The groups whose value stands in Feld4, with the values the programs take as their
// defaults; the switches are on, so that the demo shows check-in/out and the workflow.
constexpr OfficeRow kRows[] = {
    {u"Allgemein", u"AbStatus", u"0"},
    {u"Allgemein", u"DiffUhr", u"1"},
    {u"Allgemein", u"RevNullBez", u"0"},
    {u"Allgemein", u"RevTrennBez", kDemoRevTrennBez},
    {u"Allgemein", u"RevZweiStellig", u"0"},
    {u"Allgemein", u"ShowRevNull", u"0"},
    {u"Allgemein", u"ZusDokuTrenn", u"@"},
    {u"Allgemein", u"TxtStichTrenn", u";"},
    {u"Bezeichnung", u"Autor", u"Autor"},
    {u"Bezeichnung", u"Bearbeiter", u"Bearbeiter"},
    {u"Bezeichnung", u"Erstellt", u"Erstellt"},
    {u"Bezeichnung", u"Firma", u"Firma"},
    {u"Bezeichnung", u"Geändert", u"Geändert"},
    {u"Bezeichnung", u"Hauptmerkmal A", u"Hauptmerkmal A"},
    {u"Bezeichnung", u"Hauptmerkmal B", u"Hauptmerkmal B"},
    {u"Bezeichnung", u"Kategorie", u"Kategorie"},
    {u"Bezeichnung", u"Manager", u"Manager"},
    {u"Bezeichnung", u"Material", u"Material"},
    {u"Bezeichnung", u"Projekt", u"Projekt"},
    {u"Bezeichnung", u"Thema", u"Thema"},
    {u"Bezeichnung", u"Titel", u"Titel"},
    {u"Bezeichnung", u"Stichwörter", u"Stichwörter"},
    {u"Tabelle", u"Sondertabelle1", u"Sondertabelle1"},
    {u"Tabelle", u"Sondertabelle2", u"Sondertabelle2"},
    {u"Tabelle", u"Sondertabelle3", u"Sondertabelle3"},
    {u"OnOff", u"CheckInOut", u"1"},
    {u"OnOff", u"Forward", u"1"},
    {u"WriteDB", u"Zeitinterval", u"10000"},
};

// The keys of the change-time rows, one per document table.
constexpr const char16_t* kChangeTimeKeys[] = {u"PART", u"DRAFT", u"ASSEMB", u"SHEETM", u"WELD"};

void insertRow(const db::Connection& connection, const QString& group, const QString& key, const QVariant& feld4,
               const QVariant& feld5 = QVariant())
{
    connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)"),
                       {settings::kSuiteMarker, group, key, feld4, feld5});
}

// The order directory beside the database, created when it is missing.
QString madeOrderDirectoryOf(const QString& path)
{
    const QString folder = orderDirectoryOf(path);
    if (!QDir().mkpath(folder))
        throw runtime::Error(kFileAccessNumber, QStringLiteral("kelvana-db"),
                             QStringLiteral("Das Verzeichnis kann nicht angelegt werden: %1").arg(folder));
    return folder;
}

}  // namespace

QString orderDirectoryOf(const QString& path)
{
    return QFileInfo(path).absolutePath() + QStringLiteral("/Auftraege");
}

void writeOfficeSettings(const db::Connection& connection, const QString& path)
{
    for (const OfficeRow& row : kRows)
        insertRow(connection, QString::fromUtf16(row.group), QString::fromUtf16(row.key), QString::fromUtf16(row.value));
    insertRow(connection, QStringLiteral("Plot"), QStringLiteral("Pfadname"), QVariant(), madeOrderDirectoryOf(path));
    // The demo's documents are its last write: their time plus one minute, as a writer stores it.
    const QString changeTime = runtime::generalDateText(runtime::Clock::now().addSecs(60));
    for (const char16_t* key : kChangeTimeKeys)
        insertRow(connection, QStringLiteral("WriteDB"), QString::fromUtf16(key), changeTime);
}

}  // namespace tools
