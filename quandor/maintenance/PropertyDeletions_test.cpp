/*
 * Checks both deletions on CAD documents written to the fixture's folder and on matching rows in
 * its database. Each test builds a document and its row with document(), runs a deletion through
 * the shared properties object, and then compares file and row separately. The reading helpers
 * open the file anew with an object of their own, so they see what was saved and not what the
 * shared object still holds. The last test provokes failures and checks that nothing was changed
 * and how often it was reported.
 */
#include "quandor/maintenance/PropertyDeletions.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "quandor/maintenance/MaintenanceFixture.h"

#include <QFile>

namespace {

class PropertyDeletionsTest : public MaintenanceTest {
protected:
    // A document at name with number "N-1", revision "A", title "Alt", material "Stahl",
    // the custom properties given, and its row with main values set.
    QString document(const QString& name, const QStringList& custom = {}, const QString& table = "PartTabelle")
    {
        // The extension in name decides the document type, while the row goes into table; a caller
        // must choose the two to match, as with "b.asm" and AssembTabelle.
        const QString path = rootPath(name);
        cad::DocumentFile file(cad::documentTypeOfPath(path));
        cad::PropertySet& project = file.properties().item(QString::fromUtf16(cad::sets::Project));
        project.item(0).setValue("N-1");
        project.item(1).setValue("A");
        file.properties().item(QString::fromUtf16(cad::sets::Summary)).item(0).setValue("Alt");
        // A type without this set gives null and is left without a material; its row still
        // receives "Stahl".
        if (cad::PropertySet* mechanical = file.properties().find(QString::fromUtf16(cad::sets::MechanicalModeling)))
            mechanical->item(0).setValue("Stahl");
        for (const QString& property : custom)
            file.properties().item(QString::fromUtf16(cad::sets::Custom)).add(property, "x");
        file.save(path);
        // The row deliberately differs from the file: DokuBez holds the file name, not "N-1", and
        // Thema is filled only here. That shows which side a deletion has touched.
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, filename, Titel, Thema, Material, "
                                          "Hauptmerkmal_C, Hauptwert_f, Alias_f, Aenderung) "
                                          "VALUES (?, 'A', ?, 'Alt', 'Thema', 'Stahl', 'C', '7', 'f', 'Rev')")
                               .arg(table),
                           {name, path});
        return path;
    }
    // Keeps the order of the file, which the list comparisons in the tests rely on.
    QStringList customNames(const QString& path)
    {
        cad::FileProperties file;
        file.open(path, true);
        QStringList names;
        cad::PropertySet& custom = file.item(QString::fromUtf16(cad::sets::Custom));
        for (int i = 0; i < custom.count(); ++i)
            names.append(custom.item(i).name());
        return names;
    }
    QString fileValue(const QString& path, const char16_t* set, int position)
    {
        cad::FileProperties file;
        file.open(path, true);
        return file.item(QString::fromUtf16(set)).item(position).value().toString();
    }
    QString rowValue(const QString& path, const QString& columns, const QString& table = "PartTabelle")
    {
        // The result is dereferenced unchecked, so path must have a row in table.
        const QVariantList row =
            *connection.firstRow(QStringLiteral("SELECT %1 FROM %2 WHERE filename = ?").arg(columns, table), {path});
        QStringList texts;
        for (const QVariant& value : row)
            texts.append(value.toString());
        // An empty column still keeps its place between the bars: two empty columns read as "|".
        return texts.join(u'|');
    }
    QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Needs a query that returns a row, which COUNT(*) does even for an empty table.
    qint64 count(const QString& sql, const QVariantList& values = {})
    {
        return connection.firstRow(sql, values)->at(0).toLongLong();
    }
    // The job refers to the fixture's members and starts without marks. Its table stays empty, so
    // the table follows from the file's extension.
    maintenance::PropertyDeleteJob job() { return maintenance::PropertyDeleteJob{log, connection, properties}; }

    // Reused for all deletions of a test, so a deletion has to leave it ready for the next open,
    // also after a failure.
    cad::FileProperties properties;
};

TEST_F(PropertyDeletionsTest, NumberAndRevisionAreEmptiedInTheFileOnly)
{
    const QString path = document("n.par");
    // Neither part is asked for: the call succeeds and the number is still there.
    EXPECT_TRUE(maintenance::DeleteDocNameRevInFile(log, connection, properties, path, false, false));
    EXPECT_EQ(fileValue(path, cad::sets::Project, 0), "N-1");
    EXPECT_TRUE(maintenance::DeleteDocNameRevInFile(log, connection, properties, path, true, true));
    EXPECT_EQ(fileValue(path, cad::sets::Project, 0), "");
    EXPECT_EQ(fileValue(path, cad::sets::Project, 1), "");
    EXPECT_EQ(rowValue(path, "DokuBez, RevBez"), "n.par|A");
}

TEST_F(PropertyDeletionsTest, MarkedFamiliesGoFromFileAndRows)
{
    // The names cover the edges of the families: "Hauptwert x" has no column but is removed from
    // the file, "Hauptmer" falls short of its prefix, and three ZusDoku_ properties stand against
    // two links.
    const QString path = document("f.par", {"Hauptmerkmal C", "Hauptwert f", "Hauptwert x", "ZusDoku_01", "ZusDoku_02",
                                            "ZusDoku_03", "Revision_1", "Revision_2", "Hauptmer", "Farbe", "Kosten"});
    // Number and revision must equal those of the document's row, because the deletion finds these
    // rows through them.
    connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES ('f.par', 'A', 'Farbe', 'x')");
    for (const char* target : {"/d/a.pdf", "/d/b.pdf"})
        connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES (?, ?)",
                           {path, QString::fromLatin1(target)});
    maintenance::PropertyDeleteJob deleting = job();
    deleting.marks.HauptMerk = deleting.marks.HauptWert = deleting.marks.ZusDoku = deleting.marks.DokuRev = true;
    deleting.marks.Titel = true;
    EXPECT_TRUE(maintenance::DeletePropertiesInFile(deleting, path));
    EXPECT_EQ(customNames(path), QStringList({"Hauptmer", "Farbe", "Kosten"}));
    // Six columns: the main value becomes "0", Thema was not marked and keeps its text, and the
    // other four are empty.
    EXPECT_EQ(rowValue(path, "Hauptmerkmal_C, Hauptwert_f, Alias_f, Aenderung, Titel, Thema"), "|0||||Thema");
    EXPECT_EQ(fileValue(path, cad::sets::Summary, 0), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VerbindungPartZusDoku"), 0);
    // Sonstige was not marked, so the row for Farbe stays until the second run.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PartTabelleBenutzDef"), 1);

    // The second run works on the same file, where only Hauptmer, Farbe and Kosten are left.
    deleting.marks = {};
    deleting.marks.Sonstige = true;
    deleting.marks.Thema = true;  // empty in the file, still emptied in the row
    EXPECT_TRUE(maintenance::DeletePropertiesInFile(deleting, path));
    EXPECT_TRUE(customNames(path).isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM PartTabelleBenutzDef"), 0);
    EXPECT_EQ(rowValue(path, "Thema"), "");
}

TEST_F(PropertyDeletionsTest, MaterialStaysInAssembliesAndOtherRowsStayWithoutOtherProperties)
{
    const QString assembly = document("b.asm", {}, "AssembTabelle");
    const QString part = document("p.par", {"Hauptwert a"});
    connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES ('p.par', 'A', 'Farbe', 'x')");
    maintenance::PropertyDeleteJob deleting = job();
    deleting.marks.Material = deleting.marks.Sonstige = true;
    // A Material mark on an assembly is ignored and is no failure.
    EXPECT_TRUE(maintenance::DeletePropertiesInFile(deleting, assembly));
    EXPECT_EQ(rowValue(assembly, "Material", "AssembTabelle"), "Stahl");
    EXPECT_TRUE(maintenance::DeletePropertiesInFile(deleting, part));
    EXPECT_EQ(rowValue(part, "Material"), "");
    EXPECT_EQ(fileValue(part, cad::sets::MechanicalModeling, 0), "");
    EXPECT_EQ(customNames(part), QStringList{"Hauptwert a"});
    // Sonstige is marked, but "Hauptwert a" belongs to an unmarked family. No property reaches the
    // last branch, so the database rows are not deleted either.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PartTabelleBenutzDef"), 1);
}

TEST_F(PropertyDeletionsTest, AFailingFileKeepsItsBytesAndRows)
{
    const QString refused = document("r.par", {"Revision_1"}), later = document("s.par", {"Revision_1"});
    // Refuses only the change of Aenderung for r.par. Titel comes earlier and has already been
    // emptied by then, so finding "Alt" again proves the rollback.
    connection.execute("CREATE TRIGGER refuse BEFORE UPDATE OF Aenderung ON PartTabelle WHEN OLD.DokuBez = 'r.par' "
                       "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END");
    const QByteArray before = bytes(refused);
    maintenance::PropertyDeleteJob deleting = job();
    deleting.marks.Titel = deleting.marks.DokuRev = true;
    EXPECT_FALSE(maintenance::DeletePropertiesInFile(deleting, refused));
    EXPECT_EQ(bytes(refused), before);
    EXPECT_EQ(rowValue(refused, "Titel, Aenderung"), "Alt|Rev");
    // One box: the row procedure reported the failure, and the worker did not report it again.
    EXPECT_EQ(errorBoxes.size(), 1);
    // The same job goes on with the next file, so the failure has left neither an open file nor a
    // transaction behind.
    EXPECT_TRUE(maintenance::DeletePropertiesInFile(deleting, later));
    EXPECT_EQ(rowValue(later, "Titel, Aenderung"), "|");
    EXPECT_FALSE(connection.inTransaction());

    cad::FileProperties elsewhere;
    // Holding the file open through a second object makes the following deletion fail.
    elsewhere.open(later, false);
    EXPECT_FALSE(maintenance::DeleteDocNameRevInFile(log, connection, properties, later, true, true));
    QFile protocol(log.EventProtocolPath);
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    // The protocol is decoded as Latin-1 so that the umlauts compare equal to the expected text.
    EXPECT_TRUE(QString::fromLatin1(protocol.readAll())
                    .contains(later + "\r\n\r\nFehler beim Löschen Dokumentname und/oder Revision aus Solid Edge-Datei!"
                                      "\r\n\r\nMögliche Ursache:"));
}

}  // namespace
