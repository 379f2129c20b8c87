#pragma once
// Brenvik's full write of a document as the sudden-death driver repeats it: the
// workbench's document row with its user-defined properties, its additional documents and
// the change time of its table, all through the save before a switch of documents.

#include "brenvik/startup/BrenvikState.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/SessionConnector.h"
#include "platform/ui/ScriptedUi.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class FormDozezazAZ;

namespace suddendeath {

// The number of user-defined properties and of additional documents write number n stores.
int userPropertiesOfWrite(int n);
int additionalDocumentsOfWrite(int n);
// The value of every user-defined property, and the start of every additional document's
// file name, of write number n.
QString markOfWrite(int n);

class DocumentWrite {
public:
    // The workbench on the database of root, holding the sample part "Passfeder.par".
    explicit DocumentWrite(const QString& root);
    ~DocumentWrite();

    // Stores write number n: the lists of n on the workbench, then the save.
    void write(int n);
    // The problems the write met (boxes); empty while all went well.
    QStringList problems;

private:
    QString root_;
    ui::ScriptedUi ui_;
    cad::AutomationFactory factory_;
    cad::SessionConnector connector_;
    QWidget mainWindow_;
    BrenvikState state_;
    std::unique_ptr<FormDozezazAZ> workbench_;
};

}  // namespace suddendeath
