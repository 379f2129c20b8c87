#include "brenvik/mainwindow/CadEventsTest.h"

#include "brenvik/mainwindow/ConnectDocumentProcedures.h"
#include "common/records/PathParts.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/db/Recordset.h"

void CadEventsTest::SetUp()
{
    MainWindowTest::SetUp();
    withDatabase();
    state.CheckInOutOn = 1;
    state.automation = &factory;
    state.solidEdge = &connector;
    state.mounts = [] { return os::MountTable::fromText(QString()); };
    session = std::make_shared<cad::Session>();
    connector.setRunning(session);
    samples = cad::writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
}

void CadEventsTest::TearDown()
{
    window.reset();
    session->quit();
    MainWindowTest::TearDown();
}

MDIBrenvik& CadEventsTest::openMain()
{
    window = std::make_unique<MDIBrenvik>(state);
    mainwindow::connectDocumentProcedures(*window);
    window->load();
    window->show();
    return *window;
}

QString CadEventsTest::sample(const QString& fileName) const
{
    return samples.folder + u'/' + fileName;
}

void CadEventsTest::addRow(const QString& table, const QString& dokuBez, const QString& revBez, const QString& path,
                           int status)
{
    connection.execute(QStringLiteral("INSERT INTO ") + table +
                           QStringLiteral(" (DokuBez, RevBez, Dateiname, filename, Status, Bearbeiter) VALUES (?, ?, ?, ?, ?, 'mueller')"),
                       {dokuBez, revBez, records::FileNameOfPath(path), path, status});
}

QString CadEventsTest::rowValue(const QString& table, const QString& dokuBez, const QString& revBez,
                                const QString& column)
{
    db::Recordset row(connection,
                      QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                          QStringLiteral(" WHERE DokuBez = ? AND RevBez = ?"),
                      {dokuBez, revBez}, db::LockType::ReadOnly);
    return row.eof() ? QString() : row[column].textOrEmpty();
}

int CadEventsTest::rowCount(const QString& table, const QString& dokuBez, const QString& revBez)
{
    db::Recordset rows(connection,
                       QStringLiteral("SELECT DokuBez FROM ") + table + QStringLiteral(" WHERE DokuBez = ? AND RevBez = ?"),
                       {dokuBez, revBez}, db::LockType::ReadOnly);
    return rows.recordCount();
}

QStringList CadEventsTest::checkOuts()
{
    db::Recordset rows(connection, QStringLiteral("SELECT ADNutzer, DateinameNutzer FROM CheckInOut"), {},
                       db::LockType::ReadOnly);
    QStringList result;
    for (; !rows.eof(); rows.moveNext())
        result << rows["ADNutzer"].textOrEmpty() + u'|' + rows["DateinameNutzer"].textOrEmpty();
    return result;
}

QVariant CadEventsTest::property(const QString& path, const QString& set, const QString& name)
{
    cad::FileProperties file;
    file.open(path, true);
    const cad::PropertyItem* item = file.item(set).find(name);
    return item != nullptr ? item->value() : QVariant();
}

void CadEventsTest::setProperty(const QString& path, const QString& set, const QString& name, const QVariant& value)
{
    cad::FileProperties file;
    file.open(path, false);
    file.item(set).item(name).setValue(value);
    file.save();
}
