#pragma once
// Fixture of the mail task's tests: the workbench on a fresh database with the sample
// documents, the database's key file, and the task on a recording mail client.

#include "brenvik/mail/MailTask.h"
#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/mail/RecordingMailClient.h"

class MailTaskTest : public WorkbenchCadTest {
protected:
    void SetUp() override;

    // Shows the e-mail frame (true) or the dispatch order's.
    void setEmailMode(bool email);
    // Shows the document at path on the workbench (type 2 a drawing) with the send type chosen.
    void showDocument(const QString& path, int docType, const QString& sendType);
    // The user order folder of the sends.
    QString orderFolder() const { return rootPath(QStringLiteral("Auftraege/PC01/maier")); }
    // Adds an address row: Kennung, "E-Mail" and the drawing's and model's first send type.
    void addRecipient(const QString& kennung, const QString& email, const QString& sendType);

    maildispatch::MailTask* task = nullptr;
    mail::RecordingMailClient* recorder = nullptr;  // owned by the task
};
