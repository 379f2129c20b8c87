/*
 * Runs nameText() and shownName() over one table of valid and broken UTF-8 names, checking which
 * have text and how each is shown.
 */
#include "platform/os/NameBytes.h"

#include <gtest/gtest.h>

namespace {

TEST(NameBytesTest, OnlyUtf8HasTextAndEveryOtherByteShowsAsItself)
{
    struct Case {
        QByteArray bytes;
        bool text;
        QString shown;
    };
    const Case cases[] = {
        {"Welle.par", true, "Welle.par"},
        {"Gr\xC3\xBCn.par", true, "Grün.par"},
        {"Ersatz\xEF\xBF\xBD.par", true, QString::fromUtf8("Ersatz\xEF\xBF\xBD.par")},  // U+FFFD is a character too
        {"x\xFC.par", false, "x\\xFC.par"},
        {"\xC3\xBC\xFC", false, "ü\\xFC"},
        {"a\xC0\xAF", false, "a\\xC0\\xAF"},  // an overlong "/"
        {"\xE2\x82", false, "\\xE2\\x82"},    // a character cut short
        {"\xED\xA0\x80", false, "\\xED\\xA0\\x80"},  // a surrogate
    };
    for (const Case& c : cases) {
        // The hex form tells which row failed even where its bytes are not printable.
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const std::optional<QString> text = os::nameText(c.bytes);
        EXPECT_EQ(text.has_value(), c.text);
        // A name that is UTF-8 is shown as its own text, so one expected string serves both
        // functions.
        if (text) {
            EXPECT_EQ(*text, c.shown);
        }
        EXPECT_EQ(os::shownName(c.bytes), c.shown);
    }
}

}  // namespace
