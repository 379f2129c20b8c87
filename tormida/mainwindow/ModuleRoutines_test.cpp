#include "tormida/mainwindow/DocTypeOfFile.h"
#include "tormida/mainwindow/FindDocumentByFileName.h"
#include "tormida/mainwindow/ReadFileAttributes.h"
#include "tormida/mainwindow/UncToDrive.h"

#include "platform/os/ReadOnlyAttribute.h"
#include "testing/database/DatabaseTest.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {

class ModuleRoutinesTest : public DatabaseTest {
protected:
    QWidget mainWindow;
};

TEST_F(ModuleRoutinesTest, DocTypeOfFileByTheEndingAsItStands)
{
    struct Case {
        QString name;
        int type;
    };
    for (const Case& c : {Case{"/cad/WELLE.PAR", 1}, Case{"a.dft", 2}, Case{"b.Asm", 3}, Case{"c.psm", 4},
                          Case{"d.pwd", 6}})
        EXPECT_EQ(mainwindow::DocTypeOfFile(c.name, ui, &mainWindow), c.type) << c.name.toStdString();
    EXPECT_TRUE(noFurtherBoxes());

    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(mainwindow::DocTypeOfFile("welle.par!Master", ui, &mainWindow), 0);
    EXPECT_TRUE(boxShown("File-Endung", "File-Endung ter ist nicht zulässig!"));
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(mainwindow::DocTypeOfFile("ab", ui, &mainWindow), 0);
    EXPECT_TRUE(boxShown("File-Endung", "File-Endung ab ist nicht zulässig!"));
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>({&mainWindow, &mainWindow}));
}

TEST_F(ModuleRoutinesTest, FindDocumentByFileNameGivesTheKeyOnly)
{
    connection.execute("INSERT INTO AssembTabelle (DokuBez, RevBez, filename) VALUES ('G-1', '02', '/cad/g1.asm')");
    QVariant name = "alt";
    QVariant revision = "alt";
    EXPECT_FALSE(mainwindow::FindDocumentByFileName(connection, ui, &mainWindow, "AssembTabelle", "/cad/g2.asm",
                                                    name, revision));
    EXPECT_EQ(name.toString(), "alt");
    EXPECT_FALSE(mainwindow::FindDocumentByFileName(connection, ui, &mainWindow, "AssembTabelle", "/CAD/G1.ASM", name,
                                                    revision));  // another file
    EXPECT_EQ(name.toString(), "alt");
    EXPECT_TRUE(mainwindow::FindDocumentByFileName(connection, ui, &mainWindow, "AssembTabelle", "/cad/g1.asm", name,
                                                   revision));
    EXPECT_EQ(name.toString(), "G-1");
    EXPECT_EQ(revision.toString(), "02");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ModuleRoutinesTest, ReadFileAttributesOfAMissingFileAfterAReadOnlyOneResetsEveryField)
{
    QWidget page;
    QCheckBox readOnly(&page);
    QCheckBox archive(&page);
    QLabel missing(&page);
    page.show();
    const mainwindow::FilePageControls controls{&readOnly, &archive, &missing};
    const QString path = rootPath("teil.par");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("12345");
    }
    ASSERT_TRUE(os::setReadOnly(path, true));

    mainwindow::FileInfoRecord info;
    mainwindow::ReadFileAttributes(path, info, controls, ui, &mainWindow);
    EXPECT_EQ(info.ReadOnly, 1);
    EXPECT_EQ(info.Archive, 0);
    EXPECT_EQ(info.Size, 5);
    EXPECT_EQ(info.Folder, root());
    EXPECT_TRUE(info.DateLastModified.isValid());
    EXPECT_TRUE(readOnly.isEnabled());
    EXPECT_FALSE(missing.isVisible());

    mainwindow::ReadFileAttributes(rootPath("fehlt.par"), info, controls, ui, &mainWindow);
    EXPECT_EQ(info.ReadOnly, 0);
    EXPECT_EQ(info.Size, 0);
    EXPECT_TRUE(info.Folder.isEmpty());
    EXPECT_FALSE(info.DateCreated.isValid());
    EXPECT_FALSE(info.DateLastModified.isValid());
    EXPECT_FALSE(info.DateLastAccessed.isValid());
    EXPECT_FALSE(readOnly.isEnabled());
    EXPECT_FALSE(archive.isEnabled());
    EXPECT_TRUE(missing.isVisible());
    os::setReadOnly(path, false);
}

TEST_F(ModuleRoutinesTest, UncToDriveMapsMountedSharesAndNamesAnUnmountedOne)
{
    const os::MountTable mounts =
        os::MountTable::fromText("//SRV/DATEN /mnt/daten cifs rw 0 0\n/dev/sda1 / ext4 rw 0 0\n");
    EXPECT_EQ(mainwindow::UncToDrive("/home/a.par", ui, &mainWindow, mounts), "/home/a.par");
    EXPECT_EQ(mainwindow::UncToDrive("\\\\srv\\daten\\proj\\a.par", ui, &mainWindow, mounts),
              "/mnt/daten/proj/a.par");
    EXPECT_TRUE(noFurtherBoxes());

    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(mainwindow::UncToDrive("//srv/archiv/a.par", ui, &mainWindow, mounts), "//srv/archiv/a.par");
    EXPECT_TRUE(boxShown("Universalname nach Laufwerksnamen",
                         "Dem Universal-Laufwerksnamen:\r\n\r\n\\\\srv\\archiv\r\n\r\nkonnte kein lokales Laufwerk "
                         "zugeordent werden!\r\n\r\nDie Umsetzung wird beendet.\r\nDas Ergebnis ist unvollständig."));
    EXPECT_TRUE(ui.focusCalls().isEmpty());

    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(mainwindow::UncToDrive("//srv/daten", ui, &mainWindow, mounts), "");
    EXPECT_TRUE(boxShown("Universalname nach Laufwerksname", "Fehler beim Umsetzen Universalname nach Laufwerk!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr. 76"));
}

TEST_F(ModuleRoutinesTest, UncToDriveReadsTheMountsForANetworkPathOnly)
{
    int reads = 0;
    const std::function<os::MountTable()> mounts = [&reads] {
        ++reads;
        return os::MountTable::fromText("//srv/daten /mnt/daten cifs rw 0 0\n");
    };
    EXPECT_EQ(mainwindow::UncToDrive("/home/a.par", ui, &mainWindow, mounts), "/home/a.par");
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(mainwindow::UncToDrive("//srv/daten/a.par", ui, &mainWindow, mounts), "/mnt/daten/a.par");
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
