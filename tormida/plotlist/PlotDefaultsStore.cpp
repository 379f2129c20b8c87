// The panel's values as the user's own defaults: plot or PDF data, zip settings (the
// password sealed), PDF storage place and folder; the printer set-up and the password
// generator beside them.

#include "tormida/plotlist/OrderPanel.h"

#include "common/orders/PasswordLength.h"
#include "common/orders/PasswordGenerator.h"
#include "common/secrets/ZipPasswordSeal.h"
#include "common/secrets/ZipSettingsRow.h"
#include "common/settings/OutputDefaultsRows.h"
#include "common/startup/Failure.h"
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

// A scale typed with a decimal comma or point, in the comma form it is stored in.
QString scaleText(const QString& text)
{
    // A text that already has a comma is kept whole, so "1.5" becomes "1,5" while a point beside a
    // comma stays where it is.
    return text.contains(u',') ? text : QString(text).replace(u'.', u',');
}

}  // namespace plotdefaultsstore

void OrderPanel::OpCprLevelClick(int index)
{
    // An index outside the four buttons is ignored, which keeps the previous level.
    if (index >= 0 && index <= 3)
        state_.ZipLevel = int16_t(index);
}

// Entry point for the panel's buttons: each index leads to one action and an unknown index does
// nothing. The storing methods below let their exceptions pass, and all of them end in the one
// report here.
void OrderPanel::CmPlotEigenClick(int index)
{
    try {
        switch (index) {
        case 0: {
            // A printer of its own: the choice becomes neither the system's default nor the program's.
            QPrinter printer;
            QPrintDialog dialog(&printer, state_.MainWindow);
            // Clears all the dialog's options, so that none of the optional parts is offered by
            // default.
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
        // The failure may have come in the middle of a busy stretch, so the busy state is ended
        // before the message waits for the user.
        state_.ui->setBusy(false);
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Plotauftrag erstellen"),
                               QStringLiteral("Fehler beim Ändern der Plotdaten oder Offline-Daten!"), caught);
    }
}

// Collects the boxes into one choice and has it stored as the user's plot or PDF defaults. Other
// order kinds have no such set and leave without a message.
void OrderPanel::storePlotDefaults()
{
    const bool plot = state_.CurrentOrderKind == u"Plot";
    if (!plot && state_.CurrentOrderKind != u"PDF")
        return;
    settings::OutputDefaultsChoice choice;
    choice.Printer = CbPlotDaten[0]->currentText();
    choice.PaperSize = CbPlotDaten[1]->currentText();
    // Black is possible for a plot only; a PDF set is in colour even when the box is ticked.
    choice.ColorMode = plot && ChPlotSendTo[4]->isChecked() ? settings::kBlack : settings::kInColor;
    choice.ColorRowKept = !plot;  // the PDF set's colour row stays as it is
    // Copies and scale are handed over as typed. Text that is no number, such as "x", fails in the
    // store with an exception, which CmPlotEigenClick reports.
    choice.Copies = CbPlotDaten[3]->currentText();
    choice.Orientation = OpPlotSendTo[1]->isChecked()   ? settings::kPortraitWord
                         : OpPlotSendTo[2]->isChecked() ? settings::kLandscapeWord
                                                        : settings::kDetermine;
    choice.Scale = plotdefaultsstore::scaleText(CbPlotDaten[4]->currentText());
    const QString group = plot ? QStringLiteral("Plot") : QStringLiteral("PDF");
    settings::OutputDefaults& defaults = plot ? state_.PlotDefaults : state_.PdfDefaults;
    // The set in the session state is passed along with the choice, so that it follows the stored
    // rows. Missing rows are no exception but a result of their own, answered with a message.
    if (settings::storeOutputDefaults(state_.DbConnection, state_.UserName, group, choice, defaults,
                                      state_.ui->programName())
        == settings::DefaultsStored::NoRows)
        settings::showCannotStore(*state_.ui, plot ? QStringLiteral("Der neue Standard kann nicht eingetragen werden!")
                                                   : QStringLiteral("Der neue Standard 'PDF' kann nicht eingetragen werden!"));
}

void OrderPanel::storeZipSettings()
{
    // Comes before the check of the password: a user without a row in the zip group gets no
    // message at all, not even for an empty password.
    if (!state_.DbConnection.firstRow(QStringLiteral("SELECT 1 FROM Ini WHERE Feld1 = ? AND Feld2 = ?"),
                                      {state_.UserName, secrets::kZipGroup}))
        return;
    const QString password = TxtPassword[0]->text();
    // Accepts 1 to 16 characters. On refusal neither the password nor the level is stored.
    if (password.isEmpty() || password.size() > secrets::kMaxZipPasswordLength) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(QStringLiteral("Angabe Passwort"),
                          QStringLiteral("Das Passwort muss 1 bis 16 Zeichen lang sein!\r\n\r\n"
                                         "Die Zip-Daten wurden nicht gespeichert."),
                          ui::Icon::Warning);
        return;
    }
    secrets::storeZipSettings(state_.DbConnection, state_.UserName, state_.ZipLevel, password, *state_.ui,
                              state_.KeyFileNotice);
}

void OrderPanel::generatePassword()
{
    // The length actually used may differ from the one typed: "20" warns and gives 16. It is
    // written back so that the box matches the new password. A number too large, such as 70000,
    // throws here, before either box has changed.
    const int length = orders::PasswordLength(*state_.ui, TxtPassword[1]->text());
    TxtPassword[1]->setText(QString::number(length));
    TxtPassword[0]->setText(orders::GeneratePassword(length));
}

void OrderPanel::storePdfStoragePlace()
{
    const bool beside = controls_.ChSavePDF[0]->isChecked();
    const bool folder = controls_.ChSavePDF[1]->isChecked();
    // Only the first box gives 1 and only the second gives 2; both or neither give 3.
    const int16_t place = beside && !folder ? 1 : folder && !beside ? 2 : 3;
    if (!settings::storeStoragePlace(state_.DbConnection, state_.UserName, QStringLiteral("PDF"), place,
                                     controls_.TxtFolderPDF->text())) {
        settings::showCannotStore(*state_.ui, QStringLiteral("Der neue Standard kann nicht eingetragen werden!"));
        return;
    }
    // Set only after the rows were stored, so a refused store leaves the session with the old
    // place.
    state_.PdfDefaults.StoragePlace = place;
}

}  // namespace plotlist
