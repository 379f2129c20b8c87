// cadhost: the stand-in CAD application of the desktop. It owns the one session the
// suite's programs attach to through the local socket; started by a program
// (--automation) its window starts hidden, as an automation start does; "Neu" offers the
// templates of the folder --templates names. Where the desktop's session runs already it
// ends quietly once that one listens.

#include "platform/cad/Session.h"
#include "platform/cad/SessionServer.h"
#include "platform/cad/SessionSocket.h"
#include "platform/cad/host/CadHostWindow.h"
#include "platform/ui/GermanTranslations.h"
#include "platform/ui/QtUi.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cadhost"));
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installGermanTranslations(application);

    QCommandLineParser arguments;
    const QCommandLineOption automation(QStringLiteral("automation"), QStringLiteral("Started by a program: hidden."));
    const QCommandLineOption socket(QStringLiteral("socket"), QStringLiteral("The session's socket."),
                                    QStringLiteral("path"), cad::defaultSessionSocket());
    const QCommandLineOption templates(QStringLiteral("templates"), QStringLiteral("The folder of the templates \"Neu\" offers."),
                                       QStringLiteral("folder"));
    arguments.addOptions({automation, socket, templates});
    arguments.addHelpOption();
    arguments.process(application);

    const auto session = std::make_shared<cad::Session>();
    session->setVisible(!arguments.isSet(automation));
    cad::SessionServer server(session);
    switch (server.listen(arguments.value(socket))) {
    case cad::SessionServer::Claim::Listening:
        break;
    case cad::SessionServer::Claim::ServedByAnother:
        // The CAD window of this desktop runs already: the programs use that one.
        return 0;
    case cad::SessionServer::Claim::Failed:
        std::fprintf(stderr, "cadhost: Die Sitzung kann unter %s nicht eingerichtet werden.\n",
                     qPrintable(arguments.value(socket)));
        return 1;
    }

    ui::QtUi ui;
    cad::CadHostWindow window(session, ui, arguments.value(templates));
    return application.exec();
}
