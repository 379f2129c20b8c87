#include "platform/cad/host/NewDocumentChoice.h"

#include "platform/cad/SampleDocuments.h"
#include "testing/core/KelvanaTest.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using NewDocumentChoiceTest = KelvanaTest;

namespace {

// Each kind's heading with its entries: "Teil: Normal.par, Welle.PAR".
QStringList offered(const cad::NewDocumentChoice& choice)
{
    QStringList kinds;
    for (int k = 0; k < choice.Templates->topLevelItemCount(); ++k) {
        const QTreeWidgetItem* kind = choice.Templates->topLevelItem(k);
        QStringList entries;
        for (int e = 0; e < kind->childCount(); ++e)
            entries.append(kind->child(e)->text(0));
        kinds.append(kind->text(0) + ": " + entries.join(", "));
    }
    return kinds;
}

}  // namespace

// The templates of each kind where the folder holds some, else the kind's empty document;
// a folder that cannot be read is told and its kinds offer only their empty documents.
TEST_F(NewDocumentChoiceTest, OffersEachKindWithItsTemplatesAndTellsAFolderItCannotRead)
{
    const QString folder = rootPath("Vorlagen");
    cad::writeSampleTemplates(folder);
    QDir(folder).remove("Normal.psm");
    QDir(folder).remove("Normal.asm");
    QFile::copy(folder + "/Normal.par", folder + "/Welle.PAR");
    QFile note(folder + "/Notiz.txt");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    const QString empty = "Leer (ohne Vorlage)";
    const QStringList onlyEmpty = {"Teil: " + empty, "Blechteil: " + empty, "Baugruppe: " + empty,
                                   QString::fromUtf8("Schweißteil: ") + empty, "Zeichnung: " + empty};

    struct Case {
        QString folder;
        QString told;
        QStringList offered;
    };
    const Case cases[] = {
        {folder, "Vorlagen aus " + folder + ":",
         {"Teil: Normal.par, Welle.PAR", "Blechteil: " + empty, "Baugruppe: " + empty,
          QString::fromUtf8("Schweißteil: Normal.pwd"), "Zeichnung: Normal.dft"}},
        {rootPath("fehlt"), rootPath("fehlt"), onlyEmpty},
        {QString(), "Es ist kein Vorlagenordner eingestellt.", onlyEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        cad::NewDocumentChoice choice(c.folder);
        EXPECT_TRUE(choice.Folder->text().contains(c.told)) << choice.Folder->text().toStdString();
        EXPECT_EQ(offered(choice), c.offered);
        QPushButton* ok = choice.Buttons->button(QDialogButtonBox::Ok);
        EXPECT_FALSE(ok->isEnabled());

        // A heading chooses nothing; an entry its kind and template.
        choice.Templates->setCurrentItem(choice.Templates->topLevelItem(0));
        EXPECT_EQ(choice.chosenType(), cad::DocumentType::None);
        EXPECT_FALSE(ok->isEnabled());
        choice.Templates->setCurrentItem(choice.Templates->topLevelItem(4)->child(0));
        EXPECT_EQ(choice.chosenType(), cad::DocumentType::Draft);
        EXPECT_EQ(choice.chosenTemplate(), c.folder == folder ? folder + "/Normal.dft" : QString());
        EXPECT_TRUE(ok->isEnabled());
    }
}
