// The page change of frmKVinout's copy-and-send pages and the zip page "Zippen": the
// order folder packed into an archive beside the protocol, with a password (AES-256)
// read out to the recipient, progress, Esc and deletion of the archive.

#include "quandor/shell/frmKVinout.h"

#include "common/orders/PasswordGenerator.h"
#include "common/orders/PasswordLength.h"
#include "common/orders/ZipPassword.h"
#include "common/records/PathParts.h"
#include "common/secrets/ZipPasswordSeal.h"
#include "platform/db/Recordset.h"
#include "platform/office/ZipWriter.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/os/SharedFolders.h"
#include "platform/ui/Ui.h"
#include "quandor/orderoverview/OrderOverview.h"
#include "quandor/send/OrderFolderWalkers.h"
#include "quandor/send/OrderZip.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace kvinout_zip_page {

const QString kMakeTitle = QStringLiteral("Erstellen der Zip-Datei");
const QString kDeleteTitle = QStringLiteral("Löschen Zip-Datei");
// The three values also index the captions in showZipState, so the numbers and the order of that
// list must change together.
constexpr int kArchivePresent = 0;
constexpr int kArchiveToMake = 1;
constexpr int kNothingToZip = 2;
// Shortest gap in milliseconds between two ticks of a running zip, however often the writer polls.
constexpr qint64 kTickMs = 500;

// Compares the first six characters without regard to case: "Kopies_12" gives "KOPIES" and counts
// as a copy, "Kopie 12" gives "KOPIE " and does not. An empty or shorter name does not match
// either.
bool isCopyOrder(const QString& orderName)
{
    return orderName.left(6).toUpper() == QLatin1String("KOPIES");
}

}  // namespace kvinout_zip_page

// The zip page's three states: archive present, archive to make, nothing to zip.
void frmKVinout::showZipState(int zipState)
{
    namespace kzp = kvinout_zip_page;
    const QStringList captions{QStringLiteral("Zip-Datei ist vorhanden"), QStringLiteral("Zip-Datei wird erstellt"),
                               QStringLiteral("Zip-Datei")};
    FrmZipFolder->setTitle(captions[zipState]);
    // Takes away the archive name that SSTabCopySend_Click has already put into the label, since
    // nothing will be made under it.
    if (zipState == kzp::kNothingToZip)
        Label[108]->clear();
    Label[108]->setStyleSheet(zipState == kzp::kArchiveToMake ? QStringLiteral("color: #800000")
                                                              : QStringLiteral("color: #000000"));
    // Making and deleting exclude each other; with nothing to zip both buttons are off.
    CmMakeZip->setEnabled(zipState == kzp::kArchiveToMake);
    CmDeleteZip->setEnabled(zipState == kzp::kArchivePresent);
    PrgBarZip->setMinimum(0);
    // The bar runs backwards: full means the work still lies ahead, and TimerZip_Timer lowers it
    // as the run goes on. The other two states show it empty.
    if (zipState == kzp::kArchiveToMake) {
        PrgBarZip->setMaximum(100);
        PrgBarZip->setValue(100);
    } else {
        PrgBarZip->setValue(0);
    }
}

// Works out the archive path before looking at the page, so that ZipFilePath and its label fit the
// selected order whichever page is opened. The previous index is needed to go back when a copy
// order is refused.
void frmKVinout::SSTabCopySend_Click(int previous)
{
    namespace kzp = kvinout_zip_page;
    if (order.SelectedOrderFile.isEmpty())
        return;
    // With "A12" in this label the archive becomes "A12.zip" beside the selected order file.
    const QString orderName = Label[99]->text();
    if (!orderName.isEmpty()) {
        Label[108]->setText(orderName + QStringLiteral(".zip"));
        ZipFilePath = records::PathOfFile(order.SelectedOrderFile) + QLatin1Char('/') + orderName + QStringLiteral(".zip");
    } else {
        // Without an order name the last three characters of the order file are swapped: "A12.txt"
        // becomes "A12.zip". This relies on an extension of three letters.
        ZipFilePath = order.SelectedOrderFile.chopped(3) + QStringLiteral("zip");
        Label[108]->setText(records::FileNameOfPath(ZipFilePath));
    }
    const int page = SSTabCopySend->currentIndex();
    // The zip page is left before the copy check below, so a copy order can be zipped although it
    // can neither be sent nor given a recipient.
    if (page == 1) {
        setUpZipPage();
        return;
    }
    if (page != 2 && page != 3)
        return;
    // A field can be read only on a current row, so a null recordset and a position before the
    // first or after the last row are ruled out first. The order then does not count as a copy.
    const bool copyOrder = rsOrders && !rsOrders->bof() && !rsOrders->eof()
                           && kzp::isCopyOrder((*rsOrders)[orderoverview::kOrderName].textOrEmpty());
    if (copyOrder) {
        // Goes back before the box opens, so the message stands over the page the user came from.
        SSTabCopySend->setCurrentIndex(previous);
        if (page == 2)
            state_.ui->inform(QStringLiteral("Senden"), QStringLiteral("Eine Kopie kann nicht versendet werden!"),
                              ui::Icon::Warning);
        else
            state_.ui->inform(QStringLiteral("Empfänger eintragen"),
                              QStringLiteral("Bei einer Kopie kann kein Empfänger eingetragen werden!"), ui::Icon::Warning);
        return;
    }
    if (page == 2)
        hooks.MailPageSetup();
    else
        setUpReceiverPage();
}

void frmKVinout::setUpZipPage()
{
    namespace kzp = kvinout_zip_page;
    Label[98]->setText(QStringLiteral("Zippen"));
    // The flag is set before the attempt, so the default is read once: later visits neither
    // overwrite what the user typed nor repeat a read that failed.
    if (!passwordPrefilled_) {
        passwordPrefilled_ = true;
        try {
            const secrets::ZipPasswordSeal seal(state_.DbConnection, *state_.ui, state_.KeyFileNotice);
            TxtPassword->setText(seal.DefaultZipPassword());
        } catch (const std::exception&) {
            // Without the installation's default the box starts empty.
        }
    }
    // An archive on disk decides first, even when the order folder counts no files. The file count
    // matters only when there is none.
    if (QFileInfo::exists(ZipFilePath))
        showZipState(kzp::kArchivePresent);
    else
        showZipState(order.OrderFolderFileCount > 0 ? kzp::kArchiveToMake : kzp::kNothingToZip);
}

// Checks the input, plans the archive from the folder's content and only then writes it. Label 98
// reports the result, while ZipFailed is set when folders could not be read, the run was cancelled
// or an exception came up.
void frmKVinout::CmMakeZip_Click()
{
    namespace kzp = kvinout_zip_page;
    try {
        if (order.OrderFolderFileCount <= 0) {
            state_.ui->inform(kzp::kMakeTitle, QStringLiteral("Es sind keine Dokumente zum Zippen vorhanden!"),
                              ui::Icon::Warning);
            CmMakeZip->setEnabled(false);
            return;
        }
        ZipFailed = false;
        Label[98]->setText(QStringLiteral("Zip-Datei wird erstellt!"));
        QString password;
        // Without the check mark the password stays empty, whatever the box holds. A password that
        // is turned down ends the click before the folder is opened.
        if (ChPassword->isChecked()) {
            if (!orders::AcceptZipPassword(*state_.ui, TxtPassword->text()))
                return;
            password = TxtPassword->text();
        }
        // The position of the checked button is translated into the deflate level; with none
        // checked it stays 0.
        int level = 0;
        for (size_t i = 0; i < OpCprLevel.size(); ++i)
            if (OpCprLevel[i]->isChecked())
                level = send::DeflateLevelOf(int(i));
        // The same opened folder serves the plan here and the writing below.
        const os::OpenFolder orderFolder = send::OpenOrderFolder(state_.OrderDirectory, order.OrderFolder);
        const send::OrderZipPlan plan = send::PlanOrderZip(orderFolder, ChSaveFolder->isChecked());
        // A folder that could not be read would leave gaps in the archive, so nothing is written
        // at all.
        if (!plan.unread.empty()) {
            ZipFailed = true;
            showZipState(kzp::kArchiveToMake);
            Label[98]->setText(QStringLiteral("Fehler beim Erstellen der Zip-Datei! Es wurde keine Zip-Datei erstellt."));
            tellFolderWarning(send::unreadFoldersWarning(send::FolderWalker::Zipping, state_.ui->programName(), plan.unread));
            return;
        }
        // Files in subfolders stop the run instead of being left out silently. This is a matter of
        // the chosen option, so ZipFailed stays false and the button remains usable for another
        // try.
        if (!plan.inSubfolders.isEmpty()) {
            state_.ui->inform(kzp::kMakeTitle,
                              QStringLiteral("Diese Dateien liegen in Unterverzeichnissen des Auftragsverzeichnisses:\r\n\r\n")
                                  + plan.inSubfolders.join(QStringLiteral("\r\n"))
                                  + QStringLiteral("\r\n\r\nSie werden nur mit 'Verzeichnisstruktur speichern.' gezippt. "
                                                   "Es wurde keine Zip-Datei erstellt."),
                              ui::Icon::Warning);
            Label[98]->setText(QStringLiteral("Zippen"));
            return;
        }
        zipAbort_ = false;
        zipDone_ = 0;
        // Set back by one full gap so that the first poll is due at once: at 10000 ms this stores
        // 9500, the poll sees 500 and ticks, and the next tick follows from 10500 on.
        zipTickAt_ = runtime::Clock::monotonicMs() - kzp::kTickMs;
        // The first callback keeps the finished fraction, the second is the poll whose true return
        // asks the writer to cancel. Both work on this window's members, which is why the abort
        // flag and the fraction are reset beforehand.
        send::OrderZipRun run{state_.OrderDirectory, ZipFilePath, password, level, [this](double done) { zipDone_ = done; }, [this] {
                                  if (TimerZipRunning && runtime::Clock::monotonicMs() - zipTickAt_ >= kzp::kTickMs) {
                                      zipTickAt_ = runtime::Clock::monotonicMs();
                                      TimerZip_Timer();
                                  }
                                  return zipAbort_;
                              }};
        Label[98]->setText(QStringLiteral("0 % bearbeitet"));
        PrgBarZip->setMinimum(0);
        PrgBarZip->setMaximum(100);
        PrgBarZip->setValue(100);
        // The poll ticks only while this flag is set, so it must be on before writing starts. It
        // is cleared after the return and again in the catch block.
        TimerZipRunning = true;
        const office::ZipWriter::Outcome outcome = send::WriteOrderZip(orderFolder, plan, run);
        TimerZipRunning = false;
        if (outcome == office::ZipWriter::Outcome::Cancelled) {
            ZipFailed = true;
            showZipState(kzp::kArchiveToMake);
            Label[98]->setText(QStringLiteral("Zippen wurde abgebrochen! Es wurde keine Zip-Datei erstellt."));
            return;
        }
        Label[98]->setText(QStringLiteral("Zip-Datei wurde erstellt!"));
        // Draws the first message at once; otherwise the next line would replace it before it ever
        // appeared.
        Label[98]->repaint();
        Label[98]->setText(send::ZipDoneText(QFileInfo(ZipFilePath).size()));
        showZipState(kzp::kArchivePresent);
    } catch (const std::exception& caught) {
        TimerZipRunning = false;
        ZipFailed = true;
        showZipState(kzp::kArchiveToMake);
        Label[98]->setText(QStringLiteral("Fehler beim Erstellen der Zip-Datei! Es wurde keine Zip-Datei erstellt."));
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, kzp::kMakeTitle,
                             runtime::withCause(QStringLiteral("Fehler beim Erstellen der Zip-Datei!"), runtime::causeOf(caught)),
                             caught);
    }
}

// Called from the poll inside CmMakeZip_Click while the archive is being written. Esc sets the
// abort flag, which the same poll then returns to the writer, and stops further ticks.
void frmKVinout::TimerZip_Timer()
{
    if (state_.ui->escapePressed()) {
        zipAbort_ = true;
        TimerZipRunning = false;
        return;
    }
    // The fraction is cut to whole percent: 0.257 shows "25 % bearbeitet" and leaves the bar at
    // 75.
    const int percent = int(zipDone_ * 100);
    Label[98]->setText(QString::number(percent) + QStringLiteral(" % bearbeitet"));
    Label[98]->repaint();
    PrgBarZip->setValue(100 - percent);
}

void frmKVinout::CmDeleteZip_Click()
{
    namespace kzp = kvinout_zip_page;
    try {
        if (ZipFilePath.isEmpty()) {
            state_.ui->inform(kzp::kDeleteTitle, QStringLiteral("Es gibt keine Angaben zur Zip-Datei!"), ui::Icon::Warning);
            Label[98]->setText(QStringLiteral("Es gibt keine Angaben zur Zip-Datei!"));
            return;
        }
        if (!state_.ui->askYesNo(kzp::kDeleteTitle, ZipFilePath + QStringLiteral("\r\n\r\nDie Zip-Datei ") + Label[108]->text()
                                                        + QStringLiteral(" wird gelöscht!\r\n\r\nMöchten Sie fortfahren?")))
            return;
        // A refused removal is turned into an exception, so the catch block reports it and the
        // page keeps its state for an existing archive.
        if (!os::removeUnder(ZipFilePath, state_.OrderDirectory))
            throw runtime::Error(70, state_.ui->programName(), QStringLiteral("Zugriff verweigert: ") + ZipFilePath);
        showZipState(kzp::kArchiveToMake);
        Label[98]->setText(QStringLiteral("Zip-Datei wurde gelöscht!"));
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Löschen der Zip-Datei"),
                             QStringLiteral("Fehler beim Löschen der Zip-Datei!"), caught);
    }
}

void frmKVinout::ChSaveFolder_Click()
{
    // isHidden asks for the frame's own flag, not whether it is on screen. The hint appears only
    // when the structure option is switched off while that frame is in use.
    if (FrmCommonFolder->isHidden() || ChSaveFolder->isChecked())
        return;
    state_.ui->inform(QStringLiteral("Zip-Datei erstellen"),
                      QStringLiteral("Es wird das 'Höchstes gemeinsames Verzeichnis ermitteln'!\r\n"
                                     "Somit sollte auch 'Verzeichnisstruktur speichern' markiert sein."),
                      ui::Icon::Warning);
}

// Switching the option off also wipes the password. Switching it on again leaves the box empty,
// because setUpZipPage fills in the default once only.
void frmKVinout::ChPassword_Click()
{
    const bool on = ChPassword->isChecked();
    if (!on)
        TxtPassword->clear();
    TxtPassword->setEnabled(on);
    CmPasswort->setEnabled(on);
}

void frmKVinout::CmPasswort_Click()
{
    namespace kzp = kvinout_zip_page;
    try {
        const int length = orders::PasswordLength(*state_.ui, TxtNumberPassword->text());
        TxtPassword->setText(orders::GeneratePassword(length));
        // The generated password stays open to changes by hand.
        TxtPassword->setEnabled(true);
    } catch (const std::exception& caught) {
        // Brings this window to the front before the error box is shown.
        state_.ui->focus(this);
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Erstellen des Passworts"),
                             QStringLiteral("Fehler beim Erstellen des Passworts!"), caught);
    }
}
