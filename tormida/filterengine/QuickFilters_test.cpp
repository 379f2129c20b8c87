#include "tormida/filterengine/QuickFilters.h"

#include "platform/ui/ScriptedUi.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using namespace filterengine;

TEST(QuickFilters, SlotsTakeTheKindOfTheirField)
{
    QuickFilters filters;
    AssignQuickFilterSlot(1, filters, QDate(2007, 3, 5), QStringLiteral("Geaendert"));
    AssignQuickFilterSlot(2, filters, QStringLiteral("user1"), QStringLiteral("Bearbeiter"));
    AssignQuickFilterSlot(3, filters, QDate(2007, 3, 5), QStringLiteral("Erstellt"));
    AssignQuickFilterSlot(4, filters, QStringLiteral("x"), QStringLiteral("Erstellt"));
    EXPECT_EQ(filters[0].kind, 3);
    EXPECT_EQ(filters[1].kind, 0);
    EXPECT_EQ(filters[1].fieldName, "Bearbeiter");
    EXPECT_EQ(filters[2].kind, 2);
}

TEST(QuickFilters, TheFirstOneOrTwoEntriesGiveTheFilterText)
{
    ui::ScriptedUi ui;
    const BuilderContext context{ui, nullptr};
    const QDate day(2007, 3, 5);
    struct Case {
        int count;
        QuickFilterEntry first;
        QuickFilterEntry second;
        QString filter;
        QString dateQuery;
    };
    const Case cases[] = {
        {2, {"Geaendert", day, 3}, {"Bearbeiter", "user1", 0},
         "Geaendert >= #05/03/2007 00:00:00# AND Bearbeiter = 'user1'", "Geaendert >= #03/05/2007 00:00:00#"},
        {1, {"Erstellt", day, 2}, {"Autor", "user1", 0}, "Erstellt >= #05/03/2007 00:00:00#",
         "Erstellt >= #03/05/2007 00:00:00#"},
        {1, {"DokuBez", "abc*", 1}, {}, "DokuBez Like 'abc*'", ""},
        {2, {"DokuBez", "abc*", 99}, {"Dateiname", "*12*", 11}, "Dateiname Like '*12*'", ""},
        {2, {"DokuBez", "abc*", 1}, {"Dateiname", "*12*", 11}, "DokuBez Like 'abc*' AND Dateiname Like '*12*'", ""},
        {2, {"filename", "*x*", 11}, {"DokuBez", "y*", 1}, "filename Like '*x*'", ""},
        {2, {"Autor", "O'Neil", 0}, {"DokuBez", "", 11}, "Autor = 'O''Neil'", ""},
    };
    for (const Case& c : cases) {
        const QuickFilters filters{c.first, c.second, {}};
        const QuickFilterText text = BuildQuickFilterText(context, c.count, filters);
        EXPECT_EQ(text.filter, c.filter);
        EXPECT_EQ(text.dateQuery, c.dateQuery) << c.filter.toStdString();
    }
}

}  // namespace
