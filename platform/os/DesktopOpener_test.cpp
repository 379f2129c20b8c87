#include "platform/os/DesktopOpener.h"

#include "testing/core/KelvanaTest.h"

#include <QFile>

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

}  // namespace
