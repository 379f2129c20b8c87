#include "tormida/startup/AccessCaption.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessCaption, TextsForTheVisibleStates)
{
    struct Case {
        std::array<int16_t, 6> visible;
        QString clause;
        QString caption;
    };
    const QString only3 = QStringLiteral("Zugriffsberechtigung:             3=Freigegeben");
    const Case cases[] = {
        {{0, 0, 0, 1, 0, 0}, " WHERE ( Status = 3)", only3},
        {{0, 0, 0, 1, 0, 1}, " WHERE ( Status = 3 OR Status = 5)", only3 + " 5=Ungültig;"},
        {{1, 1, 0, 1, 0, 0}, " WHERE (Status = 0 OR Status = 1 OR Status = 3)",
         "Berechtigung: 0=Verfügbar; 1=In Arbeit; 3=Freigegeben;"},
        {{0, 0, 1, 0, 1, 0}, " WHERE ( Status = 2 OR Status = 4)", "Berechtigung: 2=Wird geprüft; 4=Festgeschr.;"},
        {{0, 0, 0, 0, 1, 0}, " WHERE ( Status = 4)", "Berechtigung: 4=Festgeschr.;"},
        {{2, 0, 0, 1, 0, 0}, " WHERE ( Status = 3)", only3},  // a visibility other than 1 hides the status
        {{1, 1, 1, 1, 1, 1}, "", "Zugriffsberechtigung:             Alle Stati von 0 bis 5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(startup::accessCaptionOf(c.clause, c.visible), c.caption) << c.clause.toStdString();
}

}  // namespace
