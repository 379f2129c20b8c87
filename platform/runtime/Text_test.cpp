/*
 * Checks case conversion, comparison without case and Like matching through tables of cases, each
 * run by one loop. Texts with umlauts pass through QString::fromUtf8 where the tables hold plain
 * char strings. The pattern builders are tested by feeding their result to likeMatch, so those
 * cases depend on the matcher too. The last tests cover case-sensitive matching and patterns with
 * many wildcards.
 */
#include "platform/runtime/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, GermanCaseConversionKeepsLengths)
{
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    // "ß" must survive upper(), as a change to "SS" would lengthen the text. The letter outside
    // the 16-bit range takes two UTF-16 units, and the "x" behind it shows that the conversion
    // goes on at the right unit.
    const Case cases[] = {
        {"Ärger über Öl", "ÄRGER ÜBER ÖL", "ärger über öl"},
        {"Straße", "STRAßE", "straße"},
        {"Teil_01.PAR", "TEIL_01.PAR", "teil_01.par"},
        {"\U00010428x", "\U00010400X", "\U00010428x"},  // a letter outside the 16-bit range
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(runtime::upper(text), QString::fromUtf8(c.upper)) << c.text;
        EXPECT_EQ(runtime::lower(text), QString::fromUtf8(c.lower)) << c.text;
    }
}

TEST(Text, ComparesIgnoringCase)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // "apfel" sorts before "Birne" only when case is ignored, since "B" has a lower code than "a".
    // "Straße" differs from "STRASSE" because folding goes character by character: "ß" is compared
    // with "s" and is greater.
    const Case cases[] = {
        {"Ä", "ä", 0},          {"ÄRGER", "ärger", 0},   {"Zeichnung.DFT", "zeichnung.dft", 0},
        {"", "", 0},            {"apfel", "Birne", -1},  {"b", "A", 1},
        {"abc", "ABCD", -1},    {"Straße", "STRASSE", 1}, {"", "a", -1},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        const int result = runtime::compareNoCase(a, b);
        // Only the sign of the result counts, so a result of 5 becomes 1 and one of -5 becomes -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(runtime::compareNoCase(b, a) == 0, result == 0) << c.a << " / " << c.b;
        EXPECT_EQ(runtime::equalsNoCase(a, b), c.sign == 0) << c.a << " / " << c.b;
    }
}

TEST(Text, LikeMatching)
{
    using runtime::LikeForm;
    constexpr LikeForm P = LikeForm::Programs, S = LikeForm::Sql, A = LikeForm::Any;
    struct Case {
        const char* text;
        const char* pattern;
        LikeForm form;
        bool expected;
    };
    // "abcbcd" like "a*bcd" needs a step back: "bc" matches at first, "b" then fails against "d",
    // and the run grows until it has taken "bc" and the second "bcd" fits. In "a[]b" the empty
    // class is skipped; in "[x" the unclosed bracket is an ordinary character. The emoji is two
    // UTF-16 units but one character for "?".
    const Case cases[] = {
        // Runs
        {"Zeichnung.dft", "*.DFT", P, true},  {"ac", "a*c", P, true},      {"ab", "a*c", P, false},
        {"abcbcd", "a*bcd", P, true},         {"mississippi", "m*iss*ppi", P, true},
        {"", "*", P, true},                   {"abc", "a%", S, true},       {"abc", "a%", A, true},
        {"abc", "a*", A, true},               {"abc", "a%", P, false},      {"abc", "a*c", S, false},
        // One character
        {"abc", "a?c", P, true},              {"ac", "a?c", P, false},      {"abc", "a_c", S, true},
        {"abc", "a_c", A, true},              {"a?c", "a?c", S, true},      {"abc", "a_c", P, false},
        // Digits
        {"A1", "A#", P, true},                {"AB", "A#", P, false},       {"A1", "A#", A, true},
        {"A1", "A#", S, false},               {"A#", "A#", S, true},
        // Classes
        {"b", "[abc]", P, true},              {"d", "[abc]", P, false},     {"M", "[a-z]", P, true},
        {"m", "[A-Z]", A, true},              {"1", "[a-z]", P, false},     {"1", "[!a-z]", P, true},
        {"m", "[!a-z]", P, false},            {"-", "[a-]", P, true},       {"a*", "a[*]", P, true},
        {"ab", "a[*]", P, false},             {"b", "[abc]", S, false},     {"[abc]", "[abc]", S, true},
        {"ab", "a[]b", P, true},              {"[x", "[x", P, true},
        // Letter case, umlauts, whole text
        {"ÄRGER", "ärger", P, true},          {"ärger", "?RGER", P, true},  {"Über", "[ü]*", P, true},
        {"abcd", "abc", P, false},            {"xabc", "abc", P, false},    {"a", "", P, false},
        {"", "", P, true},                    {"", "?", P, false},          {"\U0001F600", "?", P, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::likeMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern), c.form), c.expected)
            << c.text << " like " << c.pattern << " (form " << int(c.form) << ")";
    }
}

TEST(Text, LiteralPatternsMatchTheTextItselfOrKeepTheirStars)
{
    struct Case {
        QString value;
        QString text;
        bool matches;
    };
    // "Welle_B" becomes "Welle[_]B", so "-" no longer fits. "*l[e]*" becomes "*l[[]e]*": "[[]"
    // stands for a plain "[", and the "]" after "e" needs no brackets because it closes nothing.
    const Case cases[] = {
        {"Halter #2", "Halter #2", true}, {"Halter #2", "Halter 52", false},
        {"Welle [A]", "Welle [A]", true}, {"Welle_B", "Welle-B", false},
        {"Welle_B", "Welle_B", true},     {"100%?", "100%?", true},
        {"*ell*", "Welle", true},         {"*l[e]*", "Well[e]n", true},
        {"W*e", "Welle", true},           {"*[A]*", "Welle A", false},
    };
    // LikeForm::Any knows the wildcards of both forms, so one left without brackets would still
    // act as a wildcard here.
    for (const Case& c : cases)
        EXPECT_EQ(runtime::likeMatch(c.text, runtime::likeStarPattern(c.value), runtime::LikeForm::Any), c.matches)
            << c.value.toStdString() << " / " << c.text.toStdString();
    EXPECT_EQ(runtime::likeLiteral("*a?"), "[*]a[?]");
}

TEST(Text, LikeMatchingCanRespectLetterCase)
{
    // likeMatch ignores case by default, so the case-sensitive setting has to be passed each time.
    const auto sensitive = [](const char* text, const char* pattern) {
        return runtime::likeMatch(QString::fromUtf8(text), QString::fromUtf8(pattern), runtime::LikeForm::Programs,
                                  Qt::CaseSensitive);
    };
    EXPECT_TRUE(sensitive("abcd", "*bc*"));
    EXPECT_FALSE(sensitive("ABCD", "*bc*"));
    EXPECT_FALSE(sensitive("Äpfel", "äpf*"));
    EXPECT_TRUE(sensitive("a7", "[a-c]#"));
    EXPECT_FALSE(sensitive("A7", "[a-c]#"));
    // Ignoring case, "B" would count as "b", fall within a-c and be refused by the negation.
    EXPECT_TRUE(sensitive("B", "[!a-c]"));
}

TEST(Text, LikeMatchingStaysFastOnManyRuns)
{
    // Trying every split of the text among the runs would take years here.
    const QString text(5000, u'a');
    // On a mismatch the matcher goes back to the latest "*" only. That run takes one "a" after
    // another until the text ends with "b" still unmatched.
    EXPECT_FALSE(runtime::likeMatch(text, "*a*a*a*a*a*a*a*a*a*a*a*a*b"));
    // The pattern ends in a plain "a", so the last run must grow until that "a" meets the final
    // character of the text.
    EXPECT_TRUE(runtime::likeMatch(text, "*a*a*a*a*a*a*a*a*a*a*a*a"));
}

}  // namespace
