/*
 * Runs the author stamp against a draft file on disk with a fixed clock. A test opens a drawing,
 * prepares the change lines or custom rows in the state, calls CmChangeAutor_Click and compares
 * lists, records and the pending flag. What reached the file is read back through savedCustom,
 * which closes the document and opens it again. Expected message boxes have to be registered
 * before the call that shows them.
 */
#include "brenvik/titleblock/TimeStamp.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySets.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"

#include <QLineEdit>

namespace {

class TimeStampTest : public WorkbenchCadTest {
protected:
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        // The 33 seconds tell the targets apart: the texts and the record's Erstellt end at the
        // minute, while the summary's creation date keeps the seconds.
        runtime::Clock::set(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 33)));
        // Both lists start empty, so a test's row counts and row indexes depend only on the rows
        // it adds itself.
        state.RevisionRecordset = fileprops::newRevisionList();
        state.CustomPropsRecordset = fileprops::newCustomPropsList();
    }

    // A drawing whose custom set holds these items, open (read-only when asked) as the active document.
    QString openDrawing(const QStringList& customItems, bool readOnly = false)
    {
        cad::DocumentFile file(cad::DocumentType::Draft);
        // The value "alt" marks an untouched item; the refusal test looks for it to show that
        // nothing was overwritten.
        for (const QString& item : customItems)
            file.properties().item("Custom").add(item, "alt");
        const QString path = rootPath("Stempel.dft");
        file.save(path);
        session().open(path, readOnly);
        startup::AttachSolidEdge(state);
        return path;
    }

    // The custom items of the saved file, "name=value", and its summary author and creation
    // date; the document is closed (unsaved changes dropped) while the file is read.
    QStringList savedCustom(const QString& path)
    {
        // Closing first means a stamp held only by the open document would be lost here, so the
        // items returned prove that the stamp was saved.
        session().activeDocument()->close();
        QStringList items;
        {
            // The inner block ends the life of the property reader before the same path is opened
            // as a document again.
            cad::FileProperties file;
            file.open(path, true);
            cad::PropertySet& custom = file.item("Custom");
            for (int i = 0; i < custom.count(); ++i)
                items << custom.item(i).name() + "=" + custom.item(i).value().toString();
            cad::PropertySet& summary = file.item(QString::fromUtf16(cad::sets::Summary));
            savedAuthor = summary.item(2).value().toString();
            savedCreation = summary.item(10).value().toDateTime();
        }
        // Reopening and attaching again gives the test an active document, so it can stamp a
        // second time or close it afterwards.
        session().open(path);
        startup::AttachSolidEdge(state);
        return items;
    }

    // Both values are filled by savedCustom only; a test must call it before comparing them.
    QString savedAuthor;
    QDateTime savedCreation;

    // Name is left unset and the date is an old one, so a stamped line differs from an untouched
    // one in both columns.
    void addLine(const QString& nr)
    {
        state.RevisionRecordset->addNew();
        state.RevisionRecordset->field("Nr").setValue(nr);
        state.RevisionRecordset->field("Datum").setValue("1.01.20");
        state.RevisionRecordset->update();
    }

    // Reads one column over all rows in list order, so a comparison also covers the number of rows
    // and their order.
    static QStringList column(db::Recordset& list, const QString& field)
    {
        QStringList values;
        for (int i = 0; i < list.recordCount(); ++i)
            values << list.textAt(i, list.fieldIndex(field));
        return values;
    }
};

// No change lines exist here, which selects the author mode.
TEST_F(TimeStampTest, AuthorModeStampsSummaryCustomItemsAndLists)
{
    const QString path = openDrawing({});
    state.CustomPropsRecordset->addNew();
    state.CustomPropsRecordset->field("Name").setValue("erstellt_name");  // other case: not the stamp's row
    state.CustomPropsRecordset->update();
    titleblock::CmChangeAutor_Click(state, *workbench);

    EXPECT_EQ(workbench->txtAutor[0]->text(), "maier");
    EXPECT_EQ(workbench->txtAutor[1]->text(), "07.03.26 14:05");
    // The drawing started without custom items, so both were created by the stamp, in this order.
    EXPECT_EQ(savedCustom(path), (QStringList{"Erstellt_Name=maier", "Erstellt_Datum=07.03.26 14:05"}));
    EXPECT_EQ(savedAuthor, "maier");
    EXPECT_EQ(savedCreation, QDateTime(QDate(2026, 3, 7), QTime(14, 5, 33)));
    EXPECT_EQ(column(*state.CustomPropsRecordset, "Name"), (QStringList{"erstellt_name", "Erstellt_Name", "Erstellt_Datum"}));
    // The first row was added by hand without a type and is left out of the comparison.
    EXPECT_EQ(column(*state.CustomPropsRecordset, "Type").mid(1), (QStringList{"Text", "Text"}));
    // Slot 2 matches row 2 of the list: erstellt_name is row 0, Erstellt_Name row 1 and
    // Erstellt_Datum row 2.
    EXPECT_EQ(state.EditedDocument.BenutzDef[2].Wert, "07.03.26 14:05");
    EXPECT_EQ(state.CurrentDocument.Autor, "maier");
    EXPECT_EQ(state.EditedDocument.Erstellt, QDateTime(QDate(2026, 3, 7), QTime(14, 5)));
    EXPECT_TRUE(state.TimeStampPending);
    EXPECT_TRUE(state.EntriesChanged);
    EXPECT_FALSE(state.CustomPropsBusy);

    // A second stamp only changes the values.
    runtime::Clock::advance(60 * 1000);
    // One minute on, 14:05:33 becomes 14:06:33, so the text has to change to 14:06 while items and
    // rows are reused instead of added.
    titleblock::CmChangeAutor_Click(state, *workbench);
    EXPECT_EQ(savedCustom(path), (QStringList{"Erstellt_Name=maier", "Erstellt_Datum=07.03.26 14:06"}));
    EXPECT_EQ(state.CustomPropsRecordset->recordCount(), 3);
}

TEST_F(TimeStampTest, RevisionModeStampsTheLastLineOfTheCurrentRevision)
{
    // The item names carry the small c of the last line's Nr, while the document's revision is
    // "C"; the stamp has to go through, so that comparison ignores case.
    const QString path = openDrawing({"Revision_c_Name", "Revision_c_Datum"});
    for (const char* nr : {"A", "B", "c"})
        addLine(nr);
    state.CurrentDocument.RevBez = "C";
    titleblock::CmChangeAutor_Click(state, *workbench);
    // Only the last line changes, and its date has no time, unlike the one of the author mode.
    EXPECT_EQ(column(*state.RevisionRecordset, "Datum"), (QStringList{"1.01.20", "1.01.20", "07.03.26"}));
    EXPECT_EQ(column(*state.RevisionRecordset, "Name"), (QStringList{"", "", "maier"}));
    EXPECT_EQ(state.EditedDocument.Revisions[2].Name, "maier");
    EXPECT_EQ(savedCustom(path), (QStringList{"Revision_c_Name=maier", "Revision_c_Datum=07.03.26"}));
    EXPECT_TRUE(state.TimeStampPending);
    EXPECT_TRUE(state.EntriesChanged);
}

TEST_F(TimeStampTest, RefusalsAndFailuresWriteNothing)
{
    // The second case has the name item but no date item: neither may be written, so a half stamp
    // is not left behind. The third has matching items and revision and is refused at ten lines
    // all the same.
    const struct Case {
        const char* name;
        QStringList items;
        int lines;        // change lines A, B, … (the last one is the revision's)
        QString revision;
        const char* title;
        const char* text;
    } cases[] = {
        {"mismatch", {"Revision_C_Name", "Revision_C_Datum"}, 3, "D", "Keine Übereinstimmung bei der Revision",
         "Keine Übereinstimmung bei der Revision!\r\n\r\nRevisionsnummer <> Revisionsnummer der Änderungszeile."},
        {"missing item", {"Revision_C_Name"}, 3, "C", "Ändern Autor",
         "Fehler beim Ändern des Autors!\r\n\r\nAutor und Erstelldatum konnte nicht geändert werden."},
        {"ten lines", {"Revision_J_Name", "Revision_J_Datum"}, 10, "J", "Ändern Autor",
         "Fehler beim Ändern des Autors!\r\n\r\nAutor und Erstelldatum konnte nicht geändert werden."},
    };
    for (const Case& c : cases) {
        const QString path = openDrawing(c.items);
        // A new list for each case; otherwise the lines of the case before would count too and
        // shift the last one.
        state.RevisionRecordset = fileprops::newRevisionList();
        for (int i = 0; i < c.lines; ++i)
            addLine(QString(QChar(u'A' + i)));
        state.CurrentDocument.RevBez = c.revision;
        state.TimeStampPending = false;
        ui.expectBox(c.title, c.text);
        titleblock::CmChangeAutor_Click(state, *workbench);
        EXPECT_EQ(column(*state.RevisionRecordset, "Name").constLast(), "") << c.name;
        EXPECT_EQ(workbench->txtAutor[0]->text(), "") << c.name;
        EXPECT_FALSE(state.TimeStampPending) << c.name;
        // Covers whichever items the case created, so an existing name item is checked even where
        // the date item is missing.
        for (const QString& item : savedCustom(path))
            EXPECT_TRUE(item.endsWith("=alt")) << c.name;
        // savedCustom has reopened the drawing, and the next case saves a new file under the same
        // path, so it is closed first.
        session().activeDocument()->close();
    }
}

TEST_F(TimeStampTest, ARevisionStampTheFileRefusesLeavesListAndRecordAlone)
{
    openDrawing({"Revision_A_Name", "Revision_A_Datum"});
    addLine("A");
    state.CurrentDocument.RevBez = "A";
    // The failure comes at the save, when items and revision already match. List and record must
    // therefore not be changed before the file has taken the stamp.
    session().failCall("Properties.Save", 70);
    ui.expectBox("Ändern Autor", "Fehler beim Ändern des Autors!\r\n\r\nAutor und Erstelldatum konnte nicht geändert werden.");
    titleblock::CmChangeAutor_Click(state, *workbench);
    session().clearFailures();
    EXPECT_EQ(column(*state.RevisionRecordset, "Name"), QStringList{""});
    EXPECT_EQ(column(*state.RevisionRecordset, "Datum"), QStringList{"1.01.20"});
    EXPECT_EQ(state.EditedDocument.Revisions[0].Name, "");
    EXPECT_FALSE(state.TimeStampPending);
}

TEST_F(TimeStampTest, AReadOnlyDocumentDropsAPendingStamp)
{
    openDrawing({}, true);
    // Set beforehand, so that the false below shows the flag being cleared and not merely left
    // alone.
    state.TimeStampPending = true;
    ui.expectBox("Zeitstempel", "Das Dokument ist schreibgeschützt!\r\n\r\nDer Zeitstempel kann nicht angebracht werden.");
    titleblock::CmChangeAutor_Click(state, *workbench);
    EXPECT_FALSE(state.TimeStampPending);
    // There are no change lines, so a stamp that went ahead would have added its two rows here.
    EXPECT_EQ(state.CustomPropsRecordset->recordCount(), 0);
}

}  // namespace
