/*
 * Runs the opener through to the program that receives the file, using the desktop's real gio on a
 * program registry that lasts for one test. DesktopRegistry turns the XDG variables to folders
 * below the test's root and registers a script that keeps what it was given, so the bytes that
 * arrived can be compared with those of the file. The registry has to stand before openWithDesktop
 * is called, because gio inherits the environment when it starts. The first test asks only the
 * judge and starts no program.
 */
#include "platform/os/DesktopOpener.h"

#include "platform/os/DocumentJudge.h"
#include "platform/os/Folders.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/OpenedCopies.h"
#include "testing/core/KelvanaTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <utility>
#include <vector>

namespace {

class DesktopOpenerTest : public KelvanaTest {};

// Whether the file at path, opened as the opener opens it, is judged a document.
bool opensAsDocument(const QString& path)
{
    const os::PathParts parts = os::splitPath(path);
    const os::OpenFile file = os::OpenFolder::openRoot(parts.folder).openFile(parts.name);
    // A file that did not open counts as no document, and the judge is not asked.
    return file.isOpen() && os::isDocument(file, parts.name);
}

// A Windows program's start: the DOS header whose e_lfanew points at "PE\0\0".
QByteArray windowsProgram()
{
    // Offsets decide here: 2 bytes "MZ" and 0x3A filler bytes end at 0x3C, where the four bytes of
    // e_lfanew hold 0x80, lowest byte first. That makes 0x40 bytes, so the padding adds another
    // 0x40 and "PE\0\0" lands at 0x80. The pieces holding zero bytes are given with their length,
    // as a plain literal would end at the first zero.
    QByteArray bytes("MZ");
    bytes.append(QByteArray(0x3A, '\x90'));
    bytes.append(QByteArray("\x80\0\0\0", 4));
    bytes.append(QByteArray(0x80 - bytes.size(), '\0'));
    bytes.append(QByteArray("PE\0\0\x4c\x01", 6));
    return bytes.append(QByteArray(200, '\0'));
}

TEST_F(DesktopOpenerTest, OnlyDocumentsOpenJudgedByTheirContentAndTheirNamesTypeNeverByTheirModeBits)
{
    QFile program(QStringLiteral("/bin/true"));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    const QByteArray elf = program.readAll();
    // The same 512 bytes serve Welle.dft, which opens, and Setup.msi, which does not, so between
    // those two the name alone decides.
    const QByteArray ole = QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8) + QByteArray(504, '\0');
    struct Case {
        const char* name;
        QByteArray bytes;
        bool opens;
    };
    // Three cases begin with "MZ". Teile.csv is 63 bytes long, too short to hold the four-byte
    // offset at 0x3C, and opens as text. Teile.txt holds 0x40 there with "PE\0\0" right behind it,
    // the smallest form of a program, and is refused. Teile is plain text too but has no suffix to
    // speak for it, and is refused. START.BAT shows that the case of a suffix makes no difference.
    const Case cases[] = {
        {"Notiz.txt", "Ein Text\n", true},
        {"Plan.pdf", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n", true},
        {"Welle.dft", ole, true},
        {"Teile.csv", "MZ-Nummer;Benennung;Werkstoff\r\n4711;Welle;C45\r\n4712;Nabe;S235\r\n", true},
        {"Teile.txt", QByteArray("MZ") + QByteArray(0x3A, 'x') + QByteArray("\x40\0\0\0PE\0\0", 8), false},
        {"Bericht.txt", windowsProgram(), false},
        {"Teile", "MZ-Nummer;Benennung\r\n4711;Welle\r\n", false},
        {"lauf.ksh", "#!/bin/ksh\necho hallo\n", false},
        {"lauf.ps1", "#!/usr/bin/env pwsh\nWrite-Host 1\n", false},
        {"Zeichnung.pdf", "[Desktop Entry]\nType=Application\nExec=x\n", false},
        {"Plan.tif", elf, false},
        {"start.sh", "echo hallo\n", false},
        {"Starter.desktop", "Notiz\n", false},
        {"Setup.msi", ole, false},
        {"Bestellung.url", "[InternetShortcut]\r\nURL=http://example.invalid/\r\n", false},
        {"START.BAT", "echo hallo\r\n", false},
        {"Pruefen.vbs", "MsgBox 1\r\n", false},
        {"Werkzeug.jar", QByteArray("PK\x03\x04", 4) + QByteArray(26, '\0'), false},
        {"Paket.deb", "!<arch>\ndebian-binary   ", false},
        {"Notiz.txt.lnk", "L\0\0\0", false},
    };
    for (const Case& c : cases) {
        const QString path = writeRootFile(QString::fromLatin1(c.name), c.bytes);
        // As every file of a Windows share mounted with file_mode=0755 or of a USB stick.
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                     | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        EXPECT_EQ(opensAsDocument(path), c.opens) << c.name;
    }
    EXPECT_FALSE(opensAsDocument(rootPath(QStringLiteral("fehlt.txt"))));
    EXPECT_FALSE(opensAsDocument(root()));
    // Notiz.txt itself was accepted in the table, so only the link can be the reason for this
    // refusal.
    ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("Notiz.txt")), rootPath(QStringLiteral("Verweis.txt"))));
    EXPECT_FALSE(opensAsDocument(rootPath(QStringLiteral("Verweis.txt"))));
}

// The desktop's program registry of the test alone: one program for text files when
// withProgram, none otherwise. The program keeps what it was given in shownPath().
class DesktopRegistry {
public:
    DesktopRegistry(const QString& root, bool withProgram) : shown_(root + QStringLiteral("/gezeigt"))
    {
        const QString data = root + QStringLiteral("/xdg-data");
        const QString config = root + QStringLiteral("/xdg-config");
        QDir().mkpath(data + QStringLiteral("/applications"));
        QDir().mkpath(config);
        if (withProgram) {
            const QString program = root + QStringLiteral("/zeigen");
            // The script writes to a second name and then renames it, because shown() takes the
            // mere existence of the file as the sign that it is complete. Writing to the final
            // name directly could let it read half the content.
            write(program, "#!/bin/sh\ncat \"$1\" > \"" + QFile::encodeName(shown_) + ".neu\"\nmv \""
                               + QFile::encodeName(shown_) + ".neu\" \"" + QFile::encodeName(shown_) + "\"\n");
            QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            // The opener puts the file's path in place of %f, and the script receives it as $1.
            write(data + QStringLiteral("/applications/kelvana-zeigen.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Zeigen\nMimeType=text/plain;\nExec=" + program.toUtf8() + " %f\n");
            write(config + QStringLiteral("/mimeapps.list"), "[Default Applications]\ntext/plain=kelvana-zeigen.desktop\n");
        }
        // Both the user's and the system's folders are redirected. With only one of them changed,
        // a program installed on the machine could take the file, and the registry without a
        // program would not be empty.
        for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", data}, std::pair{"XDG_DATA_DIRS", data},
                                          std::pair{"XDG_CONFIG_HOME", config}, std::pair{"XDG_CONFIG_DIRS", config}})
            set(name, QFile::encodeName(value));
    }
    ~DesktopRegistry()
    {
        // The values go back in the order they were saved, which restores the environment as long
        // as each name is set once per registry.
        for (const Saved& saved : saved_) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

    // Sets an environment variable for the registry's lifetime.
    void set(const char* name, const QByteArray& value)
    {
        // The old value has to be read before the new one replaces it.
        saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value);
    }

    // What the program was given, once it has run.
    QByteArray shown() const
    {
        // gio may end before the program it started has written anything, so Started does not mean
        // that the file is there yet. The wait looks every 20 ms and gives up after two minutes;
        // the text returned then matches no expected content.
        QDeadlineTimer patience(std::chrono::minutes(2));
        while (!QFile::exists(shown_) && !patience.hasExpired())
            QThread::msleep(20);
        QFile file(shown_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(nichts gezeigt)");
    }

    // ASSERT_TRUE leaves the function it stands in and needs one that returns void, which a
    // constructor is not. A failure ends only this call, while the caller goes on.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    struct Saved {
        // Only the pointer is kept, so the name must outlive the registry, as a string literal
        // does.
        const char* name;
        QByteArray value;
        // qgetenv gives an empty array both for an empty variable and for one not set; this tells
        // them apart, so that the destructor can remove the latter again.
        bool set;
    };
    QString shown_;
    std::vector<Saved> saved_;
};

TEST_F(DesktopOpenerTest, TheOpenerSaysWhetherAProgramTookTheFile)
{
    const QString order = writeRootFile(QStringLiteral("Auftrag.txt"), "P L O T A U F T R A G\r\n");
    {
        // The block ends this registry and restores the environment before the next one is built.
        const DesktopRegistry none(root(), false);
        EXPECT_EQ(os::openWithDesktop(order), os::OpenResult::NotStarted) << "no program for text files";
    }
    {
        const DesktopRegistry registry(root(), true);
        EXPECT_EQ(os::openWithDesktop(order), os::OpenResult::Started);
        EXPECT_EQ(registry.shown(), "P L O T A U F T R A G\r\n");
    }
    // Both of these calls end before gio would be started, so they need no registry.
    EXPECT_EQ(os::openWithDesktop(rootPath(QStringLiteral("fehlt.txt"))), os::OpenResult::Missing);
    EXPECT_EQ(os::openWithDesktop(QStringLiteral("/bin/true")), os::OpenResult::Refused);
}

// Someone with write access to the folder swaps the file for a script after it was judged,
// just before the desktop's opener looks: the program gets what was judged all the same.
TEST_F(DesktopOpenerTest, TheProgramGetsWhatWasJudgedWhenTheFileIsSwappedBeforeTheOpenerLooks)
{
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    ASSERT_FALSE(gio.isEmpty());
    const QString order = writeRootFile(QStringLiteral("Auftrag.txt"), "P L O T A U F T R A G\r\n");
    // The registered program only copies bytes and runs nothing, so if the swap reached it, this
    // text would turn up in shown().
    const QString script = writeRootFile(QStringLiteral("Tausch"), "#!/bin/sh\nrm -rf \"$HOME\"\n");
    const QString bin = rootPath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // By the time this script runs, openWithDesktop has made and judged its copy. The script moves
    // Tausch over the original and then becomes the real gio with the same arguments, so gio's
    // exit code reaches the opener unchanged.
    DesktopRegistry::write(bin + QStringLiteral("/gio"), "#!/bin/sh\nmv -f \"" + QFile::encodeName(script) + "\" \""
                                                             + QFile::encodeName(order) + "\"\nexec \""
                                                             + QFile::encodeName(gio) + "\" \"$@\"\n");
    QFile(bin + QStringLiteral("/gio")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    DesktopRegistry registry(root(), true);
    // The opener starts gio by name, so the folder has to come first in PATH. Setting it through
    // the registry puts the old PATH back at the end of the test.
    registry.set("PATH", QFile::encodeName(bin) + ':' + qgetenv("PATH"));

    EXPECT_EQ(os::openWithDesktop(order), os::OpenResult::Started);
    EXPECT_EQ(registry.shown(), "P L O T A U F T R A G\r\n");
}

// The copies of a program run that has ended go with the next opening; those of a run
// that goes on stay.
TEST_F(DesktopOpenerTest, CopiesOfEndedRunsGoWithTheNextOpening)
{
    const QString copies = os::openedCopiesFolder();
    const QString ended = copies + QStringLiteral("/lauf-alt");
    const QString running = copies + QStringLiteral("/lauf-laeuft");
    ASSERT_TRUE(os::preparePrivateFolder(copies));
    // writeRootFile takes a name relative to the root, while the copies folder is given as a full
    // path.
    writeRootFile(QDir(root()).relativeFilePath(ended + QStringLiteral("/abc/Plan.pdf")), "%PDF-1.4\n");
    writeRootFile(QDir(root()).relativeFilePath(running + QStringLiteral("/def/Plan.pdf")), "%PDF-1.4\n");
    // The held lease is what sets this run apart from lauf-alt, which has none. It stays held
    // until the test ends, so it covers the opening below.
    const os::InstanceLock otherRun(running + QStringLiteral("/.lease"));
    ASSERT_TRUE(otherRun.isHeld());
    const QString order = writeRootFile(QStringLiteral("Auftrag.txt"), "P L O T A U F T R A G\r\n");
    const DesktopRegistry registry(root(), true);

    EXPECT_EQ(os::openWithDesktop(order), os::OpenResult::Started);
    EXPECT_EQ(registry.shown(), "P L O T A U F T R A G\r\n");
    // The whole folder of the ended run is gone, not just the copy in it.
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_TRUE(QFileInfo::exists(running + QStringLiteral("/def/Plan.pdf")));
}

}  // namespace
