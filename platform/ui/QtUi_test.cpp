/*
 * Exercises the Qt-backed ui against a live QApplication, which its widgets, cursor and clipboard
 * calls need. Input is simulated by posting events to a real button, so they stay queued until the
 * poll or the event loop delivers them. The tests check effects the user would notice: clicks,
 * timer ticks, the override cursor, clipboard text and refused documents. The document test covers
 * refusals only, so running it starts no desktop application.
 */
#include "platform/ui/QtUi.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Posts rather than sends, so the key waits in the queue until the code under test processes
// events. The queue owns the heap-allocated events and deletes them after delivery.
void postKey(QWidget& target, int key)
{
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void postClick(QWidget& target)
{
    // The position inside the widget and the global one must name the same point; a release inside
    // the button is what turns the press into a click.
    const QPointF centre = QRectF(target.rect()).center();
    const QPointF global = target.mapToGlobal(centre);
    QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                         Qt::NoButton, Qt::NoModifier));
}

}  // namespace

TEST(QtUi, EscapePollSeesEscapeOnceAndSwallowsOtherInput)
{
    ui::QtUi qtUi;
    QPushButton button("Start");
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // An interval of 0 makes the timer due at every pass of the event loop, so a count still at 0
    // after four polls shows that the poll leaves timers out.
    timer.start(0);

    EXPECT_FALSE(qtUi.escapePressed());
    // These events have to be consumed by the next poll, not postponed: if the click stayed
    // queued, the later processEvents would deliver it and the final count would be 2.
    postKey(button, Qt::Key_A);
    postClick(button);
    EXPECT_FALSE(qtUi.escapePressed());
    postKey(button, Qt::Key_Escape);
    EXPECT_TRUE(qtUi.escapePressed());
    EXPECT_FALSE(qtUi.escapePressed());  // seen once
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ticks, 0);  // no timer handler runs inside the poll

    QCoreApplication::processEvents();  // the filter is gone again
    postClick(button);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
}

TEST(QtUi, TheClipboardHoldsTheLastPlainText)
{
    ui::QtUi qtUi;
    qtUi.setClipboardText(QStringLiteral("/cad/Welle.par"));
    EXPECT_EQ(qtUi.clipboardText(), "/cad/Welle.par");
    // A null string must empty the clipboard text rather than leave the earlier path there; Qt
    // compares null and empty strings as equal.
    qtUi.setClipboardText(QString());
    EXPECT_EQ(qtUi.clipboardText(), "");
}

TEST(QtUi, BusyPointerIsSwitchedOnceEachWay)
{
    ui::QtUi qtUi;
    qtUi.setBusy(true);
    // Qt keeps override cursors on a stack. If the second call pushed another one, the single
    // setBusy(false) below would leave a wait cursor behind.
    qtUi.setBusy(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    qtUi.setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    qtUi.setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtUi, DesktopOpenerRefusesMissingFilesProgramsScriptsAndDesktopEntries)
{
    QTemporaryDir dir;
    // Creates a one-byte file in the temporary directory and returns its path. The executable bit
    // is the only thing that varies besides the name, so each refusal below has one cause.
    const auto make = [&](const QString& name, bool executable) {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("x");
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    };
    ui::QtUi qtUi;
    EXPECT_FALSE(qtUi.openDocument(dir.filePath(QStringLiteral("fehlt.txt"))));
    EXPECT_FALSE(qtUi.openDocument(make(QStringLiteral("programm"), true)));
    EXPECT_FALSE(qtUi.openDocument(make(QStringLiteral("start.sh"), false)));
    // Neither the mode nor the content \"x\" marks this file, so the refusal has to come from the
    // suffix, matched in spite of its capital D.
    EXPECT_FALSE(qtUi.openDocument(make(QStringLiteral("eintrag.Desktop"), false)));
    // Refused by what the file holds, whatever its name.
    QFile entry(dir.filePath(QStringLiteral("Zeichnung.pdf")));
    entry.open(QIODevice::WriteOnly);
    entry.write("[Desktop Entry]\nType=Application\nExec=x\n");
    entry.close();
    EXPECT_FALSE(qtUi.openDocument(entry.fileName()));
}

TEST(QtUi, ClipboardRoundTripAndWaitLetsTimersRun)
{
    ui::QtUi qtUi;
    qtUi.setClipboardText(QStringLiteral("/daten/Welle.par"));
    EXPECT_EQ(qtUi.clipboardText(), QStringLiteral("/daten/Welle.par"));
    qtUi.clearClipboard();
    EXPECT_TRUE(qtUi.clipboardText().isEmpty());

    // A timer already due when the wait begins fires during it.
    bool ticked = false;
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    qtUi.wait(200);
    EXPECT_TRUE(ticked);
}
