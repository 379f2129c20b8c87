#include "platform/os/DesktopOpener.h"

#include "testing/core/KelvanaTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <chrono>
#include <utility>
#include <vector>

namespace {

class DesktopOpenerTest : public KelvanaTest {};

TEST_F(DesktopOpenerTest, OnlyDocumentsOpenJudgedByTheirContentAndTheirNamesType)
{
    QFile program(QStringLiteral("/bin/true"));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    const QByteArray elf = program.readAll();
    struct Case {
        const char* name;
        QByteArray bytes;
        bool opens;
    };
    const Case cases[] = {
        {"Notiz.txt", "Ein Text\n", true},
        {"Plan.pdf", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n", true},
        {"Welle.dft", QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8) + QByteArray(504, '\0'), true},
        {"lauf.ksh", "#!/bin/ksh\necho hallo\n", false},
        {"lauf.ps1", "#!/usr/bin/env pwsh\nWrite-Host 1\n", false},
        {"Zeichnung.pdf", "[Desktop Entry]\nType=Application\nExec=x\n", false},
        {"Plan.tif", elf, false},
        {"start.sh", "echo hallo\n", false},
        {"Starter.desktop", "Notiz\n", false},
        {"Setup.msi", QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8) + QByteArray(504, '\0'), false},
        {"Bestellung.url", "[InternetShortcut]\r\nURL=http://example.invalid/\r\n", false},
        {"START.BAT", "echo hallo\r\n", false},
        {"Pruefen.vbs", "MsgBox 1\r\n", false},
        {"Werkzeug.jar", QByteArray("PK\x03\x04", 4) + QByteArray(26, '\0'), false},
        {"Paket.deb", "!<arch>\ndebian-binary   ", false},
        {"Notiz.txt.lnk", "L\0\0\0", false},
    };
    for (const Case& c : cases) {
        const QString path = rootPath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(os::opensAsDocument(path), c.opens) << c.name;
    }
    EXPECT_FALSE(os::opensAsDocument(rootPath(QStringLiteral("fehlt.txt"))));
    EXPECT_FALSE(os::opensAsDocument(root()));
}

// The desktop's program registry of the test alone: one program for text files when
// withProgram, none otherwise. The program marks each file it is given.
class DesktopRegistry {
public:
    DesktopRegistry(const QString& root, bool withProgram)
    {
        const QString data = root + QStringLiteral("/xdg-data");
        const QString config = root + QStringLiteral("/xdg-config");
        QDir().mkpath(data + QStringLiteral("/applications"));
        QDir().mkpath(config);
        if (withProgram) {
            const QString program = root + QStringLiteral("/zeigen");
            write(program, "#!/bin/sh\ntouch \"$1.gezeigt\"\n");
            QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            write(data + QStringLiteral("/applications/kelvana-zeigen.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Zeigen\nMimeType=text/plain;\nExec=" + program.toUtf8() + " %f\n");
            write(config + QStringLiteral("/mimeapps.list"), "[Default Applications]\ntext/plain=kelvana-zeigen.desktop\n");
        }
        for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", data}, std::pair{"XDG_DATA_DIRS", data},
                                          std::pair{"XDG_CONFIG_HOME", config}, std::pair{"XDG_CONFIG_DIRS", config}}) {
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qputenv(name, QFile::encodeName(value));
        }
    }
    ~DesktopRegistry()
    {
        for (const Saved& saved : saved_) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

private:
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved_;
};

TEST_F(DesktopOpenerTest, TheOpenerSaysWhetherAProgramTookTheFile)
{
    const QString order = rootPath(QStringLiteral("Auftrag.txt"));
    QFile file(order);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("P L O T A U F T R A G\r\n");
    file.close();
    {
        const DesktopRegistry none(root(), false);
        EXPECT_EQ(os::openWithDesktop(order), os::OpenResult::NotStarted) << "no program for text files";
    }
    {
        const DesktopRegistry registry(root(), true);
        EXPECT_EQ(os::openWithDesktop(order), os::OpenResult::Started);
    }
    // The program runs on its own; the mark comes when it has run.
    QDeadlineTimer patience(std::chrono::minutes(2));
    while (!QFile::exists(order + QStringLiteral(".gezeigt")) && !patience.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(order + QStringLiteral(".gezeigt")));
    EXPECT_EQ(os::openWithDesktop(rootPath(QStringLiteral("fehlt.txt"))), os::OpenResult::Missing);
    EXPECT_EQ(os::openWithDesktop(QStringLiteral("/bin/true")), os::OpenResult::Refused);
}

}  // namespace
