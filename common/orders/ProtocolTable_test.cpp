/*
 * Checks the text that ProtocolTable writes, character by character where widths matter. The
 * fixture opens a file under the test's root, hands a table on it to a lambda and reads the result
 * back as lines or compares it with a golden file. The context has no database connection, so the
 * rows come from arguments, an in-memory Recordset or files on disk. Column widths are state of
 * the table: a lambda that needs other widths than the initial ones sets them before it prints.
 */
#include "common/orders/ProtocolTable.h"

#include "common/orders/GoldenFile.h"
#include "common/orders/OrderContext.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>

#include <algorithm>
#include <functional>

namespace {

class ProtocolTableTest : public KelvanaTest {
protected:
    // The file a piece of a table writes.
    QString written(orders::Program program, const QString& name,
                    const std::function<void(orders::ProtocolTable&)>& write)
    {
        QString directory;
        orders::OrderContext context{ui, nullptr, nullptr, program, {}, {}, directory, {}};
        const QString path = rootPath(name);
        os::AnsiTextWriter file;
        // An EXPECT, because the ASSERT macros of GoogleTest return without a value and so do not
        // compile in a function that returns one.
        EXPECT_TRUE(file.open(path));
        orders::ProtocolTable table(context, file);
        write(table);
        // Closed before the path is handed out, so that callers read the finished file.
        file.close();
        return path;
    }

    // The lines a piece of a table writes, as text.
    QStringList linesOf(orders::Program program, const std::function<void(orders::ProtocolTable&)>& write)
    {
        QFile read(written(program, QStringLiteral("p.txt"), write));
        read.open(QIODevice::ReadOnly);
        QString text = os::fromWindows1252(read.readAll());
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")) || text.isEmpty());
        // Dropping the last line end keeps split from adding an empty entry at the end, while
        // blank lines inside the text stay: "a", blank, "b" gives three entries. On an empty text
        // chop does nothing, and the next line then returns an empty list.
        text.chop(2);
        return text.isEmpty() ? QStringList() : text.split(QStringLiteral("\r\n"));
    }
};

// fitText both cuts and fills to the width, while padText leaves a longer text whole. scaleText
// writes three decimals after a comma, so 4 becomes "4,000".
TEST(ProtocolTableText, FitPadAndScale)
{
    EXPECT_EQ(orders::fitText(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(orders::fitText(QString(), 3), QStringLiteral("   "));
    EXPECT_EQ(orders::padText(QStringLiteral("abcdef"), 4), QStringLiteral("abcdef"));
    EXPECT_EQ(orders::scaleText(0.125), QStringLiteral("0,125"));
    EXPECT_EQ(orders::scaleText(4), QStringLiteral("4,000"));
}

TEST_F(ProtocolTableTest, RowsOfBothFamilies)
{
    const QString longName(60, QLatin1Char('N'));
    // These 38 characters exceed the 32 of the portrait file column. The row then writes the name
    // whole and leaves the closing bar out, whereas a long document name is cut.
    const QString longFile = QStringLiteral("sehr_langer_dateiname_der_spalte_x.par");
    struct Case {
        const char* what;
        std::function<void(orders::ProtocolTable&)> write;
        QStringList expected;
    };
    // Each entry is printed to a fresh table in the loop below, so widths set in one case do not
    // reach the next. The lambdas hold longName and longFile by reference.
    const Case cases[] = {
        {"document name cut to 29, file name padded",
         [&](auto& t) { t.PrintDocuLine(longName, QStringLiteral("A"), QStringLiteral("a.par")); },
         {QStringLiteral("| ") + QString(29, QLatin1Char('N')) + QStringLiteral("| A        | a.par")
          + QString(27, QLatin1Char(' ')) + QStringLiteral("|")}},
        {"long file name whole, no closing bar",
         [&](auto& t) { t.PrintDocuLine(QStringLiteral("D"), QStringLiteral("B"), longFile); },
         {QStringLiteral("| D") + QString(28, QLatin1Char(' ')) + QStringLiteral("| B        | ") + longFile}},
        {"landscape cut at 47",
         [&](auto& t) {
             // Landscape widens the name column from 29 to 47 and the file column from 32 to 50.
             // The cases above set no widths and get the portrait ones.
             t.SetDispatchColumnWidths(true);
             t.PrintDocuLine(longName, QString(), QStringLiteral("x"));
         },
         {QStringLiteral("| ") + QString(47, QLatin1Char('N')) + QStringLiteral("|          | x")
          + QString(49, QLatin1Char(' ')) + QStringLiteral("|")}},
        {"plot row: Wie SE, scale, storage place 0",
         [&](auto& t) {
             // A plot row takes three lines: the values, the path behind two bars, and an empty
             // row with the same columns. "Wie in Solid Edge" is shortened to "Wie SE" to fit the
             // six characters of the paper column. Without a call to SetPlotColumnWidths there is
             // no Ort column.
             t.PrintPlotOrderLine(QStringLiteral("DIN A3"), QStringLiteral("HP"), QStringLiteral("Wie in Solid Edge"),
                                  QStringLiteral("Schwarz"), 2, QStringLiteral("Querformat"), 0.125, 3,
                                  QStringLiteral("/z/a.dft"), 0, QString());
         },
         {QStringLiteral("||DIN A3|HP                    |Wie SE|Schwarz |2     |Querformat|0,125|3   |"),
          QStringLiteral("||/z/a.dft"),
          QStringLiteral("|       |                      |      |        |      |          |     |    |")}},
        {"DIN A0 paper cut to six, storage place 1: Ort column, no second path",
         [&](auto& t) {
             // The second flag adds the Ort column, which shows the storage place, here 1. The
             // folder "/pdf" is passed as well but gets no line, because place 1 does not call for
             // it.
             t.SetPlotColumnWidths(false, true);
             t.PrintPlotOrderLine(QStringLiteral("DIN A0"), QStringLiteral("PDF"),
                                  QStringLiteral("DIN A0, 841 x 1189 mm"), QStringLiteral("In Farbe"), 300,
                                  QStringLiteral("Ermitteln"), 1.0, 9, QStringLiteral("/z/a.dft"), 1,
                                  QStringLiteral("/pdf"));
         },
         {QStringLiteral("||DIN A0|PDF                   |DIN A0|In Farbe|300   |Ermitteln |1,000|9   |1   |"),
          QStringLiteral("||/z/a.dft"),
          QStringLiteral("|       |                      |      |        |      |          |     |    |    |")}},
        {"storage places 2 and 3 add the output folder",
         [&](auto& t) {
             // Place 3 puts the output folder on a line of its own, between the drawing's path and
             // the empty row.
             t.SetPlotColumnWidths(false, true);
             t.PrintPlotOrderLine(QStringLiteral("A4"), QStringLiteral("P"), QStringLiteral("DIN A4"),
                                  QStringLiteral("In Farbe"), 1, QStringLiteral("Hochformat"), 1.0, 1,
                                  QStringLiteral("/z/a.dft"), 3, QStringLiteral("/pdf"));
         },
         {QStringLiteral("||A4    |P                     |DIN A4|In Farbe|1     |Hochformat|1,000|1   |3   |"),
          QStringLiteral("||/z/a.dft"), QStringLiteral("||/pdf"),
          QStringLiteral("|       |                      |      |        |      |          |     |    |    |")}},
        {"address with gaps: empty Firma, no department",
         [&](auto& t) {
             // The left part is 40 characters wide and the right part 36. A missing Firma leaves
             // the left part blank without moving the phone lines up, and a missing number still
             // prints its label. The blank line before the postcode is part of the expected text,
             // which linesOf preserves.
             orders::Address a;
             a.AnredeAdresse = QStringLiteral("Herr");
             a.Vorname = QStringLiteral("Max");
             a.Nachname = QStringLiteral("Muster");
             a.StrPlz = QStringLiteral("12345");
             a.Ort = QStringLiteral("Ort");
             a.EMail = QStringLiteral("m@x.de");
             t.PrintAddressBlock(a);
         },
         {QString(40, QLatin1Char(' ')) + orders::fitText(QStringLiteral("Tel.   "), 36),
          QString(40, QLatin1Char(' ')) + orders::fitText(QStringLiteral("Direkt "), 36),
          orders::fitText(QStringLiteral("Herr Max Muster"), 40) + orders::fitText(QStringLiteral("Fax    "), 36),
          QString(40, QLatin1Char(' ')) + orders::fitText(QStringLiteral("E-Mail m@x.de"), 36), QString(),
          QStringLiteral("12345 Ort")}},
        {"no blank lines for 0", [&](auto& t) { t.PrintBlankLines(0); }, {}},
        {"an assembly sent as DXF gets no configuration line",
         [&](auto& t) { t.PrintPathLine(rootPath(QStringLiteral("b.asm")), QStringLiteral("DXF")); },
         {QStringLiteral("||") + rootPath(QStringLiteral("b.asm"))}},
    };
    // The configuration file really lies beside b.asm, so the missing line in the last case comes
    // from the send type DXF and not from a missing file. It has to exist before the loop, which
    // is where the lambdas run.
    QFile cfg(rootPath(QStringLiteral("b.cfg")));
    cfg.open(QIODevice::WriteOnly);
    cfg.close();
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(orders::Program::Brenvik, c.write), c.expected) << c.what;
}

// A box lines up only if its five header lines are equally long. The portrait dispatch box has 77
// characters, the same as a document row with its columns of 29 and 32; landscape adds 18 to each
// of the two, which makes 113.
TEST_F(ProtocolTableTest, HeadersKeepEveryLineOfABoxOneLength)
{
    for (const bool landscape : {false, true}) {
        const QStringList dispatch = linesOf(orders::Program::Brenvik, [&](auto& t) {
            t.SetDispatchColumnWidths(landscape);
            t.PrintDispatchTableHeader();
        });
        ASSERT_EQ(dispatch.size(), 5);
        for (const QString& line : dispatch)
            EXPECT_EQ(line.size(), landscape ? 113 : 77) << line.toStdString();
        const QStringList plot = linesOf(orders::Program::Brenvik, [&](auto& t) {
            t.SetPlotColumnWidths(landscape, true);
            t.PrintPlotOrderHeader(true);
        });
        // Stops here if the number of lines is wrong; the lengths below are then checked line by
        // line without stopping at the first difference.
        ASSERT_EQ(plot.size(), 5);
        for (const QString& line : plot)
            EXPECT_EQ(line.size(), landscape ? 118 : 82) << line.toStdString();
    }
}

TEST_F(ProtocolTableTest, AdditionalDocumentsWarnBeforeTheirHeaderAndSkipUnsentOnes)
{
    // A list in memory without a connection: its two columns are appended first, then it is opened
    // and takes rows.
    db::Recordset documents;
    documents.appendField(QStringLiteral("filename"), db::FieldType::Text);
    documents.appendField(QStringLiteral("SendWithOrder"), db::FieldType::Text);
    documents.open();
    const auto add = [&](const QString& path, const QString& send) {
        documents.addNew();
        documents.field(QStringLiteral("filename")).setValue(path);
        documents.field(QStringLiteral("SendWithOrder")).setValue(send);
        documents.update();
    };
    QFile present(rootPath(QStringLiteral("da.pdf")));
    present.open(QIODevice::WriteOnly);
    present.close();
    // Neither fehlt.pdf nor nein.pdf exists, but nein.pdf is marked "Nein" and must cause neither
    // a warning nor a line. The single warning expected below thus belongs to fehlt.pdf.
    add(rootPath(QStringLiteral("fehlt.pdf")), QStringLiteral("Ja"));
    add(rootPath(QStringLiteral("nein.pdf")), QStringLiteral("Nein"));
    add(rootPath(QStringLiteral("da.pdf")), QStringLiteral("Ja"));
    bool busy = false;
    // Starts as true, so that the false expected below has to come from the call.
    bool result = true;
    const QStringList lines =
        linesOf(orders::Program::Brenvik, [&](auto& t) { result = t.PrintZusDokuLinesFromGrid(&documents, busy); });
    EXPECT_FALSE(result);
    EXPECT_FALSE(busy);
    // The missing document is still listed under the header, in the order of the rows; its warning
    // merely comes before the header.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Achtung: Dokument ist im Verzeichnis nicht vorhanden!"),
                                  QStringLiteral("| Zusätzliche Dokumente:       |          | ")
                                      + QString(32, QLatin1Char(' ')) + QStringLiteral("| "),
                                  QStringLiteral("||") + rootPath(QStringLiteral("fehlt.pdf")),
                                  QStringLiteral("||") + rootPath(QStringLiteral("da.pdf"))}));
}

TEST_F(ProtocolTableTest, FinderPlotTablesFollowThePdfKindInWidthsOrtAndSecondPath)
{
    struct Case {
        const char* golden;
        bool landscape, pdf;
        int boxLength;
    };
    // The PDF kind is 5 characters longer in both orientations, 81 to 86 and 113 to 118: the Ort
    // column of four and its bar.
    const Case cases[] = {{"FinderPlot_portrait.txt", false, false, 81},
                          {"FinderPdf_portrait.txt", false, true, 86},
                          {"FinderPlot_landscape.txt", true, false, 113},
                          {"FinderPdf_landscape.txt", true, true, 118}};
    const QString longPrinter(30, QLatin1Char('P'));
    for (const Case& c : cases) {
        const QString path = written(orders::Program::Tormida, QString::fromLatin1(c.golden), [&](auto& t) {
            t.SetPlotColumnWidths(c.landscape, c.pdf);
            t.PrintPlotOrderHeader(c.pdf);
            // Storage places 1, 2 and 3: only the PDF table adds the output folder, for 2 and 3.
            for (const int place : {1, 2, 3})
                t.PrintPlotOrderLine(QStringLiteral("DIN A3"), QStringLiteral("HP DesignJet"),
                                     QStringLiteral("Wie in Solid Edge"), QStringLiteral("In Farbe"), 2,
                                     QStringLiteral("Querformat"), 1.0, place, QStringLiteral("/z/a.dft"), place,
                                     QStringLiteral("/pdf"));
            // The printer name has 30 characters, more than the portrait column holds, so this row
            // tests what an overlong name does to the line.
            t.PrintPlotOrderLine(QStringLiteral("DIN A4"), longPrinter, QStringLiteral("DIN A4, 210 x 297 mm"),
                                 QStringLiteral("Schwarz"), 1, QStringLiteral("Hochformat"), 0.5, 9,
                                 QStringLiteral("/z/b.dft"), 1, QString());
        });
        EXPECT_TRUE(matchesGolden(path, QString::fromLatin1(c.golden), root()));
        QFile read(path);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        // The part after the last line end is empty and counts as not boxed, so it is skipped.
        // Path lines begin with "||/" and have no fixed length; value rows also begin with two
        // bars, but the paper name follows them.
        for (const QString& line : os::fromWindows1252(read.readAll()).split(QStringLiteral("\r\n"))) {
            const bool boxed = line.startsWith(QLatin1Char('|')) || line.startsWith(QLatin1Char(' '));
            if (!boxed || (line.startsWith(QStringLiteral("||/"))))
                continue;
            // An overlong printer name is not cut but pushes the rest of the row to the right. In
            // portrait the column has 26 characters, so the row grows by 30 - 26 = 4, from 81 to
            // 85. In landscape 30 - 46 is negative, and max turns it into no growth.
            const int extra = line.contains(longPrinter) ? 30 - (c.landscape ? 46 : 26) : 0;
            EXPECT_EQ(line.size(), c.boxLength + std::max(0, extra)) << c.golden << ": " << line.toStdString();
        }
    }
}

TEST_F(ProtocolTableTest, FinderTiffHeadsFollowTheListAndItsKind)
{
    struct Case {
        const char* kind;
        const char* modelKind;
        bool modelList;
        const char* heading;
    };
    // Without the model list the first kind decides the heading; with it the second kind does,
    // which is why "TIFF" with "Export" expects "Export-Format" in the last case. The headings are
    // read as UTF-8, since the "ö" takes two bytes there.
    const Case cases[] = {{"TIFF", "BOM", false, "Auflösung"},
                          {"Export", "BOM", false, "Export-Format"},
                          {"TIFF", "BOM", true, "Auszugsart"},
                          {"TIFF", "Export", true, "Export-Format"}};
    for (const Case& c : cases)
        EXPECT_EQ(orders::FinderTiffHeading(QString::fromLatin1(c.kind), QString::fromLatin1(c.modelKind), c.modelList),
                  QString::fromUtf8(c.heading))
            << c.kind << c.modelKind << c.modelList;
    const QStringList head = linesOf(orders::Program::Tormida, [](auto& t) {
        t.SetPlotColumnWidths(false, false);
        t.PrintTiffOrderHeader(QStringLiteral("Auszugsart"));
    });
    ASSERT_EQ(head.size(), 5);
    // "Auszugsart" has 10 characters and is filled with 16 blanks, which gives the 26 of the
    // portrait printer column.
    EXPECT_EQ(head[1], QStringLiteral("| Format|Auszugsart") + QString(16, QLatin1Char(' ')) + QStringLiteral("|Rang|"));
}

TEST_F(ProtocolTableTest, FinderPasswordGridStartsWithAnEmptyLineAndKeepsItsBlanks)
{
    const QStringList grid = linesOf(orders::Program::Tormida, [](auto& t) { t.PrintPasswordGrid(); });
    ASSERT_EQ(grid.size(), 5);
    EXPECT_TRUE(grid[0].isEmpty());
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(grid[i].size(), 60) << i;
    // The length adds up to 60: 10 for the label, 16 boxes of 3 and a last bar with its blank.
    // That trailing blank belongs to the line and must not be trimmed.
    EXPECT_EQ(grid[3], QStringLiteral("Passwort: ") + QStringLiteral("|  ").repeated(16) + QStringLiteral("| "));
    // Brenvik prints the same four lines without the empty one in front.
    EXPECT_EQ(linesOf(orders::Program::Brenvik, [](auto& t) { t.PrintPasswordGrid(); }), grid.mid(1));
}

// With true as third argument an empty send type does not stop the search, and the ending is
// recognised in capitals too. The .cfg must share the assembly's base name, and a .par gets none
// even with a matching .cfg beside it. The last call leaves that argument out and passes DXF,
// which suppresses the file that the first call found.
TEST_F(ProtocolTableTest, FinderFindsTheConfigurationOfAnyAssemblyWhateverTheSendType)
{
    QFile cfg(rootPath(QStringLiteral("Baugruppe.cfg")));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.close();
    EXPECT_EQ(orders::FindAssemblyCfg(rootPath(QStringLiteral("Baugruppe.ASM")), {}, true), cfg.fileName());
    EXPECT_EQ(orders::FindAssemblyCfg(rootPath(QStringLiteral("Andere.asm")), {}, true), QString());
    EXPECT_EQ(orders::FindAssemblyCfg(rootPath(QStringLiteral("Baugruppe.par")), {}, true), QString());
    EXPECT_EQ(orders::FindAssemblyCfg(rootPath(QStringLiteral("Baugruppe.ASM")), QStringLiteral("DXF")), QString());
}

}  // namespace
