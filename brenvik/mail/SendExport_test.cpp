#include "brenvik/mail/MailTaskTest.h"
#include "brenvik/mail/SendRun.h"

#include "platform/cad/Document.h"
#include "platform/cad/RevisionManager.h"
#include "platform/cad/Session.h"
#include "platform/db/Recordset.h"
#include "testing/core/OutsideFolder.h"

#include <QFile>
#include <QFileInfo>

namespace {

using maildispatch::exportExtension;

class SendExportTest : public MailTaskTest {
protected:
    void SetUp() override
    {
        MailTaskTest::SetUp();
        drawing = sample(QStringLiteral("Welle.dft"));
        target = drawing.chopped(3) + QStringLiteral("dwg");
    }
    // The order check declines the order, so the send ends after the protocol was shown.
    void declineOrder() { ui.queueModal(0); }
    QString zusDokuMark(const QString& path)
    {
        db::Recordset& rows = *state.ZusDokuRecordset;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            if (rows[QStringLiteral("filename")].textOrEmpty() == path)
                return rows[QStringLiteral("SendWithOrder")].textOrEmpty();
        return QStringLiteral("(nicht eingetragen)");
    }

    QString drawing;
    QString target;
};

TEST_F(SendExportTest, TheFormatTableGivesEachKindItsExtensions)
{
    const struct Case {
        const char* word;
        bool drawing;
        const char* extension;
    } cases[] = {
        {"IGES", true, "igs"},  {"IGES", false, "igs"}, {"DWG", true, "dwg"},        {"DWG", false, ""},
        {"STEP", true, ""},     {"STEP", false, "stp"}, {"XGL", false, "xgl"},       {"ProductVision", false, "jt"},
        {"solid edge", true, ""}, {"dxf", true, ""},    {"STL-Dateien", false, "stl"}, {"Microstation", true, "dgn"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exportExtension(QString::fromLatin1(c.word), c.drawing), QString::fromLatin1(c.extension)) << c.word;
    EXPECT_EQ(maildispatch::targetPath(QStringLiteral("/k/Teil.par"), QStringLiteral("jt")), QStringLiteral("/k/Teil.jt"));
    EXPECT_EQ(maildispatch::formatWordOf(QStringLiteral("DXF/CD/x")), QStringLiteral("DXF"));
    EXPECT_EQ(maildispatch::formatWordOf(QStringLiteral("IGES")), QStringLiteral("IGES"));
}

TEST_F(SendExportTest, ARefusedFormatNamesTheListOfItsKind)
{
    showDocument(drawing, 2, QStringLiteral("STEP/E-Mail"));
    ui.expectBox(QStringLiteral("Dokument per E-Mail versenden"),
                 QStringLiteral("Das Format STEP wird nicht verarbeitet!\r\n\r\nFolgende Exportformate sind für "
                                "Zeichnungen eingetragen:\r\nIGES   igs\r\nMicrostation   dgn\r\nDWG   dwg\r\nDXF   dxf"));
    task->SendDocumentByMail();
    EXPECT_EQ(task->status(), QStringLiteral("Format wird nicht unterstützt!"));

    showDocument(sample(QStringLiteral("Getriebe.asm")), 3, QStringLiteral("DWG/E-Mail"));
    ui.expectBox(QStringLiteral("Dokument per E-Mail versenden"),
                 QStringLiteral("Das Format DWG wird nicht verarbeitet!\r\n\r\nFolgende Exportformate sind für "
                                "Modelle eingetragen:\r\nParasolid   x_t\r\nSTEP   stp\r\nIGES   igs\r\nACIS   sat\r\n"
                                "ProductVision   jt\r\nSTL-Datei   stl"));
    task->SendDocumentByMail();
    EXPECT_FALSE(QFileInfo::exists(orderFolder()));
}

TEST_F(SendExportTest, AMissingPdfEndsTheSend)
{
    showDocument(drawing, 2, QStringLiteral("PDF/E-Mail"));
    ui.expectBox(QStringLiteral("pdf-Dokument muss vorhanden sein"),
                 QStringLiteral("Beim Versenden eines pdf-Dokuments muss die Datei im Verzeichnis vorhanden sein!\r\n\r\n"
                                "Erstellen Sie das Dokument über 'Als PDF speichern...'"));
    task->SendDocumentByMail();
    EXPECT_EQ(task->status(), QStringLiteral("pdf-Dokument muss im Verzeichnis vorhanden sein"));
}

TEST_F(SendExportTest, AClosedDocumentIsOpenedExportedAndClosedAndAStartedApplicationQuit)
{
    showDocument(drawing, 2, QStringLiteral("DWG/E-Mail"));
    declineOrder();
    task->SendDocumentByMail();
    EXPECT_TRUE(QFileInfo::exists(target));
    ASSERT_TRUE(connector.running() == nullptr) << "the started application still runs";
    EXPECT_FALSE(state.EventsSuppressed);
    EXPECT_EQ(zusDokuMark(target), QStringLiteral("Nein"));
    EXPECT_TRUE(state.EntriesChanged);  // a closed document takes the entry with its next save

    // A running application is kept, the document it did not have is closed again.
    QFile::remove(target);
    cad::Session& running = session();
    declineOrder();
    task->SendDocumentByMail();
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_FALSE(running.hasQuit());
    EXPECT_EQ(running.documentCount(), 0);
}

TEST_F(SendExportTest, AnActiveWritableDrawingIsSavedAndItsModelRowsRewrittenBeforeItGoesAsItIs)
{
    const QString welle = sample(QStringLiteral("Welle.par"));
    const QString passfeder = sample(QStringLiteral("Passfeder.par"));
    session();
    const std::shared_ptr<cad::Session> running = connector.running();
    state.SEApplication = running;
    state.ActiveSEDocument = running->open(drawing);
    state.SEHasActiveDocument = true;
    state.ActiveSEDocument->addModelLink(passfeder);  // a change not yet saved
    showDocument(drawing, 2, QStringLiteral("Solid Edge/E-Mail"));
    state.CurrentDocument.filename = drawing;
    state.CurrentDocument.Dateiname = QStringLiteral("Welle.dft");
    declineOrder();
    task->SendDocumentByMail();

    db::Recordset rows(connection, QStringLiteral("SELECT PfadAssembPart FROM VerbindungDraftPart WHERE DokuBezDraft = "
                                                  "'Welle' AND RevBezDraft = 'A' ORDER BY PfadAssembPart"));
    QStringList linked;
    for (; !rows.eof(); rows.moveNext())
        linked << rows[QStringLiteral("PfadAssembPart")].textOrEmpty();
    EXPECT_EQ(linked, QStringList({passfeder, welle}));
    EXPECT_EQ(running->documentCount(), 1) << "the user's document stays open";
    EXPECT_FALSE(running->hasQuit());
    EXPECT_FALSE(QFileInfo::exists(target)) << "the document goes as it is, nothing exported";

    // Closed without saving, the file still holds the new link: the send saved it.
    state.ActiveSEDocument->close(false);
    const std::unique_ptr<cad::RevisionDocument> saved = cad::RevisionManager().open(drawing);
    QStringList inFile;
    for (int i = 1; i <= saved->linkedDocuments().count(); ++i)
        inFile << saved->linkedDocuments().item(i).fullName();
    EXPECT_TRUE(inFile.contains(passfeder)) << inFile.join(u',').toStdString();
}

TEST_F(SendExportTest, AnExistingExportIsSentAsItIsOrReplacedOrTheSendEnds)
{
    showDocument(drawing, 2, QStringLiteral("DWG/E-Mail"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    const QString question = target + QStringLiteral("\r\n\r\nDas Dokument ist im Format 'dwg' bereits vorhanden!\r\n\r\n"
                                                     "Soll das Dokument vor dem Versand neu übersetzt werden?");
    ui.expectBox(QStringLiteral("Dokument per E-Mail versenden?"), question, ui::Answer::Cancel);
    task->SendDocumentByMail();
    EXPECT_EQ(task->status(), QStringLiteral("Welle.dwg ist bereits vorhanden."));

    ui.expectBox(QStringLiteral("Dokument per E-Mail versenden?"), question, ui::Answer::No);
    declineOrder();
    task->SendDocumentByMail();
    EXPECT_FALSE(sessionStarted());
    EXPECT_EQ(connector.running(), nullptr);  // the application was not touched
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("alt"));
    kept.close();

    ui.expectBox(QStringLiteral("Dokument per E-Mail versenden?"), question, ui::Answer::Yes);
    declineOrder();
    task->SendDocumentByMail();
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_NE(kept.readAll(), QByteArray("alt"));
}

// A dangling link planted under the export's name beside the drawing is never written
// through: the export is refused as a failed copy, and nothing is created where it points.
TEST_F(SendExportTest, AnExportNeverWritesThroughALinkBesideTheDrawing)
{
    const OutsideFolder outside(rootPath(QStringLiteral("privat")));
    ASSERT_TRUE(QFile::link(outside.missing(QStringLiteral("neu.dwg")), target));
    showDocument(drawing, 2, QStringLiteral("DWG/E-Mail"));
    ui.expectBox(QStringLiteral("Dokument per E-Mail versenden"),
                 QStringLiteral("Von:\r\n") + drawing + QStringLiteral("\r\nNach:\r\n") + target
                     + QStringLiteral("\r\n\r\nDokument Welle.dft konnte nicht kopiert werden!"));
    task->SendDocumentByMail();
    EXPECT_TRUE(QFileInfo(target).isSymLink());
    EXPECT_TRUE(outside.unchanged());
    EXPECT_EQ(session().documentCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(orderFolder()));
}

TEST_F(SendExportTest, AFailedExportLeavesNoFileAndClosesWhatItOpened)
{
    cad::Session& running = session();
    running.failCall(QStringLiteral("SaveAs"), 75);
    // The export is made in a private folder: what a failing export leaves there goes with it.
    showDocument(drawing, 2, QStringLiteral("DWG/E-Mail"));
    ui.expectBox(QStringLiteral("Dokument per E-Mail versenden"),
                 QStringLiteral("Von:\r\n") + drawing + QStringLiteral("\r\nNach:\r\n") + target
                     + QStringLiteral("\r\n\r\nDokument Welle.dft konnte nicht kopiert werden!"));
    task->SendDocumentByMail();
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(running.documentCount(), 0);
    EXPECT_FALSE(running.hasQuit());
    EXPECT_FALSE(state.EventsSuppressed);
    EXPECT_EQ(task->status(), QStringLiteral("Dokument konnte nicht kopiert werden!"));
    EXPECT_FALSE(QFileInfo::exists(orderFolder()));
}

}  // namespace
