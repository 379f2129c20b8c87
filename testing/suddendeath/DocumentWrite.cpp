/*
 * Builds a workbench form with no user at it and repeats one document save on it. The constructor
 * wires the scripted user interface, the database connection and the automation objects into
 * state_, then loads the form and fills it from the sample part. Each write then replaces both
 * lists in state_ and runs the save on that same state, so only the lists and their mark tell one
 * write from the next.
 */
#include "testing/suddendeath/DocumentWrite.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/fileprops/ReadFileProperties.h"
#include "brenvik/fileprops/SaveRecordBeforeSwitch.h"
#include "brenvik/fileprops/WorkbenchDisplay.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/FileProperties.h"
#include "platform/os/MountTable.h"
#include "testing/suddendeath/SuddenDeathSetup.h"

#include <QLineEdit>

namespace suddendeath {

int userPropertiesOfWrite(int n)
{
    // Runs through 1 to 4 for n from 0 on: write 5 has 1 + 1 = 2 properties. With the cycle of 3
    // below, the pair of counts repeats after twelve writes.
    return 1 + n % 4;
}

int additionalDocumentsOfWrite(int n)
{
    return 1 + n % 3;
}

QString markOfWrite(int n)
{
    return QStringLiteral("Schreibvorgang-%1").arg(n);
}

DocumentWrite::DocumentWrite(const QString& root) : root_(root)
{
    ui_.setProgramName(QStringLiteral("Brenvik"));
    ui_.setFailureHandler([this](const QString& problem) { problems.append(problem); });
    state_.ui = &ui_;
    state_.DbConnection = db::Connection::open(databasePath(root));
    state_.UserName = QStringLiteral("maier");
    state_.MainWindow = &mainWindow_;
    state_.automation = &factory_;
    state_.solidEdge = &connector_;
    state_.SolidEdgeVersion = 14;
    state_.mounts = [] { return os::MountTable::fromText(QString()); };
    workbench_ = std::make_unique<FormDozezazAZ>(state_);
    // Comes before load, so that hooks called while loading are recorded too.
    recordWorkbenchHookCalls(workbench_->hooks);
    workbench_->load();

    const QString path = samplesFolder(root) + QStringLiteral("/Passfeder.par");
    cad::FileProperties file;
    file.open(path, true);
    state_.CurrentDocument.DocType = 1;
    fileprops::ReadFilePropertiesClean(state_, file, state_.CurrentDocument, 1, false);
    fileprops::BuildCharacteristicFilter(state_);
    state_.CurrentTableName = QStringLiteral("PartTabelle");
    workbench_->Txtfilename->setText(path);
    workbench_->TxtDateiName->setText(QStringLiteral("Passfeder.par"));
    workbench_->TxtDokuBezNeu->setText(QString::fromLatin1(kWrittenDokuBez));
    workbench_->TxtRevBezNeu->setText(QStringLiteral("A"));
}

// Defined here because unique_ptr needs the complete form type to delete it, and the header only
// declares that type. The form is the last member, so it is destroyed before the state_ it was
// built on.
DocumentWrite::~DocumentWrite() = default;

void DocumentWrite::write(int n)
{
    state_.NoDocumentBound = false;
    // A new list for each write, so that rows do not add up: write 5 holds "Merkmal 0" and
    // "Merkmal 1", both with the value "Schreibvorgang-5".
    state_.CustomPropsRecordset = fileprops::newCustomPropsList();
    for (int i = 0; i < userPropertiesOfWrite(n); ++i)
        fileprops::addCustomPropsRow(*state_.CustomPropsRecordset,
                                     {QStringLiteral("Merkmal %1").arg(i), markOfWrite(n), QStringLiteral("Text")});
    state_.ZusDokuRecordset = fileprops::newZusDokuList();
    for (int i = 0; i < additionalDocumentsOfWrite(n); ++i)
        fileprops::addZusDokuRow(*state_.ZusDokuRecordset, QString::number(i),
                                 root_ + QStringLiteral("/Zusatz/") + markOfWrite(n) + QStringLiteral("-%1.pdf").arg(i));
    fileprops::SaveDocumentRecordBeforeSwitch(state_);
}

}  // namespace suddendeath
