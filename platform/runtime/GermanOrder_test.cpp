#include "platform/runtime/GermanOrder.h"

#include "platform/runtime/Text.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// The three forms of the order on one pair: texts, UTF-8 bytes, keys.
struct Forms {
    int text;
    int utf8;
    int key;
};
Forms compareAllForms(const QString& a, const QString& b)
{
    return {sign(runtime::compareGerman(a, b)), sign(runtime::compareGermanUtf8(a.toUtf8(), b.toUtf8())),
            sign(runtime::germanSortKey(a).compare(runtime::germanSortKey(b)))};
}

TEST(GermanOrder, SortsAsAGermanReaderExpects)
{
    const QStringList expected = {
        "", "10", "9", "Arm", "ARMBAND", "Ärmel", "armut", "Ose", "Öse", "Ösen", "Sa", "ss", "ßa",
        "Strasse", "Straße", "Strassen", "über", "Übung", "Zylinder",
    };
    using Less = std::function<bool(const QString&, const QString&)>;
    const std::vector<std::pair<const char*, Less>> forms = {
        {"texts", [](const QString& a, const QString& b) { return runtime::compareGerman(a, b) < 0; }},
        {"UTF-8", [](const QString& a, const QString& b) { return runtime::compareGermanUtf8(a.toUtf8(), b.toUtf8()) < 0; }},
        {"keys", [](const QString& a, const QString& b) { return runtime::germanSortKey(a) < runtime::germanSortKey(b); }},
    };
    for (const auto& [name, less] : forms) {
        QStringList sorted = expected;
        std::reverse(sorted.begin(), sorted.end());
        std::sort(sorted.begin(), sorted.end(), less);
        EXPECT_EQ(sorted, expected) << name;
    }
}

// Equality is the case-blind equality of every other comparison, character for character:
// each letter against its other cases, the folds that reach ASCII ("ſ", the Kelvin sign) too.
TEST(GermanOrder, EqualExactlyWhereCaseBlindEqualityIs)
{
    int partners = 0;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString text = QString::fromUcs4(&c, 1) + u"x";
        for (const char32_t other : {QChar::toLower(c), QChar::toUpper(c), QChar::toTitleCase(c), QChar::toCaseFolded(c)}) {
            if (other == c)
                continue;
            ++partners;
            const QString otherText = QString::fromUcs4(&other, 1) + u"X";
            const bool equal = runtime::equalsNoCase(text, otherText);
            const Forms forms = compareAllForms(text, otherText);
            ASSERT_EQ(forms.text == 0, equal) << unsigned(c) << " / " << unsigned(other);
            ASSERT_EQ(forms.utf8 == 0, equal) << unsigned(c) << " / " << unsigned(other);
            ASSERT_EQ(forms.key == 0, equal) << unsigned(c) << " / " << unsigned(other);
        }
    }
    EXPECT_GT(partners, 2000);
    EXPECT_EQ(runtime::compareGerman(u"welle", u"WELLE"), 0);
    EXPECT_NE(runtime::compareGerman(u"Straße", u"STRASSE"), 0);
}

// An index needs a total order: the same in all three forms, reversed when the texts are,
// and transitive, also over texts the collation alone takes as alike and malformed bytes.
TEST(GermanOrder, IsAConsistentTotalOrder)
{
    const QStringList texts = {
        "", "a", "A", "ä", "Ä", "ae", "á", "ss", "ß", "ẞ", "SS", "Maße", "MASSE", "Masse", "maſse", "ſ",
        "k", "\u212A", "a b", "a-b", "ab", "a_b", "Ω", "\u2126", "ω", "ﬀ", "ff", "\U00010400", "\U00010428",
        "a\u0308", "Zylinder", "Welle", "WELLE", "welle ", "1", "01", "１",
    };
    for (const QString& a : texts)
        for (const QString& b : texts) {
            const Forms ab = compareAllForms(a, b);
            ASSERT_EQ(ab.text, ab.utf8) << qPrintable(a) << " / " << qPrintable(b);
            ASSERT_EQ(ab.text, ab.key) << qPrintable(a) << " / " << qPrintable(b);
            ASSERT_EQ(ab.text, -sign(runtime::compareGerman(b, a))) << qPrintable(a) << " / " << qPrintable(b);
            for (const QString& c : texts) {
                const bool aNotAfterC = ab.text > 0 || sign(runtime::compareGerman(b, c)) > 0
                                        || runtime::compareGerman(a, c) <= 0;
                ASSERT_TRUE(aNotAfterC) << qPrintable(a) << " " << qPrintable(b) << " " << qPrintable(c);
            }
        }
    // Malformed bytes read as QString reads them: two malformed texts alike are equal.
    EXPECT_EQ(runtime::compareGermanUtf8("Teil\xff", "TEIL\xfe"), 0);
}

// The UTF-8 form reads well-formed bytes on its own and malformed ones as QString does: a
// stray or missing continuation, an overlong form, a surrogate, a character past U+10FFFF.
TEST(GermanOrder, TheUtf8FormReadsTheBytesAsQStringDoes)
{
    const QByteArray texts[] = {
        "Welle", "w\xc3\xa4lle", "W\xc3\x84LLE", "\xf0\x90\x90\x80x", "\xf0\x90\x90\xa8X", "\xce\xa3\xcf\x82",
        "\xcf\x83\xcf\x82", "a\x80" "b", "a\xc3", "a\xc0\xaf" "b", "a\xed\xa0\x80" "b", "a\xf4\x90\x80\x80" "b",
        "a\xe2\x82", "\xc3\xa4\xff", "\xc3\x84\xfe",
    };
    for (const QByteArray& a : texts)
        for (const QByteArray& b : texts)
            ASSERT_EQ(sign(runtime::compareGermanUtf8(a, b)),
                      sign(runtime::compareGerman(QString::fromUtf8(a), QString::fromUtf8(b))))
                << a.toHex().constData() << " / " << b.toHex().constData();
}

// Texts of printable ASCII alone take a shorter way in the UTF-8 form: it must order them
// exactly as the collation does, texts alike up to one character and of unequal length
// included.
TEST(GermanOrder, PrintableAsciiOrdersAsTheCollation)
{
    QStringList texts = {"", "Welle", "WELLE", "welle ", "welle-1", "Welle_1", "Welle.par", "Welle/par", "a~b",
                         "/Muster/Welle.par", "/muster/welle.PAR", "/Muster/Welle 2.par", "`x", "^x", "x\\y"};
    for (char16_t c = u' '; c <= u'~'; ++c)
        for (const char16_t next : {u'\0', u'a', u'Z', u'0', u' ', u'_', u'~'}) {
            QString text = QStringLiteral("Teil") + QChar(c);
            if (next != u'\0')
                text += QChar(next);
            texts << text << QStringLiteral("/Dokumente und Einstellungen/") + text;
        }
    std::vector<QByteArray> bytes;
    for (const QString& text : texts)
        bytes.push_back(text.toUtf8());
    for (size_t a = 0; a < bytes.size(); ++a)
        for (size_t b = 0; b < bytes.size(); ++b)
            ASSERT_EQ(sign(runtime::compareGerman(texts[qsizetype(a)], texts[qsizetype(b)])),
                      sign(runtime::compareGermanUtf8(bytes[a], bytes[b])))
                << bytes[a].constData() << " / " << bytes[b].constData();
    // A control character or a letter beyond ASCII anywhere: the collation decides.
    for (const char* other : {"Ab\x01c", "/dokumente/abc/welle\x01", "/dokumente/abc/welle\u0308", "/dokumente/abd\u0308",
                              "/dokumente/abb\u0308/welle", "/dokumente/ab\u0308c/welle", "/dokumente/abc/welle\u00e4", "/Dokumente/Ab\x01c/Welle", "/Dokumente/Ab\x7f" "c/Welle", "/Dokumente/Äbc/Welle"})
        EXPECT_EQ(sign(runtime::compareGermanUtf8(other, "/dokumente/abc/welle")),
                  sign(runtime::compareGerman(QString::fromUtf8(other), u"/dokumente/abc/welle")))
            << other;
    EXPECT_LT(runtime::compareGermanUtf8("Ärmel", "Armut"), 0);
}

}  // namespace
