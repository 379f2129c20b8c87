/*
 * Reads generated sample documents through both ways into readProperties: as a closed file through
 * cad::FileProperties and as a document opened in a cad::Session. Both must give the same standard
 * fields and families, which one shared list of expectations checks. The other tests add custom
 * items to the sample part first and then look at where the two readings differ: user-defined
 * items, failures and dispatch stamps.
 */
#include "common/fileprops/PropertyReader.h"

#include "platform/cad/Document.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySets.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "testing/core/KelvanaTest.h"

#include <QDate>

namespace {

// Writes its own samples before each test, so items added or deleted by one test do not reach the
// next.
class PropertyReaderTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
        welle = samples.parts.first();
    }

    // Adds custom items to the part's file.
    void addCustom(const QList<std::pair<QString, QVariant>>& items)
    {
        cad::FileProperties file;
        file.open(welle, false);
        for (const auto& [name, value] : items)
            file.item("Custom").add(name, value);
        // The reads open the file anew, so the added items have to be saved first.
        file.save();
    }

    // Reads the part as a closed file into an empty record. closedFile and saveSets are set here,
    // so a test passes just the options it is about.
    records::DocumentRecord readClosed(const fileprops::ReadOptions& options, fileprops::ReadResult* result = nullptr)
    {
        cad::FileProperties file;
        // The second argument is false only when stamps may be deleted, the same mode in which
        // addCustom changes and saves the file.
        file.open(welle, !options.isDispatchStamp);
        records::DocumentRecord record;
        fileprops::ReadOptions closed = options;
        closed.closedFile = true;
        // The callback refers to the local file object, which outlives the read that calls it.
        closed.saveSets = [&] { file.save(); };
        const fileprops::ReadResult read = fileprops::readProperties(file.propertySets(), record, closed);
        if (result)
            *result = read;
        return record;
    }

    cad::SampleSet samples;
    QString welle;
};

// Expected content of the sample part, shared by the closed and the open reading. User-defined
// items are left out because the two readings deliver them in different places.
void expectWelleFields(const records::DocumentRecord& record)
{
    EXPECT_EQ(record.Titel, "Antriebswelle");
    EXPECT_EQ(record.Thema, "Getriebe GT-200");
    EXPECT_EQ(record.Autor, "mueller");
    EXPECT_EQ(record.Stichwoerter, "Welle");
    EXPECT_EQ(record.Kommentar, "Musterdokument Welle.par");
    EXPECT_EQ(record.Vorlage, "Normal.par");
    EXPECT_EQ(record.LastAuthor, "schulz");
    EXPECT_EQ(record.Erstellt.date(), QDate(2004, 3, 15));
    EXPECT_EQ(record.Status, 3);
    EXPECT_EQ(record.Kategorie, "Maschinenbau");
    EXPECT_EQ(record.Manager, "Schmidt");
    EXPECT_EQ(record.Firma, "Kelvana Maschinenbau GmbH");
    EXPECT_EQ(record.Material, "42CrMo4");
    EXPECT_EQ(record.DokuBez, "KV-10001");
    EXPECT_EQ(record.RevBez, "B");
    EXPECT_EQ(record.Projekt, "Getriebe GT-200");
    EXPECT_EQ(record.Hauptmerkmal[0], "Welle");
    EXPECT_EQ(record.Hauptmerkmal[1], "Antrieb");
    EXPECT_DOUBLE_EQ(record.Hauptwert[0], 25.5);
    EXPECT_DOUBLE_EQ(record.Hauptwert[1], 310);
    // The part has no value for the third main value, so the record's initial 0 must remain.
    EXPECT_DOUBLE_EQ(record.Hauptwert[2], 0);
    EXPECT_EQ(record.Alias[1], "Länge");
    EXPECT_EQ(record.Revisions[0].Nr, "A");
    EXPECT_EQ(record.Revisions[1].Nr, "B");
    EXPECT_EQ(record.Revisions[1].Name, "schulz");
    EXPECT_EQ(record.Revisions[1].Text, "Passung geändert");
    // The revision date is kept as text; parsing it makes the check independent of how that text
    // is written.
    EXPECT_EQ(runtime::parseDateTime(record.Revisions[0].Datum)->date(), QDate(2004, 3, 15));
    EXPECT_TRUE(record.Revisions[2].Nr.isEmpty());
    EXPECT_TRUE(record.ZusDoku[0].endsWith("Pruefbericht_Welle.pdf/J"));
}

TEST_F(PropertyReaderTest, ClosedFileGivesTheRecordFieldsFromPositionZero)
{
    records::DocumentRecord record;
    record.CaptionText = "alt";
    fileprops::ReadResult result;
    // Version 14 must make no difference here: a closed file still has its status at position 2.
    record = readClosed({.docType = 1, .solidEdgeVersion = 14}, &result);
    expectWelleFields(record);
    EXPECT_TRUE(record.CaptionText.isEmpty());
    EXPECT_EQ(record.BenutzDef[0].Name, "Oberfläche");
    EXPECT_EQ(record.BenutzDef[1].Name, "Kostenstelle");
    EXPECT_EQ(record.BenutzDef[1].Wert, "4711");
    EXPECT_EQ(record.BenutzDef[1].Type, "Text");
    ASSERT_EQ(result.zusDoku.size(), 1u);
    // A closed file shows the number without a leading zero; the open document below gives the
    // item's own digits, "00".
    EXPECT_EQ(result.zusDoku[0].numberText, "0");
    EXPECT_TRUE(result.custom.empty());
}

TEST_F(PropertyReaderTest, OpenDocumentGivesTheSameFieldsFromPositionOne)
{
    auto session = std::make_shared<cad::Session>();
    const std::shared_ptr<cad::Document> document = session->open(welle);
    records::DocumentRecord record;
    // With version 14 the status is taken from position 3, and expectWelleFields still expects the
    // same value 3.
    const fileprops::ReadResult result =
        fileprops::readProperties(document->properties(), record, {.docType = 1, .solidEdgeVersion = 14});
    expectWelleFields(record);
    ASSERT_EQ(result.zusDoku.size(), 1u);
    EXPECT_EQ(result.zusDoku[0].numberText, "00");
    ASSERT_EQ(result.custom.size(), 2u);
    EXPECT_EQ(result.custom[0].Name, "Oberfläche");
    // The user-defined items of an open document go to the result, so the record's own list stays
    // empty.
    EXPECT_TRUE(record.BenutzDef[0].Name.isEmpty());
}

TEST_F(PropertyReaderTest, DrawingsAndAssembliesKeepTheirMaterial)
{
    records::DocumentRecord record;
    record.Material = "vorher";
    cad::FileProperties file;
    file.open(samples.topAssembly, true);
    // Document type 3 is not among those whose material is read, so the value set beforehand must
    // survive, while the project set is read as usual.
    fileprops::readProperties(file.propertySets(), record, {.closedFile = true, .docType = 3});
    EXPECT_EQ(record.Material, "vorher");
    EXPECT_EQ(record.DokuBez, "KV-20000");
}

TEST_F(PropertyReaderTest, CustomItemsOutsideTheFamilies)
{
    // Near misses of the families: wrong letter case, an underscore for the blank, a designation
    // without a slot of its own, a number that is none, three digits, a name of blanks, and a
    // value with blanks around it.
    addCustom({{"hauptmerkmal a", "klein"},
               {"Hauptmerkmal_A", "Unterstrich"},
               {"Revision_K_Datum", "01.02.05"},
               {"ZusDoku_x1", "/d/x.pdf"},
               {"ZusDoku_123", "/d/zwoelf.pdf"},
               {"   ", "leer"},
               {"Wert", "  mit Rand  "}});
    auto session = std::make_shared<cad::Session>();
    records::DocumentRecord open;
    const fileprops::ReadResult result =
        fileprops::readProperties(session->open(welle)->properties(), open, {.docType = 1});
    QStringList names;
    for (const records::BenutzDefEntry& entry : result.custom)
        names << entry.Name + "=" + entry.Wert;
    // "ZusDoku_x1" appears nowhere, as it has the family's prefix but no number. The item named
    // with blanks is kept, and the last value is trimmed.
    EXPECT_EQ(names, QStringList({"Oberfläche=verzinkt", "Kostenstelle=4711", "hauptmerkmal a=klein",
                                  "Hauptmerkmal_A=Unterstrich", "   =leer", "Wert=mit Rand"}));
    EXPECT_EQ(open.Hauptmerkmal[0], "Welle");
    // "K" is neither a number nor a letter up to "I", so it lands in slot 9, index 8.
    EXPECT_EQ(open.Revisions[8].Nr, "K");
    EXPECT_EQ(open.Revisions[8].Datum, "01.02.05");
    EXPECT_EQ(open.ZusDoku[12], "/d/zwoelf.pdf");
    session->quit();

    const records::DocumentRecord closed = readClosed({.docType = 1});
    // The two sample items and "hauptmerkmal a" take the places 0 to 2. The item named with blanks
    // is dropped on a closed file, so "Wert" follows directly at 4, its value untrimmed.
    EXPECT_EQ(closed.BenutzDef[3].Name, "Hauptmerkmal_A");
    EXPECT_EQ(closed.BenutzDef[4].Name, "Wert");
    EXPECT_EQ(closed.BenutzDef[4].Wert, "  mit Rand  ");
    EXPECT_TRUE(closed.BenutzDef[5].Name.isEmpty());
}

TEST_F(PropertyReaderTest, RevisionDesignationsOfTwoCharacters)
{
    // "03" goes to slot 3, index 2. "Revision_B_Name" is cut to "B_", which still means slot 2,
    // but the remaining "Name" lacks its underscore and is not stored.
    addCustom({{"Revision_03_Text", "dritte"}, {"Revision_B_Name", "berta"}});
    const records::DocumentRecord record = readClosed({.docType = 1, .revTwoDigit = true});
    EXPECT_EQ(record.Revisions[2].Nr, "03");
    EXPECT_EQ(record.Revisions[2].Text, "dritte");
    EXPECT_EQ(record.Revisions[1].Nr, "B_");
    EXPECT_TRUE(record.Revisions[1].Name.isEmpty());
}

TEST_F(PropertyReaderTest, ASlotOutsideOneToNineIsPassedOverOpenAndFailsClosed)
{
    // Slot 0 is out of range and "viel" is no number: two failures in the custom set.
    addCustom({{"Revision_0_Datum", "01.02.05"}, {"Hauptwert c", "viel"}});
    auto session = std::make_shared<cad::Session>();
    records::DocumentRecord open;
    fileprops::readProperties(session->open(welle)->properties(), open, {.docType = 1});
    // The standard fields and the initial 0 of the main value remain, since each failing item is
    // passed over by itself.
    EXPECT_EQ(open.DokuBez, "KV-10001");
    EXPECT_DOUBLE_EQ(open.Hauptwert[2], 0);
    session->quit();

    EXPECT_THROW(readClosed({.docType = 1}), runtime::Error);
}

TEST_F(PropertyReaderTest, DispatchStampsAreDeletedAndEveryOtherItemStillExamined)
{
    // Two stamps stand next to each other, so the second moves into the place of the first when
    // that is deleted. A loop that always went on by one would miss it.
    addCustom({{"VERSAND", "/prot/a.txt"}, {"KUNDE", "/prot/b.txt"}, {"Nachher", "bleibt"}});
    const auto stamp = [](const QString& name, const QString&) { return name == "VERSAND" || name == "KUNDE"; };
    const records::DocumentRecord record = readClosed({.docType = 1, .isDispatchStamp = stamp});
    // Index 2 follows the two user-defined items of the sample, which shows that the stamps took
    // no places.
    EXPECT_EQ(record.BenutzDef[2].Name, "Nachher");
    EXPECT_TRUE(record.BenutzDef[3].Name.isEmpty());

    cad::FileProperties file;
    // Opens the file again to see what was stored: readClosed does not save by itself, so the
    // deletions can have reached the file only through saveSets.
    file.open(welle, true);
    EXPECT_EQ(file.item("Custom").find("VERSAND"), nullptr);
    EXPECT_EQ(file.item("Custom").find("KUNDE"), nullptr);
    EXPECT_NE(file.item("Custom").find("Nachher"), nullptr);
}

}  // namespace
