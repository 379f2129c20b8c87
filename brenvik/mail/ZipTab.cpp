// The tab "ZIP-Daten" of the task "Versenden": folder structure, compression options,
// the password with its generator and the user's stored zip settings; and the two
// progress ticks of the status panel.

#include "brenvik/mail/MailTask.h"

#include "common/orders/ZipRun.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/orders/PasswordGenerator.h"
#include "common/orders/PasswordLength.h"
#include "common/secrets/ZipPasswordSeal.h"
#include "common/secrets/ZipSettingsRow.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace maildispatch {

namespace zip_tab {

// Box title for a failed password generation. ZipTab_test.cpp expects this exact wording for both
// the length messages and the error box.
const QString kLengthTitle = QStringLiteral("Länge des Passworts");

// The compression words, indexed like ZipLevel and the options.
}  // namespace zip_tab

// Fills the second page of SSTabMail and stores the controls that the handlers below read. The
// widgets get a Qt parent, which deletes them, so the member pointers don't own anything. Level,
// key notice and connection are read from state_, so these must be set before the call.
void MailTask::createZipTab()
{
    FormDozezazAZ& w = workbench_;
    w.SSTabMail->setTabText(1, QStringLiteral("ZIP-Daten"));
    QWidget* tab = w.SSTabMail->widget(1);
    auto* layout = new QVBoxLayout(tab);
    ChZip2 = new QCheckBox(QStringLiteral("Mit Ordnerstruktur (Pfad)"), tab);
    ChZip2->setToolTip(QStringLiteral("Die Ordnerstruktur wird mit übernommen"));
    layout->addWidget(ChZip2);

    auto* levels = new QGroupBox(QStringLiteral("Kompressionsstufen beim Zippen"), tab);
    auto* levelLayout = new QHBoxLayout(levels);
    // Button i carries word i of kZipLevelWords, so the position in OpCprLevel is the level number
    // itself. Reordering either list would shift the meaning of a level.
    for (int i = 0; i < int(OpCprLevel.size()); ++i) {
        OpCprLevel[size_t(i)] = new QRadioButton(secrets::kZipLevelWords.at(i), levels);
        levelLayout->addWidget(OpCprLevel[size_t(i)]);
    }
    // A level outside 0 to 3 is pulled to the nearest end, so 7 checks button 3 and -1 checks
    // button 0. Without the bound the index would leave the array.
    OpCprLevel[size_t(qBound(0, int(state_.ZipLevel), 3))]->setChecked(true);
    layout->addWidget(levels);

    auto* password = new QGroupBox(QStringLiteral("Passwort mit Passwortgenerator"), tab);
    auto* form = new QFormLayout(password);
    TxtPassword[0] = new QLineEdit(password);
    TxtPassword[0]->setEchoMode(QLineEdit::Password);
    // With a limit of 16 characters the box takes 64. A longer password can therefore be entered
    // and is refused with a message in CmPassword_Click, where a tighter limit here would silently
    // cut pasted text.
    TxtPassword[0]->setMaxLength(secrets::kMaxZipPasswordLength * 4);
    ShowPassword = new QToolButton(password);
    ShowPassword->setText(QStringLiteral("Anzeigen"));
    ShowPassword->setToolTip(QStringLiteral("Passwort zum Vorlesen anzeigen"));
    ShowPassword->setCheckable(true);
    // Only the echo mode changes; the text stays as it is, so switching back and forth is harmless
    // to the password.
    connect(ShowPassword, &QToolButton::toggled, this, [this](bool shown) {
        TxtPassword[0]->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    // Created without a parent: form->addRow() below takes the layout over.
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(TxtPassword[0], 1);
    passwordRow->addWidget(ShowPassword);
    form->addRow(QStringLiteral("Passwort eingeben:"), passwordRow);
    TxtPassword[1] = new QLineEdit(QStringLiteral("8"), password);
    form->addRow(QStringLiteral("Anzahl der Stellen für das Passwort."), TxtPassword[1]);
    CmPassword[0] = new QPushButton(QStringLiteral("Passwort erstellen"), password);
    form->addRow(CmPassword[0]);
    layout->addWidget(password);
    CmPassword[1] = new QPushButton(QStringLiteral("Als Standard eintragen"), tab);
    layout->addWidget(CmPassword[1]);
    layout->addStretch();

    try {
        const secrets::ZipPasswordSeal seal(state_.DbConnection, *state_.ui, state_.KeyFileNotice);
        TxtPassword[0]->setText(seal.DefaultZipPassword());
    } catch (const std::exception&) {
        // Without the database's key file the box starts empty; the send asks for a password.
    }
}

// Index 0 is the box that switches zipping on; the box at index 1 can be used only while it is
// checked. Other indexes change nothing.
void MailTask::ChZip_Click(int index)
{
    if (index == 0)
        workbench_.ChZip[1]->setEnabled(workbench_.ChZip[0]->isChecked());
}

// Index 0 generates a password into the box, index 1 stores the box's password for the user.
// Generating doesn't store anything, so a generated password is kept only after index 1.
void MailTask::CmPassword_Click(int index)
{
    if (index == 0) {
        try {
            // PasswordLength shows its own message for unusable input and returns a replacement,
            // such as 16 for "17" or 8 for "x". A number like 40000 throws instead, before either
            // box is changed.
            const int length = orders::PasswordLength(*state_.ui, TxtPassword[1]->text());
            // Writes the length really used back into the box, so "5,0" becomes "5".
            TxtPassword[1]->setText(QString::number(length));
            TxtPassword[0]->setText(orders::GeneratePassword(length));
        } catch (const std::exception& caught) {
            startup::reportFailure(*state_.ui, &workbench_, zip_tab::kLengthTitle,
                                   QStringLiteral("Fehler beim Erstellen des Passworts!"), caught);
        }
        return;
    }
    if (index != 1)
        return;
    const QString password = TxtPassword[0]->text();
    if (password.isEmpty() || password.size() > secrets::kMaxZipPasswordLength) {
        state_.ui->message({QStringLiteral("Angabe Passwort"),
                            QStringLiteral("Das Passwort muss 1 bis 16 Zeichen lang sein!\r\n\r\n"
                                           "Die Zip-Daten wurden nicht gespeichert."),
                            ui::Icon::Warning});
        return;
    }
    try {
        // The level comes from state_.ZipLevel as loaded; the radio buttons aren't read here.
        secrets::storeZipSettings(state_.DbConnection, state_.UserName, state_.ZipLevel, password, *state_.ui,
                                  state_.KeyFileNotice);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &workbench_, QStringLiteral("ZIP-Daten"),
                               QStringLiteral("Fehler beim Speichern der Zip-Daten!"), caught);
    }
}

// Adds one dot to the status text per tick. repaint() draws at once, so the dot shows even while
// the event loop is held up by the running work.
void MailTask::TimerProgress_Timer()
{
    setStatus(status() + u'.');
    workbench_.StatBarSendto[0]->repaint();
}

void MailTask::TimerZip_Timer()
{
    // No archive is being written, so the status text stays as it was.
    if (RunningZip == nullptr)
        return;
    setStatus(QString::number(RunningZip->percent()) + QStringLiteral(" % bearbeitet"));
    workbench_.StatBarSendto[0]->repaint();
}

}  // namespace maildispatch
