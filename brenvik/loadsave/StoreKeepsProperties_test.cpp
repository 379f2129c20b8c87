// A store writes into the file only what the user changed: every other property keeps its
// type and value, whichever way the workbench stores, whatever the boxes show rounded and
// whatever the file brings (a NaN, a foreign code page, a link, a set it cannot read).

#include "brenvik/loadsave/ActionToolbar.h"
#include "brenvik/loadsave/LoadExistingDocument.h"
#include "brenvik/loadsave/LoadSaveTest.h"
#include "brenvik/loadsave/StatusChange.h"
#include "common/records/PathParts.h"
#include "platform/cad/Document.h"
#include "platform/ui/ProgramEnded.h"
#include "platform/ui/ToolBar.h"
#include "testing/cadfiles/FinerValues.h"
#include "testing/cadfiles/PropertyDump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class StoreKeepsPropertiesTest : public LoadSaveTest {
protected:
    void SetUp() override
    {
        LoadSaveTest::SetUp();
        state.Workbench = workbench.get();
        state.EventsActive = 0;
    }
    void click(const QString& caption)
    {
        loadsave::ToolbarBestandB_ButtonClick(state, *workbench, workbench->ToolbarBestandB->indexOf(caption));
    }

public:
    bool loadOpen(const QString& path)
    {
        activate(path);
        return loadsave::LoadExistingDocument(state, *workbench);
    }
    bool loadClosedFile(const QString& path)
    {
        answerFurtherBoxes();
        loadClosed(path);
        return workbench->Txtfilename->text() == path;
    }
    // The store paths, each after the title was edited.
    void closeAndStore()
    {
        ui.expectBoxContaining(QStringLiteral("Speichern und Schließen mit Brenvik?"), QStringLiteral("speichern?"),
                               ui::Answer::Yes);
        answerFurtherBoxes();
        click(QStringLiteral("Schließen"));
    }
    void enterIntoFile()
    {
        answerFurtherBoxes();
        click(QStringLiteral("Eintrag SE"));
    }
    // Answers OK, once, to the boxes that follow a path's own question or a closed file's read.
    void answerFurtherBoxes()
    {
        for (int i = 0; i < furtherBoxes; ++i)
            ui.queueAnswer(ui::Answer::Ok);
        furtherBoxes = 0;
    }
    int furtherBoxes = 0;
    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void fixStatus()
    {
        ui.expectBoxContaining(QStringLiteral("Status auf '4 = Festgeschrieben'?"), QStringLiteral("schreibgeschützt"),
                               ui::Answer::Yes);
        answerFurtherBoxes();
        state.StatusOptionGuard = true;
        workbench->OpStatusBestand[4]->setChecked(true);
        state.StatusOptionGuard = false;
        loadsave::OpStatusBestand_Click(state, *workbench, 4);
    }
};

// The store paths, each with what it changes itself besides the edited values.
struct StorePath {
    const char* name;
    bool (StoreKeepsPropertiesTest::*load)(const QString&);
    void (StoreKeepsPropertiesTest::*store)();
    QString alsoChanged;
};

const StorePath kStorePaths[] = {
    {"Schließen", &StoreKeepsPropertiesTest::loadOpen, &StoreKeepsPropertiesTest::closeAndStore, QString()},
    {"Eintrag SE", &StoreKeepsPropertiesTest::loadOpen, &StoreKeepsPropertiesTest::enterIntoFile, QString()},
    {"status change", &StoreKeepsPropertiesTest::loadOpen, &StoreKeepsPropertiesTest::fixStatus,
     QStringLiteral("ExtendedSummaryInformation|Status")},
    {"Eintrag SE, closed file", &StoreKeepsPropertiesTest::loadClosedFile, &StoreKeepsPropertiesTest::enterIntoFile,
     QString()},
};

// What a document brings to a store besides values finer than the boxes show them.
struct DocumentKind {
    const char* name;
    void (*prepare)(const QString& path);
    bool behindLink;
    bool closedFileReads;  // false: a closed file's read tells of a set it cannot read
};

void westernCodePage(const QString& path)
{
    cadfiles::storeCustomSectionInWesternCodePage(path);
}

const DocumentKind kDocumentKinds[] = {
    {"finer values", nullptr, false, true},
    {"main value NaN", cadfiles::storeNaNMainValue, false, true},
    {"Western code page", westernCodePage, false, true},
    {"reached through a link", nullptr, true, true},
    {"damaged user-defined section", cadfiles::damageCustomSection, false, false},
};

TEST_F(StoreKeepsPropertiesTest, OnlyTheEditedTitleChangesOnEachStorePathOfEverySample)
{
    for (const QString& document : cadfiles::everySampleDocument(samples)) {
        const QString finer = cadfiles::finerCopy(document);
        // The further kinds of document on one of each type.
        const bool everyKind = document == samples.parts.first() || document == samples.topAssembly
            || document == samples.partDrawing || document == samples.weldment;
        for (const DocumentKind& kind : kDocumentKinds) {
            if (!everyKind && (kind.prepare != nullptr || kind.behindLink))
                continue;
            // Each path starts from the sample as written, with finer values than the boxes show.
            const QString pristine = document + QStringLiteral(".art");
            QFile::remove(pristine);
            ASSERT_TRUE(QFile::copy(finer, pristine));
            if (kind.prepare != nullptr)
                kind.prepare(pristine);
            for (const StorePath& c : kStorePaths) {
                if (!kind.closedFileReads && c.load == &StoreKeepsPropertiesTest::loadClosedFile)
                    continue;
                SCOPED_TRACE(records::FileNameOfPath(document).toStdString() + ", " + kind.name + ", " + c.name);
                QFile::remove(document);
                QString file = document;
                if (kind.behindLink) {
                    file = QFileInfo(document).absolutePath() + QStringLiteral("/Ziel/") + QFileInfo(document).fileName();
                    QDir().mkpath(QFileInfo(file).absolutePath());
                    QFile::remove(file);
                    ASSERT_TRUE(QFile::link(file, document));
                }
                ASSERT_TRUE(QFile::copy(pristine, file));
                const QString oldTitle =
                    property(document, QStringLiteral("SummaryInformation"), QStringLiteral("Title")).toString();
                const cadfiles::StoreRecord before(document);
                ASSERT_TRUE((this->*c.load)(document));
                const QString title = QStringLiteral("Neu nach ") + QString::fromUtf8(c.name);
                workbench->TxtEigenSE[2]->setText(title);

                (this->*c.store)();
                while (session().documentCount() > 0)
                    session().activeDocument()->close();

                // The CAD system stamps its own save.
                QStringList stamped{QStringLiteral("SummaryInformation|Last Save Date")};
                if (!c.alsoChanged.isEmpty())
                    stamped << c.alsoChanged;
                EXPECT_EQ(before.itemChanges(stamped), cadfiles::titleChange(oldTitle, title));
                // The sets the title and the status do not live in keep their bytes, an
                // unreadable one among them.
                EXPECT_EQ(before.streamsChanged(), c.alsoChanged.isEmpty()
                                                       ? "SummaryInformation"
                                                       : "ExtendedSummaryInformation SummaryInformation");
                EXPECT_EQ(QFileInfo(document).isSymLink(), kind.behindLink);
                EXPECT_EQ(ui.unusedAnswers(), QStringList());
            }
            if (kind.behindLink)
                QFile::remove(document);
        }
    }
}

// A store that would write into a set the file could not read is refused with the
// workbench's failure box, once, and the file keeps every byte (a closed file's read tells
// of that set first); Brenvik goes on, and the document open in the CAD system saves
// afterwards as it stood.
TEST_F(StoreKeepsPropertiesTest, AStoreIntoAnUnreadableSetIsRefusedOnEachStorePath)
{
    const QString document = samples.parts.first();
    const QString pristine = cadfiles::finerCopy(document);
    cadfiles::damageCustomSection(pristine);
    const QString refused = QStringLiteral("Speichern der Eigenschaften");
    const struct Case {
        const StorePath& path;
        QString question;   // the path's own
        QStringList boxes;  // the boxes after it
    } cases[] = {
        {kStorePaths[0], QStringLiteral("Speichern und Schließen mit Brenvik?"),
         {refused}},
        {kStorePaths[1], QString(), {refused}},
        {kStorePaths[2], QStringLiteral("Status auf '4 = Festgeschrieben'?"), {refused}},
        {kStorePaths[3], QString(),
         {QStringLiteral("Modul: Fehler"), QStringLiteral("Fehlermeldung"),
          QStringLiteral("DA-Zada: Eigenschaften der Solid Edge-Datei"), QStringLiteral("Kein eintrag in Datenbank"),
          refused}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.name);
        QFile::remove(document);
        ASSERT_TRUE(QFile::copy(pristine, document));
        const QByteArray before = fileBytes(document);
        const qsizetype shown = ui.boxes().size();
        furtherBoxes = int(c.boxes.size());
        bool ended = false;
        if ((this->*c.path.load)(document)) {
            workbench->TxtEigenSE[2]->setText(QStringLiteral("Neuer Titel"));
            workbench->TxtMerkA_G5[0]->setText(QStringLiteral("Neues Merkmal"));
            try {
                (this->*c.path.store)();
            } catch (const ui::ProgramEnded&) {
                ended = true;
            }
        }
        EXPECT_FALSE(ended);

        QStringList titles;
        for (qsizetype i = shown + (c.question.isEmpty() ? 0 : 1); i < ui.boxes().size(); ++i)
            titles << ui.boxes().at(i).title;
        EXPECT_EQ(titles.join(QStringLiteral(" / ")).toStdString(), c.boxes.join(QStringLiteral(" / ")).toStdString());
        EXPECT_EQ(fileBytes(document), before);
        EXPECT_EQ(ui.unusedAnswers(), QStringList());
        if (session().documentCount() > 0) {
            EXPECT_EQ(workbench->Txtfilename->text(), document);
            EXPECT_NO_THROW(session().activeDocument()->save());
        }
        while (session().documentCount() > 0)
            session().activeDocument()->close();
    }
}

}  // namespace
