// The list, toolbar and status-bar controls the windows are built from.

#include "platform/runtime/Error.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappingCheckBox.h"
#include "platform/ui/WrappingRadioButton.h"
#include "testing/core/OtherUser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates an empty file, or empties one that is there; the QFile closes it on return. The function
// returns void because ASSERT_TRUE needs that, and a failed ASSERT_TRUE leaves this helper alone:
// the calling test is marked as failed but runs on.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(FileListBox, ListsTheFilesOfEveryMaskWithoutRegardToCase)
{
    QTemporaryDir dir;
    // The two spellings of d.dft are two files where the file system tells letter case apart,
    // which this test needs. e.txt matches neither pattern below and must not turn up.
    for (const char* name : {"a.kvdb", "B.KVDB", "c.par", "d.dft", "D.DFT", "e.txt"})
        touch(dir.filePath(QString::fromUtf8(name)));
    // A folder whose name fits the mask shows that the list takes files alone.
    QDir(dir.path()).mkdir(QStringLiteral("sub.kvdb"));

    ui::FileListBox files;
    files.setPattern(QStringLiteral("*.kvdb"));
    files.setPath(dir.path());
    // Sorting disregards case: by character code B.KVDB would stand before a.kvdb.
    EXPECT_EQ(files.fileNames(), (QStringList{"a.kvdb", "B.KVDB"}));

    // A new pattern lists the current folder again without another setPath. Masks are parted by
    // semicolons, and their matches form one sorted list.
    files.setPattern(QStringLiteral("*.par;*.dft"));
    EXPECT_EQ(files.fileNames(), (QStringList{"c.par", "D.DFT", "d.dft"}));

    // A click on a name chooses the file of that name: two names that differ only in letter case are two files.
    EXPECT_TRUE(files.fileName().isEmpty());
    // The counter shows that each clickFile reports one click, also when the name chosen before
    // differs from the new one in case alone.
    int clicks = 0;
    QObject::connect(&files, &ui::FileListBox::fileClicked, [&] { ++clicks; });
    for (const QString& name : {QStringLiteral("d.dft"), QStringLiteral("D.DFT")}) {
        files.clickFile(name);
        EXPECT_EQ(files.fileName(), name);
    }
    EXPECT_EQ(clicks, 2);
}

// Names that are not UTF-8 (Latin-1 bytes an unconverted archive left) stand greyed below
// the files and folders: never chosen, opened or taken as a listed name.
TEST(FileListBox, NamesThatAreNotUtf8StandGreyedBelowAndAreNeverTaken)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("a.par")));
    // These names have to be made through the system calls on raw bytes, since a QString path
    // would be encoded as valid text on its way to the disk.
    const QByteArray raw = QFile::encodeName(dir.path()) + '/';
    // One assertion covers both calls: if open fails it gives -1, and close(-1) fails too. The
    // escape \xFC ends at the dot, as it would swallow any hex digits that followed it.
    ASSERT_EQ(::close(::open(QByteArray(raw + "x\xFC.par").constData(), O_CREAT | O_WRONLY, 0600)), 0);
    ASSERT_EQ(::mkdir(QByteArray(raw + "\xC4lt").constData(), 0700), 0);

    ui::FileListBox files;
    files.setPattern(QStringLiteral("*.par"));
    files.setPath(dir.path());
    EXPECT_EQ(files.fileNames(), QStringList{"a.par"});
    // fileCount leaves the greyed row out, while count, the number of rows in the widget, includes
    // it: 1 against 2.
    EXPECT_EQ(files.fileCount(), 1);
    EXPECT_EQ(files.undecodableNames(), QStringList{"x\\xFC.par"});
    ASSERT_EQ(files.count(), 2);
    // The unreadable byte is shown as four plain characters, a backslash, x, F and C, so that the
    // row has text that can be displayed.
    EXPECT_EQ(files.item(1)->text(), QStringLiteral("x\\xFC.par  (Name nicht lesbar)"));
    // Without flags the row is neither enabled nor selectable.
    EXPECT_EQ(files.item(1)->flags(), Qt::NoItemFlags);

    ui::DirListBox folders;
    folders.setPath(dir.path());
    ASSERT_EQ(folders.count(), 1);
    EXPECT_EQ(folders.item(0)->flags(), Qt::NoItemFlags);
    int changes = 0;
    QObject::connect(&folders, &ui::DirListBox::changed, [&] { ++changes; });
    // The signal is emitted directly, so it reaches the list's handler although the row is
    // disabled. The handler itself has to turn the row away, not just the widget's mouse handling.
    Q_EMIT folders.itemDoubleClicked(folders.item(0));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(folders.path(), QDir::cleanPath(dir.path()));
}

// Checks that choosing several files has to be switched on, and that isSelected answers by row. No
// pattern is set, so the .par files are listed by the pattern the box starts with.
TEST(FileListBox, ChoosesSeveralFilesWhenAsked)
{
    QTemporaryDir dir;
    for (const char* name : {"a.par", "b.par", "c.par"})
        touch(dir.filePath(QString::fromUtf8(name)));
    ui::FileListBox files;
    files.setPath(dir.path());
    EXPECT_EQ(files.selectionMode(), QAbstractItemView::SingleSelection);
    files.setMultiSelect(true);
    EXPECT_EQ(files.selectionMode(), QAbstractItemView::ExtendedSelection);
    // Rows 0 and 2 with a gap between them: in single selection the second call would have taken
    // the selection away from the first row.
    files.item(0)->setSelected(true);
    files.item(2)->setSelected(true);
    EXPECT_TRUE(files.isSelected(0));
    EXPECT_FALSE(files.isSelected(1));
    EXPECT_TRUE(files.isSelected(2));
    // Row 3 lies past the last of the three files; asking for it gives false and is no error.
    EXPECT_FALSE(files.isSelected(3));
}

// Follows a folder list through a first folder, the same folder again and the root, counting the
// change signals. The parent is told by parentPath and has no row of its own, so the folder "one"
// shows a single entry.
TEST(DirListBox, OpensFoldersAndKnowsTheParentUpToTheDrivesRoot)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("one/two"));
    ui::DirListBox folders;
    int changes = 0;
    QObject::connect(&folders, &ui::DirListBox::changed, [&] { ++changes; });

    folders.setPath(dir.filePath(QStringLiteral("one")));
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(folders.count(), 1);
    EXPECT_EQ(folders.item(0)->text(), QStringLiteral("two"));
    EXPECT_EQ(folders.parentPath(), QDir::cleanPath(dir.path()));

    folders.setPath(dir.filePath(QStringLiteral("one")));
    EXPECT_EQ(changes, 1) << "the same folder again is no change";

    folders.setPath(QStringLiteral("/"));
    // An empty parent path is the sign that there is no way further up.
    EXPECT_TRUE(folders.parentPath().isEmpty());
}

// A tree the test's ordinary user may enter, with a folder only its owner (root) may read.
class UnreadableFolderTest : public ::testing::Test {
protected:
    // Builds the tree as root. A skip or a failed ASSERT here also keeps the test's body from
    // running, so the tests below can rely on the whole tree being there.
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "the folder needs an owner other than the test's user";
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Offen/Unter")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Privat/Innen")));
        touch(path("Offen/a.par"));
        touch(path("Privat/p.par"));
        // Comes last, once everything inside Privat has been made.
        ASSERT_TRUE(makeOwnersOnlyFolder(path("Privat"), {dir.path()}));
    }
    QString path(const QString& relative) const { return dir.filePath(relative); }

    // As a member of the fixture the folder outlives the FilesAsOtherUser object of a test, which
    // is destroyed when the test's body ends. The tree is thus removed after that object is gone.
    QTemporaryDir dir;
};

// Each folder that cannot be listed, with the number of its error.
struct Unlisted {
    // Relative to the fixture's temporary folder.
    const char* folder;
    int number;
};
// Privat exists but may not be read, which gives 70. A folder that is missing and a path that
// names a file both give 76, so a file is reported like a folder that is not there.
constexpr Unlisted kUnlisted[] = {{"Privat", 70}, {"Fehlt", 76}, {"Offen/a.par", 76}};

// After a failed setPath the file list must stand on nothing: keeping the old names would show
// files of one folder while the caller had asked for another. A folder list behaves differently
// and stays where it was.
TEST_F(UnreadableFolderTest, AFileListTellsAFolderItCannotListAndShowsNoFileOfTheFolderBefore)
{
    ui::FileListBox files;
    const FilesAsOtherUser otherUser;
    // Without the change of user root could read Privat, and the case that expects 70 would fail
    // for a reason that has nothing to do with the list.
    ASSERT_TRUE(otherUser.acting());
    for (const Unlisted& unlisted : kUnlisted) {
        const QString folder = path(QString::fromUtf8(unlisted.folder));
        SCOPED_TRACE(unlisted.folder);
        // Each round starts again from a folder with a file in it, so that there are names which
        // the failure has to clear.
        files.setPath(path("Offen"));
        ASSERT_EQ(files.fileNames(), QStringList{"a.par"});
        // A try block instead of EXPECT_THROW, because the number and the description of the error
        // are checked as well. ADD_FAILURE notes a missing error and lets the remaining checks
        // run.
        try {
            files.setPath(folder);
            ADD_FAILURE() << "listed as empty";
        } catch (const runtime::Error& error) {
            EXPECT_EQ(error.number(), unlisted.number);
            EXPECT_TRUE(error.description().contains(folder)) << qPrintable(error.description());
        }
        EXPECT_TRUE(files.fileNames().isEmpty());
        EXPECT_TRUE(files.path().isEmpty()) << "the list stands on no folder";
        // Setting a pattern lists anew, so this would bring a.par back if the list still
        // remembered Offen. The pattern stays set for the next rounds, where a.par still has to
        // match it.
        files.setPattern(QStringLiteral("*.*"));
        EXPECT_TRUE(files.fileNames().isEmpty()) << "a new pattern brings back no file of the folder before";
    }
}

// A folder that cannot be opened leaves path, rows and change count of the folder list as they
// were, so whoever follows the changed signal never hears of the failed attempt.
TEST_F(UnreadableFolderTest, AFolderListThatCannotOpenAFolderStaysInItsOwn)
{
    ui::DirListBox folders;
    int changes = 0;
    QObject::connect(&folders, &ui::DirListBox::changed, [&] { ++changes; });
    const FilesAsOtherUser otherUser;
    ASSERT_TRUE(otherUser.acting());
    folders.setPath(path("Offen"));
    ASSERT_EQ(changes, 1);
    for (const Unlisted& unlisted : kUnlisted) {
        SCOPED_TRACE(unlisted.folder);
        try {
            folders.setPath(path(QString::fromUtf8(unlisted.folder)));
            ADD_FAILURE() << "opened as empty";
        } catch (const runtime::Error& error) {
            EXPECT_EQ(error.number(), unlisted.number);
        }
        EXPECT_EQ(folders.path(), QDir::cleanPath(path("Offen")));
        // Has to be an ASSERT, as the next line uses item(0), which is null in an empty list.
        ASSERT_EQ(folders.count(), 1);
        EXPECT_EQ(folders.item(0)->text(), QStringLiteral("Unter"));
        EXPECT_EQ(changes, 1);
    }
}

// The exception to staying put: when the folder that fails is the one the list stands on, its rows
// are no longer backed by anything readable and go, while the path is kept.
TEST_F(UnreadableFolderTest, AFolderListWhoseOwnFolderCanNoLongerBeListedShowsNoneOfItsFolders)
{
    ui::DirListBox folders;
    folders.setPath(path("Privat"));  // root may read it
    ASSERT_EQ(folders.count(), 1);
    const FilesAsOtherUser otherUser;
    ASSERT_TRUE(otherUser.acting());
    // The same path is read from the disk again. Setting it twice gives no change signal, but it
    // does find out that the folder has become unreadable.
    EXPECT_THROW(folders.setPath(path("Privat")), runtime::Error);
    EXPECT_EQ(folders.count(), 0);
    EXPECT_EQ(folders.path(), QDir::cleanPath(path("Privat")));
}

// On a double click no caller of setPath is there to catch the error, so it arrives through the
// openFailed signal instead of as an exception.
TEST_F(UnreadableFolderTest, ADoubleClickOnAFolderThatCannotBeOpenedIsToldAndMovesNothing)
{
    ui::DirListBox folders;
    // Filled before the change of user; the two rows are Offen and Privat.
    folders.setPath(dir.path());
    ASSERT_EQ(folders.count(), 2);
    QList<int> failures;
    QObject::connect(&folders, &ui::DirListBox::openFailed,
                     [&](const runtime::Error& error) { failures.append(error.number()); });
    const FilesAsOtherUser otherUser;
    ASSERT_TRUE(otherUser.acting());
    Q_EMIT folders.itemDoubleClicked(folders.findItems(QStringLiteral("Privat"), Qt::MatchExactly).constFirst());
    EXPECT_EQ(failures, QList<int>{70});
    EXPECT_EQ(folders.path(), QDir::cleanPath(dir.path()));
    EXPECT_EQ(folders.count(), 2);
    // The failure leaves the list usable: the next folder opens, and the count of failures stays
    // at one.
    Q_EMIT folders.itemDoubleClicked(folders.findItems(QStringLiteral("Offen"), Qt::MatchExactly).constFirst());
    EXPECT_EQ(folders.path(), QDir::cleanPath(path("Offen")));
    EXPECT_EQ(failures.size(), 1);
}

// The machine's drives never widen a window: a drive list asks for its short names whole,
// a long name takes room only where the window has it and is shortened where it has none.
TEST(DriveListBox, ALongDriveNameTakesRoomOnlyWhereTheWindowHasIt)
{
    const QString deep = QStringLiteral("/media/mueller/Projektablage [//fs01/konstruktion]");
    // Builds a list from given names alone. clear() removes whatever the new box holds, so that
    // the widths compared below do not depend on the drives of the machine that runs the test.
    const auto listOf = [](const QStringList& names) {
        auto drives = std::make_unique<ui::DriveListBox>();
        drives->clear();
        for (const QString& name : names)
            drives->addItem(name, name);
        return drives;
    };
    const auto root = listOf({QStringLiteral("/")});
    const auto withDeep = listOf({QStringLiteral("/"), deep});
    EXPECT_GT(root->minimumSizeHint().width(), root->fontMetrics().horizontalAdvance(u'/')) << "the root shows whole";
    EXPECT_EQ(withDeep->minimumSizeHint().height(), root->minimumSizeHint().height());
    // The least width stays below half of what the long name needs, so a layout can make the box
    // narrower than its longest entry.
    EXPECT_LT(withDeep->minimumSizeHint().width(), withDeep->fontMetrics().horizontalAdvance(deep) / 2);
    EXPECT_GT(withDeep->sizeHint().width(), withDeep->fontMetrics().horizontalAdvance(deep)) << "whole where there is room";
    // Only the current entry is drawn in the closed box, so the long name must be chosen before
    // elided() can tell anything about it.
    withDeep->setCurrentIndex(1);
    withDeep->resize(withDeep->minimumSizeHint());
    EXPECT_TRUE(withDeep->elided()) << "shortened where there is none";
    withDeep->resize(withDeep->sizeHint());
    EXPECT_FALSE(withDeep->elided());
}

// Buttons are numbered from 1 and separators take a number too, which leaves 0 free as the answer
// of indexOf for an unknown caption.
TEST(ToolBar, ButtonsByIndexWithStyleAndPressedState)
{
    ui::ToolBar bar;
    EXPECT_EQ(bar.addButton(QStringLiteral("Öffnen")), 1);
    EXPECT_EQ(bar.addSeparatorButton(), 2);
    EXPECT_EQ(bar.addButton(QStringLiteral("DB Viewer")), 3);
    EXPECT_EQ(bar.indexOf(QStringLiteral("DB Viewer")), 3);
    EXPECT_EQ(bar.indexOf(QStringLiteral("Fehlt")), 0);

    QList<int> clicked;
    QObject::connect(&bar, &ui::ToolBar::buttonClicked, [&](int index) { clicked.append(index); });
    bar.click(3);
    EXPECT_EQ(clicked, QList<int>{3});
    EXPECT_FALSE(bar.value(3)) << "a plain button does not stay pressed";

    // The style of a button can change after it was added. The pressed state then set is turned
    // round by the click: true before, false after.
    bar.setStyle(3, ui::ButtonStyle::Check);
    bar.setValue(3, true);
    EXPECT_TRUE(bar.value(3));
    bar.click(3);
    EXPECT_FALSE(bar.value(3)) << "a check button toggles on its click";

    // Going back to the plain style while the button is pressed must not leave it stuck: setValue
    // can still release it.
    bar.setValue(3, true);
    bar.setStyle(3, ui::ButtonStyle::Default);
    bar.setValue(3, false);
    EXPECT_FALSE(bar.value(3));
    EXPECT_EQ(bar.style(2), ui::ButtonStyle::Separator);

    bar.setStyle(1, ui::ButtonStyle::DropDown);
    EXPECT_EQ(bar.style(1), ui::ButtonStyle::DropDown);
    bar.setButtonVisible(1, false);
    EXPECT_FALSE(bar.buttonVisible(1));
    // The bar has three entries, so 4 is the first index out of range; it throws and is not
    // quietly ignored.
    EXPECT_THROW(bar.caption(4), std::out_of_range);
}

// Watches both signals, so that a press of the arrow can be told from a click on the button
// itself.
TEST(ToolBar, TheArrowOfADropDownButtonReportsItselfAndNotAClick)
{
    ui::ToolBar bar;
    bar.addButton(QStringLiteral("Filtern Favo."), {}, ui::ButtonStyle::DropDown);
    QList<int> clicked, dropped;
    QObject::connect(&bar, &ui::ToolBar::buttonClicked, [&](int index) { clicked.append(index); });
    QObject::connect(&bar, &ui::ToolBar::buttonDropDown, [&](int index) { dropped.append(index); });
    // The bar's actions count from 0, so the first action belongs to button 1. The real
    // QToolButton is needed to open the menu as a user does.
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(bar.actions().constFirst()));
    ASSERT_NE(button, nullptr);
    button->showMenu();  // the user's click on the arrow; the empty menu closes again
    EXPECT_EQ(dropped, QList<int>{1});
    EXPECT_TRUE(clicked.isEmpty());
    bar.clickArrow(1);
    // One entry from showMenu and one from clickArrow: both ways report the same index.
    EXPECT_EQ(dropped, QList<int>({1, 1}));
    bar.setValue(1, true);
    bar.click(1);
    EXPECT_TRUE(bar.value(1)) << "a pressed drop-down button stays pressed until the program releases it";
}

// The placeholder takes index 2 between the separator and the button, so Verlassen becomes 3. Its
// width is given in twips and shows in the widget in pixels.
TEST(ToolBar, PlaceholderIsAFixedGapCountedLikeAButton)
{
    ui::ToolBar bar;
    bar.addSeparatorButton();
    EXPECT_EQ(bar.addPlaceholder(1080), 2);
    bar.addButton(QStringLiteral("Verlassen"), QStringLiteral("Verlassen Stückliste erstellen"));
    EXPECT_EQ(bar.style(2), ui::ButtonStyle::Placeholder);
    EXPECT_EQ(bar.widgetForAction(bar.actions().at(1))->width(), ui::twipsToPixels(1080));
    EXPECT_EQ(bar.indexOf(QStringLiteral("Verlassen")), 3);
    EXPECT_EQ(bar.buttonToolTip(3), QStringLiteral("Verlassen Stückliste erstellen"));
}

// When the entries need more than the bar's width, the placeholder gives up room, so that Qt does
// not move the last buttons out of sight. Nothing is removed, so the indices callers hold stay
// valid.
TEST(ToolBar, ButtonsOverrunningTheWidthAreFittedInsteadOfHidden)
{
    const auto buildBar = [](ui::ToolBar& bar, int width) {
        // The width has to stand before fitButtons, which measures the entries against it; the
        // events processed at the end carry out the layout that the geometry checks read.
        bar.resize(width, 22);
        bar.addSeparatorButton();
        bar.addPlaceholder(780);
        bar.addSeparatorButton();
        bar.addButton(QStringLiteral("Verlassen"));
        bar.addSeparatorButton();
        bar.fitButtons();
        bar.show();
        QApplication::processEvents();
    };
    ui::ToolBar wide;
    buildBar(wide, 400);
    EXPECT_EQ(wide.widgetForAction(wide.actions().at(1))->width(), ui::twipsToPixels(780)) << "a bar that fits stays";

    ui::ToolBar narrow;
    buildBar(narrow, 110);
    QWidget* button = narrow.widgetForAction(narrow.actions().at(3));
    EXPECT_TRUE(button->isVisible());
    // right() is the last pixel column inside the button, so the check holds when the button ends
    // within the bar.
    EXPECT_LE(button->geometry().right(), narrow.width());
    EXPECT_LT(narrow.widgetForAction(narrow.actions().at(1))->width(), ui::twipsToPixels(780));
    EXPECT_EQ(narrow.indexOf(QStringLiteral("Verlassen")), 4) << "indices stay";
}

// fitButtons is called once, while button 5 is hidden. Showing that button and lengthening a
// caption must then fit the bar again with no further call, once the events have been processed.
TEST(ToolBar, AFittedBarFitsAgainWhenAButtonIsShownLater)
{
    ui::ToolBar bar;
    bar.resize(300, 22);
    // A separator follows each caption, so the three buttons have the indices 1, 3 and 5.
    for (const char* caption : {"Bearbeiten", "Viewer", "Weiterleit."}) {
        bar.addButton(QString::fromLatin1(caption));
        bar.addSeparatorButton();
    }
    bar.setButtonVisible(5, false);
    bar.fitButtons();
    bar.show();
    QApplication::processEvents();
    bar.setButtonVisible(5, true);
    bar.setCaption(3, QStringLiteral("Anschauen mit Viewer"));
    QApplication::processEvents();
    for (int index : {1, 3, 5}) {
        const QWidget* button = bar.widgetForAction(bar.actions().at(index - 1));
        EXPECT_TRUE(button->isVisible()) << index;
        EXPECT_LE(button->geometry().right(), bar.width()) << index;
    }
}

// Qt derives an action's icon text from its text and drops a trailing "..." if none is set. The
// test therefore reads what the QToolButton shows, not just what caption() returns.
TEST(ToolBar, ButtonsShowTheirCaptionWithItsTrailingDots)
{
    ui::ToolBar bar;
    bar.addButton(QStringLiteral("Nachrichten...."));
    bar.addButton(QStringLiteral("Favoriten..."));
    const auto shown = [&bar](int index) {
        return qobject_cast<QToolButton*>(bar.widgetForAction(bar.actions().at(index - 1)))->text();
    };
    EXPECT_EQ(shown(1), QStringLiteral("Nachrichten...."));
    EXPECT_EQ(shown(2), QStringLiteral("Favoriten..."));
    bar.setCaption(2, QStringLiteral("Verwalten....."));
    EXPECT_EQ(shown(2), QStringLiteral("Verwalten....."));
    EXPECT_EQ(bar.caption(2), QStringLiteral("Verwalten....."));
}

// setText tells by its result whether the text was taken, and a refused text leaves the former
// choice standing.
TEST(ChoiceList, TextCanOnlyBeOneOfTheEntries)
{
    ui::ChoiceList list;
    list.addItems({QStringLiteral("150"), QStringLiteral("300"), QStringLiteral("Plotter/Drucker ermitteln")});
    EXPECT_TRUE(list.setText(QStringLiteral("300")));
    EXPECT_EQ(list.text(), QStringLiteral("300"));
    // One text that is no entry, one that is merely the beginning of "300", and one that differs
    // from an entry in case: the comparison is of whole texts and heeds case.
    for (const char* refused : {"1200", "30", "plotter/drucker ermitteln"}) {
        EXPECT_FALSE(list.setText(QString::fromUtf8(refused))) << refused;
        EXPECT_EQ(list.text(), QStringLiteral("300"));
    }
    // A null text is accepted although it is no entry: it clears the choice and leaves the three
    // entries in place.
    EXPECT_TRUE(list.setText(QString()));
    EXPECT_TRUE(list.text().isEmpty());
    EXPECT_EQ(list.entries().size(), 3);
}

// A disabled button swallows click() without a signal, but its tool tip and picture can still be
// set and read.
TEST(ToolBar, DisabledButtonsCannotBeClickedAndKeepTipAndPicture)
{
    ui::ToolBar bar;
    bar.addButton(QString());
    bar.setButtonEnabled(1, false);
    QList<int> clicked;
    QObject::connect(&bar, &ui::ToolBar::buttonClicked, [&](int index) { clicked.append(index); });
    bar.click(1);
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_FALSE(bar.buttonEnabled(1));

    bar.setButtonToolTip(1, QStringLiteral("Zum Anfang der Tabelle"));
    EXPECT_EQ(bar.buttonToolTip(1), QStringLiteral("Zum Anfang der Tabelle"));
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    const QIcon icon(picture);
    bar.setButtonIcon(1, icon);
    // Copies of a QIcon share their cache key, so equal keys show that the button returns the very
    // icon it was given and not one drawn anew.
    EXPECT_EQ(bar.buttonIcon(1).cacheKey(), icon.cacheKey());
}

// A new bar already has one panel, so adding three makes four, numbered from 1. Added panels start
// with an inset bevel.
TEST(PanelStatusBar, PanelsFromOneWithWidthBevelTextAndVisibility)
{
    ui::PanelStatusBar bar;
    EXPECT_EQ(bar.panelCount(), 1);
    bar.addPanels(3);
    ASSERT_EQ(bar.panelCount(), 4);
    EXPECT_EQ(bar.panelBevel(2), ui::Bevel::Inset);

    bar.setPanelWidth(1, 840);
    bar.setPanelBevel(1, ui::Bevel::None);
    bar.setPanelText(1, QStringLiteral("Dateiname"));
    EXPECT_EQ(bar.panelText(1), QStringLiteral("Dateiname"));
    EXPECT_EQ(bar.panelBevel(1), ui::Bevel::None);
    // A caption too long for its designed width is shown whole; a value panel keeps its width.
    const QLabel* caption = bar.findChildren<QLabel*>().constFirst();
    // Panel 1 has no bevel and grows with its text. Panel 2 below gets the same text but is inset,
    // and keeps its 600 twips.
    bar.setPanelText(1, QStringLiteral("Dateiname und Pfadname des Dokuments"));
    EXPECT_GT(caption->width(), ui::twipsToPixels(840));
    EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
    // The growth is not lasting: with a short text the panel returns to its designed 840 twips.
    bar.setPanelText(1, QStringLiteral("D"));
    EXPECT_EQ(caption->width(), ui::twipsToPixels(840));
    bar.setPanelWidth(2, 600);
    bar.setPanelText(2, QStringLiteral("Dateiname und Pfadname des Dokuments"));
    EXPECT_EQ(bar.panelPixelWidth(2), ui::twipsToPixels(600));

    bar.setPanelVisible(4, false);
    EXPECT_FALSE(bar.panelVisible(4));
    EXPECT_TRUE(bar.panelVisible(3));
    // With four panels, 5 is the first number out of range.
    EXPECT_THROW(bar.panelText(5), std::out_of_range);
}

// A filling panel ends at the bar's right edge, whether the designed widths overrun the
// bar or leave room, as the bar's width changes and with a panel hidden.
TEST(PanelStatusBar, AFillingPanelEndsAtTheBarsRightEdge)
{
    for (const bool thirdShown : {true, false}) {
        QWidget window;
        auto* bar = new ui::PanelStatusBar(&window);
        bar->addPanels(3);
        bar->setPanels({{1080, ui::Bevel::None, QStringLiteral("Dateiname")},
                        {2700, ui::Bevel::Inset, QStringLiteral("Welle.par")},
                        {1020, ui::Bevel::None, QStringLiteral("Pfadname")},
                        {8100, ui::Bevel::Inset, QStringLiteral("/srv/Konstruktion")}});
        bar->fillWithPanel(4);
        bar->setPanelVisible(3, thirdShown);
        window.show();
        const QLabel* path = bar->findChildren<QLabel*>().constLast();
        for (const int barWidth : {500, 900}) {
            bar->resize(barWidth, bar->height());
            // Delivers the waiting layout requests at once, for all receivers, so that the
            // geometry read next belongs to the new width.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // QRect::right() is left + width - 1, hence the 1 taken off: in a bar 500 wide with a
            // right margin of m the panel's last pixel column is 499 - m.
            EXPECT_EQ(path->geometry().right(), bar->width() - 1 - bar->layout()->contentsMargins().right())
                << barWidth << (thirdShown ? "" : " without the third panel");
        }
    }
}

// A long caption breaks into lines in a narrow column: the layout gives the button the
// height of its wrapped caption, and the caption itself stays as it was given.
TEST(WrappingButtons, NarrowColumnGivesTheHeightOfTheWrappedCaption)
{
    const QString caption = QStringLiteral("Nur Dokumente bearbeiten, bei denen das Datum/Uhrzeit 'abgespeichert' in der "
                                           "Datenbank kleiner ist als das Datum/Uhrzeit 'zuletzt gespeichert' der Datei.");
    QWidget column;
    auto* rows = new QVBoxLayout(&column);
    auto* box = new ui::WrappingCheckBox(caption, &column);
    auto* option = new ui::WrappingRadioButton(caption, &column);
    rows->addWidget(box);
    rows->addWidget(option);
    // The stretch takes the spare height of the column, so the buttons get their height from their
    // captions and not from the room left over.
    rows->addStretch();
    column.resize(220, 400);
    column.show();
    // The casts give both elements the same type, which the braced list needs to be looped over.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(box), static_cast<QAbstractButton*>(option)}) {
        EXPECT_EQ(button->text(), caption);
        EXPECT_LE(button->width(), 220);
        // At a width of 10000 the caption fits on one line. With a line height of 20, say, the
        // wrapped button must ask for more than 30, which a single line would not reach.
        EXPECT_GT(button->heightForWidth(button->width()), 3 * button->heightForWidth(10000) / 2);
        // heightForWidth alone is just a wish; this checks that the layout has granted it, so no
        // line of the caption is cut off.
        EXPECT_GE(button->height(), button->heightForWidth(button->width()));
    }
}

}  // namespace
