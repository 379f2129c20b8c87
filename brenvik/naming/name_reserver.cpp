// Test helper: one of two processes that generate running numbers on the assistant page
// and reserve them in the same database at once. A reservation refused because the other
// process took the name first is retried with a new proposal.
//
// Usage: name_reserver DATABASE COUNT DOCTYPE FOLDER
// Prints the number of refused reservations; exits 0 when COUNT names were reserved. A
// box shown while a database lock is held ends it at once with exit code 3.

#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "platform/db/Connection.h"
#include "platform/ui/HeldLockCheck.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// Answers every box with OK and counts them.
class AnsweringUi : public ui::ScriptedUi {
public:
    ui::Answer message(const ui::Box& box) override
    {
        ui::checkNoLockHeld("box", box.title, box.text);
        ++boxes;
        return ui::Answer::Ok;
    }
    int boxes = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: name_reserver DATABASE COUNT DOCTYPE FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::setHeldLockReporter([](const QString& problem) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        std::fflush(stderr);
        std::_Exit(3);
    });
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    const int16_t type = static_cast<int16_t>(QString::fromLocal8Bit(argv[3]).toInt());
    try {
        AnsweringUi ui;
        BrenvikState state;
        state.ui = &ui;
        state.DbConnection = db::Connection::open(path);
        state.DbPath = path;
        state.UserName = QStringLiteral("reserver%1").arg(type);
        state.AssistantDocType = type;
        state.WorkingFolder.at(static_cast<size_t>(type)) = QString::fromLocal8Bit(argv[4]);
        FormAssistentSE assistant(state);
        assistant.load();
        assistant.SSTabAssistent->setCurrentIndex(1);
        int reserved = 0;
        int refused = 0;
        while (reserved < count && refused <= 10 * count) {
            state.ReservedTable = type == 2 ? QStringLiteral("DraftTabelle") : QStringLiteral("PartTabelle");
            assistant.CmLfdNr_Click();
            assistant.ToolbarAssistentTop_ButtonClick(1);
            if (state.AssistantReserved)
                ++reserved;
            else
                ++refused;
        }
        std::printf("%d\n", refused);
        return reserved == count ? 0 : 1;
    } catch (const std::exception& caught) {
        std::fprintf(stderr, "%s\n", caught.what());
        return 1;
    }
}
