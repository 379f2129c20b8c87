// cad-script-host --socket PATH: a CAD session served at PATH, as cadhost serves it,
// for the programs' two-process tests. It carries out the commands it reads from its
// standard input, one a line, as the user would in cadhost's window: "open FILE" opens
// and activates a document, "new" is the new-file command (its file-interface event,
// then a new part), "inplace" announces a part created inside the assembly, "close"
// closes the active document. It writes "ready" once it listens and "done" after each
// command, and ends when its input ends.

#include "platform/cad/Document.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

namespace {

void run(cad::Session& session, const QString& line)
{
    const QString command = line.section(u' ', 0, 0);
    const QString argument = line.section(u' ', 1);
    if (command == QStringLiteral("open")) {
        session.open(argument);
    } else if (command == QStringLiteral("new")) {
        session.raiseFileNewUI();
        session.add(cad::DocumentType::Part);
    } else if (command == QStringLiteral("inplace")) {
        session.raiseCreateInPlacePartUI();
    } else if (command == QStringLiteral("close") && session.documentCount() > 0) {
        session.activeDocument()->close();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication program(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption socket(QStringLiteral("socket"), QStringLiteral("The session's socket."),
                                    QStringLiteral("path"));
    parser.addOption(socket);
    parser.process(program);

    const auto session = std::make_shared<cad::Session>();
    cad::SessionServer server(session);
    if (server.listen(parser.value(socket)) != cad::SessionServer::Claim::Listening) {
        std::fprintf(stderr, "cad-script-host: cannot listen at %s\n", qPrintable(parser.value(socket)));
        return 1;
    }
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &program, [&] {
        // Lines read ahead into the stream's buffer raise no further notice: take them all.
        do {
            std::string line;
            if (!std::getline(std::cin, line)) {
                input.setEnabled(false);
                QCoreApplication::quit();
                return;
            }
            try {
                run(*session, QString::fromStdString(line));
            } catch (const std::exception& caught) {
                std::fprintf(stderr, "cad-script-host: %s\n", caught.what());
            }
            std::printf("done\n");
            std::fflush(stdout);
        } while (std::cin.rdbuf()->in_avail() > 0);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
