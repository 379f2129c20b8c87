// A program frame in one state at a time, for the test of termination signals: it opens
// a write transaction, registers a window title, reaches the state named by its first
// argument (box, modal, longrun, idle), prints "ready" once it is there and waits for the
// signal.

#include "common/app/ProgramFrame.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/os/WindowRegistration.h"
#include "platform/ui/Ui.h"

#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int kStateNotLeft = 3;
constexpr int kLongRunRows = 1000;
// The long run is ready after this many items.
constexpr int kItemsBeforeReady = 10;

void announceReady()
{
    std::puts("ready");
    std::fflush(stdout);
}

// Announces ready from inside the event loop of the box or window about to be shown.
void announceReadyWhenShown()
{
    QTimer::singleShot(0, [] { announceReady(); });
}

// Writes a row into the open transaction; the test finds none after the end.
void writeUncommittedRow(const db::Connection& connection)
{
    connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2) VALUES ('Signaltest', 'offen')"));
}

}  // namespace

int main(int argc, char** argv)
{
    app::ProgramFrame frame(argc, argv, QStringLiteral("Brenvik"));
    if (argc != 3)
        return 2;
    const QString state = QString::fromLocal8Bit(argv[1]);
    const db::Connection connection = db::Connection::open(QString::fromLocal8Bit(argv[2]));
    const os::WindowRegistration registration(QStringLiteral("Brenvik"), QStringLiteral("Signaltest"));
    db::Transaction transaction(connection);
    writeUncommittedRow(connection);
    ui::Ui& ui = frame.ui();

    if (state == QLatin1String("box")) {
        announceReadyWhenShown();
        ui.inform(QString(), QStringLiteral("Start"));
        return kStateNotLeft;
    }
    QWidget window;
    window.show();
    QTimer::singleShot(0, &window, [&] {
        if (state == QLatin1String("modal")) {
            QDialog dialog(&window);
            announceReadyWhenShown();
            ui.runModal(dialog);
            std::_Exit(kStateNotLeft);
        }
        if (state == QLatin1String("longrun")) {
            // Items of a run between two commits: a bounded number of rows, then items that
            // only take time, so the rollback stays the size a real run leaves open.
            for (int item = 0;; ++item) {
                if (item < kLongRunRows)
                    writeUncommittedRow(connection);
                else
                    QThread::msleep(1);
                if (item == kItemsBeforeReady)
                    announceReady();
                if (ui.escapePressed())
                    std::_Exit(kStateNotLeft);
            }
        }
        announceReady();
    });
    return frame.exec(&window);
}
