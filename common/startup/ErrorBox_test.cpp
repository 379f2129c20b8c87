#include "common/startup/ErrorBox.h"

#include "common/startup/Failure.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ProgramEnded.h"
#include "testing/core/KelvanaTest.h"

#include <QWidget>

#include <new>
#include <stdexcept>

namespace {

const QString kAdvice = QStringLiteral(
    "\r\n\r\nEs wird empfohlen das Programm abzubrechen!\r\n\r\n"
    "OK =               Programm fortsetzen\r\n"
    "Abbrechen =   Programm beenden");

class ErrorBoxTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        ui.setProgramName(QStringLiteral("Brenvik"));
    }
};

TEST_F(ErrorBoxTest, TextHasItsLinesInOrder)
{
    struct Case {
        int number;
        QString source;
        QString description;
        QString expected;
    };
    const Case cases[] = {
        {3146, "Microsoft JET Database Engine", "ODBC-Aufruf fehlgeschlagen.",
         "Fehler Nr. 3146 wurde erzeugt durch \r\nMicrosoft JET Database Engine\r\nODBC-Aufruf fehlgeschlagen." + kAdvice},
        {76, "Brenvik", "Pfad nicht gefunden", "Fehler Nr. 76 wurde erzeugt durch \r\nBrenvik\r\nPfad nicht gefunden" + kAdvice},
        {-2147467259, "Brenvik", "", "Fehler Nr. -2147467259 wurde erzeugt durch \r\nBrenvik\r\n" + kAdvice},
    };
    for (const Case& c : cases)
        EXPECT_EQ(startup::errorBoxText(c.number, c.source, c.description), c.expected);
}

TEST_F(ErrorBoxTest, OkReturnsWithTheCriticalBoxShown)
{
    ui.queueAnswer(ui::Answer::Ok);
    startup::ShowErrorBox(ui, runtime::Error(76, "Brenvik", "Pfad nicht gefunden"));

    EXPECT_TRUE(boxShown("Fehlermeldung", startup::errorBoxText(76, "Brenvik", "Pfad nicht gefunden")));
    EXPECT_TRUE(noFurtherBoxes());
    const ui::Box& box = ui.boxes().constFirst();
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    EXPECT_EQ(box.buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(box.defaultButton, 0);
    EXPECT_FALSE(ui.endedWith());
}

TEST_F(ErrorBoxTest, CancelEndsTheProgram)
{
    ui.queueAnswer(ui::Answer::Cancel);
    EXPECT_THROW(startup::ShowErrorBox(ui, 5, "Brenvik", "x"), ui::ProgramEnded);
    EXPECT_TRUE(ui.endedWith());
}

TEST_F(ErrorBoxTest, ReportFailureFocusesWarnsThenShowsTheErrorBox)
{
    QWidget window;
    ui.expectBox("Modul: Fehler", "Fehler beim Auswerten der Kelvana.ini!");
    ui.expectBoxContaining("Fehlermeldung", "Fehler Nr. 3044 wurde erzeugt durch \r\nDAO.Database\r\nUngültiger Pfad");
    startup::reportFailure(ui, &window, "Modul: Fehler", "Fehler beim Auswerten der Kelvana.ini!",
                           runtime::Error(3044, "DAO.Database", "Ungültiger Pfad"));

    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>({&window}));
    ASSERT_EQ(ui.boxes().size(), 2);
    EXPECT_EQ(ui.boxes().at(0).icon, ui::Icon::Warning);
    EXPECT_EQ(ui.boxes().at(0).buttons, ui::Buttons::Ok);
}

TEST_F(ErrorBoxTest, ReportFailureWithoutWindowAndCancelEnds)
{
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Cancel);
    EXPECT_THROW(startup::reportFailure(ui, nullptr, "Initialisieren der Plotdaten",
                                        "Fehler beim Initialisieren der Plotdaten!", std::runtime_error("kaputt")),
                 ui::ProgramEnded);
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>({nullptr}));
    EXPECT_TRUE(ui.boxes().at(1).text.startsWith("Fehler Nr. 5 wurde erzeugt durch \r\nBrenvik\r\nkaputt\r\n"));
}

TEST_F(ErrorBoxTest, WithoutAdviceTheLineAndItsEmptyLineAreLeftOut)
{
    const QString expected =
        "Fehler Nr. 3021 wurde erzeugt durch \r\nDAO.Recordset\r\nKein aktueller Datensatz.\r\n\r\n"
        "OK =               Programm fortsetzen\r\n"
        "Abbrechen =   Programm beenden";
    EXPECT_EQ(startup::errorBoxText(3021, "DAO.Recordset", "Kein aktueller Datensatz.", startup::ErrorAdvice::None),
              expected);

    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Cancel);
    EXPECT_THROW(startup::reportFailure(ui, nullptr, "Filterzuweisung", "Fehler bei der Filterzuweisung!",
                                        runtime::Error(3021, "DAO.Recordset", "Kein aktueller Datensatz."),
                                        startup::ErrorAdvice::None),
                 ui::ProgramEnded);
    EXPECT_TRUE(boxShown("Filterzuweisung", "Fehler bei der Filterzuweisung!"));
    EXPECT_TRUE(boxShown("Fehlermeldung", expected));
}

TEST_F(ErrorBoxTest, ErrorOfKeepsRuntimeErrorsAndNamesTheProgramOtherwise)
{
    const runtime::Error kept = startup::errorOf(runtime::Error(3021, "DAO.Recordset", "Kein aktueller Datensatz."), "Tormida");
    EXPECT_EQ(kept.number(), 3021);
    EXPECT_EQ(kept.source(), "DAO.Recordset");
    EXPECT_EQ(kept.description(), "Kein aktueller Datensatz.");

    const runtime::Error own = startup::errorOf(std::runtime_error("Ordner fehlt: Ä"), "Tormida");
    EXPECT_EQ(own.number(), startup::kProgramErrorNumber);
    EXPECT_EQ(own.source(), "Tormida");
    EXPECT_EQ(own.description(), "Ordner fehlt: Ä");

    EXPECT_EQ(startup::errorOf(std::bad_alloc(), "Tormida").number(), startup::kOutOfMemoryNumber);
}

}  // namespace
