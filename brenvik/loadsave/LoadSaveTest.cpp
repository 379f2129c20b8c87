/*
 * Sets up the state for the loading tests and gives them helpers to open documents, enter and read
 * rows and change properties of closed files. activate only prepares an open document and leaves
 * the load to the test, whereas loadClosed runs its load itself.
 */
#include "brenvik/loadsave/LoadSaveTest.h"

#include "brenvik/loadsave/LoadDocumentFromFile.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/db/Recordset.h"

void LoadSaveTest::SetUp()
{
    // Set ahead of the base SetUp, which therefore already runs with these values.
    state.DatabaseOpen = true;
    state.CheckInOutOn = 1;
    state.ComputerName = QStringLiteral("cad01");
    state.SpecialTableNames = {QStringLiteral("Normteile"), QStringLiteral("Kaufteile"), QStringLiteral("Sonderteile")};
    WorkbenchCadTest::SetUp();
}

void LoadSaveTest::activate(const QString& path, bool readOnly)
{
    session().open(path, readOnly);
    startup::AttachSolidEdge(state);
    state.CurrentDocument.filename = path;
    state.CurrentDocument.Folder = records::PathOfFile(path);
    state.CurrentDocument.DocType = records::FileFormatFromExtension(path);
}

void LoadSaveTest::loadClosed(const QString& path)
{
    // Both records are emptied first so that nothing of an earlier document remains; the fields
    // set below must come after that.
    records::ClearDocumentRecord(state.CurrentDocument);
    records::ClearDocumentRecord(state.EditedDocument);
    state.CurrentDocument.filename = path;
    state.CurrentDocument.Folder = records::PathOfFile(path);
    state.CurrentDocument.DocumentSource = 1;
    state.EditedDocument.DocumentSource = 1;
    loadsave::LoadDocumentFromFile(state, *workbench);
}

void LoadSaveTest::addRow(const QString& table, const QString& dokuBez, const QString& revBez, const QString& path,
                          int status)
{
    // Only the row is written; the file name column is cut from the path and the file itself is
    // not opened.
    connection.execute(QStringLiteral("INSERT INTO ") + table +
                           QStringLiteral(" (DokuBez, RevBez, Dateiname, filename, Status, Bearbeiter) VALUES (?, ?, ?, ?, ?, 'maier')"),
                       {dokuBez, revBez, records::FileNameOfPath(path), path, status});
}

QStringList LoadSaveTest::checkOuts()
{
    db::Recordset rows(connection, QStringLiteral("SELECT ADNutzer, DateinameNutzer FROM CheckInOut"), {},
                       db::LockType::ReadOnly);
    QStringList result;
    // The query names no order, so tests with several rows should look for an entry rather than
    // rely on its position.
    for (; !rows.eof(); rows.moveNext())
        result << rows["ADNutzer"].textOrEmpty() + u'|' + rows["DateinameNutzer"].textOrEmpty();
    return result;
}

void LoadSaveTest::setProperty(const QString& path, const QString& set, const QString& name, const QVariant& value)
{
    cad::FileProperties file;
    file.open(path, false);
    file.item(set).item(name).setValue(value);
    // The new value is written to the file here; until then it is only set on the opened object.
    file.save();
}

QVariant LoadSaveTest::property(const QString& path, const QString& set, const QString& name)
{
    cad::FileProperties file;
    file.open(path, true);
    return file.item(set).item(name).value();
}
