/*
 * Stamps a mail dispatch into the property grid, the user-defined-property table and sample CAD
 * files, then reads the results back. A shared fixture supplies the database, freshly written
 * sample documents and a filled state; the tests then vary one condition at a time, such as a
 * narrower column, a file that refuses the name or a commit that is blocked. Expected warnings are
 * announced before the call that raises them. The failure tests look at table and file together,
 * because the rule they guard is which of the two may keep a stamp when the other refuses it.
 */
#include "brenvik/orderfiles/DispatchStamps.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/startup/BrenvikState.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/cad/PropertySets.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/db/Recordset.h"
#include "platform/db/ReadSnapshot.h"
#include "testing/cadfiles/FinerValues.h"
#include "testing/database/DatabaseTest.h"

#include <QFile>

#include <optional>

namespace {

class DispatchStampsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the lines below already use its connection and root
        // folder.
        DatabaseTest::SetUp();
        samples = cad::writeSampleDocuments(rootPath(QStringLiteral("samples")), 0);
        state.ui = &ui;
        state.DbConnection = connection;
        state.automation = &automation;
        state.UserName = QStringLiteral("anna");
        state.CustomPropsRecordset = fileprops::newCustomPropsList();
        state.CurrentDocument.DokuBez = QStringLiteral("Welle Zeichnung");
        state.CurrentDocument.RevBez = QStringLiteral("A");
        // Longer than the 50 characters that the table row is expected to hold, so that the cut
        // shows in the first test.
        state.CurrentDocument.Autor = QString(60, QLatin1Char('x'));
        state.CurrentDocument.Status = 2;
    }
    QString fileStamp(const QString& path, const QString& name)
    {
        cad::FileProperties properties;
        properties.open(path, true);
        const cad::PropertyItem* item = properties.item(QStringLiteral("Custom")).find(name);
        return item ? item->value().toString() : QStringLiteral("<none>");
    }
    // Gives one text per table row, its six columns joined by bars, with an empty part for a null,
    // as in "Welle|Kunde|/o/a.txt|bert||3". The query names no sort order, so comparing whole
    // lists is only dependable while a table holds at most one row, as it does in these tests.
    QStringList rows(const QString& table)
    {
        db::Recordset list(connection, QStringLiteral("SELECT DokuBez, Name, Wert, Bearbeiter, Autor, Status FROM ") + table);
        QStringList texts;
        for (list.moveFirst(); !list.eof(); list.moveNext())
            texts << QStringList{list.field(0).textOrEmpty(), list.field(1).textOrEmpty(), list.field(2).textOrEmpty(),
                                 list.field(3).textOrEmpty(), list.field(4).textOrEmpty(), list.field(5).textOrEmpty()}
                         .join(QLatin1Char('|'));
        return texts;
    }

    // Whole content of the file, for before-and-after comparisons that notice a change anywhere in
    // it and not just in the stamped property.
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    cad::SampleSet samples;
    // Declared before state, which keeps a pointer to it, so that it is destroyed only after state
    // is gone.
    cad::AutomationFactory automation;
    BrenvikState state;
};

// Stamps the same recipient twice: the first mail creates the grid row, table row and property,
// and the second must replace the value in all three instead of adding to them.
TEST_F(DispatchStampsTest, FirstAndSecondMailStampGridTableAndFile)
{
    const QString drawing = samples.partDrawing;
    const QString first = QStringLiteral("/o/R/anna/E-MailE260304050607.txt");
    ASSERT_TRUE(orderfiles::AddDispatchPropertiesToGrid(state, QStringLiteral("Kunde"), first));
    ASSERT_TRUE(orderfiles::StampDispatchProperties(state, drawing, QStringLiteral("Kunde"), first));
    EXPECT_EQ(state.CustomPropsRecordset->recordCount(), 1);
    EXPECT_TRUE(state.CustomPropsChanged);
    EXPECT_TRUE(state.EntriesChanged);
    EXPECT_EQ(state.EditedDocument.BenutzDef[0].Name, QStringLiteral("Kunde"));
    // DokuBez, Autor and Status come from CurrentDocument and Bearbeiter from UserName. Of the 60
    // characters in Autor, 50 arrive in the row.
    EXPECT_EQ(rows(QStringLiteral("DraftTabelleBenutzDef")),
              QStringList{QStringLiteral("Welle Zeichnung|Kunde|") + first + QStringLiteral("|anna|")
                          + QString(50, QLatin1Char('x')) + QStringLiteral("|2")});
    EXPECT_EQ(fileStamp(drawing, QStringLiteral("Kunde")), first);

    const QString second = QStringLiteral("/o/R/anna/E-MailE260304050708.txt");
    // The other spelling must find the row made for "Kunde", so the count stays at 1 and only Wert
    // changes.
    ASSERT_TRUE(orderfiles::AddDispatchPropertiesToGrid(state, QStringLiteral("KUNDE"), second));
    ASSERT_TRUE(orderfiles::StampDispatchProperties(state, drawing, QStringLiteral("Kunde"), second));
    EXPECT_EQ(state.CustomPropsRecordset->recordCount(), 1);
    // field reads the current record, so the list is first put on its only row.
    state.CustomPropsRecordset->moveFirst();
    EXPECT_EQ(state.CustomPropsRecordset->field(QStringLiteral("Wert")).textOrEmpty(), second);
    EXPECT_EQ(rows(QStringLiteral("DraftTabelleBenutzDef")).size(), 1);
    EXPECT_TRUE(rows(QStringLiteral("DraftTabelleBenutzDef")).first().contains(second));
    EXPECT_EQ(fileStamp(drawing, QStringLiteral("Kunde")), second);
}

// Shows that a value too long for the table is a warning and not a failure: the call still returns
// true, the row holds the part that fits and the file holds the whole value.
TEST_F(DispatchStampsTest, NarrowWertColumnWarnsAndStoresItsWidth)
{
    connection.execute(QStringLiteral("DROP TABLE DraftTabelleBenutzDef"));
    connection.execute(QStringLiteral("CREATE TABLE DraftTabelleBenutzDef (DokuBez VARCHAR(100), RevBez VARCHAR(10), "
                                      "Name VARCHAR(255), Wert VARCHAR(50), Type VARCHAR(50), Status INTEGER, "
                                      "Autor VARCHAR(50), Bearbeiter VARCHAR(50), Material VARCHAR(50), Projekt VARCHAR(50))"));
    // 3 + 70 + 4 = 77 characters, which is over the 50 of the new Wert column but within the 255
    // that the box asks for.
    const QString path = QStringLiteral("/o/") + QString(70, QLatin1Char('p')) + QStringLiteral(".txt");
    ui.expectBoxContaining(QStringLiteral("Falsche Feldlänge"), QStringLiteral("von 50 auf 255"));
    ASSERT_TRUE(orderfiles::StampDispatchProperties(state, samples.partDrawing, QStringLiteral("Kunde"), path));
    // The bars on both sides pin the length: a value of 49 or 51 characters would not match.
    EXPECT_TRUE(rows(QStringLiteral("DraftTabelleBenutzDef")).first().contains(QStringLiteral("|") + path.left(50)
                                                                                 + QStringLiteral("|")));
    EXPECT_EQ(fileStamp(samples.partDrawing, QStringLiteral("Kunde")), path);
}

// An open document takes the stamp only if it is the file asked for. With the assembly active, a
// stamp for the drawing has to go into the closed drawing file.
TEST_F(DispatchStampsTest, AnotherActiveDocumentIsLeftAloneAndOtherExtensionsFail)
{
    auto session = std::make_shared<cad::Session>();
    state.ActiveSEDocument = session->open(samples.topAssembly);
    state.SEHasActiveDocument = true;
    ASSERT_TRUE(orderfiles::StampDispatchProperties(state, samples.partDrawing, QStringLiteral("Kunde"),
                                                    QStringLiteral("/o/a.txt")));
    EXPECT_EQ(fileStamp(samples.partDrawing, QStringLiteral("Kunde")), QStringLiteral("/o/a.txt"));
    // Asks the open document itself, because a stamp set there but not yet saved would not show in
    // its file.
    EXPECT_EQ(state.ActiveSEDocument->properties().item(QStringLiteral("Custom")).find(QStringLiteral("Kunde")), nullptr);
    ui.expectBoxContaining(QStringLiteral("Dokument per E-Mail versenden"),
                           QStringLiteral("der Datenbank und Solid Edge!"));
    // The path ends in an extension that is no CAD document, so the call has no table or file to
    // stamp and reports failure.
    EXPECT_FALSE(orderfiles::StampDispatchProperties(state, rootPath(QStringLiteral("a.pdf")), QStringLiteral("Kunde"),
                                                     QStringLiteral("/o/a.txt")));
}

// A file whose user-defined names keep a Western code page and cannot be converted refuses
// a name outside it: the stamp then reaches neither table nor file, and the box says why.
TEST_F(DispatchStampsTest, AStampTheFileRefusesLeavesNoRowAndNamesTheCause)
{
    const QString drawing = samples.partDrawing;
    const QString model = samples.parts.at(0);
    // The model gets a record of its own because a model without one fails with the same box; with
    // it, the refused name is the only cause left.
    connection.execute(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, filename, Status) "
                                      "VALUES ('Welle', 'C', ?, 2)"),
                       {model});
    for (const QString& path : {drawing, model})
        cadfiles::storeCustomSectionInWesternCodePage(path, true);
    // The code page has the ó, but neither the Ł nor the ź.
    const QString name = QStringLiteral("Łódź");
    const QByteArray drawingBefore = bytes(drawing);
    ui.expectBoxContaining(QStringLiteral("Dokument per E-Mail versenden"), QStringLiteral("Ursache:"));
    EXPECT_FALSE(orderfiles::StampDispatchProperties(state, drawing, name, QStringLiteral("/o/a.txt")));
    EXPECT_TRUE(ui.boxes().last().text.contains(name)) << ui.boxes().last().text.toStdString();
    EXPECT_EQ(rows(QStringLiteral("DraftTabelleBenutzDef")), QStringList());
    EXPECT_EQ(bytes(drawing), drawingBefore);

    // The same refusal once more, now through the active document: neither its properties in
    // memory nor the table may keep anything.
    auto session = std::make_shared<cad::Session>();
    state.ActiveSEDocument = session->open(drawing);
    state.SEHasActiveDocument = true;
    ui.expectBoxContaining(QStringLiteral("Dokument per E-Mail versenden"), QStringLiteral("Ursache:"));
    EXPECT_FALSE(orderfiles::StampDispatchProperties(state, drawing, name, QStringLiteral("/o/a.txt")));
    EXPECT_EQ(state.ActiveSEDocument->properties().item(QStringLiteral("Custom")).find(name), nullptr);
    EXPECT_EQ(rows(QStringLiteral("DraftTabelleBenutzDef")), QStringList());
    // Ends the active-document case, so that the model below is handled as a closed file.
    state.SEHasActiveDocument = false;

    const QByteArray modelBefore = bytes(model);
    ui.expectBoxContaining(QStringLiteral("Versandauftrag"), QStringLiteral("der Modelle einer Zeichnung!"));
    EXPECT_FALSE(orderfiles::StampDispatchPropertiesOfModels(state, model, name, QStringLiteral("/o/a.txt")));
    EXPECT_EQ(rows(QStringLiteral("PartTabelleBenutzDef")), QStringList());
    EXPECT_EQ(bytes(model), modelBefore);
    // The refused stamp must also end its transaction, or later work on this connection would run
    // inside it.
    EXPECT_FALSE(connection.inTransaction());
}

// A commit that fails after the stamp went into a closed file is told as it is: the file
// holds the stamp, the database not. The open document's stamp waits for the commit and is
// taken back.
TEST_F(DispatchStampsTest, ACommitThatFailsAfterTheFileTookTheStampSaysSo)
{
    const QString drawing = samples.partDrawing;
    const QString model = samples.parts.at(0);
    connection.execute(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, filename, Status) "
                                      "VALUES ('Welle', 'C', ?, 2)"),
                       {model});
    // A short wait for locks lets the blocked commits below fail after about 50 ms each, so the
    // test does not sit out a longer timeout.
    db::ConnectionOptions quick;
    quick.busyTimeoutMs = 50;
    state.DbConnection = db::Connection::open(databasePath(), quick);
    // A separate connection has to do the reading, since a connection's own read would not block
    // its own commit.
    const db::Connection reader = db::Connection::open(databasePath(), {.standsForAnotherWorkstation = true});
    // Optional so that reset can end the snapshot at a chosen point. It is declared after reader
    // and is therefore destroyed before it if the test ends early.
    std::optional<db::ReadSnapshot> reading(std::in_place, reader);
    reader.firstRow(QStringLiteral("SELECT COUNT(*) FROM DraftTabelleBenutzDef"));  // the commit waits for this lock

    // Both functions must use this sentence for a closed file, because the stamp is already on
    // disk when the commit fails and stays there.
    const QString holds = QStringLiteral("Die Solid Edge-Datei enthält den Eintrag, die Datenbank nicht.");
    ui.expectBoxContaining(QStringLiteral("Dokument per E-Mail versenden"), holds);
    EXPECT_FALSE(orderfiles::StampDispatchProperties(state, drawing, QStringLiteral("Kunde"), QStringLiteral("/o/a.txt")));
    EXPECT_EQ(fileStamp(drawing, QStringLiteral("Kunde")), QStringLiteral("/o/a.txt"));

    ui.expectBoxContaining(QStringLiteral("Versandauftrag"), holds);
    EXPECT_FALSE(
        orderfiles::StampDispatchPropertiesOfModels(state, model, QStringLiteral("Kunde"), QStringLiteral("/o/a.txt")));
    EXPECT_EQ(fileStamp(model, QStringLiteral("Kunde")), QStringLiteral("/o/a.txt"));

    // A part that has not been stamped so far, so that a property found in it could only come from
    // the call below.
    const QString part = samples.parts.at(1);
    const QByteArray before = bytes(part);
    auto session = std::make_shared<cad::Session>();
    state.ActiveSEDocument = session->open(part);
    state.SEHasActiveDocument = true;
    ui.expectBoxContaining(QStringLiteral("Dokument per E-Mail versenden"),
                           QStringLiteral("Die Solid Edge-Datei wurde nicht geändert."));
    EXPECT_FALSE(orderfiles::StampDispatchProperties(state, part, QStringLiteral("Kunde"), QStringLiteral("/o/a.txt")));
    // The stamp was set in the open document before the commit was tried, so its absence here
    // shows that it was taken back.
    EXPECT_EQ(state.ActiveSEDocument->properties().item(QStringLiteral("Custom")).find(QStringLiteral("Kunde")), nullptr);
    // Closed before the comparison, so that anything written on closing would count as a change
    // too.
    state.ActiveSEDocument->close();
    EXPECT_EQ(bytes(part), before);

    // Releases the read lock before the tables are checked. The rows are read through the
    // fixture's connection and not the one that stamped, so they show what was really committed.
    reading.reset();
    EXPECT_EQ(rows(QStringLiteral("DraftTabelleBenutzDef")), QStringList());
    EXPECT_EQ(rows(QStringLiteral("PartTabelleBenutzDef")), QStringList());
    EXPECT_FALSE(state.DbConnection.inTransaction());
}

// A model's row is built from its PartTabelle record and not from CurrentDocument, which describes
// the drawing.
TEST_F(DispatchStampsTest, ModelsAreStampedFromTheirOwnRows)
{
    const QString recorded = samples.parts.at(0);
    const QString unrecorded = samples.parts.at(1);
    connection.execute(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, filename, Status, Bearbeiter) "
                                      "VALUES ('Welle', 'C', ?, 3, 'bert')"),
                       {recorded});
    // Announced for the unrecorded part: without a record there is nothing to key the row by, so
    // the stamp fails with a warning.
    ui.expectBoxContaining(QStringLiteral("Versandauftrag"), QStringLiteral("der Modelle einer Zeichnung!"));
    EXPECT_FALSE(orderfiles::StampDispatchPropertiesOfModels(state, unrecorded, QStringLiteral("Kunde"),
                                                             QStringLiteral("/o/a.txt")));
    EXPECT_TRUE(orderfiles::StampDispatchPropertiesOfModels(state, recorded, QStringLiteral("Kunde"),
                                                            QStringLiteral("/o/a.txt")));
    // Bearbeiter is 'bert' and Status 3, as recorded, where the state would have given anna and 2.
    // Autor is empty because the record has none.
    EXPECT_EQ(rows(QStringLiteral("PartTabelleBenutzDef")),
              QStringList{QStringLiteral("Welle|Kunde|/o/a.txt|bert||3")});
    EXPECT_EQ(fileStamp(recorded, QStringLiteral("Kunde")), QStringLiteral("/o/a.txt"));
    // A drawing is no model, so the result is false and no box is announced for it.
    EXPECT_FALSE(orderfiles::StampDispatchPropertiesOfModels(state, samples.partDrawing, QStringLiteral("Kunde"),
                                                             QStringLiteral("/o/a.txt")));
}

}  // namespace
