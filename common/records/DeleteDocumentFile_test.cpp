/*
 * Checks the deletion of a file without any database entry, through the return value, the files
 * left on disk and the boxes shown. Tests queue an answer before a call that is expected to show a
 * box, then compare the box's title and text. noFurtherBoxes afterwards shows that nothing else
 * was told.
 */
#include "common/records/DeleteDocumentFile.h"

#include "platform/cad/LockedFile.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

class DeleteDocumentFileTest : public KelvanaTest {
protected:
    QString file(const QString& name)
    {
        const QString path = rootPath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write("x");
        return path;
    }
};

// What follows the path in the box's text; the tests put the path of the file that stayed in
// front.
const QString kStays = QStringLiteral("\r\n\r\nDie Datei konnte nicht gelöscht werden!\r\n\r\n"
                                      "Mögliche Ursache:\r\n- Datei ist in Bearbeitung.");

// Only the free file goes silently; a read-only or locked one stays and is told in one box.
TEST_F(DeleteDocumentFileTest, AFileIsDeletedOnlyWhenNothingHoldsIt)
{
    enum class Hold { None, ReadOnly, Locked };
    struct Case {
        Hold hold;
        bool gone;
    } const cases[] = {{Hold::None, true}, {Hold::ReadOnly, false}, {Hold::Locked, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hold));
        const QString path = file(QStringLiteral("Welle.par"));
        std::optional<cad::LockedFile> other;
        if (c.hold == Hold::ReadOnly)
            os::setReadOnly(path, true);
        // A reader's lock is enough, because the deletion opens the file for writing before
        // removing it.
        if (c.hold == Hold::Locked)
            other.emplace(cad::LockedFile::open(path, cad::LockedFile::Access::Read, QStringLiteral("test")));
        if (!c.gone)
            ui.queueAnswer(ui::Answer::Ok);
        EXPECT_EQ(records::DeleteDocumentFile(ui, nullptr, path), c.gone);
        EXPECT_EQ(QFile::exists(path), !c.gone);
        if (!c.gone) {
            EXPECT_TRUE(boxShown(QStringLiteral("Fehler: Löschen Datei"), path + kStays));
        }
        EXPECT_TRUE(noFurtherBoxes());
        // Releases the file and lifts its protection so that the next round can write it afresh.
        other.reset();
        os::setReadOnly(path, false);
        QFile::remove(path);
    }
}

// A folder and a link with a document's ending, and a regular file without one: each must stay and
// be told.
TEST_F(DeleteDocumentFileTest, OnlyARegularDocumentFileIsDeleted)
{
    const QString target = file(QStringLiteral("Ziel.par"));
    const QString folder = rootPath(QStringLiteral("Ordner.par"));
    QDir().mkpath(folder);
    const QString link = rootPath(QStringLiteral("Verweis.par"));
    QFile::link(target, link);
    const QString text = file(QStringLiteral("Notiz.txt"));
    for (const QString& path : {folder, link, text}) {
        SCOPED_TRACE(path.toStdString());
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_FALSE(records::DeleteDocumentFile(ui, nullptr, path));
        // The second half is for the link itself, since exists() looks at its target.
        EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        EXPECT_TRUE(boxShown(QStringLiteral("Fehler: Löschen Datei"), path + kStays));
    }
    // Deleting through the link would have taken this file.
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(noFurtherBoxes());
}

// The result speaks of the assembly alone: it is true even when the configuration file stays.
TEST_F(DeleteDocumentFileTest, AnAssemblyTakesItsConfigurationFileAlong)
{
    struct Case {
        QString assembly;
        bool withConfiguration;
        bool configurationReadOnly;
    } const cases[] = {{QStringLiteral("Getriebe.asm"), true, false},
                       {QStringLiteral("Getriebe.ASM"), true, false},
                       {QStringLiteral("Getriebe.asm"), false, false},
                       {QStringLiteral("Getriebe.asm"), true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assembly.toStdString());
        const QString path = file(c.assembly);
        const QString configuration = rootPath(QStringLiteral("Getriebe.cfg"));
        if (c.withConfiguration)
            file(QStringLiteral("Getriebe.cfg"));
        if (c.configurationReadOnly)
            os::setReadOnly(configuration, true);
        // Only the protected configuration file brings up a box; a missing one is passed over
        // silently.
        if (c.configurationReadOnly)
            ui.queueAnswer(ui::Answer::Ok);
        EXPECT_TRUE(records::DeleteDocumentFile(ui, nullptr, path));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(QFile::exists(configuration), c.configurationReadOnly);
        if (c.configurationReadOnly) {
            // The box names the configuration file, not the assembly, which is already gone.
            EXPECT_TRUE(boxShown(QStringLiteral("Fehler: Löschen Datei"), configuration + kStays));
        }
        EXPECT_TRUE(noFurtherBoxes());
        os::setReadOnly(configuration, false);
        QFile::remove(configuration);
    }
}

}  // namespace
