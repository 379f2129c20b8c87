#include "platform/office/XlsxWorkbook.h"

#include "platform/runtime/Error.h"
#include "testing/core/KelvanaTest.h"
#include "testing/spreadsheet/XlsxReader.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

using XlsxWorkbookTest = KelvanaTest;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST_F(XlsxWorkbookTest, CellsFormatsAndWidthsReadBack)
{
    const QString path = rootPath("Liste.xlsx");
    writeFile(path, "alt");
    {
        office::XlsxWorkbook book(path);
        book.setColumnWidth(0, 30);
        book.setColumnWidth(1, 120);
        book.writeText(0, 0, "=SUMME(1;2)", {true, 12});
        book.writeText(1, 0, "Größe & <Maß>", {true, 10});
        book.writeText(2, 0, "");
        book.writeText(7, 0, "Quelle", {true, 0, 0x00CCFF});
        book.writeText(7, 1, "", {false, 0, 0x00CCFF});
        book.writeText(9, 1, "Titel", {true, 0, 0xFFFF99, true});
        book.save();
    }
    const XlsxSheet sheet = readXlsx(path);
    EXPECT_EQ(sheet.cell("A1").text, "=SUMME(1;2)");
    EXPECT_FALSE(sheet.cell("A1").formula);
    EXPECT_TRUE(sheet.cell("A1").bold);
    EXPECT_EQ(sheet.cell("A1").fontSize, 12);
    EXPECT_EQ(sheet.cell("A2").text, "Größe & <Maß>");
    EXPECT_EQ(sheet.cell("A2").fontSize, 10);
    EXPECT_FALSE(sheet.cell("A8").fill.isEmpty());
    EXPECT_EQ(sheet.cell("A8").fill, sheet.cell("B8").fill);
    EXPECT_TRUE(sheet.cell("A8").bold);
    EXPECT_FALSE(sheet.cell("B8").bold);
    EXPECT_NE(sheet.cell("B10").fill, sheet.cell("A8").fill);
    EXPECT_TRUE(sheet.cell("B10").border);
    EXPECT_FALSE(sheet.cell("A8").border);
    EXPECT_EQ(sheet.columnWidths.at(1), 30);
    EXPECT_EQ(sheet.columnWidths.at(2), 120);
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden), QStringList({"Liste.xlsx"}));
    EXPECT_TRUE(QFileInfo(rootPath("Liste.xlsx")).permissions().testFlag(QFileDevice::ReadOther));
}

TEST_F(XlsxWorkbookTest, AnUnsavedOrFailedWorkbookLeavesTheOldFile)
{
    const QString path = rootPath("Liste.xlsx");
    writeFile(path, "alt");
    {
        office::XlsxWorkbook book(path);
        book.writeText(0, 0, "neu");
    }
    EXPECT_EQ(readFile(path), "alt");
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden), QStringList({"Liste.xlsx"}));

    EXPECT_THROW(office::XlsxWorkbook(rootPath("fehlt/Liste.xlsx")), runtime::Error);
    EXPECT_EQ(readFile(path), "alt");
}
