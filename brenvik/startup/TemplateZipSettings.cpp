/*
 * Fills the template entries from the user's Ini rows and copies the zip level and password from
 * the result of the secrets module, which does the checking and rewriting itself.
 */
#include "brenvik/startup/TemplateZipSettings.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/settings/IniRows.h"
#include "common/records/PathParts.h"
#include "common/secrets/ZipSettingsRow.h"

#include <QStringList>

#include <array>

namespace startup {

void ReadTemplatePaths(BrenvikState& state)
{
    // A word's position is its index in TemplatePaths, so the order is fixed: "SheetM" fills entry
    // 3.
    static const QStringList typeWords{"Part", "Draft", "Assemb", "SheetM", "Weld"};
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("Feld4, Feld5"),
                          {state.UserName, QStringLiteral("Template"), QStringLiteral("Pfadname")});
    if (rows.recordCount() == 0) {
        for (auto& entry : state.TemplatePaths)
            entry.fill(QString());
        return;
    }
    // A type's first row holds its path: the store empties any further row of the type.
    std::array<bool, 5> read{};
    for (; !rows.eof(); rows.moveNext()) {
        if (rows["Feld4"].isNull())
            continue;
        const qsizetype entry = typeWords.indexOf(rows["Feld4"].text());
        // Tested before Feld5 is read, so a further row of a type is skipped even with a Null
        // path.
        if (entry < 0 || read[size_t(entry)])
            continue;
        read[size_t(entry)] = true;
        const QString path = rows["Feld5"].text();
        state.TemplatePaths[size_t(entry)] = {records::FileNameOfPath(path), path};
    }
}

void ReadZipSettings(BrenvikState& state)
{
    const secrets::ZipSettings zip = secrets::readZipSettings(state.DbConnection, state.UserName, *state.ui, state.KeyFileNotice);
    // Assigned only after the read, so a throw leaves both former values.
    state.ZipLevel = zip.level;
    state.ZipPassword = zip.password;
}

}  // namespace startup
