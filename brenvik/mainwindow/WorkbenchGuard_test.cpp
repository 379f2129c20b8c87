#include "brenvik/attributes/AttributeRegisters.h"
#include "brenvik/mainwindow/CadEventsTest.h"
#include "brenvik/mainwindow/FormStart.h"
#include "brenvik/titleblock/TitleBlockTask.h"
#include "brenvik/titleblock/TitleBlockTestTable.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/Document.h"
#include "platform/cad/DrawingSheets.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySets.h"
#include "platform/ui/ToolBar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <vector>

namespace {

const QString kMismatch = QStringLiteral("Keine Übereinstimmung der Dokumente");
const QString kOutputMismatch = QStringLiteral("Keine Übereinstimmung der Dokumente beim Versenden per E-Mail");

// Presses button as the user does; a task frame's button is enabled by the task's set-up.
void press(QAbstractButton* button)
{
    button->setEnabled(true);
    button->click();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How the workbench comes to show drawing A while the CAD application has drawing B active.
enum class Road { FollowingOff, LoadStoppedEarly };

// Drawing A registered, drawing B beside it, a title-block table and empty order folders.
class WorkbenchDocumentsTest : public CadEventsTest {
protected:
    void SetUp() override
    {
        CadEventsTest::SetUp();
        state.OrderDirectory = rootPath(QStringLiteral("Auftraege"));
        QDir().mkpath(state.OrderDirectory);
        QDir().mkpath(state.OfflineDispatchFolder);
        shown = sample(QStringLiteral("Welle.dft"));
        other = sample(QStringLiteral("Getriebe.dft"));
        addRow(QStringLiteral("DraftTabelle"), QStringLiteral("KV-10001"), QStringLiteral("A"), shown);
        titleblocktest::writeRows(connection, QStringLiteral("Schriftkopf01"), 50, [](int id) { return id <= 3; });
    }

    bool noOrders() const
    {
        return QDir(state.OrderDirectory).entryList(QDir::Files).isEmpty()
               && QDir(state.OfflineDispatchFolder).entryList(QDir::Files).isEmpty();
    }

    QString shown;
    QString other;
};

class WorkbenchGuardTest : public WorkbenchDocumentsTest, public ::testing::WithParamInterface<Road> {
protected:

    // Shows A on the workbench and makes B the active document by the test's road: the CAD
    // events no longer followed, or a load of B that stopped early.
    FormDozezazAZ& reach()
    {
        const Road road = GetParam();
        MDIBrenvik& main = openMain();
        session->open(shown);
        FormDozezazAZ& workbench = main.formDozezazAZ();
        EXPECT_EQ(workbench.Txtfilename->text(), shown);
        if (road == Road::FollowingOff) {
            main.formStart().TggBtActiveSE->click();
            EXPECT_EQ(state.EventsActive, 0);
            active = session->open(other);
        } else {
            // The status of B cannot be read: its load ends after its properties were read.
            session->failCall(QStringLiteral("Status"), 13);
            ui.expectBox(QStringLiteral("Hauptform: Fehler"), QStringLiteral("Fehler beim Einlesen bestehendes Dokument!"));
            ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QString());
            active = session->open(other);
            session->clearFailures();
        }
        EXPECT_EQ(workbench.Txtfilename->text(), shown);
        EXPECT_EQ(session->activeDocument(), active);
        workbench.TitleBlockTableName = QStringLiteral("Schriftkopf01");
        workbench.optSKInhalt[0]->setChecked(true);
        before = {bytesOf(shown), bytesOf(other), rowOfShown(), checkOuts(), openState()};
        return workbench;
    }

    // What B's open document holds for its next save: its title-block boxes and its stamps.
    QString openState()
    {
        const cad::PropertyItem* created = active->properties().item(QStringLiteral("Custom")).find(QStringLiteral("Erstellt_Name"));
        return QStringLiteral("%1 boxes, created by %2, author %3")
            .arg(active->sheets().active()->textBoxes.size())
            .arg(created ? created->value().toString() : QStringLiteral("nobody"))
            .arg(active->properties().item(QStringLiteral("SummaryInformation")).item(3).value().toString());
    }

    QString rowOfShown()
    {
        QStringList values;
        for (const char* column : {"Autor", "Erstellt", "Status", "Projekt", "Bearbeiter"})
            values << rowValue(QStringLiteral("DraftTabelle"), QStringLiteral("KV-10001"), QStringLiteral("A"),
                               QString::fromLatin1(column));
        return values.join(u'|');
    }

    // Nothing reached either file, the shown row, the check-outs or the order folders; B's
    // open document holds no box or stamp waiting for its next save.
    void expectNothingWritten(const char* command)
    {
        SCOPED_TRACE(command);
        EXPECT_EQ(bytesOf(shown), before.shown);
        EXPECT_EQ(bytesOf(other), before.other);
        EXPECT_EQ(rowOfShown(), before.row);
        EXPECT_EQ(checkOuts(), before.checkOuts);
        EXPECT_TRUE(noOrders());
        EXPECT_EQ(openState(), before.open);
    }

    std::shared_ptr<cad::Document> active;
    struct Before {
        QByteArray shown;
        QByteArray other;
        QString row;
        QStringList checkOuts;
        QString open;
    } before;
};

// The time stamp and "Beschriften" act on the document the workbench shows, or refuse.
TEST_P(WorkbenchGuardTest, TheTimeStampAndTheTitleBlockRefuseAnotherActiveDrawing)
{
    FormDozezazAZ& workbench = reach();
    ui.expectBoxContaining(kMismatch, QStringLiteral("Getriebe.dft"));
    press(workbench.CmChangeAutor);
    expectNothingWritten("time stamp");
    ui.expectBoxContaining(kMismatch, QStringLiteral("Getriebe.dft"));
    press(titleblock::TitleBlockTask::of(workbench)->CmSchriftkopf);
    expectNothingWritten("Beschriften");
}

// Every command of the workbench that reads or writes the active document refuses while
// another document is active, by both roads, and writes nothing anywhere.
TEST_P(WorkbenchGuardTest, EveryCommandOnTheActiveDocumentRefusesAnotherOne)
{
    struct Box {
        QString title;
        QString textPart;
        ui::Answer answer = ui::Answer::Ok;
    };
    struct Command {
        const char* name;
        std::vector<Box> boxes;  // the refusal last
        std::function<void(FormDozezazAZ&)> click;
    };
    const Box refusal{kMismatch, QStringLiteral("Getriebe.dft")};
    const Box outputRefusal{kOutputMismatch, QStringLiteral("Getriebe.dft")};
    const auto taskMenu = [](int index) { return [index](FormDozezazAZ& w) { w.LblSelectTask_Click(index); }; };
    const auto top = [](const char* caption) {
        return [caption](FormDozezazAZ& w) { w.ToolbarBestandTop->click(w.ToolbarBestandTop->indexOf(caption)); };
    };
    const auto action = [](const char* caption) {
        return [caption](FormDozezazAZ& w) { w.ToolbarBestandB->click(w.ToolbarBestandB->indexOf(caption)); };
    };
    const Box closeQuestion{QStringLiteral("Speichern und Schließen mit Brenvik?"), QStringLiteral("Welle.dft")};
    const std::vector<Command> commands = {
        {"Schriftkopf...", {refusal}, taskMenu(0)},
        {"Plotten...", {outputRefusal}, taskMenu(1)},
        {"Senden...", {outputRefusal}, taskMenu(2)},
        {"Plot-Versandauftrag...", {outputRefusal}, taskMenu(3)},
        {"Versandauftrag...", {outputRefusal}, taskMenu(4)},
        {"Als PDF speichern...", {outputRefusal}, taskMenu(6)},
        {"Als TIFF speichern...", {outputRefusal}, taskMenu(7)},
        {"Revision", {refusal}, top("Revision")},
        {"Kopie SE", {refusal}, top("Kopie SE")},
        {"Lesen SE", {refusal}, action("Lesen SE")},
        {"Eintrag SE", {refusal}, action("Eintrag SE")},
        {"Schließen, Ja", {{closeQuestion.title, closeQuestion.textPart, ui::Answer::Yes}, refusal}, action("Schließen")},
        {"Schließen, Nein", {{closeQuestion.title, closeQuestion.textPart, ui::Answer::No}, refusal}, action("Schließen")},
        {"Status", {refusal}, [](FormDozezazAZ& w) { w.OpStatusBestand[1]->setChecked(true); }},
        {"Zeitstempel", {refusal}, [](FormDozezazAZ& w) { press(w.CmChangeAutor); }},
        {"Beschriften", {refusal}, [](FormDozezazAZ& w) { press(titleblock::TitleBlockTask::of(w)->CmSchriftkopf); }},
        {"Plotauftrag", {refusal}, [this](FormDozezazAZ& w) {
             state.PlotWithDispatch = false;
             w.CmPlotauftrag_Click();
         }},
        {"PDF-Datei", {refusal}, [](FormDozezazAZ& w) { w.CmCreatePDF_TIFF_Click(false); }},
        {"TIFF-Auftrag", {refusal}, [](FormDozezazAZ& w) {
             w.ChSavePDF_TIFF[6]->setChecked(true);
             w.CmCreatePDF_TIFF_Click(true);
         }},
        {"Als Bild speichern", {{QStringLiteral("bmp-Dokument erstellen?"), QStringLiteral("Welle")}, refusal},
         [this](FormDozezazAZ& w) {
             state.OutputFormatType = QStringLiteral("bmp");
             state.ImagePointsWidth = 200;
             state.ImagePointsHeight = 100;
             w.TxtSaveImg[0]->setText(QStringLiteral("Welle"));
             w.CmSaveImage_Click();
         }},
        {"e-Mail erstellen", {refusal}, [](FormDozezazAZ& w) { press(w.CmSendMail); }},
        {"Werte aus Variablen", {refusal},
         [](FormDozezazAZ& w) { press(attributes::AttributeRegisters::of(w)->CmVarWerte); }},
    };
    FormDozezazAZ& workbench = reach();
    for (const Command& command : commands) {
        const qsizetype shownBoxes = ui.boxes().size();
        for (const Box& box : command.boxes)
            ui.expectBoxContaining(box.title, box.textPart, box.answer);
        command.click(workbench);
        EXPECT_EQ(ui.boxes().size() - shownBoxes, qsizetype(command.boxes.size())) << command.name;
        expectNothingWritten(command.name);
        EXPECT_EQ(workbench.Txtfilename->text(), shown) << command.name;
        EXPECT_FALSE(state.TaskRunning) << command.name;
    }
}

// "Aktive Doku" with values typed for the shown drawing writes them into no other document:
// the other active one is refused, and the shown one keeps its values on the workbench.
TEST_P(WorkbenchGuardTest, AktiveDokuWritesTheShownValuesIntoNoOtherDocument)
{
    FormDozezazAZ& workbench = reach();
    workbench.TxtEigenSE[2]->setText(QStringLiteral("Titel für Welle"));
    ui.expectBoxContaining(kMismatch, QStringLiteral("Getriebe.dft"));
    workbench.ToolbarBestandA->click(workbench.ToolbarBestandA->indexOf(QStringLiteral("Aktive Doku")));
    expectNothingWritten("Aktive Doku");
    EXPECT_EQ(workbench.Txtfilename->text(), shown);
    EXPECT_EQ(workbench.TxtEigenSE[2]->text(), QStringLiteral("Titel für Welle"));
}

INSTANTIATE_TEST_SUITE_P(Roads, WorkbenchGuardTest, ::testing::Values(Road::FollowingOff, Road::LoadStoppedEarly),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return info.param == Road::FollowingOff ? "FollowingOff" : "LoadStoppedEarly";
                         });

// "Schließen" answered "Nein" without following the CAD events: the shown drawing is closed
// unsaved, and the drawing then active is read without the discarded values written into it.
TEST_F(WorkbenchDocumentsTest, TheReadAfterACloseWithoutSavingWritesTheDiscardedValuesNowhere)
{
    MDIBrenvik& main = openMain();
    const std::shared_ptr<cad::Document> drawing = session->open(shown);
    FormDozezazAZ& workbench = main.formDozezazAZ();
    ASSERT_EQ(workbench.Txtfilename->text(), shown);
    main.formStart().TggBtActiveSE->click();
    const std::shared_ptr<cad::Document> next = session->open(other);
    drawing->activate();
    const QByteArray shownBytes = bytesOf(shown);
    const QByteArray otherBytes = bytesOf(other);
    const QString otherTitle = next->properties().item(QStringLiteral("SummaryInformation")).item(QStringLiteral("Title")).value().toString();

    workbench.TxtEigenSE[2]->setText(QStringLiteral("Verworfener Titel"));
    ui.expectBoxContaining(QStringLiteral("Speichern und Schließen mit Brenvik?"), QStringLiteral("Welle.dft"),
                           ui::Answer::No);
    workbench.ToolbarBestandB->click(workbench.ToolbarBestandB->indexOf(QStringLiteral("Schließen")));

    ASSERT_EQ(session->documentCount(), 1);
    EXPECT_EQ(workbench.Txtfilename->text(), other);
    EXPECT_EQ(next->properties().item(QStringLiteral("SummaryInformation")).item(QStringLiteral("Title")).value().toString(), otherTitle);
    EXPECT_EQ(workbench.TxtEigenSE[2]->text(), otherTitle);
    EXPECT_EQ(bytesOf(shown), shownBytes);
    EXPECT_EQ(bytesOf(other), otherBytes);
}

// A drawing closed in the CAD window takes its PDF frame with it, and the frame's order
// command makes no order for the emptied workbench.
TEST_F(WorkbenchDocumentsTest, APdfFrameClosesWithItsDrawingAndItsOrderCommandRefuses)
{
    MDIBrenvik& main = openMain();
    const std::shared_ptr<cad::Document> drawing = session->open(shown);
    FormDozezazAZ& workbench = main.formDozezazAZ();
    ASSERT_EQ(workbench.Txtfilename->text(), shown);
    workbench.LblSelectTask_Click(6);
    ASSERT_FALSE(workbench.FrmTask[11]->isHidden());
    workbench.ChSavePDF_TIFF[2]->setChecked(true);
    ASSERT_TRUE(workbench.CmCreatePDF->text().startsWith(QStringLiteral("Auftrag erstellen")));

    drawing->close();
    EXPECT_TRUE(workbench.Txtfilename->text().isEmpty());
    EXPECT_TRUE(workbench.FrmTask[11]->isHidden());
    ui.expectBox(QStringLiteral("DA-Zada: Keine Datei ausgewählt"), QStringLiteral("Es ist keine Datei ausgewählt!"));
    press(workbench.CmCreatePDF);
    EXPECT_TRUE(noOrders());
}

// The bill of materials of the open assembly is the shown one's only: an active assembly of
// the same name in another folder is refused, and no bill is gathered from it.
TEST_F(WorkbenchDocumentsTest, TheOpenAssemblysBillRefusesAnAssemblyOfTheSameNameElsewhere)
{
    const QString assembly = sample(QStringLiteral("Lager_BG.asm"));
    const QString copy = rootPath(QStringLiteral("Kopie/Lager_BG.asm"));
    QDir().mkpath(rootPath(QStringLiteral("Kopie")));
    ASSERT_TRUE(QFile::copy(assembly, copy));
    addRow(QStringLiteral("AssembTabelle"), QStringLiteral("KV-20001"), QStringLiteral("A"), assembly);
    MDIBrenvik& main = openMain();
    session->open(assembly);
    FormDozezazAZ& workbench = main.formDozezazAZ();
    ASSERT_EQ(workbench.Txtfilename->text(), assembly);
    main.formStart().TggBtActiveSE->click();
    session->open(copy);

    ui.expectBoxContaining(kMismatch, copy);
    press(workbench.cmdCreateBOM);
    EXPECT_TRUE(state.BomItems.empty());
}

}  // namespace
