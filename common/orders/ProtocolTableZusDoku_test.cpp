/*
 * Writes the lines for linked additional documents twice, once with the links read ahead and once
 * asking document by document, and compares the results. The fixture inserts links into
 * VerbindungPartZusDoku, lets a ProtocolTable write to a text file and reads that file back as
 * lines. The links have to be in the database before linesFor runs, since both ways take them from
 * there.
 */
#include "common/orders/ProtocolTable.h"

#include "common/orders/OrderContext.h"
#include "platform/os/AnsiTextFile.h"
#include "testing/database/DatabaseTest.h"

#include <QFile>

namespace {

class ProtocolTableZusDokuTest : public DatabaseTest {
protected:
    void link(const QString& document, const QString& additional)
    {
        connection.execute(
            QStringLiteral("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES (?, ?)"),
            {document, additional});
    }
    // The lines written for paths, read ahead first when preload is set; missing gathers the warnings.
    QStringList linesFor(const QStringList& paths, bool preload, bool& missing)
    {
        QString directory;
        orders::OrderContext context{ui, nullptr, &connection, orders::Program::Brenvik, {}, {}, directory, {}};
        const QString path = rootPath(preload ? QStringLiteral("read-ahead.txt") : QStringLiteral("one-by-one.txt"));
        os::AnsiTextWriter file;
        EXPECT_TRUE(file.open(path));
        orders::ProtocolTable table(context, file);
        if (preload)
            table.LoadZusDokuFromDb(paths);
        for (const QString& document : paths)
            table.PrintZusDokuLinesFromDb(document, missing);
        file.close();
        QFile read(path);
        read.open(QIODevice::ReadOnly);
        // Empty parts are dropped, so the end of the last line adds no entry and blank lines do
        // not count towards the size a test expects.
        return os::fromWindows1252(read.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(ProtocolTableZusDokuTest, ReadingAheadWritesWhatAskingOneByOneWrites)
{
    // Opening for writing creates the empty file, so this /J link has a target on disk, unlike
    // Fehlt.pdf, which is never created here.
    QFile present(rootPath(QStringLiteral("Blatt.pdf")));
    present.open(QIODevice::WriteOnly);
    present.close();
    const QString sent = rootPath(QStringLiteral("Blatt.pdf")) + QStringLiteral("/J");
    link(QStringLiteral("C:/Teile/Welle.par"), sent);
    link(QStringLiteral("C:/Teile/Welle.par"), QStringLiteral("C:/Doku/Intern.pdf/N"));
    link(QStringLiteral("C:/Teile/Welle.par"), sent);
    link(QStringLiteral("C:/Teile/Welle.par"), QStringLiteral("C:/Doku/Fehlt.pdf/J"));
    link(QStringLiteral("c:/teile/welle.PAR"), QStringLiteral("C:/Doku/Fremd.pdf/J"));  // another file's
    link(QStringLiteral("C:/Teile/Lager.par"), QStringLiteral("C:/Doku/Lager.pdf/N"));
    // A document with links, one without and one never read ahead.
    const QStringList paths{QStringLiteral("C:/Teile/Welle.par"), QStringLiteral("C:/Teile/Lager.par"),
                            QStringLiteral("C:/Teile/Ohne.par")};
    bool missingOneByOne = false;
    const QStringList oneByOne = linesFor(paths, false, missingOneByOne);
    bool missingAhead = false;
    const QStringList ahead = linesFor(paths.mid(0, 2), true, missingAhead);
    EXPECT_EQ(oneByOne.size(), 4);
    EXPECT_TRUE(oneByOne.contains(QStringLiteral("||") + rootPath(QStringLiteral("Blatt.pdf"))));
    EXPECT_TRUE(oneByOne.contains(QStringLiteral("||C:/Doku/Fehlt.pdf")));
    // The link to Fremd.pdf belongs to a path that differs from Welle.par's in case alone, so
    // links are matched by exact spelling.
    EXPECT_FALSE(oneByOne.contains(QStringLiteral("||C:/Doku/Fremd.pdf")));
    EXPECT_TRUE(missingOneByOne);
    // Ohne.par is asked for in the first run and not in the second; equal lists therefore also
    // show that a document without links adds no line.
    EXPECT_EQ(ahead, oneByOne);
    EXPECT_TRUE(missingAhead);
}

}  // namespace
