/*
 * Gives each test its own folders and checks the boxes its scripted ui has shown. SetUp points the
 * program's folders at the temporary root, and TearDown reports leftover answers before it undoes
 * that. The box checks share checkedBoxes_, an index into the ui's list of boxes, so a test must
 * check boxes in the order they appeared.
 */
#include "testing/core/KelvanaTest.h"

#include "platform/os/Folders.h"
#include "platform/runtime/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void KelvanaTest::SetUp()
{
    // A failure here leaves SetUp at once, before any folder is redirected, and GoogleTest then
    // skips the test body but still runs TearDown.
    ASSERT_TRUE(root_.isValid()) << "no temporary folder";
    os::redirectFolders(root_.path());
    runtime::Clock::reset();
    ui.setFailureHandler([](const QString& problem) { ADD_FAILURE() << problem.toStdString(); });
}

void KelvanaTest::TearDown()
{
    // An answer still queued means that the code under test never asked the question the test
    // expected.
    for (const QString& unused : ui.unusedAnswers())
        ADD_FAILURE() << "never asked for: " << unused.toStdString();
    runtime::Clock::reset();
    os::redirectFolders(QString());
}

::testing::AssertionResult KelvanaTest::boxShown(const QString& title, const QString& text)
{
    return nextBox(title, text, false);
}

::testing::AssertionResult KelvanaTest::boxShownContaining(const QString& title, const QString& textPart)
{
    return nextBox(title, textPart, true);
}

::testing::AssertionResult KelvanaTest::noFurtherBoxes() const
{
    // Does not move checkedBoxes_, so a test may go on checking boxes after it.
    if (checkedBoxes_ >= ui.boxes().size())
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "further boxes were shown:";
    for (qsizetype i = checkedBoxes_; i < ui.boxes().size(); ++i)
        failure << "\n  " << ui::describe(ui.boxes().at(i)).toStdString();
    return failure;
}

::testing::AssertionResult KelvanaTest::nextBox(const QString& title, const QString& text, bool contains)
{
    if (checkedBoxes_ >= ui.boxes().size())
        return ::testing::AssertionFailure() << "no further box was shown; expected \"" << title.toStdString()
                                             << "\" / \"" << text.toStdString() << '"';
    // The index moves on even when the comparison below fails, so one wrong box does not shift the
    // later checks: after a mismatch on box 1, the next call looks at box 2.
    const ui::Box& box = ui.boxes().at(checkedBoxes_++);
    const bool textMatches = contains ? box.text.contains(text) : box.text == text;
    if (box.title == title && textMatches)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected \"" << title.toStdString() << "\" / "
                                         << (contains ? "containing " : "") << '"' << text.toStdString()
                                         << "\" but got " << ui::describe(box).toStdString();
}

QString KelvanaTest::writeRootFile(const QString& relative, const QByteArray& bytes) const
{
    const QString path = rootPath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too, and the path is returned either way.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
    return path;
}

bool KelvanaTest::writePathFile(const QString& database) const
{
    const QString path =
        os::homeFolder() + QStringLiteral("/Dokumente und Einstellungen Kelvana/Datenbank_Pfad/Kelvana.ini");
    QFile file(path);
    // The folder must exist before open() can create the file, and && keeps that order. The size
    // compared is that of the UTF-8 bytes, which exceeds the character count when the path has
    // umlauts.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
           && file.write(database.toUtf8()) == database.toUtf8().size();
}
