// The panel's values as the user's own defaults: plot or PDF data, zip settings (the
// password sealed), PDF storage place and folder; the printer set-up and the password
// generator beside them.

#include "tormida/plotlist/OrderPanel.h"

#include "common/orders/PasswordLength.h"
#include "common/orders/PasswordGenerator.h"
#include "common/secrets/ZipPasswordSeal.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

namespace plotlist {

namespace plotdefaultsstore {

const QStringList kCompressionWords{QStringLiteral("Normal"), QStringLiteral("Maximum"), QStringLiteral("Minimum"),
                                    QStringLiteral("Schnell")};

// The distinct rows of the user's group (and key, when given), first stored first.
db::Recordset userGroupRows(const TormidaState& state, const QString& group, const QString& key = {})
{
    QString sql = QStringLiteral("SELECT MIN(rowid) AS id, Feld3 FROM Ini WHERE Feld1 = ? AND Feld2 = ?");
    QVariantList parameters{state.UserName, group};
    if (!key.isEmpty()) {
        sql += QStringLiteral(" AND Feld3 = ?");
        parameters << key;
    }
    sql += QStringLiteral(" GROUP BY Feld1, Feld2, Feld3, Feld4, Feld5 ORDER BY MIN(rowid)");
    return db::Recordset(state.DbConnection, sql, parameters);
}

void showCannotStore(const TormidaState& state, const QString& firstLine)
{
    state.ui->message(ui::Box{QString(),
                              firstLine + QStringLiteral("\r\n\r\nMögliche Ursache.\r\n- Die Ini-Tabelle wurde falsch editiert."),
                              ui::Icon::None, ui::Buttons::Ok, 0});
}

runtime::Error notNumeric(const TormidaState& state, const QString& text)
{
    return runtime::Error(13, state.ui->programName(), QStringLiteral("Typen unverträglich: ") + text);
}

// A scale typed with a decimal comma or point, in the comma form it is stored in.
QString scaleText(const QString& text)
{
    return text.contains(u',') ? text : QString(text).replace(u'.', u',');
}

}  // namespace plotdefaultsstore

void OrderPanel::OpCprLevelClick(int index)
{
    if (index >= 0 && index <= 3)
        state_.ZipLevel = int16_t(index);
}

void OrderPanel::CmPlotEigenClick(int index)
{
    try {
        switch (index) {
        case 0: {
            // A printer of its own: the choice becomes neither the system's default nor the program's.
            QPrinter printer;
            QPrintDialog dialog(&printer, state_.MainWindow);
            dialog.setOptions({});
            state_.ui->runModal(dialog);
            break;
        }
        case 1:
            storePlotDefaults();
            break;
        case 2:
            storeZipSettings();
            break;
        case 3:
            generatePassword();
            break;
        case 4:
            storePdfStoragePlace();
            break;
        default:
            break;
        }
    } catch (const std::exception& caught) {
        state_.ui->setBusy(false);
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Plotauftrag erstellen"),
                               QStringLiteral("Fehler beim Ändern der Plotdaten oder Offline-Daten!"), caught);
    }
}

void OrderPanel::storePlotDefaults()
{
    using namespace plotdefaultsstore;
    const bool plot = state_.CurrentOrderKind == u"Plot";
    if (!plot && state_.CurrentOrderKind != u"PDF")
        return;
    const QString group = plot ? QStringLiteral("Plot") : QStringLiteral("PDF");
    db::Recordset rows = userGroupRows(state_, group);
    if (rows.recordCount() == 0) {
        showCannotStore(state_, plot ? QStringLiteral("Der neue Standard kann nicht eingetragen werden!")
                                     : QStringLiteral("Der neue Standard 'PDF' kann nicht eingetragen werden!"));
        return;
    }
    // Every value is checked before the first row changes.
    const QString copiesText = CbPlotDaten[3]->currentText();
    const std::optional<int16_t> copies = runtime::textToInt16(copiesText);
    if (!copies)
        throw notNumeric(state_, copiesText);
    const QString scaleValue = scaleText(CbPlotDaten[4]->currentText());
    const std::optional<double> scale = runtime::parseNumber(scaleValue);
    if (!scale)
        throw notNumeric(state_, CbPlotDaten[4]->currentText());

    settings::OutputDefaults defaults = plot ? state_.PlotDefaults : settings::OutputDefaults(state_.PdfDefaults);
    defaults.Printer = CbPlotDaten[0]->currentText();
    defaults.PaperSize = CbPlotDaten[1]->currentText();
    defaults.ColorMode = plot && ChPlotSendTo[4]->isChecked() ? settings::kBlack : settings::kInColor;
    defaults.NumCopies = *copies;
    defaults.Orientation = OpPlotSendTo[1]->isChecked()   ? settings::kPortraitWord
                           : OpPlotSendTo[2]->isChecked() ? settings::kLandscapeWord
                                                          : settings::kDetermine;
    defaults.PlotScale = *scale;
    const QHash<QString, QString> values{{QStringLiteral("PRINTER"), defaults.Printer},
                                         {QStringLiteral("PAPERSIZE"), defaults.PaperSize},
                                         {QStringLiteral("COLORMODE"), defaults.ColorMode},
                                         {QStringLiteral("NUMCOPIES"), copiesText},
                                         {QStringLiteral("ORIENTATION"), defaults.Orientation},
                                         {QStringLiteral("PLOTSCALE"), scaleValue}};
    db::Transaction transaction(state_.DbConnection);
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = rows[QStringLiteral("Feld3")].text().toUpper();
        // The PDF set's colour row stays as it is.
        if (!values.contains(key) || (!plot && key == u"COLORMODE"))
            continue;
        state_.DbConnection.execute(QStringLiteral("UPDATE Ini SET Feld4 = ? WHERE rowid = ?"),
                                    {values.value(key), rows[QStringLiteral("id")].value()});
    }
    transaction.commit();
    if (plot)
        state_.PlotDefaults = defaults;
    else
        static_cast<settings::OutputDefaults&>(state_.PdfDefaults) = defaults;
}

void OrderPanel::storeZipSettings()
{
    using namespace plotdefaultsstore;
    db::Recordset rows = userGroupRows(state_, secrets::kZipGroup);
    if (rows.recordCount() == 0)
        return;
    const QString password = TxtPassword[0]->text();
    if (password.isEmpty() || password.size() > secrets::kMaxZipPasswordLength) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(QStringLiteral("Angabe Passwort"),
                          QStringLiteral("Das Passwort muss 1 bis 16 Zeichen lang sein!\r\n\r\n"
                                         "Die Zip-Daten wurden nicht gespeichert."),
                          ui::Icon::Warning);
        return;
    }
    const secrets::ZipPasswordSeal seal(state_.DbConnection);
    db::Transaction transaction(state_.DbConnection);
    state_.DbConnection.execute(QStringLiteral("UPDATE Ini SET Feld3 = ?, Feld4 = ? WHERE rowid = ?"),
                                {kCompressionWords.value(state_.ZipLevel, kCompressionWords.first()),
                                 seal.seal(password), rows[QStringLiteral("id")].value()});
    transaction.commit();
}

void OrderPanel::generatePassword()
{
    const int length = orders::PasswordLength(*state_.ui, TxtPassword[1]->text());
    TxtPassword[1]->setText(QString::number(length));
    TxtPassword[0]->setText(orders::GeneratePassword(length));
}

void OrderPanel::storePdfStoragePlace()
{
    using namespace plotdefaultsstore;
    db::Recordset rows = userGroupRows(state_, QStringLiteral("PDF"), QStringLiteral("Pfadname"));
    if (rows.recordCount() == 0) {
        showCannotStore(state_, QStringLiteral("Der neue Standard kann nicht eingetragen werden!"));
        return;
    }
    const bool beside = controls_.ChSavePDF[0]->isChecked();
    const bool folder = controls_.ChSavePDF[1]->isChecked();
    const int16_t place = beside && !folder ? 1 : folder && !beside ? 2 : 3;
    db::Transaction transaction(state_.DbConnection);
    state_.DbConnection.execute(QStringLiteral("UPDATE Ini SET Feld4 = ?, Feld5 = ? WHERE rowid = ?"),
                                {QString::number(place), controls_.TxtFolderPDF->text(), rows[QStringLiteral("id")].value()});
    transaction.commit();
    state_.PdfDefaults.StoragePlace = place;
}

}  // namespace plotlist
