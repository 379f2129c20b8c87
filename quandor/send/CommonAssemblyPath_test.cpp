/*
 * Checks the common folder for documents on one drive and the boxes for a document on another. The
 * fixture replaces the mount point lookup with fixed drives, so no such paths need to exist. Boxes
 * are announced to the ui before the call that should raise them, together with the answer where
 * one is asked for.
 */
#include "quandor/send/CommonAssemblyPath.h"

#include "testing/core/KelvanaTest.h"

namespace {

class CommonAssemblyPathTest : public KelvanaTest {
protected:
    // Drives by the first folder below /mnt, else the root.
    static QString driveOf(const QString& path)
    {
        for (const char* drive : {"/mnt/c", "/mnt/d"})
            if (path.startsWith(QLatin1String(drive) + '/'))
                return QLatin1String(drive);
        return QStringLiteral("/");
    }
    QString common(const QString& main, const QStringList& others, bool& cancel, bool fromWorkList = false)
    {
        // The main assembly goes into the documents as well, because CommonAssemblyPath counts it
        // among them.
        send::CommonFolderRequest request{ui, nullptr, main, QStringList{main} + others, fromWorkList, &driveOf};
        return send::CommonAssemblyPath(request, cancel);
    }
};

TEST_F(CommonAssemblyPathTest, DeepestFolderSharedByAllDocuments)
{
    struct Case {
        QString main;
        QStringList others;
        QString expected;
    };
    const QString main = "/mnt/c/Konstr/Proj/A/main.asm";
    // A document deeper than the main assembly does not lower the result below the main assembly's
    // own folder, and one lying higher pulls it up to its own folder. The last two cases use the
    // root drive, once with a shared folder and once with none.
    for (const Case& c : {
             Case{main, {"/mnt/c/Konstr/Proj/A/p1.par", "/mnt/c/Konstr/Proj/B/p2.par"}, "/mnt/c/Konstr/Proj"},
             // Folders whose names differ in letter case are two folders.
             Case{main, {"/mnt/c/Konstr/Proj/A/p1.par", "/mnt/c/KONSTR/proj/a/p2.par"}, "/mnt/c"},
             Case{main, {"/mnt/c/Konstr/Proj/A/p1.par", "/mnt/c/Konstr/Proj/a/p2.par"}, "/mnt/c/Konstr/Proj"},
             Case{main, {"/mnt/c/Konstr/Proj/A/X/Y/p1.par"}, "/mnt/c/Konstr/Proj/A"},
             Case{main, {"/mnt/c/Konstr/p1.par"}, "/mnt/c/Konstr"},
             Case{main, {"/mnt/c/Andere/p1.par"}, "/mnt/c"},
             Case{main, {}, ""},
             Case{"/Konstr/A/main.asm", {"/Konstr/B/p.par"}, "/Konstr"},
             Case{"/Konstr/A/main.asm", {"/Anders/p.par"}, "/"},
         }) {
        bool cancel = false;
        EXPECT_EQ(common(c.main, c.others, cancel), c.expected) << c.others.join(',').toStdString();
        EXPECT_FALSE(cancel);
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(CommonAssemblyPathTest, ADocumentOnAnotherDriveIsAskedAboutOrOnlyReported)
{
    const QString main = "/mnt/c/Konstr/Proj/A/main.asm";
    // p1.par shares all three folders with the main assembly, yet the expected result after going
    // on is only "/mnt/c", because p2.par on the other drive matches at no level.
    const QStringList others{"/mnt/c/Konstr/Proj/A/p1.par", "/mnt/d/Teile/p2.par"};
    const QString text = "/mnt/d/Teile/p2.par\r\n\r\nIn der Baugruppe ist ein Teil mit einem anderen "
                         "Laufwerksbuchstaben\r\nals die Hauptbaugruppe enthalten!\r\n\r\n"
                         "Es kann für dieses Teil kein gemeinsamer Pfadname erstellt werden.";

    ui.expectBox("Kein gemeinsamer Pfadname", text + "\r\n\r\nMöchten Sie mit dem Kopiervorgang fortfahren?",
                 ui::Answer::No);
    bool cancel = false;
    EXPECT_EQ(common(main, others, cancel), "");
    EXPECT_TRUE(cancel);

    ui.expectBox("Kein gemeinsamer Pfadname", text + "\r\n\r\nMöchten Sie mit dem Kopiervorgang fortfahren?",
                 ui::Answer::Yes);
    // cancel is still true from the No above, so this also shows that Yes resets it.
    EXPECT_EQ(common(main, others, cancel), "/mnt/c");
    EXPECT_FALSE(cancel);

    // From the work list the box carries no question and needs no answer, and the run goes on.
    ui.expectBox("Kein gemeinsamer Pfadname", text);
    EXPECT_EQ(common(main, others, cancel, true), "/mnt/c");
}

}  // namespace
