/*
 * Drives single rows of the offline plot queue through TakeNextOrderRow and ExecuteOrderRow, and
 * checks the outcome, the row's stored status and text, the routines called and the files left in
 * the order directory. A test writes an order file and its protocol, adds rows to an in-memory
 * queue, takes one and executes it. The output routines are mostly recording lambdas, so no CAD
 * application is needed except where a test opens a real sample session. Taking a row fills the
 * shared order and kind that the run then reads, so a take has to come before each execution. The
 * last two tests let two executors compete for one order through claimed file names and leases.
 */
#include "quandor/offline/OrderRowStep.h"

#include "common/orders/OrderClaims.h"
#include "platform/os/FileLease.h"
#include "platform/os/OpenFolder.h"
#include "quandor/journal/JournalNotWritten.h"
#include "quandor/offline/OrderClaim.h"
#include "platform/cad/Document.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/runtime/Clock.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "common/orders/OrderDocumentFixture.h"
#include "testing/database/DatabaseTest.h"
#include "testing/database/RegisteredFile.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

// Holds the queue and the state one executor carries from row to row. The run built by run()
// refers to these members instead of copying them, so a test can change the escape count, openable
// or routineFailure after the run exists and the next row sees the change.
class OrderRowStepTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        directory = rootPath(QStringLiteral("O"));
        // One mkpath creates the order directory and, below it, the folder of computer PC12 and
        // user anna. The protocol goes into that folder, and QFile creates no missing folders, so
        // write() would fail for the protocol without this.
        QDir().mkpath(directory + QStringLiteral("/PC12/anna"));
        queue = offline::CreatePlotOrderRecordset();
    }
    // An existing (empty) document of the database under the test's root.
    QString document(const QString& name)
    {
        // Opening for writing is enough to create the file. It must both exist and be registered:
        // TakeNextOrderRow fails a row whose file is gone, and ExecuteOrderRow refuses one the
        // database does not know.
        const QString path = rootPath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        registerFile(connection, path);
        return path;
    }
    // Writes one line in Windows-1252 with a CR LF ending, replacing whatever the file held. It
    // returns void because ASSERT_TRUE needs that; a failed assertion leaves only this helper, and
    // the calling test runs on.
    void write(const QString& path, const QString& line)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(os::toWindows1252(line).value() + "\r\n");
    }
    // A released order with its protocol, both with status "0".
    void release(const QString& orderNo)
    {
        // The line ends in status 0. When the order is completed the protocol's first line is
        // expected to read the same with a 1 at its end, which is how the tests recognise a
        // finished order. Calling release again rewrites both files, so a loop can start each
        // round from a fresh order.
        write(directory + QLatin1Char('/') + orderNo + QStringLiteral(".kvp"), QStringLiteral("PC12/anna/x/KVP/Inhaus/0"));
        write(protocol(orderNo), QStringLiteral("PC12/anna/x/KVP/Inhaus/0"));
    }
    QString protocol(const QString& orderNo) const { return directory + QStringLiteral("/PC12/anna/") + orderNo + ".txt"; }
    // Appends one row for PC12/anna. The rank and state decide whether it can be taken, the order
    // number and printer text decide its kind, and the defaults give an open row for the PDF
    // printer. The receiver name is the same for each row, "Kunde A", which the mail tests look
    // for.
    void addRow(const QString& orderNo, int rank, const QString& path, const QString& state = offline::kStateOpen,
                const QString& printer = QStringLiteral("PDF-Drucker"))
    {
        queue->addNew();
        // An alias for the recordset itself, not a copy of a row: the indexing below sets fields
        // of the record that addNew began, and update() stores them together.
        db::Recordset& row = *queue;
        row[offline::kPlotRechner].setValue(QStringLiteral("PC12"));
        row[offline::kPlotAnwender].setValue(QStringLiteral("anna"));
        row[offline::kPlotOrderNo].setValue(orderNo);
        row[offline::kPlotOrderFilename].setValue(QString(directory + QLatin1Char('/') + orderNo + QStringLiteral(".kvp")));
        row[offline::kPlotDateiname].setValue(QStringLiteral("Kunde A"));
        row[offline::kRank].setValue(rank);
        row[offline::kPlotStatus].setValue(state);
        row[offline::kPrinter].setValue(printer);
        row[offline::kPlotFilename].setValue(path);
        // The order file's author is given as the account running the test, so the document check
        // judges for a known user. The refusal test clears this field to get the opposite case.
        row[offline::kOrderOwner].setValue(qint64(::geteuid()));
        queue->update();
    }
    // The row counts from 0 in the order of adding and does not depend on the current record,
    // whereas absolutePosition() counts from 1. The third row added is therefore row 2 here and
    // position 3 there.
    QString field(int row, const QString& name) const { return queue->textAt(row, queue->fieldIndex(name)); }
    // Works on the member order and kind, so both keep their values from the previous take. The
    // tests rely on this where an empty result must leave kind as it was.
    QString take()
    {
        return offline::TakeNextOrderRow(*queue, order, kind);
    }
    // A row run whose routines all succeed and record their calls.
    offline::OrderRowRun run()
    {
        // The run holds a reference to the recordset that queue points to at this moment. A test
        // that assigns a new recordset to queue destroys the old one and must call run() again
        // before executing a row. With escapes at 0 the first poll already answers false, and so
        // do the later ones as the count goes negative; a value of 2 would answer true twice.
        offline::OrderRowRun step{*queue, order, draft, directory, [this] { return escapes-- > 0; },
                                  [this](const QString& text) { statuses << text; }, {}};
        step.ending.executor = QStringLiteral("PC7");
        step.documents = &connection;
        // Builds a routine that records its name and then succeeds or fails by routineFailure. The
        // name is captured by value because the routine outlives this call, while routineFailure
        // is read through this when the routine runs, so a test may set it after run().
        auto made = [this](const QString& name) {
            return [this, name](const orders::OrderDocument&, QString& failure) {
                calls << name;
                failure = routineFailure;
                return routineFailure.isEmpty();
            };
        };
        // Opening has no failure text to hand back, only true or false; the row's message for a
        // failed open comes from the row step itself.
        step.outputs.open = [this](const orders::OrderDocument&) {
            calls << QStringLiteral("open");
            return openable;
        };
        // Adapts the two-argument recorder to the plot routine's longer signature. The name of the
        // file made is left unset, as for a print on paper.
        step.outputs.plot = [plot = made(QStringLiteral("plot"))](const orders::OrderDocument& document, QString& failure,
                                                                  QString&) { return plot(document, failure); };
        step.outputs.tiff = made(QStringLiteral("tiff"));
        step.outputs.exportFile = made(QStringLiteral("export"));
        step.outputs.bom = made(QStringLiteral("bom"));
        // Records the receiver and the protocol path as well as the call, so a test can check
        // which values the row step passed on.
        step.outputs.receiver = [this](const orders::OrderDocument&, const QString& receiver, const QString& path,
                                       QString& failure) {
            calls << QStringLiteral("receiver ") + receiver + QLatin1Char(' ') + path;
            failure = routineFailure;
            return routineFailure.isEmpty();
        };
        return step;
    }

    QString directory;
    std::unique_ptr<db::Recordset> queue;
    offline::CurrentOrder order;
    offline::OrderRowKind kind = offline::OrderRowKind::PlotOrPdf;
    std::shared_ptr<cad::Document> draft;
    // The number of polls, counted from the next one, that report Escape as pressed.
    int escapes = 0;
    bool openable = true;
    // Both the switch and the text: empty lets the recording routines succeed, anything else makes
    // them fail with exactly this text.
    QString routineFailure;
    QStringList calls;
    QStringList statuses;
};

TEST_F(OrderRowStepTest, TheKindFollowsTheOrderNumberAndThePrinterText)
{
    using K = offline::OrderRowKind;
    // The pairs sit close to the borders between kinds. The same ExpoKVT number is an export with
    // "Export-Format = DXF" but a plot with "Export-Format" alone, and a StckLst number whose text
    // lacks "Auszugsart = Text" is a plot too. The text "TIFF-Drucker" does not make a TIFF row,
    // and the lower-case "e-mail" shows that case counts.
    const struct {
        const char* orderNo;
        const char* printer;
        K kind;
    } cases[] = {
        {"E-MailM060315143022", "Punkte pro Zoll = 300", K::MailReceiver},
        {"TIF_KVT060315143022", "Punkte pro Zoll = 300", K::Tiff},
        {"ExpoKVT060315143022", "Export-Format = DXF", K::Export},
        {"ExpoKVT060315143022", "Export-Format", K::PlotOrPdf},
        {"StckLstKVT060315143022", "Auszugsart = Text/Stückliste/01", K::Bom},
        {"StckLstKVT060315143022", "Stückliste TEXT/Fertigung", K::PlotOrPdf},
        {"TIFF1KVP060315143022", "TIFF-Drucker", K::PlotOrPdf},
        {"e-mailM060315143022", "", K::PlotOrPdf},
    };
    // The literals are read as UTF-8 because "Stückliste" holds a character outside ASCII.
    for (const auto& c : cases)
        EXPECT_EQ(offline::OrderRowKindOf(QString::fromUtf8(c.orderNo), QString::fromUtf8(c.printer)), c.kind)
            << c.orderNo << " " << c.printer;
}

TEST_F(OrderRowStepTest, TheLowestOpenRankBelowTenRunsFirstInQueueOrder)
{
    const QString a = document(QStringLiteral("a.dft"));
    const QString b = document(QStringLiteral("b.dft"));
    // Of these four rows the first has rank 10, which is not below 10, and the second has the
    // lowest rank but is locked. That leaves two rows of rank 3, and the earlier one wins; it
    // alone names document b, so the path tells them apart.
    addRow(QStringLiteral("PDF1KVP060315143022"), 10, a);
    addRow(QStringLiteral("PDF1KVP060315143023"), 1, a, offline::kStateLocked);
    addRow(QStringLiteral("PDF1KVP060315143024"), 3, b);
    addRow(QStringLiteral("PDF1KVP060315143025"), 3, a);
    EXPECT_EQ(take(), b);
    EXPECT_EQ(order.CurrentOrderNo, QStringLiteral("PDF1KVP060315143024"));
    EXPECT_EQ(queue->absolutePosition(), 3);

    // The row of rank 3 taken before was never executed and is still open, yet the new row of rank
    // 1 goes first. The state is spelled out here, so the stored word itself is checked and not
    // just the constant.
    addRow(QStringLiteral("PDF1KVP060315143026"), 1, a, QStringLiteral("offen"));
    EXPECT_EQ(take(), a);
    EXPECT_EQ(order.CurrentOrderNo, QStringLiteral("PDF1KVP060315143026"));

    queue = offline::CreatePlotOrderRecordset();
    // Forgets the order of the last take, so that the empty order number expected below cannot be
    // confused with a leftover one.
    order = {};
    addRow(QStringLiteral("PDF1KVP060315143022"), 10, a);
    addRow(QStringLiteral("PDF1KVP060315143023"), 2, a, offline::kStateFailed);
    EXPECT_EQ(take(), QString());
    EXPECT_EQ(order.CurrentOrderNo, QString());
}

TEST_F(OrderRowStepTest, AMissingDocumentFailsItsRowAndTheOrdersNextRowRunsInTheSameTurn)
{
    const QString welle = document(QStringLiteral("Welle.asm"));
    // The first two rows share order and rank, and the third belongs to another order but names
    // the same document as the second. The path alone would not show which of them was taken, so
    // the position is checked too: 2 is the row of the same order.
    addRow(QStringLiteral("ExpoKVT060315143022"), 2, rootPath(QStringLiteral("fehlt.par")));
    addRow(QStringLiteral("ExpoKVT060315143022"), 2, welle, offline::kStateOpen, QStringLiteral("Export-Format = STEP"));
    addRow(QStringLiteral("ExpoKVT060315143023"), 2, welle);
    EXPECT_EQ(take(), welle);
    EXPECT_EQ(kind, offline::OrderRowKind::Export);
    EXPECT_EQ(field(0, offline::kPlotStatus), offline::kStateFailed);
    EXPECT_EQ(field(0, offline::kPlotMessageError), QStringLiteral("Datei ist im Verzeichnis nicht vorhanden!"));
    EXPECT_EQ(queue->absolutePosition(), 2);

    queue = offline::CreatePlotOrderRecordset();
    // Here the order has no second row to fall back on. The take marks the row failed and returns
    // empty without going on to the order of rank 3, which only the next take reaches. The kind
    // stays Export from the part above although the failed row was a TIFF row.
    addRow(QStringLiteral("TIF_KVT060315143022"), 2, rootPath(QStringLiteral("fehlt.dft")), offline::kStateOpen,
           QStringLiteral("Punkte pro Zoll = 300"));
    addRow(QStringLiteral("TIF_KVT060315143023"), 3, welle);
    EXPECT_EQ(take(), QString());
    EXPECT_EQ(kind, offline::OrderRowKind::Export);
    EXPECT_EQ(field(0, offline::kPlotStatus), offline::kStateFailed);
    EXPECT_EQ(take(), welle);
}

TEST_F(OrderRowStepTest, ADoneRowLeavesTheQueueAndTheLastOneStampsItsOrderDone)
{
    const QString a = document(QStringLiteral("a.dft"));
    release(QStringLiteral("TIF_KVT060315143022"));
    addRow(QStringLiteral("TIF_KVT060315143022"), 1, a, offline::kStateOpen, QStringLiteral("Punkte pro Zoll = 300"));
    addRow(QStringLiteral("TIF_KVT060315143022"), 1, a, offline::kStateOpen, QStringLiteral("Punkte pro Zoll = 300"));
    // One run serves both rows, as the queue is not replaced between them.
    offline::OrderRowRun step = run();
    ASSERT_EQ(take(), a);
    EXPECT_EQ(offline::ExecuteOrderRow(step, a, kind), offline::RowOutcome::Done);
    EXPECT_EQ(queue->recordCount(), 1);
    // The first row claimed the order for this computer.
    EXPECT_FALSE(QFile::exists(order.CurrentOrderFile));
    EXPECT_TRUE(QFile::exists(orders::ClaimedName(order.CurrentOrderFile, QStringLiteral("PC7"))));
    EXPECT_EQ(calls, (QStringList{"open", "tiff"}));
    // The third text already appears after the first row, while the order still has a row queued
    // and its claimed file is in place. Only the second row's end removes that file.
    EXPECT_EQ(statuses, (QStringList{"Das Dokument a.dft wird zur Bearbeitung in Solid Edge geöffnet.",
                                     "Die TIFF-Datei von a.dft wird erstellt und als zusätzliches Dokument eingetragen.",
                                     "Auftrag TIF_KVT060315143022 wird auf 'Erledigt' gesetzt."}));

    ASSERT_EQ(take(), a);
    EXPECT_EQ(offline::ExecuteOrderRow(step, a, kind), offline::RowOutcome::Done);
    EXPECT_EQ(queue->recordCount(), 0);
    EXPECT_FALSE(QFile::exists(order.CurrentOrderFile));
    EXPECT_FALSE(QFile::exists(orders::ClaimedName(order.CurrentOrderFile, QStringLiteral("PC7"))));
    // The protocol was written with status 0, so a leading line that ends its first field group in
    // 1 can only come from the completion of the order.
    QFile stamped(protocol(QStringLiteral("TIF_KVT060315143022")));
    ASSERT_TRUE(stamped.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stamped.readLine().startsWith("PC12/anna/x/KVP/Inhaus/1"));
}

TEST_F(OrderRowStepTest, EachKindsFailureGetsItsPrefixAndARefusedOpenItsOwnText)
{
    const QString a = document(QStringLiteral("a.dft"));
    // The expected message is the kind's prefix followed directly by the routine's text: "Fehler
    // beim Erstellen der TIFF-Datei!" and "/ x" give "Fehler beim Erstellen der TIFF-Datei!/ x".
    // In the last case opening fails first, so the routine's text must not appear in the message.
    const struct {
        const char* orderNo;
        const char* printer;
        bool openable;
        const char* routine;
        const char* message;
    } cases[] = {
        {"PDF1KVP060315143022", "PDF-Drucker", true, "plot", "Fehler beim Erstellen der Druck-/Plotausgabe/ x"},
        {"TIF_KVT060315143022", "Punkte pro Zoll = 300", true, "tiff", "Fehler beim Erstellen der TIFF-Datei!/ x"},
        {"ExpoKVT060315143022", "Export-Format = STEP", true, "export", "Fehler beim Erstellen der Export-Datei!/ x"},
        {"E-MailM060315143022", "Versendet als STEP", true, "receiver", "Fehler beim Eintrag des Empfängers 'Kunde A'!/ x"},
        {"StckLstKVT060315143022", "Auszugsart = Text/Stückliste/01", true, "bom", "Fehler beim Erstellen der Stückliste!/ x"},
        {"ExpoKVT060315143022", "Export-Format = STEP", false, "open",
         "Auftragsdatei konnte zur Bearbeitung nicht geöffnet werden!"},
    };
    routineFailure = QStringLiteral("/ x");
    for (const auto& c : cases) {
        queue = offline::CreatePlotOrderRecordset();
        calls.clear();
        openable = c.openable;
        release(QString::fromUtf8(c.orderNo));
        addRow(QString::fromUtf8(c.orderNo), 1, a, offline::kStateOpen, QString::fromUtf8(c.printer));
        offline::OrderRowRun step = run();
        ASSERT_EQ(take(), a);
        EXPECT_EQ(offline::ExecuteOrderRow(step, a, kind), offline::RowOutcome::Failed) << c.orderNo;
        EXPECT_EQ(field(0, offline::kPlotStatus), offline::kStateFailed);
        EXPECT_EQ(field(0, offline::kPlotMessageError), QString::fromUtf8(c.message));
        // Compares only the beginning, because the receiver entry goes on with the receiver and
        // the protocol path.
        EXPECT_TRUE(calls.last().startsWith(QString::fromUtf8(c.routine))) << calls.join(',').toStdString();
    }
    // calls was cleared at the start of the last round, so this shows that the export routine did
    // not run after the failed open.
    EXPECT_EQ(calls, QStringList{"open"});
}

// Before a row reads or writes anything its document passes the order's one check: one the
// database does not register, one reached over a link, and any document of an order file
// whose owner is not known fail their rows with the check's text naming them, and no routine
// runs. A mail row of a file that is no CAD document has nothing to enter and is done.
TEST_F(OrderRowStepTest, ADocumentTheChecksRefusesFailsItsRowBeforeAnyRoutineRuns)
{
    const QString registered = document(QStringLiteral("a.dft"));
    const QString unregistered = rootPath(QStringLiteral("fremd.dft"));
    QFile(unregistered).open(QIODevice::WriteOnly);
    const QString linked = rootPath(QStringLiteral("link.dft"));
    ASSERT_TRUE(QFile::link(registered, linked));
    // The link is registered under its own path, so the missing registration cannot be the reason
    // for the refusal; only the link is left.
    registerFile(connection, linked);
    struct Case {
        const char* orderNo;
        const char* printer;
        QString path;
        bool ownerKnown;
        QString message;  // empty: done without a routine
    };
    const Case cases[] = {
        {"PDF1KVP060315143022", "PDF-Drucker", unregistered, true,
         "Die Datei " + unregistered + " ist in der Datenbank nicht eingetragen und wird nicht bearbeitet!"},
        {"TIF_KVT060315143022", "Punkte pro Zoll = 300", linked, true,
         "Die Datei " + linked + " wird nicht bearbeitet: Ihr Pfad führt über eine Verknüpfung, oder sie ist keine "
                                 "gewöhnliche Datei!"},
        {"StckLstKVT060315143022", "Auszugsart = Text/Stückliste/01", registered, false,
         "Die Datei " + registered + " wird nicht bearbeitet: Der Besitzer der Auftragsdatei ist kein Benutzer dieses "
                                     "Systems!"},
        {"E-MailM060315143022", "Versendet als STEP", unregistered, true,
         "Die Datei " + unregistered + " ist in der Datenbank nicht eingetragen und wird nicht bearbeitet!"},
        {"E-MailM060315143022", "Versendet als STEP", rootPath(QStringLiteral("Liste.pdf")), true, QString()},
    };
    // Exists but is not registered. The mail row for it must still end done, whereas the
    // unregistered .dft in the case before fails a mail row of the same kind.
    QFile(rootPath(QStringLiteral("Liste.pdf"))).open(QIODevice::WriteOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        queue = offline::CreatePlotOrderRecordset();
        calls.clear();
        release(QString::fromUtf8(c.orderNo));
        addRow(QString::fromUtf8(c.orderNo), 1, c.path, offline::kStateOpen, QString::fromUtf8(c.printer));
        // The row just added is still the current record, so the null owner replaces the one
        // addRow stored.
        if (!c.ownerKnown) {
            (*queue)[offline::kOrderOwner].setValue(QVariant());
            queue->update();
        }
        offline::OrderRowRun step = run();
        // The take still returns a document that will be refused: it looks only for the file's
        // presence, and the check belongs to the execution.
        ASSERT_EQ(take(), c.path);
        EXPECT_EQ(offline::ExecuteOrderRow(step, c.path, kind),
                  c.message.isEmpty() ? offline::RowOutcome::Done : offline::RowOutcome::Failed);
        EXPECT_TRUE(calls.isEmpty()) << calls.join(u',').toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(field(0, offline::kPlotStatus), offline::kStateFailed);
            EXPECT_EQ(field(0, offline::kPlotMessageError), c.message);
        } else {
            EXPECT_EQ(queue->recordCount(), 0);
        }
    }
}

TEST_F(OrderRowStepTest, AMailRowHandsItsReceiverAndTheOrdersProtocol)
{
    const QString a = document(QStringLiteral("a.par"));
    release(QStringLiteral("E-MailM060315143022"));
    addRow(QStringLiteral("E-MailM060315143022"), 1, a, offline::kStateOpen, QStringLiteral("Versendet als STEP"));
    offline::OrderRowRun step = run();
    ASSERT_EQ(take(), a);
    EXPECT_EQ(offline::ExecuteOrderRow(step, a, kind), offline::RowOutcome::Done);
    // This is the whole list of calls: a mail row enters its receiver without the document being
    // opened through the open routine first.
    EXPECT_EQ(calls, QStringList{"receiver Kunde A " + protocol(QStringLiteral("E-MailM060315143022"))});
    EXPECT_EQ(statuses.first(),
              QStringLiteral("Der Empfänger Kunde A von a.par wird bei den benutzerdef. Eigenschaften eingetragen."));
}

// A journal that cannot be written stops the run at its row: told once, the row failed with
// the cause, the order's next row still queued.
TEST_F(OrderRowStepTest, AJournalThatCannotBeWrittenStopsTheRunAtItsRow)
{
    const QString a = document(QStringLiteral("a.par"));
    const QString b = document(QStringLiteral("b.par"));
    release(QStringLiteral("E-MailM060315143022"));
    addRow(QStringLiteral("E-MailM060315143022"), 1, a, offline::kStateOpen, QStringLiteral("Versendet als STEP"));
    addRow(QStringLiteral("E-MailM060315143022"), 2, b, offline::kStateOpen, QStringLiteral("Versendet als STEP"));
    offline::OrderRowRun step = run();
    QStringList reports;
    step.ending.report = [&reports](const QString& text) { reports << text; };
    const QString cause = QStringLiteral("Journal nicht geschrieben: /lokal (Kein Platz)");
    // The return type is spelled out because the body only throws, and a lambda without a return
    // statement would otherwise be deduced as void.
    step.outputs.receiver = [&cause](const orders::OrderDocument&, const QString&, const QString&, QString&) -> bool {
        throw filejournal::JournalNotWritten(cause);
    };
    ASSERT_EQ(take(), a);
    EXPECT_EQ(offline::ExecuteOrderRow(step, a, kind), offline::RowOutcome::Aborted);
    EXPECT_EQ(reports, QStringList{cause});
    EXPECT_EQ(field(0, offline::kPlotStatus), offline::kStateFailed);
    // The row gets the kind's prefix and the cause joined without a separator, while the report
    // above carries the cause alone.
    EXPECT_EQ(field(0, offline::kPlotMessageError), "Fehler beim Eintrag des Empfängers 'Kunde A'!" + cause);
    EXPECT_EQ(field(1, offline::kPlotStatus), offline::kStateOpen);
}

TEST_F(OrderRowStepTest, EscapeAtEachPollStopsAndLeavesTheRowOpen)
{
    const QString a = document(QStringLiteral("a.dft"));
    for (const char* printer : {"PDF-Drucker", "Auszugsart = Text/Stückliste/01"})
        for (int poll = 1; poll <= 2; ++poll) {
            queue = offline::CreatePlotOrderRecordset();
            calls.clear();
            release(QStringLiteral("PDF1KVP060315143022"));
            addRow(QStringLiteral("PDF1KVP060315143022"), 1, a, offline::kStateOpen, QString::fromUtf8(printer));
            offline::OrderRowRun step = run();
            ASSERT_EQ(take(), a);
            // Escape is seen at poll number poll, not before.
            int polls = 0;
            // True for exactly one poll. If the row step ignored that answer, the later polls
            // would say no and the row would run to its end, so a missed poll shows up as a wrong
            // outcome.
            step.escapePressed = [&polls, poll] { return ++polls == poll; };
            EXPECT_EQ(offline::ExecuteOrderRow(step, a, kind), offline::RowOutcome::Stopped) << printer << poll;
            EXPECT_EQ(field(0, offline::kPlotStatus), offline::kStateOpen);
            EXPECT_EQ(queue->recordCount(), 1);
            // A plot row is polled once before its document is opened and again after that, so
            // stopping at the second poll leaves "open" as the one call. For a row of another kind
            // both polls must come before any routine has run.
            EXPECT_EQ(calls, poll == 2 && kind == offline::OrderRowKind::PlotOrPdf ? QStringList{"open"} : QStringList{});
        }
}

TEST_F(OrderRowStepTest, AModelRowAfterADrawingRowFindsNoDrawing)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath(QStringLiteral("cad")), 0);
    registerFiles(connection, samples.parts + samples.drawings);
    // A real session, because this test is about the draft that OpenOrderDocument sets for a
    // drawing and clears for a model; the recording open routine leaves it alone.
    auto session = std::make_shared<cad::Session>();
    release(QStringLiteral("PDF1KVP060315143022"));
    addRow(QStringLiteral("PDF1KVP060315143022"), 1, samples.partDrawing);
    addRow(QStringLiteral("PDF1KVP060315143022"), 1, samples.folder + QStringLiteral("/Welle.par"));
    offline::OrderRowRun step = run();
    QStringList drawings;
    step.outputs.open = [&](const orders::OrderDocument& document) {
        return offline::OpenOrderDocument(*session, draft, document, false);
    };
    // Notes the drawing it finds, or "-" for none, and succeeds only with one. The failure text is
    // set in both cases, so the first row also shows that it is ignored when the routine returns
    // true.
    step.outputs.plot = [&](const orders::OrderDocument&, QString& failure, QString&) {
        drawings << (draft ? QFileInfo(draft->fullName()).fileName() : QStringLiteral("-"));
        failure = QStringLiteral("/ x");
        return draft != nullptr;
    };
    ASSERT_EQ(take(), samples.partDrawing);
    EXPECT_EQ(offline::ExecuteOrderRow(step, samples.partDrawing, kind), offline::RowOutcome::Done);
    ASSERT_TRUE(take().endsWith(QStringLiteral("Welle.par")));
    EXPECT_EQ(offline::ExecuteOrderRow(step, samples.folder + QStringLiteral("/Welle.par"), kind),
              offline::RowOutcome::Failed);
    EXPECT_EQ(drawings, (QStringList{QFileInfo(samples.partDrawing).fileName(), "-"}));
    const orders::OrderDocument missing = orders_test::judgedForThisAccount(connection, rootPath(QStringLiteral("fehlt.dft")));
    EXPECT_FALSE(offline::OpenOrderDocument(*session, draft, missing, false));
    // Alerts were switched off for the opening and must be on again even though it failed.
    EXPECT_TRUE(session->displayAlerts());
}

// Two Quandor instances on two computers read the same released order; the one that
// claims it first runs it, the other leaves it, whether its own row would succeed or fail.
TEST_F(OrderRowStepTest, TwoExecutorsOnOneOrderDirectoryRunAnOrderOnce)
{
    const QString a = document(QStringLiteral("a.dft"));
    const QString orderNo = QStringLiteral("PDF1KVP060315143022");
    // Gives -1 when the protocol cannot be opened, so an expected count of 0 cannot be met by a
    // file that is gone.
    const auto stampsIn = [this, &orderNo](const char* status) {
        QFile file(protocol(orderNo));
        return file.open(QIODevice::ReadOnly) ? os::fromWindows1252(file.readAll()).count(QString::fromUtf8(status)) : -1;
    };
    for (const bool secondFails : {false, true}) {
        SCOPED_TRACE(secondFails ? "the second executor's row fails" : "the second executor's row succeeds");
        // Rewriting the protocol also drops the stamps of the previous round; otherwise the second
        // round would count two completions.
        release(orderNo);
        std::unique_ptr<db::Recordset> first = offline::CreatePlotOrderRecordset();
        std::unique_ptr<db::Recordset> second = offline::CreatePlotOrderRecordset();
        // addRow writes to the member queue, so each recordset is moved in, filled and moved out
        // again. Both hold the order before either runs, as when two computers have read it at the
        // same time.
        for (std::unique_ptr<db::Recordset>* executor : {&first, &second}) {
            queue = std::move(*executor);
            addRow(orderNo, 1, a);
            *executor = std::move(queue);
        }
        calls.clear();
        routineFailure.clear();

        queue = std::move(first);
        offline::OrderRowRun one = run();
        ASSERT_EQ(take(), a);
        EXPECT_EQ(offline::ExecuteOrderRow(one, a, kind), offline::RowOutcome::Done);
        EXPECT_EQ(stampsIn("auf 'Erledigt'"), 1);

        // This destroys the first executor's recordset, so the run named one must not be used from
        // here on.
        queue = std::move(second);
        offline::OrderRowRun other = run();
        other.ending.executor = QStringLiteral("PC8");
        if (secondFails)
            routineFailure = QStringLiteral("/ x");
        ASSERT_EQ(take(), a);
        // The order is already finished, so the second executor's row ends done without a routine
        // being called. That is why a routine set to fail changes nothing here, and why
        // RemoveFailedOrders finds no failed row to stamp.
        EXPECT_EQ(offline::ExecuteOrderRow(other, a, kind), offline::RowOutcome::Done);
        offline::RemoveFailedOrders(*queue, directory, runtime::Clock::now(), other.ending);
        EXPECT_EQ(queue->recordCount(), 0);
        EXPECT_EQ(calls, (QStringList{"open", "plot"}));
        EXPECT_EQ(stampsIn("auf 'Erledigt'"), 1);
        EXPECT_EQ(stampsIn("fehlerhaft"), 0);
        EXPECT_TRUE(QFile(protocol(orderNo)).open(QIODevice::ReadOnly));
        // Hidden entries are listed as well, so neither an order file nor a claim or lease left
        // under another name can go unnoticed. The protocol lies in a subfolder and is not
        // counted.
        EXPECT_TRUE(QDir(directory).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

// A row whose order another executor claims while it runs is left to that one; once that
// executor has ended (its lease gone), the order is taken up here.
TEST_F(OrderRowStepTest, AnOrderClaimedByALiveExecutorIsLeftAndTakenUpOnceItHasEnded)
{
    const QString a = document(QStringLiteral("a.dft"));
    const QString orderNo = QStringLiteral("PDF1KVP060315143022");
    const QString released = directory + QLatin1Char('/') + orderNo + QStringLiteral(".kvp");
    const QString elsewhere = orders::ClaimedName(released, QStringLiteral("PC8"));
    release(orderNo);
    // Plays the part of PC8: the order file carries its claimed name, and the lease taken on that
    // name marks the executor as still running.
    ASSERT_TRUE(QFile::rename(released, elsewhere));
    auto running = std::make_unique<os::FileLease>(
        os::FileLease::take(os::OpenFolder::openRoot(directory), os::splitPath(elsewhere).name));
    ASSERT_TRUE(running->held());
    addRow(orderNo, 1, a);
    offline::ClaimLeases leases;
    offline::OrderRowRun step = run();
    step.ending.leases = &leases;
    ASSERT_EQ(take(), a);
    EXPECT_EQ(offline::ExecuteOrderRow(step, a, kind), offline::RowOutcome::Done);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(queue->recordCount(), 0);
    EXPECT_TRUE(QFile::exists(elsewhere));

    // Giving up the lease stands for the end of PC8, whose claimed file stays behind. The row has
    // to be added again because the first execution removed it; the run is still valid since the
    // queue is the same object.
    running.reset();
    addRow(orderNo, 1, a);
    ASSERT_EQ(take(), a);
    EXPECT_EQ(offline::ExecuteOrderRow(step, a, kind), offline::RowOutcome::Done);
    EXPECT_EQ(calls, (QStringList{"open", "plot"}));
    EXPECT_FALSE(QFile::exists(elsewhere));
    EXPECT_FALSE(QFile::exists(orders::ClaimedName(released, QStringLiteral("PC7"))));
    // The completed order must leave no lease in this executor's own set either, besides the two
    // claimed files being gone.
    EXPECT_FALSE(leases.stands(released, os::splitPath(orders::ClaimedName(released, QStringLiteral("PC7"))).name));
}

}  // namespace
