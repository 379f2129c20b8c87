// A store writes into the file only what the user changed: every other property keeps its
// type and value, whichever way the workbench stores and whatever the boxes show rounded.

#include "brenvik/loadsave/ActionToolbar.h"
#include "brenvik/loadsave/LoadDocumentFromFile.h"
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
    // The closed file as the file browser hands it over.
    bool loadClosed(const QString& path)
    {
        records::ClearDocumentRecord(state.CurrentDocument);
        records::ClearDocumentRecord(state.EditedDocument);
        state.CurrentDocument.filename = path;
        state.CurrentDocument.Folder = records::PathOfFile(path);
        state.CurrentDocument.DocumentSource = 1;
        state.EditedDocument.DocumentSource = 1;
        loadsave::LoadDocumentFromFile(state, *workbench);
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
        {"Eintrag SE, closed file", &StoreKeepsPropertiesTest::loadClosed, &StoreKeepsPropertiesTest::enterIntoFile,
         QString()},
    };
    QStringList documents = samples.parts + samples.assemblies + samples.drawings + QStringList{samples.weldment};
    documents.removeDuplicates();
    for (const QString& document : documents) {
        // Each path starts from the sample as written, with finer values than the boxes show.
        const QString pristine = document + QStringLiteral(".muster");
        ASSERT_TRUE(QFile::copy(document, pristine));
        setProperty(pristine, QStringLiteral("ExtendedSummaryInformation"), QStringLiteral("Status"), 0);
        cadfiles::fillFinerValues(pristine);
        for (const Case& c : cases) {
            SCOPED_TRACE(records::FileNameOfPath(document).toStdString() + ", " + c.path);
            QFile::remove(document);
            ASSERT_TRUE(QFile::copy(pristine, document));
            const QString oldTitle =
                property(document, QStringLiteral("SummaryInformation"), QStringLiteral("Title")).toString();
            const QStringList before = cadfiles::propertyDump(document);
            const auto streamsBefore = cadfiles::propertyStreams(document);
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
            EXPECT_EQ(cadfiles::propertyChanges(before, cadfiles::propertyDump(document), stamped),
                      (QStringList{QStringLiteral("+SummaryInformation|Title|QString|") + title,
                                   QStringLiteral("-SummaryInformation|Title|QString|") + oldTitle}
                           .join(u'\n')
                           .toStdString()));
            // The sets the title and the status do not live in keep their bytes.
            EXPECT_EQ(cadfiles::streamChanges(streamsBefore, cadfiles::propertyStreams(document)),
                      c.alsoChanged.isEmpty() ? "SummaryInformation" : "ExtendedSummaryInformation SummaryInformation");
            EXPECT_EQ(ui.unusedAnswers(), QStringList());
        }
        QFile::remove(document);
        ASSERT_TRUE(QFile::copy(pristine, document));
    }
}

}  // namespace
