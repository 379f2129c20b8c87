#include "brenvik/startup/TemplateZipSettings.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/settings/IniRows.h"
#include "common/records/PathParts.h"
#include "common/secrets/ZipPasswordSeal.h"
#include "platform/crypto/SecretBox.h"

#include <QStringList>

#include <array>

namespace startup {

void ReadTemplatePaths(BrenvikState& state)
{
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
        if (entry < 0 || read[size_t(entry)])
            continue;
        read[size_t(entry)] = true;
        const QString path = rows["Feld5"].text();
        state.TemplatePaths[size_t(entry)] = {records::FileNameOfPath(path), path};
    }
}

void ReadZipSettings(BrenvikState& state)
{
    static const QStringList levels{"Normal", "Maximum", "Minimum", "Schnell"};
    const secrets::ZipPasswordSeal seal(state.DbConnection);
    const QString defaultPassword = seal.DefaultZipPassword();

    const QVariantList key{state.UserName, secrets::kZipGroup};
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("*"), key);
    if (rows.recordCount() == 0) {
        settings::insertUnlessPresent(state.DbConnection, key,
                                      {state.UserName, secrets::kZipGroup, levels[0], seal.seal(defaultPassword)});
        state.ZipLevel = 0;
        state.ZipPassword = defaultPassword;
        return;
    }

    // Both corrections go back in the one write of the row.
    const qsizetype level = levels.indexOf(rows["Feld3"].textOrEmpty());
    state.ZipLevel = int16_t(level < 0 ? 0 : level);
    if (level < 0)
        rows["Feld3"].setValue(levels[0]);

    const QString stored = rows["Feld4"].text();
    const QString password = seal.clear(stored);
    if (password.isEmpty()) {
        state.ZipPassword = defaultPassword;
        rows["Feld4"].setValue(seal.seal(defaultPassword));
    } else {
        state.ZipPassword = password.size() > secrets::kMaxZipPasswordLength ? defaultPassword : password;
        if (!crypto::isSealed(stored))
            rows["Feld4"].setValue(seal.seal(password));
    }
    if (rows.editMode() != db::EditMode::None)
        rows.update();
}

}  // namespace startup
