#include "platform/ui/BeforeWindow.h"

#include "platform/ui/QtUi.h"
#include "testing/core/KelvanaTest.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <thread>

namespace {

class BeforeWindowTest : public KelvanaTest {};

// Every kind of window runs the living actions before it shows, the latest first, and an
// action that ended runs no more.
TEST_F(BeforeWindowTest, EveryKindOfWindowRunsTheLivingActionsFirst)
{
    QDialog dialog;
    dialog.setWindowTitle("Fenster");
    const struct {
        const char* kind;
        std::function<void()> answer;  // queues the answer of one such window
        std::function<void()> show;
    } requests[] = {
        {"box", [&] { ui.queueAnswer(ui::Answer::Ok); }, [&] { ui.inform("Titel", "Text"); }},
        {"input box", [&] { ui.queueInput("x"); }, [&] { ui.input("Wert?", "Eingabe", ""); }},
        {"open-file chooser", [&] { ui.queueOpenFileName(""); }, [&] { ui.openFileName({"Öffnen", "", "", ""}); }},
        {"save-file chooser", [&] { ui.queueSaveFileName(""); }, [&] { ui.saveFileName({"Speichern", "", "", ""}); }},
        {"folder chooser", [&] { ui.queueFolder(""); }, [&] { ui.folder("Ordner", ""); }},
        {"modal window", [&] { ui.queueModal(QDialog::Rejected); }, [&] { ui.runModal(dialog); }},
    };
    QStringList ran;
    ui::BeforeWindow outer([&ran] { ran << "außen"; });
    for (const auto& request : requests) {
        SCOPED_TRACE(request.kind);
        ran.clear();
        {
            ui::BeforeWindow inner([&ran] { ran << "innen"; });
            request.answer();
            request.show();
            EXPECT_EQ(ran, QStringList({"innen", "außen"}));
        }
        ran.clear();
        request.answer();
        request.show();
        EXPECT_EQ(ran, QStringList({"außen"}));
    }
}

// The box the program shows waits until the action has run; a box of another thread does not
// run this thread's action.
TEST_F(BeforeWindowTest, TheProgramsBoxShowsAfterTheActionAndOnlyOnItsThread)
{
    ui::QtUi qtUi;
    bool ran = false;
    bool ranBeforeShown = false;
    const ui::BeforeWindow action([&ran] { ran = true; });
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ranBeforeShown = box && ran;
        if (box)
            box->close();
    });
    qtUi.inform("Titel", "Text");
    EXPECT_TRUE(ranBeforeShown);

    ran = false;
    std::thread other([] {
        ui::ScriptedUi otherUi;
        otherUi.queueAnswer(ui::Answer::Ok);
        otherUi.inform("Titel", "Text");
    });
    other.join();
    EXPECT_FALSE(ran);
}

}  // namespace
