/*
 * Runs the text table against real files below the fixture's root, first directly through
 * WriteOrderBomTextTable, then through WriteBomForOrder as an order row does. Besides the returned
 * result, the tests check what is left behind: the bytes of the file, the boxes shown and the rows
 * entered for additional documents. Expected boxes are announced to ui before the call that shows
 * them. One test covers ReadBomOrderText alone and writes no file.
 */
#include "quandor/offline/BomTextTable.h"
#include "quandor/offline/WriteBomForOrder.h"

#include "platform/os/AnsiTextFile.h"
#include "quandor/offline/BomOutputTest.h"
#include "testing/core/SmallFileSystem.h"

#include <QDir>
#include <QFile>

namespace {

class BomTextTableTest : public BomOutputTest {
protected:
    // Fills BomOutputRequest by position, so the values must follow the order of its members.
    // NumberedName is left out and stays false, which makes Liste.txt a fixed name that a second
    // write replaces.
    bool write(bom::BomKind kind, const QString& table = QStringLiteral("Stückliste01"))
    {
        offline::OrderBomSources sources = bomSources();
        return offline::WriteOrderBomTextTable(
            sources, {bill, kind, QStringLiteral("mmeier"), assembly, table, QStringLiteral("Liste.txt"),
                      QStringLiteral("Stückliste")});
    }
    QString output() const { return rootPath(QStringLiteral("cad/Liste.txt")); }
    // Decodes the file as Windows-1252. A file that cannot be opened gives an empty string, so a
    // missing table shows up as a failed comparison.
    QString written() const
    {
        QFile file(output());
        return file.open(QIODevice::ReadOnly) ? os::fromWindows1252(file.readAll()) : QString();
    }
};

TEST_F(BomTextTableTest, TheTablesOfKindsZeroAndTwoMatchTheirGoldenFiles)
{
    // One kind has the leading level column and the other does not, so the two cases take both
    // ways through withLevel.
    const std::pair<bom::BomKind, const char*> cases[] = {{bom::BomKind::PerFileAndLevel, "bom_text_kind0.txt"},
                                                          {bom::BomKind::PerFileAllLevels, "bom_text_kind2.txt"}};
    for (const auto& [kind, golden] : cases) {
        ASSERT_TRUE(write(kind)) << golden;
        QFile expected(QStringLiteral(QUANDOR_OFFLINE_TESTDATA "/") + QString::fromUtf8(golden));
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
        // The assembly's path depends on the test's root, so a placeholder stands for it in the
        // golden files. Those are UTF-8 with bare newlines, while the table ends its lines with CR
        // LF.
        EXPECT_EQ(written().replace(assembly, QStringLiteral("<Baugruppe>")),
                  QString::fromUtf8(expected.readAll()).replace(QStringLiteral("\n"), QStringLiteral("\r\n")))
            << golden;
    }
    // Both cases wrote the same Liste.txt, and the second write must not add a second entry.
    EXPECT_EQ(entryRows(), 1);
}

TEST_F(BomTextTableTest, AValueWiderThanItsColumnShowsTheBoxesAndKeepsTheOldFile)
{
    QFile old(output());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    // Four digits are more than the count column holds, so itemLine throws TableFault.
    bill.BomItems[0].StckZahl = 1000;
    ui.expectBox(QStringLiteral("Stückliste"), QStringLiteral("Fehler bei der Erstellung der Text-Tabelle!"));
    // TableFault carries no error number, and the box then shows 0.
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Fehler Nr. 0 "));
    EXPECT_FALSE(write(bom::BomKind::PerFileAndLevel));
    // The fault arises before the new table is complete, so the earlier file has to keep its
    // content.
    EXPECT_EQ(written(), QStringLiteral("alt"));
    EXPECT_EQ(entryRows(), 0);
}

TEST_F(BomTextTableTest, AColumnTableWithoutShownColumnsWritesNothingQuietly)
{
    // Hides the column, so that the table has none left to show. No box is announced, because this
    // refusal is a quiet one.
    connection.execute(QStringLiteral("UPDATE \"Stückliste01\" SET Feld3 = 0"));
    EXPECT_FALSE(write(bom::BomKind::PerFileAndLevel));
    EXPECT_FALSE(QFile::exists(output()));
}

TEST_F(BomTextTableTest, TheJobTextSetsKindTitleAndColumnTable)
{
    struct Case {
        QString printer;
        bom::BomKind kind;
        QString title;
        QString table;
    };
    // Passed in as the kind to keep when the text names none. The lower-case "stcklstmenge" is not
    // recognised; only its empty title proves that, since StckLstMenge would give PerFileAllLevels
    // as well.
    const bom::BomKind before = bom::BomKind::PerFileAllLevels;
    // What follows the last slash is appended to "Stückliste" to name the column table: "01" gives
    // Stückliste01, and nothing after the slash gives plain Stückliste.
    for (const Case& c :
         {Case{QStringLiteral("Auszugsart = Text/Stückliste/01"), bom::BomKind::PerFileAndLevel,
               QStringLiteral("Stückliste"), QStringLiteral("Stückliste01")},
          Case{QStringLiteral("x/StckLstStruktur/"), bom::BomKind::PerOccurrence, QStringLiteral("Struktur-Stückliste"),
               QStringLiteral("Stückliste")},
          Case{QStringLiteral("x/StckLstErsteEbene/_A"), bom::BomKind::FirstLevel,
               QStringLiteral("Stückliste (erste Ebene)"), QStringLiteral("Stückliste_A")},
          Case{QStringLiteral("x/stcklstmenge/2"), before, QString(), QStringLiteral("Stückliste2")}}) {
        const offline::BomOrderText text = offline::ReadBomOrderText(c.printer, before);
        EXPECT_EQ(text.kind, c.kind) << c.printer.toStdString();
        EXPECT_EQ(text.title, c.title) << c.printer.toStdString();
        EXPECT_EQ(text.columnTable, c.table) << c.printer.toStdString();
    }
}

TEST_F(BomTextTableTest, AnOrderRowWritesTheTextTableOrSaysWhyNot)
{
    offline::OrderBomSources sources = bomSources();
    // Starts as a kind the row does not ask for, so the check after the call proves that
    // WriteBomForOrder stored the row's own kind here.
    bom::BomKind kind = bom::BomKind::FirstLevel;
    QString message;
    const auto row = [&](const QString& printer) { return offline::OutputRowFields{printer, QStringLiteral("Liste.txt"), assembly}; };
    ASSERT_TRUE(offline::WriteBomForOrder(sources, bill, kind, QStringLiteral("mmeier"),
                                          row(QStringLiteral("Auszugsart = Text/StckLstMenge/01")), assembly, message))
        << message.toStdString();
    EXPECT_EQ(kind, bom::BomKind::PerFileAllLevels);
    // The title is the first line of the heading, so the start of the file shows which title the
    // row's text selected.
    EXPECT_TRUE(written().startsWith(QStringLiteral("Mengenübersichts-Stückliste\r\n")));
    EXPECT_EQ(entryRows(), 1);

    // The ending "_X" leads to a column table the database does not have; the message must name
    // that table.
    EXPECT_FALSE(offline::WriteBomForOrder(sources, bill, kind, QString(), row(QStringLiteral("x/Stückliste/_X")),
                                           assembly, message));
    EXPECT_EQ(message, QStringLiteral("/ Stückliste_X ist in der Datenbank nicht vorhanden!"));
}

// On a full disk neither bill of an order row is placed: the row says so naming the full
// disk, and so do its boxes.
TEST_F(BomTextTableTest, OnAFullDiskAnOrderRowsBillFailsNamingIt)
{
    SmallFileSystem disk(rootPath(QStringLiteral("voll")), 8 << 20);
    // Where the small file system cannot be mounted, the test is skipped with the reason instead
    // of failing.
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    const QString full = disk.path() + QStringLiteral("/Baugruppe.asm");
    // The assembly has to be copied before the disk is filled, or the copy itself would find no
    // room.
    ASSERT_TRUE(QFile::copy(assembly, full));
    disk.fill(0);
    const QString noSpace = QStringLiteral(" (Kein Speicherplatz auf dem Gerät)");
    struct Case {
        QString printer;
        QString title;
        QString warning;
    };
    const Case cases[] = {
        {QStringLiteral("Auszugsart = Text/StckLstMenge/01"), QStringLiteral("Stückliste"),
         QStringLiteral("Fehler bei der Erstellung der Text-Tabelle!") + noSpace},
        {QStringLiteral("Auszugsart = Excel/StckLstMenge/01"), QStringLiteral("Excel-Stückliste"),
         QStringLiteral("Fehler bei der Erstellung der Excel-Tabelle!") + noSpace
             + QStringLiteral("\r\n\r\nEmpfehlung:\r\nÜberprüfen Sie den Task-Manager auf EXCEL.EXE.")},
    };
    registerFile(connection, full);
    const orders::OrderDocument onDisk = orders_test::judgedForThisAccount(connection, full);
    offline::OrderBomSources sources = bomSources();
    // sources holds only a pointer, so onDisk must outlive each use of sources in the loop.
    sources.document = &onDisk;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer.toStdString());
        bom::BomKind kind = bom::BomKind::FirstLevel;
        QString message;
        ui.expectBox(c.title, c.warning);
        ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Fehler Nr."));
        EXPECT_FALSE(offline::WriteBomForOrder(sources, bill, kind, QStringLiteral("mmeier"),
                                               offline::OutputRowFields{c.printer, QStringLiteral("Liste"), full}, full,
                                               message));
        // The row's message ends with the same cause that the warning box shows.
        EXPECT_TRUE(message.endsWith(QStringLiteral(" Auszug wurde nicht erstellt.") + noSpace)) << qPrintable(message);
        // An announced box that was not shown would still be listed here, so this proves that both
        // boxes appeared in this round.
        EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    }
    // Hidden files are listed too, so a leftover with a leading dot, as .Fueller has, would not go
    // unnoticed beside the assembly.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".Fueller"), QStringLiteral("Baugruppe.asm")}));
    EXPECT_EQ(entryRows(), 0);
}

}  // namespace
