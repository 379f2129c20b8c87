// A store writes into the file only what the user changed: every other property keeps its
// type and value, whichever way the workbench stores and whatever the boxes show rounded.

#include "brenvik/loadsave/ActionToolbar.h"
#include "brenvik/loadsave/LoadExistingDocument.h"
#include "brenvik/loadsave/LoadSaveTest.h"
#include "brenvik/loadsave/StatusChange.h"
#include "common/records/PathParts.h"
#include "platform/cad/Document.h"
#include "platform/ui/ToolBar.h"
#include "testing/cadfiles/FinerValues.h"
#include "testing/cadfiles/PropertyDump.h"

#include <QFile>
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
        loadClosed(path);
        return workbench->Txtfilename->text() == path;
    }
    // The store paths, each after the title was edited.
    void closeAndStore()
    {
        ui.expectBoxContaining(QStringLiteral("Speichern und Schließen mit Brenvik?"), QStringLiteral("speichern?"),
                               ui::Answer::Yes);
        click(QStringLiteral("Schließen"));
    }
    void enterIntoFile() { click(QStringLiteral("Eintrag SE")); }
    void fixStatus()
    {
        ui.expectBoxContaining(QStringLiteral("Status auf '4 = Festgeschrieben'?"), QStringLiteral("schreibgeschützt"),
                               ui::Answer::Yes);
        state.StatusOptionGuard = true;
        workbench->OpStatusBestand[4]->setChecked(true);
        state.StatusOptionGuard = false;
        loadsave::OpStatusBestand_Click(state, *workbench, 4);
    }
};

TEST_F(StoreKeepsPropertiesTest, OnlyTheEditedTitleChangesOnEachStorePathOfEverySample)
{
    struct Case {
        const char* path;
        bool (StoreKeepsPropertiesTest::*load)(const QString&);
        void (StoreKeepsPropertiesTest::*store)();
        QString alsoChanged;  // what the path itself changes, besides the title
    };
    const Case cases[] = {
        {"Schließen", &StoreKeepsPropertiesTest::loadOpen, &StoreKeepsPropertiesTest::closeAndStore, QString()},
        {"Eintrag SE", &StoreKeepsPropertiesTest::loadOpen, &StoreKeepsPropertiesTest::enterIntoFile, QString()},
        {"status change", &StoreKeepsPropertiesTest::loadOpen, &StoreKeepsPropertiesTest::fixStatus,
         QStringLiteral("ExtendedSummaryInformation|Status")},
        {"Eintrag SE, closed file", &StoreKeepsPropertiesTest::loadClosedFile, &StoreKeepsPropertiesTest::enterIntoFile,
         QString()},
    };
    for (const QString& document : cadfiles::everySampleDocument(samples)) {
        // Each path starts from the sample as written, with finer values than the boxes show.
        const QString pristine = cadfiles::finerCopy(document);
        for (const Case& c : cases) {
            SCOPED_TRACE(records::FileNameOfPath(document).toStdString() + ", " + c.path);
            QFile::remove(document);
            ASSERT_TRUE(QFile::copy(pristine, document));
            const QString oldTitle =
                property(document, QStringLiteral("SummaryInformation"), QStringLiteral("Title")).toString();
            const cadfiles::StoreRecord before(document);
            ASSERT_TRUE((this->*c.load)(document));
            const QString title = QStringLiteral("Neu nach ") + QString::fromUtf8(c.path);
            workbench->TxtEigenSE[2]->setText(title);

            (this->*c.store)();
            while (session().documentCount() > 0)
                session().activeDocument()->close();

            // The CAD system stamps its own save.
            QStringList stamped{QStringLiteral("SummaryInformation|Last Save Date")};
            if (!c.alsoChanged.isEmpty())
                stamped << c.alsoChanged;
            EXPECT_EQ(before.itemChanges(stamped), cadfiles::titleChange(oldTitle, title));
            // The sets the title and the status do not live in keep their bytes.
            EXPECT_EQ(before.streamsChanged(),
                      c.alsoChanged.isEmpty() ? "SummaryInformation" : "ExtendedSummaryInformation SummaryInformation");
            EXPECT_EQ(ui.unusedAnswers(), QStringList());
        }
    }
}

}  // namespace
