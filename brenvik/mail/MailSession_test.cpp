/*
 * Runs the task's sign-on, letter, hand-over and sign-off against a recording mail client, and
 * checks how further attachments are limited. The recorder keeps one argument list for each mail
 * handed over, from which the tests read subject, body, attachments and address. SetUp supplies a
 * valid recipient and a file name, and a test changes only what it is about. A session is opened
 * with MapiLogon before ComposeMail is called.
 */
#include "brenvik/mail/FurtherAttachments.h"
#include "brenvik/mail/MailTaskTest.h"
#include "brenvik/records/ZusDokuList.h"
#include "common/orders/SampleSignature.h"

#include "platform/db/Recordset.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>

namespace {

class MailSessionTest : public MailTaskTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so that the address and file name below are not overwritten
        // by it.
        MailTaskTest::SetUp();
        // The Text_ fields are not set here, so the letter falls back to its default wording, with
        // the greeting built from this and the surname: "Sehr geehrter Herr Lind,".
        state.CurrentAddress.AnredeEMail = QStringLiteral("Sehr geehrter Herr");
        state.CurrentAddress.Nachname = QStringLiteral("Lind");
        state.CurrentAddress.EMail = QStringLiteral("lind@example.com");
        workbench->TxtDateiName->setText(QStringLiteral("Welle.dft"));
    }
    // Makes a one-byte file under the test's root and returns its path; the byte is flushed when
    // out is destroyed. EXPECT is used because ASSERT does not compile in a function that returns
    // a value.
    QString file(const QString& name)
    {
        const QString path = rootPath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
        return path;
    }
    // The letter of the last hand-over with CR LF line breaks again.
    QString letter() const
    {
        // With nothing handed over the index is -1 and value() gives an empty list, so the letter
        // comes out empty and the comparison fails instead of the access.
        const QStringList args = recorder->handedOver().value(recorder->handedOver().size() - 1);
        return args.value(args.indexOf(QStringLiteral("--body")) + 1).replace(u'\n', QStringLiteral("\r\n"));
    }
};

TEST_F(MailSessionTest, TheDefaultLetterGoesWithSubjectAddressAndTheDocument)
{
    ASSERT_TRUE(task->MapiLogon());
    EXPECT_EQ(task->status(), QStringLiteral("ID = 1"));
    const QString drawing = sample(QStringLiteral("Welle.dft"));
    ASSERT_TRUE(task->ComposeMail({{drawing}}, QStringLiteral("Solid Edge")));
    // With no signature found, the user's name stands under the closing words. The body is
    // compared with plain line feeds, as the recorder holds it.
    const QString body = QStringLiteral("Sehr geehrter Herr Lind,\n\nals Anlage übersenden wir Ihnen das im Betreff "
                                        "genannte Dokument.\n\nDateiname:   Welle.dft\nCAD-Format:  Solid Edge\n\n"
                                        "Mit freundlichen Grüssen\nmaier\n\n\nDateianlagen:      ");
    // The address has to come last, after the options and their values.
    EXPECT_EQ(recorder->handedOver().value(0), QStringList({"--utf8", "--subject", "Welle.dft", "--body", body,
                                                            "--attach", "Welle.dft", "lind@example.com"}));
    EXPECT_EQ(task->status(), QStringLiteral("E-Mail-Versand wird angezeigt."));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(MailSessionTest, AZippedMailWithModelsCarriesTheSignatureAndOneAttachment)
{
    // These three texts replace or extend the default wording: the greeting, a paragraph before
    // the details, and the closing words.
    state.CurrentAddress.Text_Anrede = QStringLiteral("Hallo Eva");
    state.CurrentAddress.Text_Mitte = QStringLiteral("Bitte prüfen.");
    state.CurrentAddress.Text_Gruss = QStringLiteral("Gruß");
    // The flag and the signature belong together; with both set, the sender's block takes the
    // place of the user's name.
    state.SenderSignatureFound = true;
    state.SenderSignature = orders::sampleSignature();
    task->MapiLogon();
    // The archive goes as the first attachment, so the letter names "Welle.zip" and gains the line
    // "Versandart:  Zip-Datei", which the default letter lacks.
    const QString zip = file(QStringLiteral("Welle.zip"));
    ASSERT_TRUE(task->ComposeMail({{zip}}, QStringLiteral("Solid Edge mit Modell")));
    EXPECT_EQ(letter(), QStringLiteral("Hallo Eva,\r\n\r\nals Anlage übersenden wir Ihnen das im Betreff genannte "
                                       "Dokument.\r\n\r\nBitte prüfen.\r\n\r\nVersandart:  Zip-Datei\r\nDateiname:   "
                                       "Welle.zip\r\nCAD-Format:  Solid Edge mit Modell\r\n\r\nGruß\r\nHans Müller\r\n"
                                       "Kelvana GmbH\r\nWeg 2\r\n Ulm\r\n\r\nTelefon: 0731 1\r\nFax:     0731 2\r\n\r\n"
                                       "E-Mail:  hm@example.com\r\n\r\nDateianlagen:      "));
    const QStringList args = recorder->handedOver().value(0);
    // Position 2 is the subject's text, after "--utf8" and "--subject". It still names the
    // drawing, not the archive.
    EXPECT_EQ(args.at(2), QStringLiteral("Welle.dft mit Modell(e)"));
    EXPECT_EQ(args.count(QStringLiteral("--attach")), 1);
}

TEST_F(MailSessionTest, FurtherAttachmentsFollowTheDocumentAndEachMarkedDocumentIsNamedInTheLetter)
{
    state.ZusDokuRecordset = std::make_shared<db::Recordset>();
    records::openZusDokuList(*state.ZusDokuRecordset);
    // Two of three rows are marked "Ja", which is why the sentence about additional documents is
    // expected twice in the letter.
    for (const char* mark : {"Ja", "Nein", "Ja"}) {
        state.ZusDokuRecordset->addNew();
        (*state.ZusDokuRecordset)[QStringLiteral("SendWithOrder")].setValue(QString::fromLatin1(mark));
        state.ZusDokuRecordset->update();
    }
    // Without this tick ComposeMail passes 0 and the marked rows have no effect on the letter.
    workbench->ChZusDoku[0]->setChecked(true);
    task->MapiLogon();
    const QString assembly = file(QStringLiteral("Getriebe.asm"));
    const QString cfg = file(QStringLiteral("Getriebe.cfg"));
    ASSERT_TRUE(task->ComposeMail({{assembly}, {cfg}}, QStringLiteral("Solid Edge")));
    const QStringList args = recorder->handedOver().value(0);
    // From the first "--attach" to the end, so the order of the attachments is checked together
    // with the address after them. Files are compared by their bare names.
    EXPECT_EQ(args.mid(args.indexOf(QStringLiteral("--attach"))),
              QStringList({"--attach", "Getriebe.asm", "--attach", "Getriebe.cfg", "lind@example.com"}));
    EXPECT_EQ(letter().count(QStringLiteral("\r\n\r\nMit den zusätzlichen Dokumenten der Datei.\r\n")), 2);
    EXPECT_FALSE(state.ZusDokuListBusy);
}

TEST_F(MailSessionTest, SixModelsGoFiveAndAnAssemblysConfigurationRidesAlongAsTheSixth)
{
    QList<maildispatch::ModelFile> models;
    for (int i = 1; i <= 6; ++i)
        models.append({QStringLiteral("/m/%1.par").arg(i), {}});
    // Five places are free beside the document. Models 1 to 5 take them, so model 6 and the
    // additional document are left out.
    const maildispatch::FurtherAttachments six = maildispatch::settleFurtherAttachments(models, {}, {"/d/extra.pdf"});
    EXPECT_EQ(six.attached.size(), 5);
    EXPECT_EQ(six.modelsLeftOut, QStringList{"/m/6.par"});
    EXPECT_EQ(six.documentsLeftOut, QStringList{"/d/extra.pdf"});

    models = models.mid(0, 4);
    // Four parts and the assembly fill the five places; the assembly's configuration file still
    // goes, giving 4 + 1 + 1 = 6.
    models.append({QStringLiteral("/m/BG.asm"), QStringLiteral("/m/BG.cfg")});
    const maildispatch::FurtherAttachments withCfg = maildispatch::settleFurtherAttachments(models, {}, {});
    EXPECT_EQ(withCfg.attached.size(), 6);
    EXPECT_EQ(withCfg.attached.last(), QStringLiteral("/m/BG.cfg"));
    EXPECT_TRUE(withCfg.modelsLeftOut.isEmpty());

    // A configuration file of the document itself comes first and does take a place: with it,
    // "/d/a" to "/d/d" make five and "/d/e" is left out.
    const maildispatch::FurtherAttachments own =
        maildispatch::settleFurtherAttachments({}, QStringLiteral("/m/BG.cfg"), {"/d/a", "/d/b", "/d/c", "/d/d", "/d/e"});
    EXPECT_EQ(own.attached.first(), QStringLiteral("/m/BG.cfg"));
    EXPECT_EQ(own.documentsLeftOut, QStringList{"/d/e"});
}

// The box names the step and, below it, the mail layer's cause.
TEST_F(MailSessionTest, WithoutAMailClientTheSignOnIsCancelledAndASecondSignOnKeepsTheSession)
{
    recorder->setClientPresent(false);
    ui.expectBox(QStringLiteral("Versenden per E-Mail"),
                 QStringLiteral("Anmeldung wurde abgebrochen!\r\nAnmeldeidentifikation mit Signon-Methode\r\n\r\n"
                                "Es ist kein E-Mail-Programm eingerichtet."));
    EXPECT_FALSE(task->MapiLogon());
    // The failed attempt must leave the task able to sign on once a client is there.
    recorder->setClientPresent(true);
    EXPECT_TRUE(task->MapiLogon());
    EXPECT_TRUE(task->MapiLogon());
    // The ID is still 1: the second sign-on kept the session instead of opening another.
    EXPECT_EQ(task->status(), QStringLiteral("E-Mail wird geöffnet mit der ID = 1"));
    task->MapiLogoff();
    EXPECT_EQ(task->status(), QStringLiteral("Versandangaben"));
    EXPECT_FALSE(recorder->signedOn());
}

TEST_F(MailSessionTest, AnEmptyAddressOrARefusingClientIsNoHandOver)
{
    task->MapiLogon();
    // Emptied after the sign-on, so the session is valid and the address is the sole cause of the
    // failure.
    state.CurrentAddress.EMail.clear();
    ui.expectBox(QStringLiteral("Versenden per E-Mail"),
                 QStringLiteral("Fehler beim Erstellen der E-Mail!\r\n\r\nUngültiger Empfänger."));
    EXPECT_FALSE(task->ComposeMail({{sample(QStringLiteral("Welle.dft"))}}, QStringLiteral("Solid Edge")));
    EXPECT_EQ(task->status(), QStringLiteral("Versandangaben"));

    state.CurrentAddress.EMail = QStringLiteral("lind@example.com");
    // The client now refuses with this text. Two boxes follow in this order: the general one, then
    // the error box that carries the client's cause.
    recorder->setRefusal(QStringLiteral("kein Programm für mailto:"));
    ui.expectBox(QStringLiteral("Versenden per E-Mail"), QStringLiteral("Fehler beim Zusammenstellen der Nachricht!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("kein Programm für mailto:"));
    EXPECT_FALSE(task->ComposeMail({{sample(QStringLiteral("Welle.dft"))}}, QStringLiteral("Solid Edge")));
    // Covers both attempts above: neither the empty address nor the refusal may leave a recorded
    // mail.
    EXPECT_TRUE(recorder->handedOver().isEmpty());
}

}  // namespace
