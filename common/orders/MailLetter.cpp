/*
 * Puts together the text of a document mail from the recipient's own wording, with fixed German
 * phrases where a field is empty. MailLetter builds the letter from top to bottom and lets
 * SignatureBlock add the sender's lines when a signature was found. Line breaks mostly stand
 * before a line, so leaving out a line takes its break along.
 */
#include "common/orders/MailLetter.h"

#include "common/records/PathParts.h"

namespace orders {

namespace mail_letter {

const QString kBreak = QStringLiteral("\r\n");

// CR LF, label and value, when the value is not empty.
QString labelled(const QString& label, const QString& value)
{
    return value.isEmpty() ? QString() : kBreak + label + value;
}

}  // namespace mail_letter

QString SignatureBlock(const Signature& s, Program program)
{
    using mail_letter::kBreak;
    using mail_letter::labelled;
    QString block;
    if (!s.Vorname.isEmpty())
        block += kBreak + s.Vorname + u' ' + s.Nachname;
    else if (!s.Nachname.isEmpty())
        block += kBreak + s.Nachname;
    for (const QString* field : {&s.Firma, &s.Firma2, &s.Abteilung, &s.Strasse})
        block += labelled(QString(), *field);
    // One of the two is enough for the line; the blank between them is written either way.
    if (!s.StrPlz.isEmpty() || !s.Ort.isEmpty())
        block += kBreak + s.StrPlz + u' ' + s.Ort;
    // The next line brings its own break, so this one makes the empty line that sets the phone
    // numbers apart.
    block += kBreak;
    block += labelled(QStringLiteral("Telefon: "), s.Telefon) + labelled(QStringLiteral("Direkt:  "), s.Direkt)
             + labelled(QStringLiteral("Fax:     "), s.Fax);
    block += kBreak;
    block += labelled(program == Program::Tormida ? QStringLiteral("e-Mail:  ") : QStringLiteral("E-Mail:  "), s.EMail) + labelled(QStringLiteral("Web:     "), s.Web);
    return block;
}

QString MailLetter(const LetterInput& input)
{
    using mail_letter::kBreak;
    const Address& a = input.recipient;
    // The QString(...) gives both arms of the ?: the same type, also where + yields a string
    // builder object.
    QString text = a.Text_Anrede.isEmpty() ? QString(a.AnredeEMail + u' ' + a.Nachname) : a.Text_Anrede;
    text += u',' + kBreak;
    text += kBreak
            + (a.Text_Anfang.isEmpty() ? QStringLiteral("als Anlage übersenden wir Ihnen das im Betreff genannte Dokument.")
                                       : a.Text_Anfang)
            + kBreak;
    if (!a.Text_Mitte.isEmpty())
        text += kBreak + a.Text_Mitte + kBreak;
    // Compared in lower case, so "plan.ZIP" gets the line as well.
    if (input.attachmentPath.right(3).toLower() == QStringLiteral("zip"))
        text += kBreak + QStringLiteral("Versandart:  Zip-Datei");
    text += kBreak + QStringLiteral("Dateiname:   ") + records::FileNameOfPath(input.attachmentPath);
    text += kBreak + QStringLiteral("CAD-Format:  ") + input.formatWord + kBreak;
    // The sentence is repeated per document: with additionalDocuments at 2 it stands there twice,
    // at 0 not at all.
    for (int i = 0; i < input.additionalDocuments; ++i)
        text += kBreak + QStringLiteral("Mit den zusätzlichen Dokumenten der Datei.") + kBreak;
    if (!a.Text_Ende.isEmpty())
        text += kBreak + a.Text_Ende + kBreak;
    text += kBreak + (a.Text_Gruss.isEmpty() ? QStringLiteral("Mit freundlichen Grüssen") : a.Text_Gruss);
    text += input.signatureFound ? SignatureBlock(input.signature, input.program) : QString(kBreak + input.userName + kBreak);
    text += kBreak;
    text += kBreak + QStringLiteral("Dateianlagen:      ");
    return text;
}

}  // namespace orders
