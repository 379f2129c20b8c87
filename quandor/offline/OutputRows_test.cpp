#include "quandor/offline/ExportDocument.h"
#include "quandor/offline/SaveTiff.h"
#include "quandor/offline/SheetSize.h"

#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "testing/core/OutsideFolder.h"
#include "common/orders/OrderDocumentFixture.h"
#include "testing/database/DatabaseTest.h"
#include "testing/database/RegisteredFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <optional>

namespace {

class OutputRowsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        drawingPath = cad::writeSampleDocuments(rootPath(QStringLiteral("cad")), 0).partDrawing;
        session = std::make_shared<cad::Session>();
        context = std::make_unique<offline::OutputRowContext>(
            offline::OutputRowContext{*session, draft, automation, connection, false});
        registerFile(connection, drawingPath);
        judge();
    }
    // The drawing as an order of this account's names it, the row's document.
    void judge()
    {
        document.emplace(orders_test::judgedForThisAccount(connection, drawingPath));
        context->document = &*document;
    }
    // Gives the sample drawing's first sheet the size code.
    void setSheetCode(int code)
    {
        cad::DocumentFile file = cad::DocumentFile::load(drawingPath);
        file.sheets().sheets.front().setup.sizeCode = code;
        file.save(drawingPath);
        judge();
    }
    void openDrawing() { draft = session->open(drawingPath); }
    int entryRows()
    {
        return connection.allRows(QStringLiteral("SELECT Dokufilename FROM VerbindungPartZusDoku")).size();
    }
    offline::OutputRowFields row(const QString& formatName, const QString& printer = QString())
    {
        return {printer, formatName, drawingPath};
    }

    cad::AutomationFactory automation;
    QString drawingPath;
    std::shared_ptr<cad::Session> session;
    std::shared_ptr<cad::Document> draft;
    std::unique_ptr<offline::OutputRowContext> context;
    std::optional<orders::OrderDocument> document;
};

TEST_F(OutputRowsTest, SheetCodesGiveTheDinEdgesInInchesAndOthersFail)
{
    struct Case {
        int code;
        bool ok;
        int orientation;
        double height;
        double width;
    };
    for (const Case& c : {Case{26, true, 1, 8.27, 5.83}, Case{29, true, 2, 8.27, 11.69},
                          Case{36, true, 1, 46.81, 33.11}, Case{37, true, 2, 33.11, 46.81},
                          Case{25, false, 2, 0, 0}, Case{38, false, 2, 0, 0}, Case{-2, false, 2, 0, 0}}) {
        setSheetCode(c.code);
        openDrawing();
        offline::SheetSize size;
        EXPECT_EQ(offline::ReadSheetSize(draft.get(), size), c.ok) << c.code;
        EXPECT_EQ(size.code, c.code);
        EXPECT_EQ(size.orientation, c.orientation) << c.code;
        EXPECT_DOUBLE_EQ(size.height, c.height) << c.code;
        EXPECT_DOUBLE_EQ(size.width, c.width) << c.code;
        draft->close();
    }
    offline::SheetSize none;
    EXPECT_FALSE(offline::ReadSheetSize(nullptr, none));
    EXPECT_EQ(none.code, 0);
}

TEST_F(OutputRowsTest, ResolutionTextsTakeWholeNumbersUpTo600)
{
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("Punkte pro Zoll = 150"), 150}, {QStringLiteral("Punkte pro Zoll = 600"), 600},
        {QStringLiteral("Punkte pro Zoll = 72,5"), 72},  {QStringLiteral("Punkte pro Zoll = 601"), 300},
        {QStringLiteral("Punkte pro Zoll = 0"), 300},    {QStringLiteral("Punkte pro Zoll = "), 300},
        {QStringLiteral("Punkte pro Zoll = x"), 300},    {QStringLiteral("punkte pro Zoll = 150"), 300}};
    for (const auto& [text, dpi] : cases)
        EXPECT_EQ(offline::TiffResolution(text), dpi) << text.toStdString();
}

// A fixed name replaces the drawing's own earlier image there, never another file.
TEST_F(OutputRowsTest, AnA4PortraitTiffIsOneBitAt300DpiReplacesOnlyItsOwnOldOneAndIsEnteredOnce)
{
    setSheetCode(28);
    const QString output = rootPath(QStringLiteral("cad/Rahmen.tif"));
    QFile old(output);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    openDrawing();
    QString refused;
    EXPECT_FALSE(offline::SaveTiff(*context, row(QStringLiteral("Rahmen.tif"), QStringLiteral("Punkte pro Zoll = 300")),
                                   drawingPath, refused, false));
    EXPECT_TRUE(refused.startsWith(QStringLiteral("/ Die TIFF-Datei konnte nicht gespeichert werden."))) << refused.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "alt");
    old.close();
    EXPECT_EQ(entryRows(), 0);
    connection.execute(QStringLiteral("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename, ZusDokuDateiname) "
                                      "VALUES (?, ?, 'Rahmen.tif')"),
                       {drawingPath, output});
    openDrawing();
    QString failure;
    ASSERT_TRUE(offline::SaveTiff(*context, row(QStringLiteral("Rahmen.tif"), QStringLiteral("Punkte pro Zoll = 300")),
                                  drawingPath, failure, false))
        << failure.toStdString();
    EXPECT_TRUE(failure.isEmpty());
    EXPECT_EQ(draft, nullptr);
    EXPECT_EQ(session->documentCount(), 0);
    QImageReader reader(output);
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), QSize(2481, 3507));
    EXPECT_EQ(image.depth(), 1);
    EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), 300);
    EXPECT_EQ(qRound(image.dotsPerMeterY() * 0.0254), 300);
    EXPECT_FALSE(QFile::exists(rootPath(QStringLiteral("cad/~tmp_Rahmen.tif"))));
    EXPECT_EQ(entryRows(), 1);
}

TEST_F(OutputRowsTest, TiffFailuresCloseTheDrawingAndKeepTheOldFile)
{
    struct Case {
        int code;
        QString formatName;
        bool withDraft;
        QString failure;
    };
    const QString noSize = QStringLiteral("/ Die Papiergrösse konnte nicht ermittelt werden.");
    for (const Case& c : {Case{0, QStringLiteral("a.tif"), true, noSize}, Case{38, QStringLiteral("a.tif"), true, noSize},
                          Case{28, QStringLiteral("a.tif"), false, noSize},
                          Case{28, QString(), true, QStringLiteral("/ Keine Angabe zur Art des Dateinamens.")},
                          Case{28, QStringLiteral("../a.tif"), true,
                               QStringLiteral("/ Die Datei '../a.tif' wurde nicht erstellt.")},
                          Case{26, QStringLiteral("a.xyz"), true,
                               QStringLiteral("/ Die TIFF-Datei konnte nicht gespeichert werden.")}}) {
        setSheetCode(c.code);
        if (c.withDraft)
            openDrawing();
        QString failure;
        EXPECT_FALSE(offline::SaveTiff(*context, row(c.formatName), drawingPath, failure, false)) << c.code;
        EXPECT_EQ(failure, c.failure) << c.code;
        EXPECT_EQ(draft, nullptr);
        EXPECT_EQ(session->documentCount(), 0);
    }
    EXPECT_EQ(entryRows(), 0);
}

TEST_F(OutputRowsTest, ATranslationWritesBesideTheDocumentWithoutAnEntry)
{
    setSheetCode(31);
    openDrawing();
    QString failure;
    ASSERT_TRUE(offline::SaveTiff(*context, row(QString()), drawingPath, failure, true));
    const QImage image(drawingPath.chopped(3) + QStringLiteral("tif"));
    EXPECT_EQ(image.size(), QSize(4962, 3507));
    EXPECT_EQ(entryRows(), 0);
}

TEST_F(OutputRowsTest, AnExportLeavesAStepFileEnteredOnceAndAnEmptyNameFails)
{
    openDrawing();
    QString failure;
    ASSERT_TRUE(offline::ExportDocument(*context, row(QStringLiteral("Welle.stp")), failure))
        << failure.toStdString();
    QFile step(rootPath(QStringLiteral("cad/Welle.stp")));
    ASSERT_TRUE(step.open(QIODevice::ReadOnly));
    EXPECT_TRUE(step.readAll().contains("STP"));
    EXPECT_EQ(session->documentCount(), 0);
    EXPECT_EQ(entryRows(), 1);

    openDrawing();
    EXPECT_FALSE(offline::ExportDocument(*context, row(QString()), failure));
    EXPECT_EQ(failure, QStringLiteral("/ Die Datei konnte nicht gespeichert werden."));
    EXPECT_EQ(session->documentCount(), 0);
}

// A TIFF or an export beside the drawing never writes through a link planted in the
// drawing's folder: one under the old temporary name is left alone, one under the output's
// name refuses the output, which is then neither written nor entered.
TEST_F(OutputRowsTest, AnOutputNeverWritesThroughALinkBesideTheDrawing)
{
    const OutsideFolder outside(rootPath(QStringLiteral("privat")));
    struct Case {
        const char* name;
        const char* linkName;  // beside the drawing; %1 stands for the output's name
        bool toProfile;        // else dangling, into the outside folder
        bool made;
    };
    const Case cases[] = {
        {"Rahmen.tif", "~tmp_%1", true, true},  {"Rahmen.tif", "%1", true, false},
        {"Rahmen.tif", "%1", false, false},     {"Welle.stp", "~tmp_%1", true, true},
        {"Welle.stp", "%1", true, false},       {"Welle.stp", "%1", false, false},
    };
    int entries = 0;
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        SCOPED_TRACE(std::string(c.name) + " " + c.linkName + (c.toProfile ? " profile" : " dangling"));
        const QString link = rootPath(QStringLiteral("cad/") + QString::fromLatin1(c.linkName).arg(name));
        const QString output = rootPath(QStringLiteral("cad/") + name);
        QFile::remove(output);
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(c.toProfile ? outside.profile() : outside.missing(QStringLiteral("neu")), link));
        setSheetCode(28);
        openDrawing();
        QString failure;
        const bool done = name.endsWith(QLatin1String(".tif"))
                              ? offline::SaveTiff(*context, row(name, QStringLiteral("Punkte pro Zoll = 100")),
                                                  drawingPath, failure, false)
                              : offline::ExportDocument(*context, row(name), failure);
        EXPECT_EQ(done, c.made) << failure.toStdString();
        EXPECT_EQ(QFileInfo(output).isFile() && !QFileInfo(output).isSymLink(), c.made);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(outside.unchanged());
        entries += c.made ? 1 : 0;
        EXPECT_EQ(entryRows(), entries);
        EXPECT_EQ(session->documentCount(), 0);
    }
}

}  // namespace
