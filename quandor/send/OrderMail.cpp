#include "quandor/send/OrderMail.h"

#include "common/orders/MailLetter.h"
#include "common/records/PathParts.h"
#include "platform/mail/MailClient.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QStringList>

namespace send {

namespace order_mail {

const QString kCrLf = QStringLiteral("\r\n");
const QString kCheckTitle = QStringLiteral("Versenden Dokumente per E-Mail");

// A refusal of the checks: the warning, and the click ends.
void refuse(OrderMailContext& context, const QString& text)
{
    context.ui.inform(kCheckTitle, text, ui::Icon::Warning);
}

void show(OrderMailContext& context, const QString& text)
{
    if (context.showMessage)
        context.showMessage(text);
}

// The attachments of a mail with the zip archive, as the page showed it; false after a refusal.
bool zipAttachments(OrderMailContext& context, QList<mail::Attachment>& attachments)
{
    const QString archive = context.Orderfilename.chopped(3) + QStringLiteral("zip");
    if (!QFileInfo(archive).isFile()) {
        refuse(context, archive + kCrLf + kCrLf + QStringLiteral("Die Zip-Datei ") + context.OrderName
                            + QStringLiteral(".zip konnte nicht gefunden werden!") + kCrLf + kCrLf
                            + QStringLiteral("Überprüfen Sie das Auftragsverzeichnis."));
        return false;
    }
    attachments << mail::Attachment{archive, context.shownArchiveSize, context.OrderDirectory};
    return true;
}

// The one warning of walker's walk over the order folder, when it could not read folders.
void tellUnreadFolders(OrderMailContext& context, FolderWalker walker, const orders::UnreadFolders& unread)
{
    const std::optional<orders::OrderFolderWarning> warning =
        unreadFoldersWarning(walker, context.ui.programName(), unread);
    if (!warning)
        return;
    if (context.tellFolderWarning)
        context.tellFolderWarning(*warning);
    else
        context.ui.inform(warning->title, warning->text, ui::Icon::Warning);
}

// Checks the order folder and collects its files into slots; false after a refusal.
bool folderChecked(OrderMailContext& context, MailAttachmentPaths& slots)
{
    if (context.shownFolder.isEmpty() || context.shownFolder == QLatin1String("Verzeichnis")) {
        refuse(context, QStringLiteral("Es ist kein Auftragsverzeichnis zum Versenden ausgewählt!"));
        return false;
    }
    const os::OpenFolder folder = OpenOrderFolder(context.OrderDirectory, context.OrderFolder);
    if (!folder.isOpen()) {
        refuse(context, QStringLiteral("Das Auftragsverzeichnis zum Versenden ist nicht angelegt!"));
        return false;
    }
    orders::UnreadFolders uncounted;
    const qint64 count = CountFilesInFolder(folder, uncounted.noter());
    tellUnreadFolders(context, FolderWalker::Counting, uncounted);
    if (count <= 0) {
        refuse(context, QStringLiteral("Das Auftragsverzeichnis zum Versenden ist leer!"));
        return false;
    }
    if (count >= 11) {
        refuse(context, QStringLiteral("Das Auftragsverzeichnis zum Versenden enthält ") + QString::number(count)
                            + QStringLiteral(" Dateianlagen!") + kCrLf + kCrLf
                            + QStringLiteral("Es sind vom Programm nur maximal 10 Dateianlagen zugelassen.") + kCrLf
                            + kCrLf + QStringLiteral("Empfehlung:") + kCrLf
                            + QStringLiteral("Versende Sie die Dokumente in einer Zip-Datei."));
        return false;
    }
    slots.fill(QString());
    int counter = 0;
    QStringList leftOut;
    orders::UnreadFolders unattached;
    CollectMailAttachments(folder, slots, counter, leftOut, unattached.noter());
    tellUnreadFolders(context, FolderWalker::Attaching, unattached);
    // Files in sub-folders beside files cannot be attached: the mail would lack them.
    if (!leftOut.isEmpty()) {
        refuse(context, QStringLiteral("Diese Dateien des Auftragsverzeichnisses können nicht als Dateianlage "
                                       "versendet werden:")
                            + kCrLf + kCrLf + leftOut.join(kCrLf) + kCrLf + kCrLf
                            + QStringLiteral("Versenden Sie die Dokumente in einer Zip-Datei. "
                                             "Es wurde keine E-Mail erstellt."));
        return false;
    }
    return true;
}

// Appends path when the file is there, after naming it in the message line.
void attachIfPresent(OrderMailContext& context, QList<mail::Attachment>& attachments, const QString& path)
{
    show(context, QStringLiteral("Dateianlage ") + records::FileNameOfPath(path));
    if (QFileInfo(path).isFile())
        attachments << mail::checkedAttachment(path, context.OrderDirectory);
}

void composeChecked(OrderMailContext& context, MailAttachmentPaths& slots)
{
    if (!context.orderChosen) {
        refuse(context, QStringLiteral("Es ist kein Auftrag zum Versenden ausgewählt!"));
        return;
    }
    if (context.OrderSendTypeOn.toLower() != QLatin1String("e-mail")) {
        const QString question = QStringLiteral("Als Versandart ist ") + context.OrderSendTypeOn
                                 + QStringLiteral(" eingestellt!") + kCrLf + kCrLf
                                 + QStringLiteral("Möchten Sie die Dokumente per E-Mail versenden?");
        if (context.ui.message(ui::Box{kCheckTitle, question, ui::Icon::Question, ui::Buttons::YesNo, 0})
            != ui::Answer::Yes)
            return;
    }
    if (context.shownAddress.isEmpty()) {
        refuse(context, QStringLiteral("Es ist keine E-Mail Adresse angegeben!"));
        return;
    }
    QList<mail::Attachment> attachments;
    if (context.ChZipFile) {
        if (!zipAttachments(context, attachments))
            return;
    } else if (!folderChecked(context, slots)) {
        return;
    }

    mail::Message message;
    message.subject = QStringLiteral("Versandauftrag ") + context.OrderName;
    message.body = OrderMailLetter(context);
    message.recipient = context.CurrentAddress.EMail;
    show(context, QStringLiteral("Dateianlagen zum E-Mail werden hinzugefügt..."));
    if (context.ChZipFile) {
        if (context.protocolAttached)
            attachments << mail::checkedAttachment(context.Orderfilename, context.OrderDirectory);
    } else {
        attachments << mail::checkedAttachment(slots[0], context.OrderDirectory);
        for (size_t s = 1; s < slots.size() && !slots[s].isEmpty(); ++s)
            attachIfPresent(context, attachments, slots[s]);
        if (context.protocolAttached)
            attachIfPresent(context, attachments, context.Orderfilename);
    }
    message.attachments = attachments;
    show(context, QStringLiteral("E-Mail-Versand wird angezeigt."));
    context.client.compose(message);
}

}  // namespace order_mail

QString OrderMailLetter(const OrderMailContext& context)
{
    using order_mail::kCrLf;
    const orders::Address& a = context.CurrentAddress;
    const auto orDefault = [](const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; };
    QString letter = a.Text_Anrede.isEmpty() ? QString(a.AnredeEMail + QLatin1Char(' ') + a.Nachname) : a.Text_Anrede;
    letter += QLatin1Char(',') + kCrLf;
    letter += kCrLf
              + orDefault(a.Text_Anfang, QStringLiteral("als Anlage übersenden wir Ihnen die Dokumente des Versandauftrages."))
              + kCrLf;
    if (!a.Text_Mitte.isEmpty())
        letter += kCrLf + a.Text_Mitte + kCrLf;
    if (context.ChZipFile)
        letter += kCrLf + QStringLiteral("Versandart:  Zip-Datei");
    letter += kCrLf + QStringLiteral("CAD-Format:  ") + context.OrderSendTypeIN + kCrLf;
    if (!a.Text_Ende.isEmpty())
        letter += kCrLf + a.Text_Ende + kCrLf;
    letter += kCrLf + orDefault(a.Text_Gruss, QStringLiteral("Mit freundlichen Grüssen"));
    if (context.SenderSignatureFound) {
        letter += orders::SignatureBlock(context.SenderSignature, orders::Program::Quandor);
    } else {
        letter += kCrLf + context.UserName + kCrLf;
    }
    letter += kCrLf;
    letter += kCrLf + QStringLiteral("Dateianlagen:") + QString(11, QLatin1Char(' '));
    return letter;
}

void ComposeOrderMail(OrderMailContext& context, MailAttachmentPaths& slots)
{
    try {
        order_mail::composeChecked(context, slots);
    } catch (const std::exception& caught) {
        // The mail layer reports only what it handed over: a cancel in the client never arrives here.
        context.ui.inform(QStringLiteral("Versenden"), QStringLiteral("Fehler beim Zusammenstellen der Nachricht!"),
                          ui::Icon::Warning);
        if (context.ShowErrorBox)
            context.ShowErrorBox(caught);
    }
}

}  // namespace send
