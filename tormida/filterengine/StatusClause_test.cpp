/*
 * Runs statusClauseOf over a table of ticked boxes and compares its texts and the boxes it hands
 * back, then feeds one result in again.
 */
#include "tormida/filterengine/StatusClause.h"

#include <gtest/gtest.h>

namespace {

std::array<bool, 6> boxes(std::initializer_list<int> states)
{
    std::array<bool, 6> ticked{};
    for (int status : states)
        ticked[size_t(status)] = true;
    return ticked;
}

TEST(StatusClause, TheTickedBoxesGiveOneRange)
{
    struct Case {
        std::array<bool, 6> ticked;
        const char* filterForm;
        const char* caption;
        const char* description;
        // The boxes expected back, with the gaps of the range filled in.
        std::array<bool, 6> after;
    };
    const Case cases[] = {
        {boxes({}), "", "", "", boxes({})},
        {boxes({0, 1, 2, 3, 4, 5}), "", "", "", boxes({0, 1, 2, 3, 4, 5})},
        {boxes({5}), " ( Status = 5)", "             Status = 5", " = 5", boxes({5})},
        {boxes({0, 5}), " ( Status >= 0  AND Status <= 5)", "             Status >= 0 und <= 5", " >= 0 und <= 5",
         boxes({0, 1, 2, 3, 4, 5})},
        {boxes({1, 2, 4}), " ( Status >= 1  AND Status <= 4)", "             Status >= 1 und <= 4", " >= 1 und <= 4",
         boxes({1, 2, 3, 4})},
        {boxes({3, 4}), " ( Status >= 3  AND Status <= 4)", "             Status >= 3 und <= 4", " >= 3 und <= 4",
         boxes({3, 4})},
    };
    for (const Case& c : cases) {
        const filterengine::StatusClause clause = filterengine::statusClauseOf(c.ticked);
        EXPECT_EQ(clause.filterForm, c.filterForm);
        // filterForm begins with a space that mid(1) drops, so " ( Status = 5)" has to give " AND
        // ( Status = 5)"; without a restriction both forms stay empty.
        EXPECT_EQ(clause.andForm, clause.filterForm.isEmpty() ? QString() : " AND " + clause.filterForm.mid(1));
        EXPECT_EQ(clause.caption, c.caption);
        EXPECT_EQ(clause.description, c.description);
        EXPECT_EQ(clause.ticked, c.after) << c.filterForm;
    }
    // Passing a result back in can change its meaning: 0 and 5 restrict to a range at first, but
    // come back as six ticked boxes, which lift the restriction.
    EXPECT_EQ(filterengine::statusClauseOf(filterengine::statusClauseOf(boxes({0, 5})).ticked).filterForm, "")
        << "the filled range of 0 and 5 is every state";
}

}  // namespace
