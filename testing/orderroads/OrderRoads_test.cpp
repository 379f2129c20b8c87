// Every road between the programs: on the demo database, each writer of the suite writes
// its orders through its own windows, Quandor runs them (the offline kinds by its
// unattended loop in a process of its own, the dispatch kinds by its copy run), and
// afterwards every row ran once and did its work (each output lies where its order puts
// it, reads, and shows its document's sheet; each mail's receiver stands in each of its
// documents, in the file and its row; each zip holds what its order sends, a translation
// kept beside its document as it lies there), the protocol is stamped once, both order
// managers show the order closed, the archive takes it and the order directory keeps
// nothing of it. The second pass makes a document of each order missing, renamed or held
// by another program: its rows end as their kind says, and the rest of the order runs.

#include "testing/orderroads/OrderRoadsFixture.h"

#include "common/records/DocumentTypes.h"
#include "testing/archive/SevenZip.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {

using roads::Fault;
using roads::Faults;
using roads::Protocol;
using roads::WrittenOrder;

class OrderRoadsRun : public OrderRoadsTest {
protected:
    // Runs every order written, then checks each road's end as faults make it.
    void runAndCheckEveryRoad(const Faults& faults)
    {
        applyFaults(faults);
        const QStringList before = samplesFolderFiles();
        const QString log = runExecutor();
        openQuandor();
        QMap<QString, QString> passwords;
        for (const WrittenOrder& order : orders)
            if (roads::isDispatchOrder(order))
                passwords[order.protocol] = copyZipAndFinish(order, faults);
        releaseHolds();
        QStringList outputs = samplesFolderFiles();
        for (const QString& file : before)
            outputs.removeOne(file);

        QMap<QString, int> plots;  // the plot rows each document is expected to print in
        for (const WrittenOrder& order : orders) {
            SCOPED_TRACE(order.road.toStdString());
            const Protocol protocol = roads::readProtocol(order);
            // Quandor closes each order once, after its mail protocol's writer did.
            EXPECT_EQ(protocol.stamps, roads::orderName(order).startsWith(QLatin1String("E-MailE")) ? 0 : 1)
                << protocol.text.toStdString();
            EXPECT_EQ(protocol.mailStamps, roads::isMailProtocol(order) ? 1 : 0) << protocol.text.toStdString();
            bool faulty = false;
            for (qsizetype row = 0; row < protocol.rowDocuments.size(); ++row) {
                const QString& document = protocol.rowDocuments[row];
                const QString failure = roads::failureOf(order, document, faults);
                faulty = faulty || !failure.isEmpty();
                EXPECT_EQ(protocol.progress.value(int(row) + 1), failure.isEmpty() ? 1 : 0)
                    << "row " << row + 1 << " " << document.toStdString() << "\n" << protocol.text.toStdString();
                if (!failure.isEmpty()) {
                    EXPECT_TRUE(protocol.faultyRows.contains(failure) && protocol.faultyRows.contains(document))
                        << failure.toStdString() << " " << document.toStdString() << "\n" << protocol.text.toStdString();
                } else if (roads::isPlotOrder(order)) {
                    ++plots[QFileInfo(document).fileName()];
                }
                expectOutputs(order, protocol, outputs, document, failure.isEmpty());
                if (roads::isReceiverOrder(order))
                    expectReceiver(order, protocol, document, failure.isEmpty());
            }
            EXPECT_EQ(protocol.status, faulty ? u'9' : u'1') << protocol.text.toStdString();
            if (roads::isDispatchOrder(order))
                expectZipHolds(order, protocol, passwords.value(order.protocol), faults);
        }
        QMap<QString, int> printed;
        for (const QString& line : log.split(u'\n', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(line.startsWith(QStringLiteral("plot Laser "))) << line.toStdString();
            ++printed[line.mid(11)];
        }
        EXPECT_EQ(printed, plots);
        for (const QString& output : outputs)
            EXPECT_TRUE(roads::readable(output)) << output.toStdString();
        expectManagersShowEveryOrder();
        const QStringList archived = archiveEveryOrder();
        for (const WrittenOrder& order : orders) {
            if (roads::isManaged(order)) {
                EXPECT_TRUE(archived.contains(QFileInfo(order.protocol).fileName())) << order.road.toStdString();
            }
        }
        EXPECT_EQ(leftInOrderDirectory().join(u' ').toStdString(), "");
    }

    // The outputs of document with extension in folder.
    static QStringList outputsIn(const QStringList& outputs, const QString& folder, const QString& document,
                                 const QString& extension)
    {
        const QFileInfo source(document);
        QStringList found;
        for (const QString& output : outputs) {
            const QFileInfo file(output);
            const bool named = file.completeBaseName() == source.completeBaseName()
                               || file.fileName().startsWith(source.completeBaseName() + QLatin1Char('@'));
            if (named && file.absolutePath() == folder && file.suffix().compare(extension, Qt::CaseInsensitive) == 0)
                found << output;
        }
        return found;
    }

    // Each output kind of the order's row over document lies at each of its places when the
    // row ran, and none when it failed; and each shows its document's pages.
    static void expectOutputs(const WrittenOrder& order, const Protocol& protocol, const QStringList& outputs,
                              const QString& document, bool ran)
    {
        QStringList places;
        if (order.beside)
            places << QFileInfo(document).absolutePath();
        if (!order.folder.isEmpty())
            places << order.folder;
        for (const QString& extension : order.outputs)
            for (const QString& place : places) {
                const QStringList made = outputsIn(outputs, place, document, extension);
                EXPECT_EQ(!made.isEmpty(), ran) << document.toStdString() << " " << extension.toStdString() << " in "
                                                << place.toStdString();
                for (const QString& output : made) {
                    const QString fault = roads::pagesFault(output, document, protocol.dotsPerInch);
                    EXPECT_EQ(fault.toStdString(), "") << output.toStdString();
                }
            }
    }

    // A mail's receiver row that ran wrote the receiver into its document, in the file and in
    // its row, valued with the order's protocol; one that failed wrote nothing.
    void expectReceiver(const WrittenOrder& order, const Protocol& protocol, const QString& document, bool ran)
    {
        if (records::documentTableOfFile(document).isEmpty())
            return;
        const roads::Receiver written = roads::receiverOf(database, document, protocol.receiver);
        const QString expected = ran ? order.protocol : QString();
        EXPECT_EQ(written.inFile.toStdString(), expected.toStdString()) << document.toStdString();
        EXPECT_EQ(written.inRow.toStdString(), expected.toStdString()) << document.toStdString();
    }

    // The order's zip beside its protocol opens with its password only and holds each of its
    // documents that reached its order folder, as the order's format wants it; no zip is made
    // of a folder that none reached.
    void expectZipHolds(const WrittenOrder& order, const Protocol& protocol, const QString& password,
                        const Faults& faults)
    {
        const QString name = roads::orderName(order);
        const QString archive = userFolder() + QLatin1Char('/') + name + QStringLiteral(".zip");
        if (std::none_of(protocol.documents.begin(), protocol.documents.end(), [&](const orders::DocumentLine& document) {
                return roads::reachesOrderFolder(order, document, faults);
            })) {
            EXPECT_FALSE(QFileInfo::exists(archive));
            return;
        }
        const QString unpacked = rootPath(QStringLiteral("Ausgepackt/") + name);
        ASSERT_TRUE(testing_archive::extractArchive(archive, unpacked, password)) << archive.toStdString();
        EXPECT_FALSE(testing_archive::extractArchive(archive, unpacked + QStringLiteral("-ohne"), QString()));
        QMap<QString, QString> unpackedFiles;  // by file name
        QDirIterator it(unpacked, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            unpackedFiles[QFileInfo(path).fileName()] = path;
        }
        const QString extension = roads::translationExtension(order);
        for (const orders::DocumentLine& document : protocol.documents) {
            const QFileInfo source(document.path);
            const QString sent =
                extension.isEmpty() ? source.fileName() : source.completeBaseName() + QLatin1Char('.') + extension;
            const bool reached = roads::reachesOrderFolder(order, document, faults);
            EXPECT_EQ(unpackedFiles.contains(sent), reached)
                << sent.toStdString() << " in " << unpackedFiles.keys().join(u' ').toStdString();
            // A translation kept beside its document is sent as it lies there.
            if (reached && !document.translation.isEmpty()) {
                EXPECT_EQ(fileBytes(unpackedFiles.value(sent)),
                          fileBytes(orders::translationPathOf(document.path, document.translation)))
                    << sent.toStdString();
            }
        }
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Both order managers list every order they know of, done, or faulty where a row failed.
    void expectManagersShowEveryOrder()
    {
        const auto shown = managersShow();
        for (const orders::Program program : {orders::Program::Brenvik, orders::Program::Tormida}) {
            SCOPED_TRACE(program == orders::Program::Brenvik ? "Brenvik" : "Tormida");
            for (const WrittenOrder& order : orders) {
                if (!roads::isManaged(order))
                    continue;
                const Protocol protocol = roads::readProtocol(order);
                EXPECT_EQ(shown.value(program).value(QFileInfo(order.protocol).fileName()),
                          protocol.status == u'9' ? QStringLiteral("Fehler") : QStringLiteral("Erledigt"))
                    << order.road.toStdString();
            }
        }
    }
};

TEST_F(OrderRoadsRun, EveryOrderOfEveryWriterRunsToItsEndOnce)
{
    writeEveryOrder();
    runAndCheckEveryRoad({});
}

// The demo's part drawing is gone, the top assembly's drawing renamed, and the frame's
// assembly and the weldment held for writing by another program while Quandor runs: the
// first two are missing to every row, the held ones fail the rows that open them, and a
// copy takes them as they stand.
TEST_F(OrderRoadsRun, ARowWhoseDocumentIsGoneOrHeldEndsAsItsKindSaysAndTheRestOfItsOrderRuns)
{
    writeEveryOrder();
    Faults faults;
    faults.byDocument = {{samples.partDrawing, Fault::Missing},
                         {sample(QStringLiteral("Getriebe.dft")), Fault::Renamed},
                         {sample(QStringLiteral("Grundrahmen_BG.asm")), Fault::Held},
                         {samples.weldment, Fault::Held}};
    runAndCheckEveryRoad(faults);
}

}  // namespace
