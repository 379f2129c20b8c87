/*
 * Checks the page of additional documents with files written under rootPath and links stored in
 * VerbindungPartZusDoku. The fixture adds links to one part and reads the outcome back through the
 * grid and the three detail labels. The first test follows links from InfoZusDoku through row
 * selection to the preview, while the other two call the preview and the start handler directly.
 */
#include "tormida/infopages/InfoPagesTest.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/os/FileTimes.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QTableView>

namespace {

class AdditionalDocuments : public InfoPagesTest {
protected:
    void link(const QString& stored, const QString& name)
    {
        // The values are bound as parameters, so the apostrophe in the part's file name needs no
        // doubling here.
        connection.execute(QStringLiteral("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename, "
                                          "ZusDokuDateiname) VALUES (?, ?, ?)"),
                           {QStringLiteral("/cad/O'Neil.par"), stored, name});
    }
    void select(int row)
    {
        // Goes through the view instead of calling a page method, so that the page's own reaction
        // to a changed row is tested too.
        pages->DataGridZusDoku.view->setCurrentIndex(pages->DataGridZusDoku.model->index(row, 0));
    }
    QStringList detail() const
    {
        return {pages->LblInfoZusDoku[0]->text(), pages->LblInfoZusDoku[1]->text(), pages->LblInfoZusDoku[2]->text()};
    }
};

TEST_F(AdditionalDocuments, ListsLinksWithDatesSizeAndSendMark)
{
    const QString copied = writeFile("docs/kopie.txt", QByteArray(1234567, 'x'));
    os::setModificationTime(copied, QDateTime(QDate(2020, 5, 4), QTime(10, 20)));
    const QString picture = rootPath("docs/bild.png");
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    os::setModificationTime(picture, QDateTime(QDate(2021, 1, 2), QTime(3, 4)));
    // The trailing "/J" is not part of the path: the row shows the bare path with "Ja" as its send
    // mark. The second, equal link must add no row, so four links give three rows.
    link(copied + "/J", "kopie.txt");
    link(copied + "/J", "kopie.txt");
    link(rootPath("docs/fehlt.doc"), "fehlt.doc");
    link(picture, "bild.png");
    ASSERT_TRUE(pages->InfoZusDoku("/cad/O'Neil.par"));
    // The current path comes from the link stored first, although fehlt.doc heads the sorted grid.
    EXPECT_EQ(pages->CurrentZusDokuPath, copied);
    const QStringList rows = gridRows(pages->DataGridZusDoku);
    ASSERT_EQ(rows.size(), 3);
    // Rows run by ascending date, and the missing file, which has no date, comes first.
    EXPECT_TRUE(rows[0].endsWith("|fehlt.doc|Nein|" + rootPath("docs/fehlt.doc")));
    EXPECT_EQ(rows[1], "04.05.2020 10:20:00|kopie.txt|Ja|" + copied);
    EXPECT_TRUE(rows[2].startsWith("02.01.2021 03:04:00|bild.png|Nein|"));

    // With the preview off, choosing a row changes only the labels, so the missing file of row 0
    // just blanks them.
    pages->ChViewGrafikZusDoku->setChecked(false);
    select(1);
    EXPECT_EQ(detail(), QStringList({"04.05.20 10:20", "04.05.20 10:20", "1.234.567 Byte"}));
    select(0);
    EXPECT_EQ(detail(), QStringList({"", "", ""}));
    // The box is announced before the check box is set, because turning the preview on at once
    // tries the row still selected, row 0.
    ui.expectBoxContaining("Im Verzeichnis nicht vorhanden",
                           "Datei wurde im Verzeichnis gelöscht.\r\n\r\nEmpfehlung:\r\n"
                           "Löschen Sie den Verweis auf diese Datei in 'Brenvik'.");
    pages->ChViewGrafikZusDoku->setChecked(true);
    select(2);
    EXPECT_EQ(pages->ImgZusDoku->frameShadow(), QFrame::Sunken);
    EXPECT_FALSE(pages->ImgZusDoku->pixmap().isNull());

    // A part without links must also clear the path and the rows left by the previous part.
    EXPECT_FALSE(pages->InfoZusDoku("/cad/keine.par"));
    EXPECT_TRUE(pages->CurrentZusDokuPath.isEmpty());
    EXPECT_EQ(pages->DataGridZusDoku.model->rowCount(), 0);
}

TEST_F(AdditionalDocuments, PreviewRefusesTiffAndIsSilentForOtherFiles)
{
    // The upper-case extension shows that TIFF files are recognised whatever the case.
    const QString tiff = writeFile("docs/scan.TIF");
    ui.expectBox("Die TIFF-Datei konnte nicht geladen werden",
                 "Die TIFF-Datei konnte nicht geladen werden!\r\n\r\nWenden Sie sich an ihren Systemadministrator für "
                 "Kelvana.\r\n\r\nEmpfehlung:\r\nEntfernen Sie bei TIFF-Dateien die Markierung aus dem\r\n"
                 "Kontrollkästchen 'Graphik anzeigen'.");
    pages->ShowZusDokuPicture(tiff);
    EXPECT_TRUE(pages->ImgZusDoku->isHidden());
    pages->ClearZusDokuDetail();
    pages->ShowZusDokuPicture(writeFile("docs/text.txt", "kein Bild"));
    EXPECT_TRUE(pages->ImgZusDoku->pixmap().isNull());
    EXPECT_EQ(pages->ImgZusDoku->frameStyle(), int(QFrame::NoFrame));
}

TEST_F(AdditionalDocuments, EditOpensTheFileOrReportsItMissing)
{
    // The path is set directly, so the handler is tested without links or a filled grid.
    pages->CurrentZusDokuPath = writeFile("docs/a.txt");
    pages->CmStartZusDokuClick();
    EXPECT_EQ(ui.openedDocuments(), QStringList({pages->CurrentZusDokuPath}));
    pages->CurrentZusDokuPath = rootPath("docs/fehlt.txt");
    ui.expectBoxContaining("Im Verzeichnis nicht vorhanden", "fehlt.txt");
    pages->CmStartZusDokuClick();
}

}  // namespace
