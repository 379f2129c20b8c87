#include "tormida/infopages/InfoPagesTest.h"

#include "platform/os/ReadOnlyAttribute.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/Twips.h"
#include "testing/core/CutTexts.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace {

class GeneralPage : public InfoPagesTest {
protected:
    browser::BrowserDocument& record(int tableIndex = 1)
    {
        browser::BrowserDocument& document = browser->BrowserDocumentRecord[size_t(tableIndex - 1)];
        document.DokuBez = QStringLiteral("Welle");
        document.RevBez = QStringLiteral("A");
        document.filename = QStringLiteral("/cad/Welle.par");
        return document;
    }
    QLabel* label(size_t index) const { return browser->LblInfo[index]; }
    // The label's place and width in twips, and whether it is shown.
    QString usage(size_t index) const
    {
        QLabel* l = label(index);
        return QStringLiteral("%1 %2 %3 %4")
            .arg(l->text())
            .arg(ui::pixelsToTwips(l->x()))
            .arg(ui::pixelsToTwips(l->width()))
            .arg(l->isHidden() ? "hidden" : "shown");
    }
    QWidget* frontPage() const
    {
        QWidget* front = nullptr;
        for (QObject* child : browser->FrmEinzelDoku->children())
            if (auto* page = qobject_cast<QGroupBox*>(child))
                front = page;
        return front;
    }
};

TEST_F(GeneralPage, LaysOutTheUsageLabelsByType)
{
    struct Case {
        int16_t docType;
        const char* usage1;
        QStringList expected;  // labels 8, 9, 39; the captions keep their designed right edges
        bool bold;
    };
    const Case cases[] = {
        {2, "A3", {"Format: 2700 870 shown", "A3 3630 1530 shown", "Modell: 5160 690 shown"}, false},
        {2, "", {"Format: 2700 870 hidden", " 3630 1530 hidden", "Modell: 5160 690 shown"}, false},
        {1, "Nein", {"Eingebaut: 2700 1080 shown", "Nein 3870 %1 shown", "Zeichnung: 4440 1215 shown"}, true},
    };
    // The model's answer is as wide as its longer word in bold, at least as designed.
    QFont bold = label(9)->font();
    bold.setBold(true);
    const int answerWidth = std::max(435, ui::pixelsToTwips(QFontMetrics(bold).size(0, QStringLiteral("Nein")).width()));
    for (const Case& c : cases) {
        record().DocType = c.docType;
        record().UsageText1 = QString::fromUtf8(c.usage1);
        pages->FillGeneralPage(1, QString());
        QStringList expected = c.expected;
        expected[1].replace(QStringLiteral("%1"), QString::number(answerWidth));
        EXPECT_EQ(QStringList({usage(8), usage(9), usage(39)}), expected) << c.docType;
        EXPECT_LE(label(9)->geometry().right(), label(39)->x()) << "the answer ends before the next caption";
        EXPECT_EQ(label(9)->font().bold(), c.bold);
    }
}

TEST_F(GeneralPage, ShowsValuesStatusAndWarnings)
{
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES ('Welle', 'A', '/cad/Welle.par'), "
                       "('Welle', 'B', '/cad/Welle-B.par')");
    browser::BrowserDocument& document = record();
    document.Status = 4;
    document.Titel = "Antriebswelle";
    document.Erstellt = QDateTime(QDate(2004, 3, 5), QTime(0, 0));
    document.Geaendert = QDateTime(QDate(1899, 12, 30), QTime(0, 0));  // reserved, never changed
    pages->FillGeneralPage(1, "PartTabelle");
    EXPECT_EQ(label(15)->text(), "");
    EXPECT_EQ(label(7)->text(), "Welle");
    EXPECT_EQ(label(38)->text(), "Antriebswelle");
    EXPECT_EQ(label(11)->text(), "05.03.2004");
    EXPECT_EQ(label(33)->text(), "4");
    EXPECT_EQ(label(33)->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    EXPECT_EQ(label(34)->text(), "(Festgeschr.)");
    EXPECT_EQ(label(27)->font(), label(5)->font());  // the path in the page's font
    EXPECT_FALSE(browser->LblNichtVorhanden[0]->isHidden());
    EXPECT_FALSE(browser->LblAchtungRev->isHidden());
    EXPECT_EQ(frontPage(), browser->FrmInfoDoku[1]);

    document.RevBez = "B";
    browser->LblAchtungRev->show();
    pages->FillGeneralPage(1, QString());  // a special table leaves the warning
    EXPECT_FALSE(browser->LblAchtungRev->isHidden());
    pages->FillGeneralPage(1, "PartTabelle");
    EXPECT_TRUE(browser->LblAchtungRev->isHidden());

    pages->ClearGeneralPage();
    EXPECT_TRUE(label(7)->text().isEmpty());
    EXPECT_TRUE(label(34)->text().isEmpty());
}

// Every text of the page shows whole, none covered by another: a part with both warnings
// and a drawing with its format, each with a long path in the users' folder tree.
TEST_F(GeneralPage, EveryTextShowsWholeWithBothWarnings)
{
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES ('Welle', 'A', '/cad/Welle.par'), "
                       "('Welle', 'B', '/cad/Welle-B.par')");
    struct Case {
        int type;
        const char* usage1;
        const char* usage2;
        const char* file;
    };
    const Case cases[] = {
        {1, "Ja", "Nein", "Welle.par"},
        {2, "A3-Rahmen quer", "Ja", "Getriebegehaeuse.dft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        browser::BrowserDocument& document = record();
        document.DocType = c.type;
        document.UsageText1 = QString::fromUtf8(c.usage1);
        document.UsageText2 = QString::fromUtf8(c.usage2);
        document.Titel = QStringLiteral("Antriebswelle");
        document.Erstellt = QDateTime(QDate(2004, 3, 5), QTime(10, 11, 12));
        document.filename = QStringLiteral("/home/mueller/Dokumente und Einstellungen Kelvana/SolidEdge_Dokumente/"
                                           "Beispiele/")
                            + QString::fromUtf8(c.file);
        pages->FillGeneralPage(1, "PartTabelle");
        ASSERT_FALSE(browser->LblNichtVorhanden[0]->isHidden());
        ASSERT_FALSE(browser->LblAchtungRev->isHidden());
        EXPECT_EQ(testing_layout::cutTextReport(*browser->FrmInfoDoku[1]), "");
        EXPECT_TRUE(qobject_cast<ui::ElidedLabel*>(label(27))->elided()) << "the long path is shortened";
    }
}

TEST_F(GeneralPage, KeptFilePageComesToTheFront)
{
    browser->InfoPageMarks = {1, 0, 0, 0, 0, 0};
    pages->ReadFileAttributes(writeFile("cad/Welle.par"));
    pages->FillFileInfoPage(pages->FileInfo);
    EXPECT_EQ(browser->InfoPageMarks[0], 2);
    pages->FillGeneralPage(1, QString());
    EXPECT_EQ(frontPage(), browser->FrmInfoDoku[10]);
    state.TreeviewOptions[Knoten] = false;
    pages->FillGeneralPage(1, QString());
    EXPECT_EQ(frontPage(), browser->FrmInfoDoku[1]);
}

TEST_F(GeneralPage, FilePageShowsTheFileAndChangesItsReadOnlyAttribute)
{
    const QString path = writeFile("cad/Welle.par", QByteArray(1234567, 'x'));
    os::setReadOnly(path, true);
    state.SelectedDocument.filename = path;
    pages->ReadFileAttributes(path);
    pages->FillFileInfoPage(pages->FileInfo);
    EXPECT_EQ(pages->LblDat[9]->text(), "1.234.567 Bytes");
    EXPECT_EQ(pages->LblDat[7]->text(), rootPath("cad"));
    EXPECT_TRUE(browser->ChDatReadOnly->isChecked());
    EXPECT_TRUE(os::isReadOnly(path));  // filling wrote nothing
    EXPECT_FALSE(browser->ChDatArchiv->isEnabled());

    browser->ChDatReadOnly->click();
    EXPECT_FALSE(os::isReadOnly(path));
    browser->ChDatReadOnly->click();
    EXPECT_TRUE(os::isReadOnly(path));

    pages->ReadFileAttributes(rootPath("cad/fehlt.par"));
    pages->FillFileInfoPage(pages->FileInfo);
    EXPECT_EQ(pages->LblDat[9]->text(), "0 Bytes");
    EXPECT_EQ(pages->LblDat[1]->text(), "00:00:00");
    state.SelectedDocument.filename = rootPath("cad/fehlt.par");
    browser->ChDatReadOnly->setEnabled(true);
    ui.expectBox("Dateieigenschaften", "Fehler beim Lesen der Dateieigenschaften!\r\n\r\n" + rootPath("cad/fehlt.par")
                                           + "\r\n\r\nMögliche Ursache:\r\nDatei ist nicht vorhanden.");
    browser->ChDatReadOnly->click();
    EXPECT_TRUE(browser->ChDatReadOnly->isChecked());
    os::setReadOnly(path, false);
}

}  // namespace
