// A store writes into the file only what the user changed: every other property keeps its
// type and value, whichever way the workbench stores.

#include "brenvik/loadsave/ActionToolbar.h"
#include "brenvik/loadsave/LoadExistingDocument.h"
#include "brenvik/loadsave/LoadSaveTest.h"
#include "brenvik/loadsave/StatusChange.h"
#include "platform/cad/Document.h"
#include "platform/ui/ToolBar.h"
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

TEST_F(StoreKeepsPropertiesTest, OnlyTheEditedTitleChangesOnEachStorePath)
{
    struct Case {
        const char* path;
        void (StoreKeepsPropertiesTest::*store)();
        QString alsoChanged;  // what the path itself changes, besides the title
    };
    const Case cases[] = {
        {"Schließen", &StoreKeepsPropertiesTest::closeAndStore, QString()},
        {"Eintrag SE", &StoreKeepsPropertiesTest::enterIntoFile, QString()},
        {"status change", &StoreKeepsPropertiesTest::fixStatus, QStringLiteral("ExtendedSummaryInformation|Status")},
    };
    // Each path starts from the sample as written.
    const QString part = sample(QStringLiteral("Passfeder.par"));
    const QString pristine = rootPath(QStringLiteral("Passfeder-Muster.par"));
    ASSERT_TRUE(QFile::copy(part, pristine));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        QFile::remove(part);
        ASSERT_TRUE(QFile::copy(pristine, part));
        setProperty(part, QStringLiteral("ExtendedSummaryInformation"), QStringLiteral("Status"), 0);
        const QString oldTitle = property(part, QStringLiteral("SummaryInformation"), QStringLiteral("Title")).toString();
        const QStringList before = cadfiles::propertyDump(part);
        activate(part);
        ASSERT_TRUE(loadsave::LoadExistingDocument(state, *workbench));
        const QString title = QStringLiteral("Passfeder nach ") + QString::fromUtf8(c.path);
        workbench->TxtEigenSE[2]->setText(title);

        (this->*c.store)();
        if (session().documentCount() > 0)
            session().activeDocument()->close();

        // The CAD system stamps its own save.
        QStringList stamped{QStringLiteral("SummaryInformation|Last Save Date")};
        if (!c.alsoChanged.isEmpty())
            stamped << c.alsoChanged;
        EXPECT_EQ(cadfiles::propertyChanges(before, cadfiles::propertyDump(part), stamped),
                  (QStringList{QStringLiteral("+SummaryInformation|Title|QString|") + title,
                               QStringLiteral("-SummaryInformation|Title|QString|") + oldTitle}
                       .join(u'\n')
                       .toStdString()));
    }
}

}  // namespace
