#pragma once
// The workbench task "Versenden" in its e-mail form: the recipient, send-type and address
// panes with "Verlassen", the zip settings and password, the mail session with the desktop's
// mail client and the letter, the export of the document to send, and the send itself.
// One per workbench; it owns the workbench's mail session.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class FormDozezazAZ;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
struct BrenvikState;
namespace mail {
class MailClient;
struct Attachment;
}  // namespace mail
namespace orders { class ZipRun; }

namespace maildispatch {

struct MailSend;
struct SendRun;

class MailTask : public QObject {
    Q_OBJECT

public:
    // The task on workbench, signing on through client; makes the zip tab's controls, sets the
    // e-mail frame's captions and connects the task's controls to the handlers below.
    MailTask(BrenvikState& state, FormDozezazAZ& workbench, std::unique_ptr<mail::MailClient> client);
    ~MailTask() override;

    // Recipient, send type and address panes, "Verlassen".
    // A recipient chosen in list index (0 the mail task, 1 the plot page); area 0 (the
    // drop-down arrow) does nothing. Failures are reported.
    void CBPlotSendTo_Click(int index, int area);
    // Fills the mail task's address pane for kennung and reads the sender's signature; in
    // e-mail mode a missing address disables the send-type list with a warning.
    void ShowMailAddressInfo(const QString& kennung);
    // Fills the plot page's address pane and enables its order button.
    void ShowPlotDispatchAddressInfo(const QString& kennung);
    // A send type chosen (area 0 does nothing): shown in the send-type pane; in e-mail mode a
    // transport other than e-mail is sent by e-mail only after Yes, which enables CmSendMail.
    void CBSendType_Click(int area);
    // A button of TlbarSendto(index): "Verlassen" leaves the task to the information frame;
    // on the mail task it also signs off.
    void TlbarSendto_ButtonClick(int index, int button);

    // The mail session and the message.
    // Signs on (keeping an open session); false after telling why it failed.
    bool MapiLogon();
    // Signs off and shows "Versandangaben"; never fails.
    void MapiLogoff();
    // Hands the letter with the checked attachments (the document or its archive first) to
    // the mail client; true when it was handed over, false after telling why not.
    bool ComposeMail(const QList<mail::Attachment>& attachments, const QString& formatWord);

    // Zip settings, password and progress.
    // "Als Zip-Datei" (0) enables "Passwort" when set and disables it otherwise.
    void ChZip_Click(int index);
    // 0 generates a password of the length in TxtPassword(1); 1 stores the zip settings.
    void CmPassword_Click(int index);
    // Appends a dot to the status panel.
    void TimerProgress_Timer();
    // Shows the running zip's percentage in the status panel.
    void TimerZip_Timer();

    // The send behind CmSendMail. Failures are reported; nothing is thrown.
    void SendDocumentByMail();
    // Marks the protocol done after the hand-over; false after the warning and the error box.
    bool SetMailOrderDone(const QString& protocolPath);

    // The status panel of the task.
    void setStatus(const QString& text);
    QString status() const;
    // The session, for tests.
    mail::MailClient& client() { return *client_; }

    // The zip tab "ZIP-Daten" and the e-mail frame's options made here.
    QCheckBox* ChZip2 = nullptr;                     // "Mit Ordnerstruktur (Pfad)"
    std::array<QRadioButton*, 4> OpCprLevel{};       // "Normal", "Maximum", "Minimum", "Schnell"
    std::array<QLineEdit*, 2> TxtPassword{};         // 0 the password (masked), 1 its length
    QToolButton* ShowPassword = nullptr;             // shows the password to read it out
    std::array<QPushButton*, 2> CmPassword{};        // "Passwort erstellen", "Als Standard eintragen"
    bool ZipFailed = false;                          // the last zip run failed
    orders::ZipRun* RunningZip = nullptr;            // the zip run in progress, for TimerZip

private:
    void createZipTab();
    void setUpMailFrame();
    void connectControls();
    // True while the e-mail frame is shown rather than the dispatch order's.
    bool emailMode() const;
    // The export stage of a send: finds or makes run.sendFile; false when the send ends.
    bool exportStage(SendRun& run);
    // Saves the active writable document and rewrites its link rows; false when the send ends.
    bool saveStep(SendRun& run);
    // Closes a document this send opened, then quits an application it started.
    void closeStep(SendRun& run);
    void quitStep(SendRun& run);
    // A failed export, told with its cause (the system's word for it, or empty): the partial
    // file deleted, the document closed and the application quit when this send opened or
    // started them.
    void exportFailed(SendRun& run, const QString& target, const QString& cause);
    // Switches TimerProgress.
    void progress(bool on);
    // The send after the export stage; may throw.
    void sendSteps(SendRun& run);
    // The archive's path and password; false when the send ends (no password given).
    bool zipSettingsStep(SendRun& run, MailSend& send);
    // The models, configuration files and additional documents that go along; throws for a
    // model that is not there.
    void companionsStep(SendRun& run, MailSend& send);
    // Zips the document with what goes along, or settles the further attachments when it
    // goes unzipped; false when the user ends the send after a failed archive.
    bool zipStep(SendRun& run, MailSend& send);
    // Writes the send's protocol with status 0; false after telling why it could not.
    bool protocolStep(SendRun& run, MailSend& send);
    // The order check of the protocol; false (protocol deleted) when not released.
    bool checkStep(MailSend& send);
    // Hands the mail over, marks the protocol done and stamps the documents sent.
    void handOverStep(SendRun& run, MailSend& send);

    BrenvikState& state_;
    FormDozezazAZ& workbench_;
    std::unique_ptr<mail::MailClient> client_;
};

}  // namespace maildispatch
