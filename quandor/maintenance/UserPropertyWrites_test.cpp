/*
 * Tests WriteUserPropsToFile on real part files and a real database, comparing after each run what
 * the file holds with what the rows hold. The fixture builds a part with matching rows, applies
 * one entry through a fresh job and reads both sides back. Several tests compare the file's bytes
 * before and after, which shows that a refused or failed change did not touch the file at all.
 * Expected boxes are announced before the call that shows them.
 */
#include "quandor/maintenance/UserPropertyWrites.h"

#include "platform/cad/FileProperties.h"
#include "quandor/maintenance/CustomPartFile.h"
#include "quandor/maintenance/MaintenanceFixture.h"
#include "testing/cadfiles/FinerValues.h"
#include "testing/database/WriteDuringBoxUi.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The property object is shared by all writes of a test, as in a run over many files, so a file
// left open by one call would be carried into the next.
class UserPropertyWritesTest : public MaintenanceTest {
protected:
    // A part at name with the custom properties (name, value) and, unless withoutRow,
    // its row and one user-defined row per property.
    QString part(const QString& name, const QList<std::pair<QString, QString>>& custom, bool withoutRow = false)
    {
        const QString path = writeCustomPart(rootPath(name), custom);
        if (withoutRow)
            return path;
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES (?, 'A', ?)", {name, path});
        // Rows are inserted in the order of the file's properties, which is what the pairing by
        // place relies on. They start with Type 'Zahl', so a rename shows by its change to 'Text',
        // while Status and Projekt show whether other columns survive.
        for (const auto& [property, value] : custom)
            connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert, Type, Status, Projekt) "
                               "VALUES (?, 'A', ?, ?, 'Zahl', 2, 'P1')",
                               {name, property, value});
        return path;
    }
    QStringList rows(const QString& name)
    {
        // Each row becomes one text such as Farbe|rot|Zahl|2|P1, in rowid order, so that a lost,
        // swapped or altered row fails the comparison.
        QStringList found;
        for (const QVariantList& row : connection.allRows(
                 "SELECT Name, Wert, Type, Status, Projekt FROM PartTabelleBenutzDef WHERE DokuBez = ? ORDER BY rowid",
                 {name})) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells.append(cell.toString());
            found.append(cells.join(u'|'));
        }
        return found;
    }
    bool write(const QString& path, const maintenance::UserPropertyEntry& entry)
    {
        // A new job per call starts its count at 0; the sum over the calls is kept in the
        // fixture's written.
        maintenance::UserPropertyJob job{log, connection, properties};
        job.entry = entry;
        const bool goOn = maintenance::WriteUserPropsToFile(job, path);
        written += job.written;
        return goOn;
    }
    QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    cad::FileProperties properties;
    qint64 written = 0;
};

// The successful rename comes first, so the refused one starts from a file that this code has
// already written.
TEST_F(UserPropertyWritesTest, RenameKeepsTheRowsOtherValuesAndAnExistingNameAsksFirst)
{
    const QString path = part("a.par", {{"Kostenstelle", "4711"}, {"Farbe", "rot"}});
    // The braces fill name, newName, value, deleteByName and deleteWithValue in that order.
    EXPECT_TRUE(write(path, {"Kostenstelle", "Kostenträger", "", false, false}));
    // The renamed property moves to the end of the file's list, because it is removed and added
    // again, while its row keeps its place.
    EXPECT_EQ(customPropertiesOf(path), QStringList({"Farbe=rot", "Kostenträger=4711"}));
    EXPECT_EQ(rows("a.par"), QStringList({"Kostenträger|4711|Text|2|P1", "Farbe|rot|Zahl|2|P1"}));

    const QByteArray before = bytes(path);
    // The same refused rename is run twice: the answer No must come back as false and Yes as true,
    // and neither may write.
    ui.expectBoxContaining("Keine Änderung möglich", "Diesem Namen ist der Wert 'rot' zugewiesen.", ui::Answer::No);
    EXPECT_FALSE(write(path, {"Kostenträger", "Farbe", "", false, false}));
    ui.expectBoxContaining("Keine Änderung möglich", "In dem Dokument ist der Name 'Farbe' bereits vorhanden.",
                           ui::Answer::Yes);
    EXPECT_TRUE(write(path, {"Kostenträger", "Farbe", "", false, false}));
    EXPECT_EQ(bytes(path), before);
    // Only the first rename counts; the two refused ones add nothing.
    EXPECT_EQ(written, 1);
}

// The box object tries a write of its own while each box shows, which fails if the worker still
// holds its transaction at that moment.
TEST_F(UserPropertyWritesTest, TheRenameQuestionAndTheMissingRowAreAskedAndReportedWithoutALock)
{
    WriteDuringBoxUi boxes(databasePath());
    boxes.setProgramName(QStringLiteral("Quandor"));
    log.ui = &boxes;
    log.EventMode = 1;
    const QString path = part("q.par", {{"Kostenstelle", "4711"}, {"Farbe", "rot"}});
    boxes.expectBoxContaining("Keine Änderung möglich", "Diesem Namen ist der Wert 'rot' zugewiesen.", ui::Answer::Yes);
    EXPECT_TRUE(write(path, {"Kostenstelle", "Farbe", "", false, false}));
    // Has no row in PartTabelle, so the new value reaches the file and the missing row is reported
    // afterwards.
    const QString rowless = part("ohne.par", {{"Farbe", "rot"}}, true);
    boxes.expectBox("Überschreiben der benutzerdef. Eigenschaft",
                    "Fehler beim Überschreiben der benutzerdef. Eigenschaft!");
    EXPECT_TRUE(write(rowless, {"Farbe", "", "blau", false, false}));
    EXPECT_EQ(customPropertiesOf(rowless), QStringList({"Farbe=blau"}));
    // One entry for each of the two boxes, the rename question and the missing-row report.
    EXPECT_EQ(boxes.writes, QList<bool>({true, true})) << "another user's write was refused while a box showed";
    EXPECT_FALSE(connection.inTransaction());
}

// A file of a Western installation keeps its user-defined names in code page 1252: a new
// name outside it reaches the file whole, so that file and rows agree and a later run
// finds the property by it; where the section cannot be converted the name is refused
// and neither file nor rows change.
TEST_F(UserPropertyWritesTest, ANewNameOutsideTheFilesCodePageReachesFileAndRowsAlikeOrIsRefused)
{
    for (const QString& name : {QStringLiteral("Łódź"), QStringLiteral("Ω"), QStringLiteral("检验员")}) {
        SCOPED_TRACE(name.toStdString());
        // All three passes use the name w.par, so rows of the pass before must go, or the lookup
        // would find them first.
        connection.execute("DELETE FROM PartTabelle");
        connection.execute("DELETE FROM PartTabelleBenutzDef");
        const QString path = part("w.par", {{"Kostenstelle", "4711"}, {"Farbe", "rot"}});
        cadfiles::storeCustomSectionInWesternCodePage(path);
        EXPECT_TRUE(write(path, {"Kostenstelle", name, "", false, false}));
        // The second run finds the property by the name the first one wrote. A name altered on its
        // way into the file would match nothing, and the value would stay 4711.
        EXPECT_TRUE(write(path, {name, "", "0815", false, false}));
        EXPECT_EQ(customPropertiesOf(path), QStringList({"Farbe=rot", name + "=0815"}));
        // 'Text' comes from the rename and 0815 from the second run, so both reached the same row.
        EXPECT_EQ(rows("w.par"), QStringList({name + "|0815|Text|2|P1", "Farbe|rot|Zahl|2|P1"}));
    }

    const QString path = part("v.par", {{"Kostenstelle", "4711"}});
    // With true the section is stored so that it cannot be converted, and the new name has to be
    // refused.
    cadfiles::storeCustomSectionInWesternCodePage(path, true);
    const QByteArray before = bytes(path);
    EXPECT_TRUE(write(path, {"Kostenstelle", "Łódź", "", false, false}));
    EXPECT_EQ(bytes(path), before);
    // The row was updated before the save was refused, so the old name here shows that the
    // transaction was rolled back.
    EXPECT_EQ(rows("v.par"), QStringList({"Kostenstelle|4711|Zahl|2|P1"}));
    ASSERT_EQ(errorBoxes.size(), 1);
    EXPECT_TRUE(errorBoxes.front().contains("Łódź")) << errorBoxes.front().toStdString();
    EXPECT_FALSE(connection.inTransaction());
}

// A run changes only the property it was asked to: a NaN main value stays the number it
// was, and a document reached through a link is written where it lies, the link kept.
TEST_F(UserPropertyWritesTest, ARunKeepsANaNMainValueAndTheLinkThatLedToTheDocument)
{
    // A part with a NaN main value, once plain and once reached through a link.
    const QString plain = part("n.par", {{"Farbe", "rot"}});
    cadfiles::storeNaNMainValue(plain);
    const QString linked = part("l.par", {{"Farbe", "rot"}});
    cadfiles::storeNaNMainValue(linked);
    const QString target = cadfiles::moveBehindLink(linked);
    for (const QString& path : {plain, linked}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(write(path, {"Farbe", "", "blau", false, false}));
        // The NaN value is listed after Farbe although the entry never named it.
        EXPECT_EQ(customPropertiesOf(path), QStringList({"Farbe=blau", "Hauptwert a=nan"}));
        cad::FileProperties file;
        file.open(path, true);
        // The text nan alone would also fit a string property, so the type is checked as well.
        EXPECT_EQ(file.item("Custom").item("Hauptwert a").value().typeId(), QMetaType::Double);
    }
    // A save that put a new file in the link's place would pass the checks on content and fail
    // here.
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
    EXPECT_EQ(QFileInfo(linked).symLinkTarget(), target);
}

TEST_F(UserPropertyWritesTest, NewValuesAndDeletionsByNameOrWithTheirValue)
{
    const QString path = part("b.par", {{"Farbe", "rot"}, {"Prüfer", "Schulz"}, {"Kunde", "Meier"}});
    EXPECT_TRUE(write(path, {"Farbe", "", "blau", false, false}));
    // The x only has to be non-empty to choose the deletion by name; it is written nowhere.
    EXPECT_TRUE(write(path, {"Prüfer", "x", "", true, false}));
    EXPECT_TRUE(write(path, {"Kunde", "", "Huber", false, true}));  // holds another value: stays
    EXPECT_EQ(customPropertiesOf(path), QStringList({"Farbe=blau", "Kunde=Meier"}));
    EXPECT_EQ(rows("b.par"), QStringList({"Farbe|blau|Zahl|2|P1", "Kunde|Meier|Zahl|2|P1"}));
    EXPECT_TRUE(write(path, {"Kunde", "", "Meier", false, true}));
    EXPECT_EQ(customPropertiesOf(path), QStringList({"Farbe=blau"}));
    EXPECT_EQ(rows("b.par"), QStringList({"Farbe|blau|Zahl|2|P1"}));
    // Three changes: the new value of Farbe and the deletions of Prüfer and Kunde. The attempt
    // with Huber matched nothing and counts as none.
    EXPECT_EQ(written, 3);
}

// File names are matched with letter case and row names without it, so only the place among equal
// names leads to the right row.
TEST_F(UserPropertyWritesTest, ANameThatDiffersOnlyInLetterCaseChangesItsOwnRow)
{
    struct Case {
        maintenance::UserPropertyEntry entry;
        QStringList file;
        QStringList rows;
    };
    // In each case the file starts with Farbe=rot at place 0 and FARBE=blau at place 1. Changing
    // FARBE must skip one row and reach the second; the last case deletes Farbe and must take the
    // first.
    const Case cases[] = {
        {{"FARBE", "", "grün", false, false}, {"Farbe=rot", "FARBE=grün"}, {"Farbe|rot|Zahl|2|P1", "FARBE|grün|Zahl|2|P1"}},
        {{"FARBE", "Ton", "", false, false}, {"Farbe=rot", "Ton=blau"}, {"Farbe|rot|Zahl|2|P1", "Ton|blau|Text|2|P1"}},
        {{"FARBE", "x", "", true, false}, {"Farbe=rot"}, {"Farbe|rot|Zahl|2|P1"}},
        {{"FARBE", "", "blau", false, true}, {"Farbe=rot"}, {"Farbe|rot|Zahl|2|P1"}},
        {{"Farbe", "x", "", true, false}, {"FARBE=blau"}, {"FARBE|blau|Zahl|2|P1"}},
    };
    int number = 0;
    for (const Case& c : cases) {
        // Each case gets a document of its own, f1.par to f5.par, so rows left by one cannot
        // disturb the next.
        const QString name = QStringLiteral("f%1.par").arg(++number);
        SCOPED_TRACE(name.toStdString());
        const QString path = part(name, {{"Farbe", "rot"}, {"FARBE", "blau"}});
        EXPECT_TRUE(write(path, c.entry));
        EXPECT_EQ(customPropertiesOf(path), c.file);
        EXPECT_EQ(rows(name), c.rows);
    }
}

TEST_F(UserPropertyWritesTest, ADocumentWithoutARowKeepsTheFilesChangeAndAFailureChangesNothing)
{
    const QString loose = part("c.par", {{"Farbe", "rot"}}, true);
    EXPECT_TRUE(write(loose, {"Farbe", "", "grün", false, false}));
    EXPECT_EQ(customPropertiesOf(loose), QStringList({"Farbe=grün"}));
    // The missing row is reported with error number 0, and the file has kept grün.
    EXPECT_EQ(errorNumbers, QList<int>({0}));

    const QString refused = part("d.par", {{"Farbe", "rot"}});
    // Makes every later UPDATE of these rows fail. The row is changed before the file is saved, so
    // the failure comes while the file on disk is still untouched.
    connection.execute("CREATE TRIGGER refuse BEFORE UPDATE ON PartTabelleBenutzDef BEGIN SELECT RAISE(ABORT, 'nein'); END");
    const QByteArray before = bytes(refused);
    EXPECT_TRUE(write(refused, {"Farbe", "", "grün", false, false}));
    EXPECT_EQ(bytes(refused), before);
    EXPECT_EQ(rows("d.par"), QStringList({"Farbe|rot|Zahl|2|P1"}));
    // The second error is the trigger's; the first is the missing row from above.
    EXPECT_EQ(errorNumbers.size(), 2);
    EXPECT_FALSE(connection.inTransaction());
}

}  // namespace
