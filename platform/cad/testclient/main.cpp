// cad-test-client --socket PATH --tag TAG [--place FILE] [--die-on-event] [--start]: a
// program attached to a CAD session for the session's tests. It hooks the application
// and the file-interface events; each event appends "TAG:Event;" to the session's
// default file path through nested calls, so the session's tests see who handled what in
// which order, and the place-part event answers FILE. With --die-on-event the program
// ends at its first event without answering. With --start it writes "armed" and, once it
// reads a line, starts a cadhost at PATH as a program starts the CAD, so that a test can
// make two programs start it at the same moment. It writes "ready" once its sinks are
// hooked and ends with the session.

#include "platform/cad/Application.h"
#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/CadError.h"
#include "platform/cad/DesktopConnector.h"
#include "platform/cad/EventHook.h"
#include "platform/cad/FileUIEvents.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

class EventClient : public cad::ApplicationEvents, public cad::FileUIEvents {
public:
    EventClient(cad::Application& application, QString tag, QString placeAnswer, bool dieOnEvent)
        : application_(application), tag_(std::move(tag)), placeAnswer_(std::move(placeAnswer)),
          dieOnEvent_(dieOnEvent)
    {
    }

    void afterActiveDocumentChange() override { record(QStringLiteral("AfterActiveDocumentChange")); }
    void afterWindowActivate() override { record(QStringLiteral("AfterWindowActivate")); }
    void beforeDocumentClose(const std::shared_ptr<cad::Document>&) override
    {
        record(QStringLiteral("BeforeDocumentClose"));
    }
    void beforeDocumentSave(const std::shared_ptr<cad::Document>&) override
    {
        record(QStringLiteral("BeforeDocumentSave"));
    }
    void beforeQuit() override
    {
        record(QStringLiteral("BeforeQuit"));
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
    void onFileNewUI() override { record(QStringLiteral("FileNew")); }
    void onCreateInPlacePartUI() override { record(QStringLiteral("CreateInPlacePart")); }
    void onPlacePartUI(QString& fileName) override
    {
        record(QStringLiteral("PlacePart"));
        fileName = placeAnswer_;
    }

private:
    void record(const QString& event)
    {
        if (dieOnEvent_)
            std::_Exit(3);
        application_.setDefaultFilePath(application_.defaultFilePath() + tag_ + u':' + event + u';');
    }

    cad::Application& application_;
    QString tag_;
    QString placeAnswer_;
    bool dieOnEvent_;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication program(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption socket(QStringLiteral("socket"), QStringLiteral("The session's socket."),
                                    QStringLiteral("path"));
    const QCommandLineOption tag(QStringLiteral("tag"), QStringLiteral("The name in the records."),
                                 QStringLiteral("text"));
    const QCommandLineOption place(QStringLiteral("place"), QStringLiteral("The answer to place-part."),
                                   QStringLiteral("file"));
    const QCommandLineOption die(QStringLiteral("die-on-event"), QStringLiteral("End at the first event."));
    const QCommandLineOption start(QStringLiteral("start"), QStringLiteral("Start cadhost first."));
    parser.addOptions({socket, tag, place, die, start});
    parser.process(program);

    cad::DesktopConnector connector(parser.value(socket));
    if (parser.isSet(start)) {
        std::printf("armed\n");
        std::fflush(stdout);
        std::string word;
        std::getline(std::cin, word);
    }
    std::shared_ptr<cad::Application> application;
    try {
        application = parser.isSet(start) ? connector.start() : connector.attachRunning();
    } catch (const runtime::Error& error) {
        std::fprintf(stderr, "cad-test-client: %s\n", qPrintable(error.description()));
        return 1;
    }
    if (!application) {
        std::fprintf(stderr, "cad-test-client: no session at %s\n", qPrintable(parser.value(socket)));
        return 1;
    }
    EventClient client(*application, parser.value(tag), parser.value(place), parser.isSet(die));
    const std::unique_ptr<cad::EventHook> applicationHook = application->hookApplicationEvents(client);
    const std::unique_ptr<cad::EventHook> fileUIHook = application->hookFileUIEvents(client);
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
