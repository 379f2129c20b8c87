/*
 * Checks the rewrite of custom properties against a sample part file, closed and open, and the
 * copying of the workbench list into a record. The closed-file tests fill a record, call
 * rewriteFile and then open the file again, so they judge what was stored and not what is in
 * memory. The expected family values come from the sample itself.
 */
#include "brenvik/fileprops/CustomRewrite.h"

#include "brenvik/fileprops/FilepropsTest.h"
#include "brenvik/fileprops/PropertyLists.h"
#include "platform/cad/Document.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"

#include <QDateTime>

namespace {

// Gives each test the path of the sample in welle; the base class's SetUp has to run before sample
// is called.
class CustomRewriteTest : public FilepropsTest {
protected:
    void SetUp() override
    {
        FilepropsTest::SetUp();
        welle = sample("Welle.par");
    }

    bool rewriteFile(records::DocumentRecord& record)
    {
        // The file object ends with this function, so a later customNames or customValue opens the
        // file afresh.
        cad::FileProperties file;
        file.open(welle, false);
        return fileprops::RewriteCustomPropertiesInFile(state, fileprops::fileTarget(file), record);
    }

    QStringList customNames()
    {
        cad::FileProperties file;
        file.open(welle, true);
        QStringList names;
        cad::PropertySet& custom = file.item("Custom");
        // The file's own set is counted from 0 here.
        for (int i = 0; i < custom.count(); ++i)
            names << custom.item(i).name() + "=" + custom.item(i).value().toString();
        return names;
    }

    QString welle;
    const QStringList families{"Hauptmerkmal A=Welle", "Hauptmerkmal B=Antrieb", "Hauptwert a=25,5",
                               "Benennung a=Durchmesser", "Hauptwert b=310", "Benennung b=Länge"};
};

TEST_F(CustomRewriteTest, UserItemsFollowTheListAndFamiliesStay)
{
    const QDateTime checked(QDate(2005, 1, 2), QTime(0, 0));
    // Each added item stands for one case: one that no row lists, one with a trailing blank, a
    // family name in other capitals, and a real date value.
    setCustom(welle, {{"Erstellt_Name", "huber"}, {"Rand", "wert "}, {"HAUPTWERT x", "1"}, {"Prüfdatum", checked}});
    records::DocumentRecord record;
    record.BenutzDef[0] = {"Oberfläche", "verzinkt", "Text"};
    // The sample holds 4711 under this name, so the row differs in value and the item must be
    // replaced.
    record.BenutzDef[1] = {"Kostenstelle", "0815", "Text"};
    record.BenutzDef[2] = {"Rand", "wert", "Text"};
    record.BenutzDef[3] = {"Neu", "1", "Text"};
    // The date as the list shows it, as text; the item must still count as unchanged.
    record.BenutzDef[4] = {"Prüfdatum", "02.01.2005", "Text"};

    ASSERT_TRUE(rewriteFile(record));

    const QStringList names = customNames();
    for (const QString& family : families)
        EXPECT_TRUE(names.contains(family)) << family.toStdString();
    EXPECT_TRUE(names.contains("Revision_B_Text=Passung geändert"));
    EXPECT_TRUE(names.filter("ZusDoku_00=").size() == 1);
    EXPECT_TRUE(names.contains("HAUPTWERT x=1"));
    EXPECT_TRUE(names.contains("Oberfläche=verzinkt"));
    EXPECT_TRUE(names.contains("Kostenstelle=0815"));
    // The list shows the value trimmed; unedited, it keeps its blank in the file.
    EXPECT_TRUE(names.contains("Rand=wert "));
    EXPECT_TRUE(names.contains("Neu=1"));
    EXPECT_FALSE(names.filter("Erstellt_Name").size());
    // Compared as a date and time, which shows that the item was kept and not replaced by the
    // row's text.
    EXPECT_EQ(customValue(welle, "Prüfdatum").toDateTime(), checked);
    // A matched row loses its name, while an added one keeps it; callers can tell the two apart by
    // this.
    EXPECT_TRUE(record.BenutzDef[0].Name.isEmpty());
    EXPECT_EQ(record.BenutzDef[3].Name, "Neu");
}

TEST_F(CustomRewriteTest, EmptyListDeletesEveryUserItem)
{
    // No row has a name, so nothing can match and every item outside the families has to go.
    records::DocumentRecord record;
    ASSERT_TRUE(rewriteFile(record));
    const QStringList names = customNames();
    EXPECT_FALSE(names.filter("Oberfläche").size());
    EXPECT_FALSE(names.filter("Kostenstelle").size());
    EXPECT_TRUE(names.contains("Benennung b=Länge"));
}

TEST_F(CustomRewriteTest, ReleasedOrReadOnlyFileIsLeftAlone)
{
    records::DocumentRecord record;
    // The first status above the limit of 2.
    record.Status = 3;
    EXPECT_FALSE(rewriteFile(record));
    // With a status that permits writing, the second refusal can only come from the read-only
    // flag.
    record.Status = 1;
    state.CurrentReadOnly = true;
    EXPECT_FALSE(rewriteFile(record));
    // The record is empty, so a rewrite would have deleted this item; its old value proves that
    // nothing was written.
    EXPECT_EQ(customValue(welle, "Kostenstelle").toString(), "4711");
}

TEST_F(CustomRewriteTest, OpenDocumentTakesTheRewrite)
{
    std::shared_ptr<cad::Document> document = session().open(welle);
    records::DocumentRecord record;
    // Same value as in the sample: this item stays, while Oberfläche has no row and is removed.
    record.BenutzDef[0] = {"Kostenstelle", "4711", "Text"};
    ASSERT_TRUE(fileprops::RewriteCustomProperties(state, fileprops::documentTarget(*document), record));
    cad::PropertySet& custom = document->properties().item("Custom");
    EXPECT_EQ(custom.find("Oberfläche"), nullptr);
    EXPECT_NE(custom.find("Kostenstelle"), nullptr);
}

TEST_F(CustomRewriteTest, ListIntoTheRecordStopsAfterOneHundredRows)
{
    records::DocumentRecord record;
    // Shows that an empty list leaves the record's entries untouched.
    record.BenutzDef[0].Name = "bleibt";
    state.CustomPropsRecordset = fileprops::newCustomPropsList();
    fileprops::ReadCustomRecordset(state, record);
    EXPECT_EQ(record.BenutzDef[0].Name, "bleibt");

    // One row more than the record can hold.
    for (int i = 1; i <= 101; ++i)
        fileprops::addCustomPropsRow(*state.CustomPropsRecordset, {QString::number(i), "w", "Text"});
    // The answers must be queued before the call, for the boxes the failure report opens.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    fileprops::ReadCustomRecordset(state, record);
    EXPECT_TRUE(failureShown("Modul: Fehler", "Fehler beim Lesen Recordset 'Benutzerdefiniert'!"));
    // Row 100 lands at index 99, the last entry; the failure comes only with the row after it.
    EXPECT_EQ(record.BenutzDef[99].Name, "100");
    EXPECT_FALSE(state.CustomPropsBusy);
}

}  // namespace
