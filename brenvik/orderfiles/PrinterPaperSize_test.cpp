/*
 * Checks the naming of DIN formats on its own, then a whole paper search against a fake driver
 * with one usable and one locked printer. The second test also makes sure that a failed search
 * shows its box once and leaves the caller's paper name alone.
 */
#include "brenvik/orderfiles/PrinterPaperSize.h"

#include "platform/print/FakePrinterDriver.h"
#include "testing/core/KelvanaTest.h"

namespace {

using print::twipsOfMillimetres;

class PrinterPaperSizeTest : public KelvanaTest {
protected:
    // The driver's papers are in twips while the requests are in millimetres, hence the
    // conversion.
    static QSize paper(int width, int height) { return {twipsOfMillimetres(width), twipsOfMillimetres(height)}; }
    // Fixes what the tests do not vary: no main window, one computer name, and smaller paper
    // allowed.
    int resolve(print::FakePrinterDriver& driver, const QString& name, int shortEdge, int longEdge, int& orientation,
                bool free, bool rotated, QString& paperName)
    {
        return orderfiles::ResolvePrinterPaperSize(ui, nullptr, driver, QStringLiteral("PC1"), name, shortEdge, longEdge,
                                                   orientation, free, rotated, false, paperName);
    }
};

TEST_F(PrinterPaperSizeTest, TheFormatPrintedIsNamed)
{
    struct Case {
        int height, width, orientation;
        bool rotated;
        const char* name;
    };
    // The rotated cases halve the longer edge first: 1189 x 841 becomes 594 x 841, whose width 841
    // paired with 594 gives "DIN A1".
    const Case cases[] = {{841, 594, 1, false, "DIN A1"}, {594, 420, 1, false, "DIN A2"}, {1189, 841, 1, true, "DIN A1"},
                          {841, 594, 1, true, "DIN A2"},  {594, 841, 2, false, "DIN A1"}, {841, 1189, 2, false, "DIN A0"},
                          {297, 210, 1, false, "DIN A4"}, {500, 500, 1, false, "Unbekannt"}};
    for (const Case& c : cases)
        EXPECT_EQ(orderfiles::PaperNameOfRequest(c.height, c.width, c.orientation, c.rotated), QString::fromLatin1(c.name))
            << c.height << "x" << c.width;
}

TEST_F(PrinterPaperSizeTest, ASearchNamesItsPaperOrTellsItsProblemOnce)
{
    // Plotter has nothing larger than 594 x 841, so a request for 841 x 1189 has to settle for
    // paper 3. Gesperrt does list the size asked of it, so its failure comes from the lock and not
    // from a missing paper.
    print::FakePrinterDriver driver({{QStringLiteral("Plotter"), {{3, paper(594, 841)}, {8, paper(420, 594)}}},
                                     {QStringLiteral("Gesperrt"), {{9, paper(210, 297)}}, true}});
    QString name = QStringLiteral("vorher");
    int orientation = 1;
    EXPECT_EQ(resolve(driver, QStringLiteral("Plotter"), 841, 1189, orientation, false, false, name), 3);
    EXPECT_EQ(name, QStringLiteral("DIN A1"));
    // Restores the marker that the successful search replaced; both failures below must leave it
    // standing.
    name = QStringLiteral("vorher");
    // The answer is queued before the call, as the box appears during it.
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(resolve(driver, QStringLiteral("Fehlt"), 210, 297, orientation, false, false, name), orderfiles::kPrinterNotListed);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Druckerauflistung"),
                                   QStringLiteral("Der Drucker 'Fehlt' konnte in der Druckerauflistung nicht gefunden werden!")));
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(resolve(driver, QStringLiteral("Gesperrt"), 210, 297, orientation, false, false, name),
              orderfiles::kPaperSizeReadOnly);
    EXPECT_TRUE(boxShown(QStringLiteral("Druckerauflistung"),
                         QStringLiteral("Die Papersize-Eigenschaft von 'Gesperrt' ist schreibgeschützt!")));
    EXPECT_EQ(name, QStringLiteral("vorher"));
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
