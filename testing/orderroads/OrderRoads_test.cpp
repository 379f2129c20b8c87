// Every road between the programs: on the demo database, each writer of the suite writes
// its orders through its own windows, Quandor runs them (the offline kinds by its
// unattended loop in a process of its own, the dispatch kinds by its copy run), and
// afterwards every row ran once, every output reads, the protocol is stamped once, both
// order managers show the order closed, the archive takes it and the order directory keeps
// nothing of it. The second pass makes a document of each order missing, renamed or held
// by another program: its rows end as their kind says, and the rest of the order runs.

#include "testing/orderroads/OrderRoadsFixture.h"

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
                    ++plots[document];
                }
                for (const QString& extension : order.outputs)
                    EXPECT_EQ(hasOutput(outputs, document, extension), failure.isEmpty())
                        << document.toStdString() << " " << extension.toStdString();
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

    // Whether an output of document with extension lies beside it.
    static bool hasOutput(const QStringList& outputs, const QString& document, const QString& extension)
    {
        const QFileInfo source(document);
        return std::any_of(outputs.begin(), outputs.end(), [&](const QString& output) {
            const QFileInfo file(output);
            const bool named = file.completeBaseName() == source.completeBaseName()
                               || file.fileName().startsWith(source.completeBaseName() + QLatin1Char('@'));
            return named && file.absolutePath() == source.absolutePath()
                   && file.suffix().compare(extension, Qt::CaseInsensitive) == 0;
        });
    }

    // The order's zip beside its protocol opens with its password only and holds each of its
    // documents that reached its order folder, as the order's format wants it; no zip is made
    // of a folder that none reached.
    void expectZipHolds(const WrittenOrder& order, const Protocol& protocol, const QString& password,
                        const Faults& faults)
    {
        const QString name = roads::orderName(order);
        const QString archive = userFolder() + QLatin1Char('/') + name + QStringLiteral(".zip");
        if (std::none_of(protocol.documents.begin(), protocol.documents.end(), [&](const QString& document) {
                return roads::reachesOrderFolder(order, document, faults);
            })) {
            EXPECT_FALSE(QFileInfo::exists(archive));
            return;
        }
        const QString unpacked = rootPath(QStringLiteral("Ausgepackt/") + name);
        ASSERT_TRUE(testing_archive::extractArchive(archive, unpacked, password)) << archive.toStdString();
        EXPECT_FALSE(testing_archive::extractArchive(archive, unpacked + QStringLiteral("-ohne"), QString()));
        QStringList names;
        QDirIterator it(unpacked, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QFileInfo(it.next()).fileName();
        const QString extension = roads::translationExtension(order);
        for (const QString& document : protocol.documents) {
            const QFileInfo source(document);
            const QString sent =
                extension.isEmpty() ? source.fileName() : source.completeBaseName() + QLatin1Char('.') + extension;
            EXPECT_EQ(names.contains(sent), roads::reachesOrderFolder(order, document, faults))
                << sent.toStdString() << " in " << names.join(u' ').toStdString();
        }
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
