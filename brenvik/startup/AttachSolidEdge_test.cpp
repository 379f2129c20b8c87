/*
 * Checks AttachSolidEdge against a fake connector, application and document, and in the last test
 * against a session with sample documents. The fixture wires the connector and a visible frame
 * widget into a BrenvikState; run() puts a fresh fake application behind the connector, and the
 * tests then call AttachSolidEdge and read the state back. The fakes can be told to throw, which
 * shows that one failing call does not stop the following steps. State carries over between calls
 * within a test, and several expectations depend on that.
 */
#include "brenvik/startup/AttachSolidEdge.h"

#include "brenvik/startup/BrenvikState.h"
#include "platform/cad/Application.h"
#include "platform/cad/ApplicationConnector.h"
#include "platform/cad/Document.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/runtime/Error.h"
#include "testing/core/KelvanaTest.h"

#include <QLabel>
#include <QWidget>

#include <array>
#include <stdexcept>

namespace {

// The error the fakes throw for a failing call. The attachment has to absorb it, so it must be
// catchable as std::exception.
runtime::Error automationError()
{
    return runtime::Error(462, "SolidEdge.Application", "Der Remote-Servercomputer ist nicht vorhanden.");
}

// The members AttachSolidEdge does not use.
[[noreturn]] void unused()
{
    // Being noreturn, this lets overrides with a return type consist of this call alone. A
    // logic_error is a std::exception too, so when it is thrown inside a passOver step it shows up
    // as a missing value in the state, not as an escaping exception.
    throw std::logic_error("not used by the attachment");
}

// Answers path() only; the other members throw.
struct FakeDocument : cad::Document {
    QString path() const override
    {
        if (pathFails)
            throw automationError();
        return folder;
    }
    QString fullName() const override { unused(); }
    QString name() const override { unused(); }
    cad::DocumentType type() const override { unused(); }
    bool readOnly() const override { unused(); }
    int status() const override { unused(); }
    void setStatus(int) override { unused(); }
    void activate() override { unused(); }
    void save() override { unused(); }
    void saveAs(const QString&) override { unused(); }
    void saveAsNew(const QString&) override { unused(); }
    void close(bool) override { unused(); }
    cad::PropertySets& properties() override { unused(); }
    void saveProperties() override { unused(); }
    std::vector<cad::Occurrence> occurrences() override { unused(); }
    std::shared_ptr<cad::Document> occurrenceDocument(const cad::Occurrence&) override { unused(); }
    QStringList modelLinks() override { unused(); }
    void addModelLink(const QString&) override { unused(); }
    cad::DrawingSheets sheets() override { unused(); }
    void addTextBox(const cad::TextBox&) override { unused(); }
    cad::DocumentVariables variables() override { unused(); }
    void print(const cad::PrintJob&) override { unused(); }
    void saveAsImage(const cad::ImageRequest&) override { unused(); }

    // Returned as the path; left empty it plays a document without one.
    QString folder;
    bool pathFails = false;
};

// Implements alerts, visibility, active type and active document, the calls the attachment makes
// itself; the rest throw.
struct FakeApplication : cad::Application {
    bool displayAlerts() const override { return alerts; }
    void setDisplayAlerts(bool on) override
    {
        // Recorded before the possible throw, so the list holds attempts, including failed ones.
        alertCalls.append(on);
        if (alertsFail)
            throw automationError();
        alerts = on;
    }
    bool visible() const override { return isVisible; }
    void setVisible(bool visible) override { isVisible = visible; }
    cad::DocumentType activeDocumentType() const override
    {
        if (typeFails)
            throw automationError();
        return type;
    }
    std::shared_ptr<cad::Document> activeDocument() override { return active; }

    int windowState() const override { unused(); }
    void setWindowState(int) override { unused(); }
    cad::WindowGeometry geometry() const override { unused(); }
    void setGeometry(const cad::WindowGeometry&) override { unused(); }
    void activate() override { unused(); }
    void idle() override { unused(); }
    QString defaultFilePath() const override { unused(); }
    void setDefaultFilePath(const QString&) override { unused(); }
    QString activeEnvironment() const override { unused(); }
    QString activeWindowCaption() const override { unused(); }
    int activeWindowState() const override { unused(); }
    int activeWindowHeight() const override { unused(); }
    int activeWindowWidth() const override { unused(); }
    void setActiveWindowState(int) override { unused(); }
    void fitActiveWindow() override { unused(); }
    void fitActiveWindowEx(int) override { unused(); }
    bool interactive() const override { unused(); }
    void setInteractive(bool) override { unused(); }
    int documentCount() const override { unused(); }
    std::shared_ptr<cad::Document> document(int) override { unused(); }
    std::shared_ptr<cad::Document> open(const QString&, bool) override { unused(); }
    std::shared_ptr<cad::Document> add(cad::DocumentType, const QString&) override { unused(); }
    std::unique_ptr<cad::EventHook> hookApplicationEvents(cad::ApplicationEvents&) override { unused(); }
    std::unique_ptr<cad::EventHook> hookFileUIEvents(cad::FileUIEvents&) override { unused(); }
    void quit() override { unused(); }

    // The requested alert settings in call order.
    QList<bool> alertCalls;
    bool alerts = true;
    bool alertsFail = false;
    bool isVisible = true;
    cad::DocumentType type = cad::DocumentType::None;
    bool typeFails = false;
    // Present even while type is None, so a test with None shows that the type decides, not the
    // document pointer.
    std::shared_ptr<FakeDocument> active = std::make_shared<FakeDocument>();
};

// With running left null, attachRunning() reports that no application runs.
struct FakeConnector : cad::ApplicationConnector {
    std::shared_ptr<cad::Application> attachRunning() override { return running; }
    std::shared_ptr<cad::Application> start() override { unused(); }
    std::shared_ptr<FakeApplication> running;
};

// Each test starts with an empty connector, a visible frame widget and WorkbenchLoaded still
// false.
class AttachSolidEdgeTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        state.ui = &ui;
        ui.setProgramName(QStringLiteral("Brenvik"));
        state.solidEdge = &connector;
        state.DrawingFrameOption = &drawingFrame;
        // Shown from the start, so that hiding it can be observed.
        drawingFrame.show();
    }

    // Replaces the application with a new one, so alertCalls starts empty and the failure switches
    // are off. The connector keeps the returned object alive until the next run().
    FakeApplication& run(cad::DocumentType type, const QString& folder = {})
    {
        connector.running = std::make_shared<FakeApplication>();
        connector.running->type = type;
        connector.running->active->folder = folder;
        return *connector.running;
    }

    QWidget drawingFrame;
    FakeConnector connector;
    // Declared after the widget and the connector it points to, so it is destroyed before them.
    BrenvikState state;
};

TEST_F(AttachSolidEdgeTest, NothingRunningClearsEveryFlag)
{
    // Set to values unlike the defaults, so the checks prove that the call cleared them.
    state.SERunning = true;
    state.SEActiveDocType = 3;
    state.SEHasActiveDocument = true;
    state.SEActiveDocHasPath = true;
    // Without this the frame option would be left alone and stay visible.
    state.WorkbenchLoaded = true;
    startup::AttachSolidEdge(state);
    EXPECT_FALSE(state.SERunning);
    EXPECT_EQ(state.SEActiveDocType, 0);
    EXPECT_FALSE(state.SEHasActiveDocument);
    EXPECT_FALSE(state.SEActiveDocHasPath);
    EXPECT_EQ(state.SEApplication, nullptr);
    EXPECT_FALSE(drawingFrame.isVisible());

    // A missing connector must end the same way as one that finds nothing.
    state.solidEdge = nullptr;
    startup::AttachSolidEdge(state);
    EXPECT_FALSE(state.SERunning);
}

TEST_F(AttachSolidEdgeTest, ActiveDocumentIsNotedAndAlertsEndOn)
{
    struct Case {
        cad::DocumentType type;
        QString folder;
        bool hidden;
        bool hasDocument;
        bool hasPath;
    };
    // The None row also starts hidden, to show that the application is made visible even without a
    // document. The Assembly row has a document but an empty path, so hasDocument and hasPath come
    // out different.
    const Case cases[] = {
        {cad::DocumentType::None, "", true, false, false},
        {cad::DocumentType::Part, "/kv", false, true, true},
        {cad::DocumentType::Assembly, "", false, true, false},
    };
    for (const Case& c : cases) {
        FakeApplication& application = run(c.type, c.folder);
        application.isVisible = !c.hidden;
        // Left over from an earlier drawing, as it were: a noted document clears it, while None
        // returns before the clearing and keeps it.
        state.SheetInfoText = "A3-Rahmen";
        startup::AttachSolidEdge(state);
        EXPECT_TRUE(state.SERunning);
        EXPECT_TRUE(application.isVisible);
        // Off before the document is read, on afterwards, once each.
        EXPECT_EQ(application.alertCalls, QList<bool>({false, true}));
        EXPECT_EQ(state.SEActiveDocType, static_cast<int16_t>(c.type));
        EXPECT_EQ(state.SEHasActiveDocument, c.hasDocument);
        EXPECT_EQ(state.SEActiveDocHasPath, c.hasPath);
        EXPECT_EQ(state.SheetInfoText, c.hasDocument ? "" : "A3-Rahmen");
        if (c.hasDocument) {
            EXPECT_EQ(state.ActiveSEDocument, application.active);
        }
    }
}

TEST_F(AttachSolidEdgeTest, DrawingShowsTheFrameOptionOnlyWhileTheWorkbenchIsShown)
{
    run(cad::DocumentType::Draft, "/kv");
    state.WorkbenchLoaded = true;
    startup::AttachSolidEdge(state);
    // Each call hides the option first; for a drawing it is shown again after the guarded sheet
    // reading, so a failure in that reading does not keep it hidden.
    EXPECT_TRUE(drawingFrame.isVisible());

    run(cad::DocumentType::Part, "/kv");
    startup::AttachSolidEdge(state);
    EXPECT_FALSE(drawingFrame.isVisible());

    // With the workbench not loaded the option is neither hidden nor shown, so it keeps the
    // visibility set by hand here, while the document is still noted.
    state.WorkbenchLoaded = false;
    drawingFrame.show();
    run(cad::DocumentType::Draft, "/kv");
    startup::AttachSolidEdge(state);
    EXPECT_TRUE(drawingFrame.isVisible());
    EXPECT_TRUE(state.SEHasActiveDocument);
}

TEST_F(AttachSolidEdgeTest, AutomationErrorsAreAbsorbedWhereTheyOccur)
{
    // Both alert calls and the path query throw, yet the type and the document are noted and the
    // second alert call is still made.
    FakeApplication& application = run(cad::DocumentType::SheetMetal, "/kv");
    application.alertsFail = true;
    application.active->pathFails = true;
    startup::AttachSolidEdge(state);
    EXPECT_TRUE(state.SERunning);
    EXPECT_TRUE(state.SEHasActiveDocument);
    EXPECT_FALSE(state.SEActiveDocHasPath);
    EXPECT_EQ(application.alertCalls, QList<bool>({false, true}));

    // The next run() creates a different document. Since the failing type query returns before
    // ActiveSEDocument is assigned, the pointer must still equal this one.
    const std::shared_ptr<cad::Document> earlier = state.ActiveSEDocument;
    run(cad::DocumentType::Draft).typeFails = true;
    startup::AttachSolidEdge(state);
    EXPECT_TRUE(state.SERunning);
    EXPECT_FALSE(state.SEHasActiveDocument);
    EXPECT_EQ(state.SEActiveDocType, 0);
    EXPECT_EQ(state.ActiveSEDocument, earlier);
}

TEST_F(AttachSolidEdgeTest, ActiveDrawingNamesItsFrameOnlyWhileTheWorkbenchIsShown)
{
    // Uses a real drawing because the fake document cannot supply sheets.
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("samples"), 0);
    auto session = std::make_shared<cad::Session>();
    session->open(samples.partDrawing);
    cad::SessionConnector sessionConnector;
    sessionConnector.setRunning(session);
    state.solidEdge = &sessionConnector;

    state.WorkbenchLoaded = false;
    startup::AttachSolidEdge(state);
    EXPECT_EQ(state.SEActiveDocType, static_cast<int16_t>(cad::DocumentType::Draft));
    // The text is cleared for the noted document but not filled, as the sheet is read only with
    // the workbench loaded.
    EXPECT_EQ(state.SheetInfoText, "");

    // Connected while the workbench is still off, so the empty caption shows that the flag, not
    // the missing labels, holds the captions back.
    std::array<QLabel, 5> labels;
    for (size_t i = 0; i < labels.size(); ++i)
        state.DrawingFrameLabels[i] = &labels[i];
    startup::AttachSolidEdge(state);
    EXPECT_EQ(labels[3].text(), "");

    state.WorkbenchLoaded = true;
    startup::AttachSolidEdge(state);
    EXPECT_EQ(state.SheetInfoText, "A3-Rahmen quer");
    EXPECT_TRUE(drawingFrame.isVisible());
    // The same caption goes to all five labels: frame name, then height 297 and width 420 for the
    // landscape A3 sheet.
    for (const QLabel& label : labels)
        EXPECT_EQ(label.text(), "A3-Rahmen quer\nHoch 297, Breit 420");
}

}  // namespace
