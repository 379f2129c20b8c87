/*
 * Checks the plot list's work files from bytes to rows and back, mostly through real files under
 * the test's root folder. The reading tests compare rows and the numbers of skipped lines, the
 * writing tests the exact bytes left in the file. The merge is tested apart from any file, on
 * short texts in which each letter stands for one line.
 */
#include "tormida/plotlist/PlotListFile.h"

#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/OpenFolder.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>

namespace {

class PlotListFileTest : public KelvanaTest {
protected:
    // A file that cannot be opened gives empty bytes as well, so a test expecting an empty file
    // must also check that the write succeeded.
    QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
};

// Already in the written form, with a decimal comma and no line end, so it can be compared
// directly with what a write gives. The umlaut makes the Windows-1252 conversion count.
const QByteArray kDrawingLine =
    os::toWindows1252(QStringLiteral("Grüße|A|3|Gruesse.dft|/cad/Gruesse.dft|Plotter 1|DIN A3, 297 x 420 mm|In Farbe|1|"
                                     "Querformat|0,5")).value();

TEST_F(PlotListFileTest, ADrawingLineLoadsAndIsWrittenBackByteForByte)
{
    const std::shared_ptr<db::Recordset> list = plotlist::newPlotList();
    EXPECT_TRUE(plotlist::readPlotListLines(kDrawingLine + "\r\n", *list, true).badLines.isEmpty());
    ASSERT_EQ(list->recordCount(), 1);
    list->moveFirst();
    EXPECT_EQ((*list)["DokuBez"].value().toString(), QStringLiteral("Grüße"));
    EXPECT_EQ((*list)["Status"].value().toInt(), 3);
    EXPECT_EQ((*list)["NumCopies"].value().toInt(), 1);
    EXPECT_DOUBLE_EQ((*list)["Plotscale"].value().toDouble(), 0.5);

    // Appended to the same list as a second row, which differs from the first only in its decimal
    // sign.
    QByteArray point = kDrawingLine;
    point.replace("0,5", "0.5");
    EXPECT_TRUE(plotlist::readPlotListLines(point, *list, true).badLines.isEmpty()) << "a decimal point reads too";

    const QString path = rootPath("KVdrawingPart.txt");
    EXPECT_TRUE(plotlist::writePlotListFile(os::OpenFolder::openRoot(root()), "KVdrawingPart.txt", *list, true, {}).written);
    // Both rows come out with "0,5": the scale is kept as a number, so the sign it was read with
    // is gone.
    EXPECT_EQ(bytesOf(path), kDrawingLine + "\r\n" + kDrawingLine + "\r\n");
}

TEST_F(PlotListFileTest, RowsWithoutPlotDataAndModelRowsKeepTheirShortForms)
{
    const std::shared_ptr<db::Recordset> list = plotlist::newPlotList();
    list->addNew();
    (*list)["DokuBez"].setValue("Welle");
    (*list)["RevBez"].setValue("A");
    (*list)["Dateiname"].setValue("Welle.dft");
    (*list)["filename"].setValue("/cad/Welle.dft");
    (*list)["Printer"].setValue("Plotter 1");
    list->update();
    // The printer is set and then cleared again, so the line must show an emptied field just like
    // the fields never set.
    list->moveFirst();
    (*list)["Printer"].setValue(QString());
    list->update();
    EXPECT_EQ(plotlist::plotListLine(*list, true), "Welle|A|0|Welle.dft|/cad/Welle.dft||||0||0");
    EXPECT_EQ(plotlist::plotListLine(*list, false), "Welle|A|0|Welle.dft|/cad/Welle.dft");
}

TEST_F(PlotListFileTest, ABadLineIsSkippedAndNamedAndTheRowsAroundItLoad)
{
    const QByteArray model = "Welle|A|1|Welle.par|/cad/Welle.par\r\n"
                             "Lager|A|1|Lager.par\r\n"
                             "\r\n"
                             "kurz\r\n"
                             "Rad|B|x|Rad.par|/cad/Rad.par\r\n"
                             "Rad|B|2|Rad.par|/cad/Rad.par\n";
    const std::shared_ptr<db::Recordset> list = plotlist::newPlotList();
    EXPECT_EQ(plotlist::readPlotListLines(model, *list, false).badLines, QList<int>({2, 4, 5}));
    EXPECT_EQ(list->recordCount(), 2);
}

TEST_F(PlotListFileTest, ARowTheFormatCannotCarryIsLeftOutAndNamed)
{
    const std::shared_ptr<db::Recordset> list = plotlist::newPlotList();
    // The three names in the middle fail for different reasons: the field separator, a line break
    // and a character Windows-1252 lacks.
    for (const QString& name : {QStringLiteral("Welle"), QStringLiteral("Rohr|2"), QStringLiteral("Zeile\r\nzwei"),
                                QStringLiteral("Ω-Teil"), QStringLiteral("Lager")}) {
        list->addNew();
        (*list)["DokuBez"].setValue(name);
        (*list)["RevBez"].setValue("A");
        list->update();
    }
    const QString path = rootPath("KVmodellPart.txt");
    const os::OpenFolder folder = os::OpenFolder::openRoot(root());
    const plotlist::WriteOutcome outcome = plotlist::writePlotListFile(folder, "KVmodellPart.txt", *list, false, {});
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.refusedRows.size(), 3);
    EXPECT_EQ(outcome.refusedRows.first(), "Rohr|2 A");
    // The rows on either side of the refused ones are written in their order, with the unset
    // Status as 0 and the unset texts empty.
    EXPECT_EQ(bytesOf(path), QByteArray("Welle|A|0||\r\nLager|A|0||\r\n"));

    EXPECT_FALSE(plotlist::writePlotListFile(folder.openFolder("fehlt"), "KVmodellPart.txt", *list, false, {}).written);
    const std::shared_ptr<db::Recordset> empty = plotlist::newPlotList();
    // The lines of the last write serve as base, which marks both lines in the file as dropped by
    // this list. With an empty base they would count as added by others and stay.
    EXPECT_TRUE(plotlist::writePlotListFile(folder, "KVmodellPart.txt", *empty, false, outcome.listLines).written);
    EXPECT_TRUE(bytesOf(path).isEmpty()) << "the list emptied empties the file";
}

// Two windows of one user write one work file: each keeps what the other wrote since it
// read the file, and what it dropped itself stays dropped.
TEST_F(PlotListFileTest, AWriteKeepsTheLinesOthersAddedSinceTheRead)
{
    // In "another dropped a line", base "a b" less current "b" leaves one "a", which is taken out
    // of mine "a b m", giving "b m". Lines added by others come last, as in "a m c".
    const struct Case {
        const char* what;
        const char* base;
        const char* mine;
        const char* current;
        const char* merged;
    } cases[] = {
        {"another window appended", "a b", "a b", "a b c", "a b c"},
        {"this list emptied, another appended", "a", "", "a c", "c"},
        {"both added", "a", "a m", "a c", "a m c"},
        {"this list dropped a line", "a b", "b", "a b c", "b c"},
        {"another dropped a line", "a b", "a b m", "b", "b m"},
        {"a line twice, one dropped by each", "a a a", "a a", "a a", "a"},
        {"never read: the file's lines all stay", "", "m", "a", "m a"},
    };
    // Splitting an empty text gives one empty part, which would count as a line; removing it makes
    // "" stand for no lines.
    const auto split = [](const char* text) {
        QList<QByteArray> parts = QByteArray(text).split(' ');
        parts.removeAll(QByteArray());
        return parts;
    };
    for (const Case& c : cases)
        EXPECT_EQ(plotlist::mergedLines(split(c.base), split(c.mine), split(c.current)), split(c.merged)) << c.what;

    // A line is compared in its written form: "0.5" read back is "0,5" written.
    QByteArray point = kDrawingLine;
    point.replace("0,5", "0.5");
    // The readable line turns into its comma form, the empty line goes, and "kurz", too short to
    // load, stays as it stands.
    EXPECT_EQ(plotlist::workFileLines(point + "\r\n\r\nkurz\n", true), QList<QByteArray>({kDrawingLine, "kurz"}));
}

}  // namespace
