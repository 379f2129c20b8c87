#include "brenvik/startup/AttachSolidEdge.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/SolidEdgeConnector.h"
#include "platform/runtime/Error.h"
#include "testing/core/KelvanaTest.h"

#include <QWidget>

namespace {

runtime::Error automationError()
{
    return runtime::Error(-2147418113, "SolidEdge.Application", "Schwerwiegender Fehler");
}

struct FakeDocument : startup::SolidEdgeDocument {
    QString path() const override
    {
        if (pathFails)
            throw automationError();
        return documentPath;
    }
    QString documentPath;
    bool pathFails = false;
};

struct FakeApplication : startup::SolidEdgeApplication {
    void setDisplayAlerts(bool on) override
    {
        alertCalls.append(on);
        if (alertsFail)
            throw automationError();
        alerts = on;
    }
    bool visible() const override { return isVisible; }
    void setVisible(bool visible) override { isVisible = visible; }
    int16_t activeDocumentType() const override
    {
        if (typeFails)
            throw automationError();
        return type;
    }
    std::shared_ptr<startup::SolidEdgeDocument> activeDocument() const override { return document; }

    QList<bool> alertCalls;
    bool alerts = true;
    bool alertsFail = false;
    bool isVisible = true;
    int16_t type = 0;
    bool typeFails = false;
    std::shared_ptr<FakeDocument> document = std::make_shared<FakeDocument>();
};

struct FakeConnector : startup::SolidEdgeConnector {
    std::shared_ptr<startup::SolidEdgeApplication> attachRunning() override { return running; }
    std::shared_ptr<FakeApplication> running;
};

class AttachSolidEdgeTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        state.ui = &ui;
        state.solidEdge = &connector;
        state.DrawingFrameOption = &drawingFrame;
        drawingFrame.show();
    }

    FakeApplication& run(int16_t type, const QString& path = {})
    {
        connector.running = std::make_shared<FakeApplication>();
        connector.running->type = type;
        connector.running->document->documentPath = path;
        return *connector.running;
    }

    QWidget drawingFrame;
    FakeConnector connector;
    BrenvikState state;
};

TEST_F(AttachSolidEdgeTest, NothingRunningClearsEveryFlag)
{
    state.SERunning = true;
    state.SEActiveDocType = 3;
    state.SEHasActiveDocument = true;
    state.SEActiveDocHasPath = true;
    state.WorkbenchShown = true;
    startup::AttachSolidEdge(state);
    EXPECT_FALSE(state.SERunning);
    EXPECT_EQ(state.SEActiveDocType, 0);
    EXPECT_FALSE(state.SEHasActiveDocument);
    EXPECT_FALSE(state.SEActiveDocHasPath);
    EXPECT_EQ(state.SEApplication, nullptr);
    EXPECT_FALSE(drawingFrame.isVisible());

    state.solidEdge = nullptr;
    startup::AttachSolidEdge(state);
    EXPECT_FALSE(state.SERunning);
}

TEST_F(AttachSolidEdgeTest, ActiveDocumentIsNotedAndAlertsEndOn)
{
    struct Case {
        int16_t type;
        QString path;
        bool hidden;
        bool hasDocument;
        bool hasPath;
    };
    const Case cases[] = {
        {0, "", true, false, false},
        {1, "/kv/Welle.par", false, true, true},
        {3, "", false, true, false},
    };
    for (const Case& c : cases) {
        FakeApplication& application = run(c.type, c.path);
        application.isVisible = !c.hidden;
        state.SheetInfoText = "A3-Rahmen";
        startup::AttachSolidEdge(state);
        EXPECT_TRUE(state.SERunning);
        EXPECT_TRUE(application.isVisible);
        EXPECT_EQ(application.alertCalls, QList<bool>({false, true}));
        EXPECT_EQ(state.SEActiveDocType, c.type);
        EXPECT_EQ(state.SEHasActiveDocument, c.hasDocument);
        EXPECT_EQ(state.SEActiveDocHasPath, c.hasPath);
        EXPECT_EQ(state.SheetInfoText, c.hasDocument ? "" : "A3-Rahmen");
        if (c.hasDocument) {
            EXPECT_EQ(state.ActiveSEDocument, application.document);
        }
    }
}

TEST_F(AttachSolidEdgeTest, DrawingShowsTheFrameOptionOnlyWhileTheWorkbenchIsShown)
{
    run(2, "/kv/Blatt.dft");
    state.WorkbenchShown = true;
    startup::AttachSolidEdge(state);
    EXPECT_TRUE(drawingFrame.isVisible());

    run(1, "/kv/Welle.par");
    startup::AttachSolidEdge(state);
    EXPECT_FALSE(drawingFrame.isVisible());

    state.WorkbenchShown = false;
    drawingFrame.show();
    run(2, "/kv/Blatt.dft");
    startup::AttachSolidEdge(state);
    EXPECT_TRUE(drawingFrame.isVisible());
    EXPECT_TRUE(state.SEHasActiveDocument);
}

TEST_F(AttachSolidEdgeTest, AutomationErrorsAreAbsorbedWhereTheyOccur)
{
    FakeApplication& application = run(4, "/kv/Blech.psm");
    application.alertsFail = true;
    application.document->pathFails = true;
    startup::AttachSolidEdge(state);
    EXPECT_TRUE(state.SERunning);
    EXPECT_TRUE(state.SEHasActiveDocument);
    EXPECT_FALSE(state.SEActiveDocHasPath);
    EXPECT_EQ(application.alertCalls, QList<bool>({false, true}));

    const std::shared_ptr<startup::SolidEdgeDocument> earlier = state.ActiveSEDocument;
    run(2).typeFails = true;
    startup::AttachSolidEdge(state);
    EXPECT_TRUE(state.SERunning);
    EXPECT_FALSE(state.SEHasActiveDocument);
    EXPECT_EQ(state.SEActiveDocType, 0);
    EXPECT_EQ(state.ActiveSEDocument, earlier);
}

}  // namespace
