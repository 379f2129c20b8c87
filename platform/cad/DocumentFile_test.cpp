/*
 * Checks that what is put into a DocumentFile comes back after writing and reading. One test fills
 * a drawing, saves it to disk and compares a second object loaded from that path; the other stays
 * in memory and uses CompoundFile to add a stream and to look at the streams that were written.
 */
#include "platform/cad/DocumentFile.h"

#include "platform/cad/PropertySchema.h"
#include "testing/core/KelvanaTest.h"

namespace cad {
namespace {

class DocumentFileTest : public KelvanaTest {};

TEST_F(DocumentFileTest, LinksSheetsVariablesAndPreviewSurviveSaveAndLoad)
{
    const QString path = rootPath(QStringLiteral("Zeichnung.dft"));
    DocumentFile drawing(DocumentType::Draft);
    // The values differ from the defaults of Occurrence where the checks look: quantity 3 instead
    // of 1, inBom false instead of true, subassembly true instead of false. A field lost on the
    // way would come back as its default and fail.
    drawing.links().occurrences = {{QStringLiteral("/daten/Welle.par"), 3, false, false},
                                   {QStringLiteral("/daten/Lager.asm"), 1, true, true}};
    // The second link has a suffix after the file name, which must come back as part of the
    // string.
    drawing.links().modelLinks = {QStringLiteral("/daten/Welle.par"), QStringLiteral("//server/cad/Motor.asm!Master")};
    DrawingSheet sheet;
    sheet.name = QStringLiteral("Blatt2");
    // The negative size code also checks that the sign survives.
    sheet.setup = {-2, 1, 0.23, 0.3, QStringLiteral("Sonderformat")};
    TextBox box;
    box.text = QStringLiteral("Maßstab 1:2");
    box.first = {0.01, 0.02};
    box.second = {0.05, 0.025};
    box.alignment = 2;
    box.font = QStringLiteral("ISOCP");
    box.size = 0.005;
    box.italic = true;
    box.underline = true;
    box.placementType = 2;
    sheet.textBoxes = {box};
    sheet.views = {{QStringLiteral("Schnitt A-A"), 0.5}};
    // The default sheet takes index 0, so activeSheet 1 means "Blatt2". A load that fell back to
    // the first sheet would fail the name check below.
    drawing.sheets().sheets = {DrawingSheet(), sheet};
    drawing.sheets().activeSheet = 1;
    // One variable holds a number and one a text, since the stream has to keep the type of a value
    // as well as the value.
    drawing.variables().set(QStringLiteral("hwa"), 0.0125);
    drawing.variables().set(QStringLiteral("hwd"), QStringLiteral("keine Zahl"));
    // The preview is only compared byte for byte, so it need not be a picture that can be decoded.
    // The length 9 leaves out the literal's closing zero.
    drawing.preview() = QByteArray("\x89PNG-Bild", 9);
    drawing.properties().item(QStringLiteral("ProjectInformation")).item(0).setValue(QStringLiteral("KV-1"));
    drawing.save(path);

    DocumentFile back = DocumentFile::load(path);
    EXPECT_EQ(back.type(), DocumentType::Draft);
    // The sizes are asserted, not just expected, because the lines after them index into the list
    // and would read past its end if entries were missing.
    ASSERT_EQ(back.links().occurrences.size(), 2u);
    EXPECT_EQ(back.links().occurrences[0].quantity, 3);
    EXPECT_FALSE(back.links().occurrences[0].inBom);
    EXPECT_TRUE(back.links().occurrences[1].subassembly);
    EXPECT_EQ(back.links().modelLinks, drawing.links().modelLinks);
    const DrawingSheet* active = back.sheets().active();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->name, QStringLiteral("Blatt2"));
    EXPECT_EQ(active->setup.sizeCode, -2);
    EXPECT_EQ(active->setup.orientation, 1);
    EXPECT_DOUBLE_EQ(active->setup.height, 0.3);
    EXPECT_EQ(active->setup.backgroundName, QStringLiteral("Sonderformat"));
    ASSERT_EQ(active->textBoxes.size(), 1u);
    const TextBox& read = active->textBoxes.front();
    EXPECT_EQ(read.text, box.text);
    EXPECT_EQ(read.first, box.first);
    EXPECT_EQ(read.second, box.second);
    // The size is compared exactly, so the double must return without rounding. bold was never set
    // on the box and has to stay false beside the two flags that were.
    EXPECT_EQ(std::tuple(read.alignment, read.font, read.size, read.bold, read.italic, read.underline, read.placementType),
              std::tuple(2, QStringLiteral("ISOCP"), 0.005, false, true, true, 2));
    EXPECT_DOUBLE_EQ(active->views.front().scaleFactor, 0.5);
    EXPECT_EQ(back.variables().find(QStringLiteral("hwa"))->value, QVariant(0.0125));
    EXPECT_EQ(back.variables().find(QStringLiteral("hwd"))->value, QVariant(QStringLiteral("keine Zahl")));
    EXPECT_EQ(back.variables().find(QStringLiteral("hwb")), nullptr);
    EXPECT_EQ(back.preview(), drawing.preview());
    EXPECT_EQ(back.properties().item(QStringLiteral("ProjectInformation")).item(0).value(), QVariant(QStringLiteral("KV-1")));
    // find gives null for a set the document lacks. A drawing has no such set, while the part in
    // the next test writes its material there.
    EXPECT_EQ(back.properties().find(QStringLiteral("MechanicalModeling")), nullptr);
}

TEST_F(DocumentFileTest, KeepsStreamsItDoesNotKnowAndDropsEmptyOnes)
{
    DocumentFile part(DocumentType::Part);
    part.variables().set(QStringLiteral("hwa"), 1.0);
    // The part gets a variable first, so that the later absence of the variables stream comes from
    // removing it and not from its never having been there.
    const QByteArray withForeign = CompoundFile(part.toBytes(), QString()).rewritten({{QStringLiteral("Fremd"), QByteArray("\x01\x02\x03")}});

    DocumentFile read(withForeign, DocumentType::Part);
    // With its last variable gone, the stream must disappear from the written file and not remain
    // as an empty list.
    read.variables().items.clear();
    read.properties().item(QStringLiteral("MechanicalModeling")).item(0).setValue(QStringLiteral("AlMg3"));
    const CompoundFile written(read.toBytes(), QString());

    EXPECT_EQ(written.stream(QStringLiteral("Fremd")), QByteArray("\x01\x02\x03"));
    EXPECT_FALSE(written.stream(DocumentVariables::streamName()).has_value());
    // Reads the written bytes once more, to show that the property edit arrived in the same save
    // that carried the foreign stream over.
    EXPECT_EQ(DocumentFile(read.toBytes(), DocumentType::Part).properties().item(QStringLiteral("MechanicalModeling")).item(0).value(),
              QVariant(QStringLiteral("AlMg3")));
}

}  // namespace
}  // namespace cad
