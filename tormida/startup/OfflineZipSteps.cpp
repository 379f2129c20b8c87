#include "tormida/startup/OfflineZipSteps.h"

#include "common/secrets/ZipSettingsRow.h"
#include "common/settings/IniRows.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <QStringList>

namespace startup {

namespace {

    const QString kOfflineGroup = QStringLiteral("OfflineDaten");
    const QString kDefaultOrderKind = QStringLiteral("Plot");
    const QString kDefaultNameOption = QStringLiteral("(1)");
    const QString kDefaultModelKind = QStringLiteral("Export");

    // The word of words that equals value without regard to case; empty when none does.
    QString canonicalWord(const QStringList& words, const QString& value)
    {
        for (const QString& word : words)
            if (word.toUpper() == value.toUpper())
                return word;
        return QString();
    }

    // Reads one column of the offline row into held: an accepted word as its canonical
    // form, else fallback, which then goes into the row too.
    void readOfflineColumn(db::Recordset& row, const QString& column, const QStringList& words, const QString& fallback,
                           QString& held)
    {
        held = canonicalWord(words, row[column].text());
        if (held.isEmpty()) {
            held = fallback;
            row[column].setValue(fallback);
        }
    }

    void warnZipPasswordTooLong(const TormidaState& state)
    {
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("ZIP-Daten 'Anwender'"),
                         QStringLiteral("Das gespeicherte Passwort für Zip-Archive ist länger als 16 Zeichen!\r\n\r\n"
                                        "Bis zum nächsten Start wird das Standard-Passwort verwendet."),
                         ui::Icon::Warning);
    }

}  // namespace

void ReadOfflineTasks(const TormidaState& state, FinderSettings& fresh)
{
    static const QStringList orderKinds{"Plot", "PDF", "TIFF", "Export", "DirectMail"};
    static const QStringList nameOptions{"(1)", "(2)"};
    static const QStringList modelKinds{"Export", "BOM"};

    const QVariantList key{state.UserName, kOfflineGroup};
    db::Recordset row;
    settings::openIniRows(row, fresh.DbConnection, QStringLiteral("*"), key);
    if (row.recordCount() == 0) {
        settings::insertUnlessPresent(fresh.DbConnection, key,
                                      key + QVariantList{kDefaultOrderKind, kDefaultNameOption, kDefaultModelKind});
        fresh.CurrentOrderKind = kDefaultOrderKind;
        fresh.OutputNameOption = kDefaultNameOption;
        fresh.CurrentModelOrderKind = kDefaultModelKind;
        return;
    }
    if (row["Feld3"].text().isEmpty()) {
        row["Feld3"].setValue(kDefaultOrderKind);
        row["Feld4"].setValue(kDefaultNameOption);
        row["Feld5"].setValue(kDefaultModelKind);
    }
    readOfflineColumn(row, QStringLiteral("Feld3"), orderKinds, kDefaultOrderKind, fresh.CurrentOrderKind);
    readOfflineColumn(row, QStringLiteral("Feld4"), nameOptions, kDefaultNameOption, fresh.OutputNameOption);
    readOfflineColumn(row, QStringLiteral("Feld5"), modelKinds, kDefaultModelKind, fresh.CurrentModelOrderKind);
    if (row.editMode() != db::EditMode::None)
        row.update();
}

void ReadZipSettings(const TormidaState& state, FinderSettings& fresh)
{
    const secrets::ZipSettings zip = secrets::readZipSettings(fresh.DbConnection, state.UserName, *state.ui, state.KeyFileNotice);
    fresh.ZipLevel = zip.level;
    fresh.ZipPassword = zip.password;
    if (zip.storedPasswordTooLong)
        warnZipPasswordTooLong(state);
}

}  // namespace startup
