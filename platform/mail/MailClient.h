#pragma once
// The one mail layer of the suite: a session with the desktop's mail client and the
// hand-over of one message (recipient, subject, letter, attachments) to it as an argument
// list in the form of `xdg-email`. The client shows the message in its compose window,
// where the user sends it: only the hand-over can be observed, never a cancel or a send.
// Attachments go as private copies (AttachmentCopies) made at the moment of the hand-over.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace mail {

class AttachmentCopies;

// One file to attach, as the user checked it.
struct Attachment {
    QString path;      // the file
    qint64 size = -1;  // its size in bytes as checked; -1 when no size was checked
    QString root{};    // the shared folder path lies under (opened from there down); empty for the user's own files
};

// The file at path with its size as it stands now, when the user is shown it for the check;
// the mail opens it later from root down ("" for the user's own files).
Attachment checkedAttachment(const QString& path, const QString& root = {});

struct Message {
    QString recipient;              // one plain mail address
    QString subject;                // left out when empty
    QString body;                   // the letter, lines ended by CR LF; left out when empty
    QList<Attachment> attachments;  // the first attachment first
};

class MailClient {
public:
    MailClient() = default;
    MailClient(const MailClient&) = delete;
    MailClient& operator=(const MailClient&) = delete;
    virtual ~MailClient() = default;

    // True from a successful sign-on to the next sign-off (the session marker).
    bool signedOn() const { return sessionId_ != 0; }
    // The signed-on session's number (1 for this client's first session, then 2, …); 0 when signed off.
    int sessionId() const { return sessionId_; }
    // Signs on when the desktop offers a mail client and returns the session's number;
    // while signed on, keeps the session. Throws Error kLogonFailure when there is no client.
    int signOn();
    // Signs off; never fails.
    void signOff() { sessionId_ = 0; }
    // Hands the message to the mail client, its attachments as private copies that go
    // when the hand-over is done. Throws Error: kInvalidSession when signed off,
    // kInvalidRecipient, kAttachmentNotFound (see AttachmentCopies), or kFailure when
    // the client refused it.
    void compose(const Message& message);

    // The arguments compose hands to the mail program: "--utf8", "--subject" and the subject,
    // "--body" and the letter with LF line breaks, "--attach" and the absolute path per
    // attachment, the recipient.
    static QStringList composeArguments(const Message& message);
    // Whether text is one plain address that the mail program cannot take for an option or a link.
    static bool isPlainAddress(const QString& text);

protected:
    // Why the desktop offers no mail client; empty when it offers one.
    virtual QString missingClient() const = 0;
    // Runs the mail program with these arguments, keeping copies as long as it runs;
    // empty when handed over, else the reason.
    virtual QString handOver(const QStringList& arguments, std::shared_ptr<const AttachmentCopies> copies) = 0;

private:
    int sessionId_ = 0;
    int sessionsOpened_ = 0;
};

}  // namespace mail
