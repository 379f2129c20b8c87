#include "brenvik/startup/NameFolderSettings.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/WorkingFolders.h"
#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "platform/runtime/Text.h"

#include <QFileInfo>

#include <utility>

namespace startup {

namespace {

// The lower-case key and default name of each display name, in PropertyName order.
const std::array<std::pair<QString, QString>, kPropertyNames>& displayNameKeys()
{
    static const std::array<std::pair<QString, QString>, kPropertyNames> keys{{
        {QStringLiteral("autor"), QStringLiteral("Autor")},
        {QStringLiteral("bearbeiter"), QStringLiteral("Bearbeiter")},
        {QStringLiteral("erstellt"), QStringLiteral("Erstellt")},
        {QStringLiteral("firma"), QStringLiteral("Firma")},
        {QStringLiteral("geändert"), QStringLiteral("Geändert")},
        {QStringLiteral("hauptmerkmal a"), QStringLiteral("Hauptmerkmal A")},
        {QStringLiteral("hauptmerkmal b"), QStringLiteral("Hauptmerkmal B")},
        {QStringLiteral("kategorie"), QStringLiteral("Kategorie")},
        {QStringLiteral("manager"), QStringLiteral("Manager")},
        {QStringLiteral("material"), QStringLiteral("Material")},
        {QStringLiteral("projekt"), QStringLiteral("Projekt")},
        {QStringLiteral("thema"), QStringLiteral("Thema")},
        {QStringLiteral("titel"), QStringLiteral("Titel")},
        {QStringLiteral("stichwörter"), QStringLiteral("Stichwörter")},
    }};
    return keys;
}

const QString kSpecialTableName = QStringLiteral("Sondertabelle");
const QString kSaveGroup = QStringLiteral("Sicherung");
const QString kSaveKey = QStringLiteral("BearbeitenVon");

// The folder itself when it exists, else the documents folder.
QString existingOrDocuments(const BrenvikState& state, const QString& folder)
{
    return QFileInfo(folder).isDir() ? folder : state.SEDocumentsFolder;
}

}  // namespace

void ReadPropertyDisplayNames(BrenvikState& state)
{
    const auto& keys = displayNameKeys();
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("Feld3, Feld4"),
                          {settings::kSuiteMarker, QStringLiteral("Bezeichnung")});
    if (rows.recordCount() == 0) {
        settings::warnWrongEntry(*state.ui, settings::defaultsTakenText(QStringLiteral("Bezeichnung")));
        for (int i = 0; i < kPropertyNames; ++i)
            state.PropertyDisplayNames[size_t(i)] = keys[size_t(i)].second;
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = runtime::lower(rows["Feld3"].textOrEmpty());
        for (size_t i = 0; i < keys.size(); ++i) {
            if (key != keys[i].first)
                continue;
            const QString name = rows["Feld4"].textOrEmpty();
            state.PropertyDisplayNames[i] = name.isEmpty() ? keys[i].second : name;
        }
    }
}

void ReadSpecialTableNames(BrenvikState& state)
{
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("Feld3, Feld4"),
                          {settings::kSuiteMarker, QStringLiteral("Tabelle")}, db::LockType::ReadOnly);
    for (size_t i = 0; i < state.SpecialTableNames.size(); ++i)
        state.SpecialTableNames[i] = kSpecialTableName + QString::number(i + 1);
    if (rows.recordCount() == 0) {
        settings::warnWrongEntry(*state.ui, settings::defaultsTakenText(QStringLiteral("Tabelle")));
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = runtime::lower(rows["Feld3"].textOrEmpty());
        for (size_t i = 0; i < state.SpecialTableNames.size(); ++i)
            if (key == runtime::lower(kSpecialTableName) + QString::number(i + 1))
                state.SpecialTableNames[i] = rows["Feld4"].text();
    }
}

void ReadOrderDirectory(BrenvikState& state)
{
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("Feld5"),
                          {settings::kSuiteMarker, QStringLiteral("Plot"), QStringLiteral("Pfadname")},
                          db::LockType::ReadOnly);
    if (rows.recordCount() == 0) {
        settings::warnWrongEntry(*state.ui,
                                 QStringLiteral("Falscher Eintrag bei 'Plot'u. 'Pfadname' in der Ini-Tabelle!"));
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        state.OrderDirectory = rows["Feld5"].textOrEmpty();
        if (!QFileInfo(state.OrderDirectory).isDir())
            state.OrderDirectory.clear();
        state.SharedOrderDirectory = state.OrderDirectory;
    }
}

void ReadCurrentSaveFolder(BrenvikState& state)
{
    const QVariantList key{state.UserName, kSaveGroup, kSaveKey};
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("*"), key);
    if (rows.recordCount() == 0) {
        settings::insertUnlessPresent(state.DbConnection, key,
                                      {state.UserName, kSaveGroup, kSaveKey, QVariant(), state.SEDocumentsFolder});
        state.CurrentSaveFolder = state.SEDocumentsFolder;
        return;
    }
    state.CurrentSaveFolder = existingOrDocuments(state, rows["Feld5"].textOrEmpty());
}

void ReadAllWorkingFolders(BrenvikState& state)
{
    static const std::pair<int16_t, QString> types[] = {
        {1, QStringLiteral("Part")},   {4, QStringLiteral("SheetM")}, {3, QStringLiteral("Assemb")},
        {2, QStringLiteral("Draft")},  {6, QStringLiteral("Weld")},
    };
    for (const auto& [docType, word] : types)
        ReadWorkingFolders(state, docType, word);
    state.AssignedPrinters.fill(QString());
}

}  // namespace startup
