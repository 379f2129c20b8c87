// Test helper: one of two processes that make names in one database at the same time,
// through one of the paths that make a name: the assistant's reservation of running
// numbers ("assistant"), "Erstellen" on the new-document page ("create"), a revision or
// a copy of the workbench's document ("revision", "copy") and the part-replacement
// wizard's new revision ("replacement").
//
// Usage: name_reserver DATABASE PATH COUNT PROCESS FOLDER
// The assistant reserves COUNT running numbers, a refused one retried with a new
// proposal. Every other path makes the names 0 to COUNT-1 once, each under a key of its
// own process (PROCESS 0 or 1) and a file name that both processes make, in FOLDER.
// Prints a line per attempt: "made FILENAME", "taken" when a box said that the name is
// taken, "other TEXT" for any other box. Exits 0 when every attempt ended; a box shown
// while a database lock is held ends it at once with exit code 3.

#include "brenvik/loadsave/ResetRevisionGrid.h"
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/newdocument/NewDocumentHooksRecorder.h"
#include "brenvik/revisions/CreateBestandNew.h"
#include "brenvik/revisions/frmExchange.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Connection.h"
#include "platform/os/MountTable.h"
#include "platform/ui/BeforeWindow.h"
#include "platform/ui/HeldLockCheck.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

namespace {

// Answers every box with OK and keeps the texts shown since the last take().
class AnsweringUi : public ui::ScriptedUi {
public:
    ui::Answer message(const ui::Box& box) override
    {
        ui::windowAboutToShow("box", box.title, box.text);
        texts << box.text;
        return ui::Answer::Ok;
    }
    QStringList take() { return std::exchange(texts, {}); }

private:
    QStringList texts;
};

struct Maker {
    AnsweringUi& ui;
    BrenvikState& state;
    int process;
    QString folder;
    QString samples;

    // Prints the line of one attempt; true when the name was made.
    bool report(bool made, const QString& fileName)
    {
        const QStringList boxes = ui.take();
        if (made)
            std::printf("made %s\n", qPrintable(fileName));
        else if (!boxes.isEmpty() && boxes.first().contains(u"bereits"))
            std::printf("taken\n");
        else
            std::printf("other %s\n", qPrintable(boxes.join(u'|').replace(u'\n', u' ')));
        return made;
    }

    void assistant(int count)
    {
        const int16_t type = process == 0 ? 1 : 2;
        state.AssistantDocType = type;
        state.WorkingFolder.at(static_cast<size_t>(type)) = folder;
        FormAssistentSE page(state);
        page.load();
        page.SSTabAssistent->setCurrentIndex(1);
        for (int reserved = 0, attempts = 0; reserved < count && attempts <= 10 * count; ++attempts) {
            state.ReservedTable = type == 2 ? QStringLiteral("DraftTabelle") : QStringLiteral("PartTabelle");
            page.CmLfdNr_Click();
            page.ToolbarAssistentTop_ButtonClick(1);
            if (report(state.AssistantReserved, state.ReservedFileName))
                ++reserved;
        }
    }

    // The document name of name i in this process; the file name is the same in both.
    QString dokuBez(const char* prefix, int i) const
    {
        return QStringLiteral("%1%2-%3").arg(QLatin1String(prefix)).arg(i).arg(process);
    }

    void create(int count)
    {
        FormNeuSE page(state);
        recordNewDocumentHookCalls(page.hooks);
        page.load();
        const QString part = samples + QStringLiteral("/Welle.par");
        for (int i = 0; i < count; ++i) {
            state.NewDocType = 1;
            state.NewDokuBez = dokuBez("E", i);
            state.NewRevBez = state.RevNullBez;
            state.NewDateiname = QStringLiteral("E%1.par").arg(i);
            state.NewFilePath = folder + u'/' + state.NewDateiname;
            page.TxtPfad->setText(folder);
            report(page.CreateDateiNew(part, QStringLiteral("PartTabelle"), state.NewDokuBez, state.NewRevBez, 1, 1),
                   state.NewDateiname);
        }
    }

    // A revision takes a revision of this process, a copy a document name of it.
    void revisionOrCopy(int count, bool revision, FormDozezazAZ& workbench)
    {
        const QString loaded = folder + QStringLiteral("/Welle.par");
        QFile::copy(samples + QStringLiteral("/Welle.par"), loaded);
        for (int i = 0; i < count; ++i) {
            state.CurrentDocument.DocType = 1;
            state.CurrentDocument.DokuBez = QStringLiteral("W1");
            state.CurrentDocument.RevBez = QStringLiteral("A");
            state.CurrentDocument.filename = loaded;
            state.CurrentDocument.NewIsRevision = revision;
            workbench.Txtfilename->setText(loaded);
            workbench.FrmTask[5]->setHidden(revision);
            loadsave::ResetRevisionGrid(state, workbench);
            const QString name = QStringLiteral("%1%2.par").arg(revision ? u'R' : u'K').arg(i);
            const revisions::NewDocumentKey key =
                revision ? revisions::NewDocumentKey{folder + u'/' + name, name, QStringLiteral("PartTabelle"),
                                                     QStringLiteral("W1"), QStringLiteral("B%1-%2").arg(i).arg(process),
                                                     QStringLiteral("neu")}
                         : revisions::NewDocumentKey{folder + u'/' + name, name, QStringLiteral("PartTabelle"),
                                                     dokuBez("K", i), state.RevNullBez, QString()};
            report(revisions::CreateBestandNew(state, workbench, key), name);
        }
    }

    void replacement(int count, FormDozezazAZ& workbench)
    {
        frmExchange wizard(state, workbench);
        const QString assembly = samples + QStringLiteral("/Lager_BG.asm");
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("L%1.asm").arg(i);
            report(wizard.CreateExchange(assembly, 3, folder + u'/' + name, name, QStringLiteral("AssembTabelle"),
                                         dokuBez("L", i), QStringLiteral("B"), QStringLiteral("Teil ersetzt")),
                   name);
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: name_reserver DATABASE PATH COUNT PROCESS FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::setHeldLockReporter([](const QString& problem) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        std::fflush(stderr);
        std::_Exit(3);
    });
    const QString database = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    const int count = QString::fromLocal8Bit(argv[3]).toInt();
    const int process = QString::fromLocal8Bit(argv[4]).toInt();
    const QString folder = QString::fromLocal8Bit(argv[5]);
    try {
        AnsweringUi ui;
        ui.setProgramName(QStringLiteral("Brenvik"));
        cad::AutomationFactory factory;
        cad::SessionConnector connector;
        QWidget mainWindow;
        BrenvikState state;
        state.ui = &ui;
        state.DbConnection = db::Connection::open(database);
        state.DbPath = database;
        state.UserName = QStringLiteral("nutzer%1").arg(process);
        state.MainWindow = &mainWindow;
        state.automation = &factory;
        state.solidEdge = &connector;
        state.SolidEdgeVersion = 14;
        state.mounts = [] { return os::MountTable::fromText(QString()); };
        Maker maker{ui, state, process, folder, folder + QStringLiteral("/Muster")};
        if (path == u"assistant") {
            maker.assistant(count);
            return 0;
        }
        cad::writeSampleDocuments(maker.samples, 0);
        if (path == u"create") {
            maker.create(count);
            return 0;
        }
        FormDozezazAZ workbench(state);
        recordWorkbenchHookCalls(workbench.hooks);
        workbench.load();
        if (path == u"replacement")
            maker.replacement(count, workbench);
        else
            maker.revisionOrCopy(count, path == u"revision", workbench);
        return 0;
    } catch (const std::exception& caught) {
        std::fprintf(stderr, "%s\n", caught.what());
        return 1;
    }
}
