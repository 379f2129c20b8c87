/*
 * Checks the attachment count for each pairing of its two options, and the zip caption at its
 * rounding ties and for a missing archive.
 */
#include "quandor/send/MailPage.h"

#include <gtest/gtest.h>

namespace {

TEST(MailPage, TheAttachmentCountFollowsTheZipChoiceAndTheProtocolOption)
{
    const send::MailAttachmentCounts counts{1, 7, 1};
    struct Case {
        bool zip;
        bool protocol;
        qint64 count;
    };
    for (const Case& c : {Case{true, false, 1}, Case{true, true, 2}, Case{false, false, 7}, Case{false, true, 8}})
        EXPECT_EQ(send::MailAttachmentCount(counts, c.zip, c.protocol), c.count) << c.zip << c.protocol;
    // A chosen zip that does not exist counts 0 and does not fall back to the folder's 3 files.
    EXPECT_EQ(send::MailAttachmentCount({0, 3, 0}, true, true), 0);
}

TEST(MailPage, TheZipCaptionRoundsTheSizeHalfToEven)
{
    struct Case {
        qint64 bytes;
        QString caption;
    };
    const QString base = QStringLiteral("Zip-Datei als Dateianlage verwenden.");
    // Ties go to the even neighbour: 1500 bytes (1.5) and 2500 bytes (2.5) both show 2, so a KByte
    // is 1000 bytes here.
    for (const Case& c : {Case{1499, base + " Dateigrösse: 1 KByte."}, Case{1500, base + " Dateigrösse: 2 KByte."},
                          Case{2500, base + " Dateigrösse: 2 KByte."}, Case{0, base + " Dateigrösse: 0 KByte."},
                          Case{123456789, base + " Dateigrösse: 123.457 KByte."}, Case{-1, base}})
        EXPECT_EQ(send::ZipChoiceCaption(c.bytes), c.caption) << c.bytes;
}

}  // namespace
