/*
 * Puts a mail task on a recording client and fills what a send reads: the workbench fields, the
 * shared state and the address table. SetUp runs the base fixture first and comes before the
 * helpers, which write to the workbench and the connection. The helpers only set widgets, state
 * and rows; none of them starts a send.
 */
#include "brenvik/mail/MailTaskTest.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/records/ZusDokuList.h"
#include "common/secrets/ZipPasswordSeal.h"
#include "platform/db/Recordset.h"

#include <QComboBox>
#include <QFileInfo>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>

void MailTaskTest::SetUp()
{
    WorkbenchCadTest::SetUp();
    secrets::installZipDefaults(connection);
    auto client = std::make_unique<mail::RecordingMailClient>();
    // Taken before the move, which leaves client empty; the pointer holds for as long as the task
    // keeps the client.
    recorder = client.get();
    task = new maildispatch::MailTask(state, *workbench, std::move(client));
    state.ComputerName = QStringLiteral("PC01");
    state.OrderDirectory = rootPath(QStringLiteral("Auftraege"));
    QDir().mkpath(state.OrderDirectory);  // the office's: the programs make only the folders below it
    state.ZusDokuRecordset = std::make_shared<db::Recordset>();
    records::openZusDokuList(*state.ZusDokuRecordset);
    state.CustomPropsRecordset = fileprops::newCustomPropsList();
}

void MailTaskTest::showDocument(const QString& path, int docType, const QString& sendType)
{
    workbench->Txtfilename->setText(path);
    workbench->TxtDateiName->setText(QFileInfo(path).fileName());
    // Only the last suffix is cut: T1.2.dft gives T1.2 here and as DokuBez below.
    workbench->TxtDokuBezVorh->setText(QFileInfo(path).completeBaseName());
    workbench->TxtRevBezVorh->setText(QStringLiteral("A"));
    state.CurrentDocument.DocType = docType;
    state.CurrentDocument.DokuBez = QFileInfo(path).completeBaseName();
    state.CurrentDocument.RevBez = QStringLiteral("A");
    state.EditedDocument.DocType = docType;
    workbench->CBSendType->clear();
    workbench->CBSendType->addItem(sendType);
    workbench->CBSendType->setCurrentIndex(0);
}

void MailTaskTest::setEmailMode(bool email)
{
    workbench->FrmArray[17]->setVisible(email);
    workbench->FrmArray[18]->setVisible(!email);
}

void MailTaskTest::addRecipient(const QString& kennung, const QString& email, const QString& sendType)
{
    // The hyphen makes the quotes around E-Mail necessary in the SQL.
    connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, \"E-Mail\", Zeichnung_Art1, Modell_Art1) "
                                      "VALUES (?, ?, ?, ?)"),
                       {kennung, email, sendType, sendType});
}
