/*
 * Fills the name and folder fields of state from the Ini table. Three of the steps only hand the
 * connection, the user interface and their target fields to shared readers; the save folder is
 * read here, and the working folders are read one document type at a time. UserName and
 * SEDocumentsFolder must be set before, as they serve as row key and as fallback.
 */
#include "brenvik/startup/NameFolderSettings.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/WorkingFolders.h"
#include "common/settings/IniRows.h"
#include "common/settings/NameRows.h"
#include "common/settings/PlotRows.h"

#include <QFileInfo>

#include <utility>

namespace startup {

namespace {

const QString kSaveGroup = QStringLiteral("Sicherung");
const QString kSaveKey = QStringLiteral("BearbeitenVon");

// The folder itself when it exists, else the documents folder.
QString existingOrDocuments(const BrenvikState& state, const QString& folder)
{
    // An empty path is not a folder either, so a Null value read as empty text also ends at the
    // documents folder.
    return QFileInfo(folder).isDir() ? folder : state.SEDocumentsFolder;
}

}  // namespace

void ReadPropertyDisplayNames(BrenvikState& state)
{
    settings::readDisplayNames(state.DbConnection, *state.ui, state.PropertyDisplayNames,
                               settings::UnnamedProperty::KeepsItsName);
}

void ReadSpecialTableNames(BrenvikState& state)
{
    settings::readSpecialTableNames(state.DbConnection, *state.ui, state.SpecialTableNames);
}

void ReadOrderDirectory(BrenvikState& state)
{
    settings::readOrderDirectory(state.DbConnection, *state.ui, state.OrderDirectory, state.SharedOrderDirectory);
}

void ReadCurrentSaveFolder(BrenvikState& state)
{
    // The first three columns of a row: user, group and key. The lookup and the insert share it,
    // so a row added here is found at the next run.
    const QVariantList key{state.UserName, kSaveGroup, kSaveKey};
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("*"), key);
    if (rows.recordCount() == 0) {
        // The folder goes into the fifth column; the fourth stays Null.
        settings::insertUnlessPresent(state.DbConnection, key,
                                      {state.UserName, kSaveGroup, kSaveKey, QVariant(), state.SEDocumentsFolder});
        state.CurrentSaveFolder = state.SEDocumentsFolder;
        return;
    }
    // Only state takes the fallback. The stored path stays in its row and counts again once its
    // folder is back.
    state.CurrentSaveFolder = existingOrDocuments(state, rows["Feld5"].textOrEmpty());
}

void ReadAllWorkingFolders(BrenvikState& state)
{
    // The number is the index into WorkingFolder, the word the key in the table. For a new user
    // the order here is also the order in which the rows are added.
    static const std::pair<int16_t, QString> types[] = {
        {1, QStringLiteral("Part")},   {4, QStringLiteral("SheetM")}, {3, QStringLiteral("Assemb")},
        {2, QStringLiteral("Draft")},  {6, QStringLiteral("Weld")},
    };
    for (const auto& [docType, word] : types)
        ReadWorkingFolders(state, docType, word);
    state.AssignedPrinters.fill(QString());
}

}  // namespace startup
