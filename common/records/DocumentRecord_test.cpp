/*
 * Fills a record, clears it twice and checks which fields survive.
 */
#include "common/records/DocumentRecord.h"

#include <gtest/gtest.h>

namespace {

// Every value set here differs from its default, so a field that was wrongly kept or wrongly
// emptied shows up.
TEST(DocumentRecordTest, ClearingKeepsOnlyTheFileAndItsSource)
{
    records::DocumentRecord record;
    record.CaptionText = "V20";
    record.DocumentSource = 2;
    record.DocType = 3;
    record.NewIsRevision = true;
    record.DokuBez = "Welle";
    record.RevBez = "A";
    record.Dateiname = "Welle-A.asm";
    record.Folder = "/mnt/cad";
    record.filename = "/mnt/cad/Welle-A.asm";
    record.Status = 4;
    record.Autor = "maier";
    record.Erstellt = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));
    record.LastSaveDate = record.Erstellt;
    // Arrays are probed mostly at their last position, such as 6 of 7 and 99 of 100, to show that
    // clearing reaches the end.
    record.Hauptmerkmal[6] = "G";
    record.Hauptwert[0] = 12.5;
    record.Alias[3] = "Länge";
    record.Revisions[8].Text = "neu";
    record.ZusDoku[99] = "/mnt/cad/x.pdf/J";
    record.BenutzDef[99].Wert = "1";

    // The second round clears an already cleared record: the file's fields are moved out and back
    // again and must still be there.
    for (int round = 0; round < 2; ++round) {
        records::ClearDocumentRecord(record);
        EXPECT_EQ(record.CaptionText, "V20");
        EXPECT_EQ(record.DocumentSource, 2);
        EXPECT_EQ(record.Dateiname, "Welle-A.asm");
        EXPECT_EQ(record.Folder, "/mnt/cad");
        EXPECT_EQ(record.filename, "/mnt/cad/Welle-A.asm");
        EXPECT_EQ(record.DocType, 0);
        EXPECT_FALSE(record.NewIsRevision);
        EXPECT_TRUE(record.DokuBez.isEmpty());
        EXPECT_TRUE(record.RevBez.isEmpty());
        EXPECT_TRUE(record.Autor.isEmpty());
        EXPECT_EQ(record.Status, 0);
        // A cleared date is null, which is how the record says it holds none.
        EXPECT_TRUE(record.Erstellt.isNull());
        EXPECT_TRUE(record.LastSaveDate.isNull());
        EXPECT_TRUE(record.Hauptmerkmal[6].isEmpty());
        EXPECT_EQ(record.Hauptwert[0], 0.0);
        EXPECT_TRUE(record.Alias[3].isEmpty());
        EXPECT_TRUE(record.Revisions[8].Text.isEmpty());
        EXPECT_TRUE(record.ZusDoku[99].isEmpty());
        EXPECT_TRUE(record.BenutzDef[99].Wert.isEmpty());
    }
}

}  // namespace
