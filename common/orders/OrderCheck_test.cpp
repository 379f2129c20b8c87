/*
 * Drives the order check dialog through a scripted user interface. Answers are queued first, in
 * the order they will be needed; the call under test then opens its dialog or box and the queued
 * step acts on it from inside the modal loop. What a step sees goes into locals captured by
 * reference, which the test examines after the call has returned.
 */
#include "common/orders/OrderCheck.h"

#include "common/orders/FrmPlotorder.h"
#include "common/orders/OrderContext.h"
#include "platform/runtime/Error.h"
#include "testing/core/CutTexts.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

class OrderCheckTest : public KelvanaTest {
protected:
    // The context refers to the fixture's ui and orderDirectory instead of holding copies, so it
    // may not outlive the test. Window and connection stay null.
    orders::OrderContext context()
    {
        return orders::OrderContext{ui, nullptr, nullptr, orders::Program::Brenvik, {}, {}, orderDirectory, {}};
    }
    // A member because OrderContext::OrderDirectory is a reference and needs a QString that lasts
    // as long as the context.
    QString orderDirectory;
};

TEST_F(OrderCheckTest, ReleaseOnlyAfterOkInThisShowing)
{
    auto ctx = context();
    orders::OrderCheck check;
    check.OrderProtocolPath = rootPath(QStringLiteral("PlotKVP1.txt"));
    check.OrderFileName = QStringLiteral("PlotKVP1.kvp");
    QString shownOrder, shownExtension;
    ui.queueModal([&](QDialog& dialog) {
        auto& form = dynamic_cast<orders::FrmPlotorder&>(dialog);
        shownOrder = form.LblPlotauftrag->text();
        shownExtension = form.LblPlotDateiendung->text();
        form.CmPlotOrderOK->click();
        return dialog.result();
    });
    EXPECT_TRUE(orders::ShowOrderCheck(ctx, check, {}));
    // The released name is shown in two parts: "PlotKVP1.kvp" gives "PlotKVP1" in one label and
    // "kvp" in the other.
    EXPECT_EQ(shownOrder, QStringLiteral("PlotKVP1"));
    EXPECT_EQ(shownExtension, QStringLiteral("kvp"));
    // The flag from the first showing does not carry over: a showing ended from outside releases nothing.
    ui.queueModal(0);
    EXPECT_FALSE(orders::ShowOrderCheck(ctx, check, {}));
    EXPECT_FALSE(check.OrderReleaseFlag);
}

TEST_F(OrderCheckTest, ViewOpensTheProtocolOrSaysWhyNot)
{
    const QString protocol = rootPath(QStringLiteral("VersandE1.txt"));
    // Two answers for three calls: the missing file and the refused document each show a box, the
    // successful opening in between shows none.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    orders::StartAssociatedApplication(ui, nullptr, protocol);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Kein Eintrag im Verzeichnis"), protocol));
    // An empty file is enough, as the call needs the path to exist, not to hold text.
    QFile file(protocol);
    file.open(QIODevice::WriteOnly);
    file.close();
    orders::StartAssociatedApplication(ui, nullptr, protocol);
    // The list holds a single entry, so the earlier call for the missing file opened nothing.
    EXPECT_EQ(ui.openedDocuments(), QStringList{protocol});
    ui.refuseDocuments();
    orders::StartAssociatedApplication(ui, nullptr, protocol);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Starten der zugehörigen Anwendung"),
                                   QStringLiteral("Es gibt kein zugehöriges Programm zu diesem Datei-Typ.")));
}

TEST_F(OrderCheckTest, TheFindersSourceDataAreDeletedWithoutClosingOrReleasing)
{
    auto ctx = context();
    orders::OrderCheck check;
    check.OrderProtocolPath = rootPath(QStringLiteral("PlotKVP1.txt"));
    int deletions = 0;
    bool failOnce = true;
    const std::function<void()> deleteSourceData = [&] {
        // The exchange yields true at the first click, which throws, and false at the second,
        // which counts; two clicks therefore leave deletions at 1.
        if (std::exchange(failOnce, false))
            throw runtime::Error(70, QStringLiteral("Tormida"), QStringLiteral("Zugriff verweigert"));
        ++deletions;
    };
    bool shown = false;
    QString buttonFrame;
    ui.expectBox(QStringLiteral("Überprüfen des Auftrags"), QStringLiteral("Fehler beim Löschen der Ausgangsdaten!"));
    ui.queueAnswer(ui::Answer::Ok);  // the error box
    ui.queueModal([&](QDialog& dialog) {
        auto& form = dynamic_cast<orders::FrmPlotorder&>(dialog);
        // isHidden() tells whether the frame itself was hidden, whereas isVisible() would also
        // depend on the dialog being on screen.
        shown = !form.FrmSourceData->isHidden();
        buttonFrame = form.Frame1->title();
        form.CmDeleteRecords->click();
        form.CmDeleteRecords->click();
        // QDialog's result stays 0 until the dialog is accepted, so this turns false only for a
        // dialog that is hidden with another result.
        const bool open = form.isVisible() || form.result() == 0;
        form.close();  // answered by the deletion: no "Der Auftrag wird gelöscht!"
        return open ? 0 : 1;
    });
    EXPECT_FALSE(orders::ShowOrderCheck(ctx, check, {}, deleteSourceData));
    EXPECT_TRUE(shown);
    EXPECT_EQ(buttonFrame, QStringLiteral("Offline-Auftrag"));
    EXPECT_EQ(deletions, 1);

    // Brenvik's dialog has no such frame.
    ui.queueModal([&](QDialog& dialog) {
        shown = !dynamic_cast<orders::FrmPlotorder&>(dialog).FrmSourceData->isHidden();
        return 0;
    });
    orders::ShowOrderCheck(ctx, check, {});
    EXPECT_FALSE(shown);
}

// The dialog shows every text whole with the office's long names and paths, with and
// without the source data's frame.
TEST_F(OrderCheckTest, EveryTextShowsWholeWithLongPaths)
{
    const QString folder = QStringLiteral("/srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/"
                                          "Antriebseinheit_Hauptgetriebe_Rev_C");
    auto ctx = context();
    orders::OrderCheck check;
    check.OrderProtocolPath = folder + QStringLiteral("/Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.txt");
    check.OrderFileName = QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.kvp");
    check.OrderCheckMessage = QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.par\r\n") + folder;
    for (const bool sourceData : {false, true}) {
        // Starts with a text that fails the comparison, so a dialog that was not shown cannot pass
        // as one without cut texts.
        std::string report = "not shown";
        ui.queueModal(testing_layout::reportOfModal(report));
        // nullptr becomes an empty std::function, which is the same as giving no deletion.
        orders::ShowOrderCheck(ctx, check, {{}, folder}, sourceData ? std::function<void()>([] {}) : nullptr);
        EXPECT_EQ(report, "") << sourceData;
    }
}

}  // namespace
