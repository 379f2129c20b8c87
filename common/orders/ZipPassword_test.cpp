/*
 * Runs the password check on both sides of its byte limit and on an empty password, expecting a
 * box with the matching text for each refusal.
 */
#include "common/orders/ZipPassword.h"

#include "testing/core/KelvanaTest.h"

namespace {

using ZipPasswordTest = KelvanaTest;

// The bound counts bytes of UTF-8: 99 pass, 100 are refused with the box, in any script.
TEST_F(ZipPasswordTest, APasswordOfAtMost99BytesPassesAndALongerOrEmptyOneIsRefusedWithABox)
{
    struct Case {
        QString password;
        bool accepted;
    };
    // The accepted cases reach 99 bytes as 99 x 1, 49 x 2 + 1 and 33 x 3; the refused long ones
    // reach 100 as 100 x 1, 50 x 2 and 32 x 3 + 4.
    const Case cases[] = {
        {QString(99, u'x'), true},
        {QString(49, u'ä') + u'x', true},
        {QString(33, u'€'), true},
        {QString(100, u'x'), false},
        {QString(50, u'ä'), false},
        {QString(32, u'€') + QStringLiteral("abcd"), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        if (!c.accepted)
            ui.expectBoxContaining(QStringLiteral("Angabe Passwort"), c.password.isEmpty() ? QStringLiteral("kein Passwort")
                                                                                           : QStringLiteral("zu lang"));
        EXPECT_EQ(orders::AcceptZipPassword(ui, c.password), c.accepted) << c.password.toStdString();
    }
}

}  // namespace
