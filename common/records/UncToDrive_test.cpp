/*
 * Runs the conversion against a fixed mount table, so the results do not depend on the mounts of
 * the machine. One test covers paths that convert or stay as they are, the other the report for an
 * unknown share.
 */
#include "common/records/UncToDrive.h"

#include "testing/core/KelvanaTest.h"

#include <QWidget>

namespace {

// The second share includes a folder, so "//srv/lager/Teile/a.par" loses all three parts and
// becomes "/mnt/k/a.par".
const os::MountTable kMounts = os::MountTable::fromText(QStringLiteral(
    "/dev/sda1 / ext4 rw 0 0\n"
    "//srv/cad /mnt/h cifs rw 0 0\n"
    "//srv/lager/Teile /mnt/k cifs rw 0 0\n"));

using UncToDriveTest = KelvanaTest;

TEST_F(UncToDriveTest, MapsSharesToTheirMountPoints)
{
    struct Case {
        const char* path;
        const char* expected;
    };
    // Server and share match without regard to case, and backslashes count like slashes.
    const Case cases[] = {
        {"//SRV/Cad/Teile/a.par", "/mnt/h/Teile/a.par"},
        {"\\\\srv\\cad\\Teile\\a.par", "/mnt/h/Teile/a.par"},
        {"//srv/lager/Teile/a.par", "/mnt/k/a.par"},
        {"//srv/cad", "/mnt/h"},
        {"/mnt/h/Teile/a.par", "/mnt/h/Teile/a.par"},  // no network path: unchanged
        {"C:\\Daten\\teil.par", "C:\\Daten\\teil.par"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(records::UncToDrive(c.path, ui, nullptr, kMounts), QString::fromUtf8(c.expected)) << c.path;
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(UncToDriveTest, AShareThatIsNotMountedIsReportedAndLeftUnconverted)
{
    QWidget mainWindow;
    // Two answers, because the report shows two boxes: the general text, then the error message
    // with the path.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(records::UncToDrive("//srv/d/x/y.asm", ui, &mainWindow, kMounts), "//srv/d/x/y.asm");
    EXPECT_TRUE(boxShown("Universalname nach Laufwerk", "Fehler beim Umsetzen Universalname nach Laufwerk!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "//srv/d/x/y.asm"));
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>{&mainWindow});
}

}  // namespace
