#include "platform/cad/Application.h"
#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/CadError.h"
#include "platform/cad/DesktopConnector.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/EventHook.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySets.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/SessionSocket.h"
#include "testing/core/KelvanaTest.h"

#include <functional>

namespace cad {
namespace {

class Recorder : public ApplicationEvents {
public:
    void afterActiveDocumentChange() override { events.append(QStringLiteral("AfterActiveDocumentChange")); }
    void afterWindowActivate() override { events.append(QStringLiteral("AfterWindowActivate")); }
    void beforeDocumentClose(const std::shared_ptr<Document>& document) override
    {
        events.append(QStringLiteral("BeforeDocumentClose ") + document->name());
    }
    void beforeDocumentSave(const std::shared_ptr<Document>& document) override
    {
        events.append(QStringLiteral("BeforeDocumentSave ") + document->name());
        if (onSave)
            onSave(*document);
    }

    QStringList events;
    std::function<void(Document&)> onSave;
};

// cadhost in its own process, with a socket under the test's root.
class RemoteSessionTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        samples = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
        ASSERT_FALSE(DesktopConnector::cadhostProgram().isEmpty());
        connector = std::make_unique<DesktopConnector>();  // after the folders moved under the root
        ASSERT_EQ(connector->attachRunning(), nullptr);
        application = connector->start();
        ASSERT_NE(application, nullptr);
    }

    void TearDown() override
    {
        hook.reset();
        if (application) {
            try {
                application->quit();
            } catch (const runtime::Error&) {
                // cadhost had ended already
            }
        }
        KelvanaTest::TearDown();
    }

    QString sample(const QString& name) const { return samples.folder + QLatin1Char('/') + name; }

    SampleSet samples;
    std::unique_ptr<DesktopConnector> connector;
    std::shared_ptr<Application> application;
    Recorder recorder;
    std::unique_ptr<EventHook> hook;
};

TEST_F(RemoteSessionTest, OpeningInAProgramMakesTheDocumentActiveInCadhostAndRaisesTheEvents)
{
    EXPECT_FALSE(application->visible());  // started by a program: hidden until it shows it
    application->setGeometry(WindowGeometry{20, 20, 550, 700});
    application->setVisible(true);
    hook = application->hookApplicationEvents(recorder);

    const std::shared_ptr<Document> document = application->open(sample(QStringLiteral("Passfeder.par")));
    EXPECT_EQ(recorder.events,
              (QStringList{QStringLiteral("AfterActiveDocumentChange"), QStringLiteral("AfterWindowActivate")}));

    const std::shared_ptr<Application> other = connector->attachRunning();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->activeWindowCaption(), QStringLiteral("Passfeder.par"));
    EXPECT_EQ(other->activeDocumentType(), DocumentType::Part);
    EXPECT_EQ(other->activeDocument()->fullName(), sample(QStringLiteral("Passfeder.par")));
    EXPECT_TRUE(other->visible());
    EXPECT_EQ(other->geometry().width, 700);

    recorder.events.clear();
    other->activeDocument()->close();
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("BeforeDocumentClose Passfeder.par"),
                                            QStringLiteral("AfterActiveDocumentChange")}));
    EXPECT_THROW(document->name(), runtime::Error);
}

TEST_F(RemoteSessionTest, ASaveHandlerWritesPropertiesThroughNestedCallsAndTheSaveGoesOn)
{
    hook = application->hookApplicationEvents(recorder);
    recorder.onSave = [](Document& saved) {
        PropertySets& sets = saved.properties();
        sets.item(QString::fromUtf16(sets::Project)).item(1).setValue(QStringLiteral("KV-77777"));
        sets.item(QString::fromUtf16(sets::Custom)).add(QStringLiteral("Geprüft"), QStringLiteral("ja"));
        saved.saveProperties();
    };
    const std::shared_ptr<Document> document = application->open(sample(QStringLiteral("Passfeder.par")));
    recorder.events.clear();

    // The save is started by another program; the handler runs in this one.
    const std::shared_ptr<Application> other = connector->attachRunning();
    other->activeDocument()->save();
    EXPECT_EQ(recorder.events, QStringList{QStringLiteral("BeforeDocumentSave Passfeder.par")});

    document->close();
    DocumentFile written = DocumentFile::load(sample(QStringLiteral("Passfeder.par")));
    EXPECT_EQ(written.properties().item(QString::fromUtf16(sets::Project)).item(0).value(),
              QVariant(QStringLiteral("KV-77777")));
    EXPECT_EQ(written.properties().item(QString::fromUtf16(sets::Custom)).item(QStringLiteral("Geprüft")).value(),
              QVariant(QStringLiteral("ja")));
}

TEST_F(RemoteSessionTest, AProgramThatEndedIsDroppedAndAttachingNeverStartsOne)
{
    {
        DesktopConnector elsewhere;  // another program's connection
        const std::shared_ptr<Application> leaving = elsewhere.attachRunning();
        Recorder gone;
        const std::unique_ptr<EventHook> goneHook = leaving->hookApplicationEvents(gone);
    }
    // Events reach no one who has left; the call returns.
    application->open(sample(QStringLiteral("Passfeder.par")));
    EXPECT_EQ(application->documentCount(), 1);

    application->quit();
    try {
        application->documentCount();
        FAIL() << "the ended session answered";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::ServerUnavailable);
    }
    application.reset();
    EXPECT_EQ(connector->attachRunning(), nullptr);
}

}  // namespace
}  // namespace cad
