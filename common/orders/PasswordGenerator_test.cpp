/*
 * Checks the length rules of the password generator and, with a chi-square test over 1.6 million
 * drawn characters, that no character of the alphabet is favoured.
 */
#include "common/orders/PasswordGenerator.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

TEST(PasswordGenerator, LengthRules)
{
    EXPECT_EQ(orders::GeneratePassword(0), QString());
    EXPECT_EQ(orders::GeneratePassword(-3), QString());
    EXPECT_EQ(orders::GeneratePassword(16).size(), 16);
    EXPECT_EQ(orders::kPasswordAlphabet.size(), 59);
}

TEST(PasswordGenerator, CharactersAreUniformOverTheAlphabet)
{
    constexpr int kPasswords = 100000;
    QHash<QChar, int> counts;
    for (int i = 0; i < kPasswords; ++i)
        for (const QChar c : orders::GeneratePassword(16))
            ++counts[c];
    // A character that was never drawn has no entry, so its deviation would be absent from the sum
    // below; the count of 59 has to hold first.
    ASSERT_EQ(counts.size(), 59);
    for (const QChar excluded : {QLatin1Char('I'), QLatin1Char('l'), QLatin1Char('1')})
        EXPECT_FALSE(counts.contains(excluded));
    // 1,600,000 characters over 59 possible ones give about 27,119 for each.
    const double expected = kPasswords * 16.0 / 59.0;
    double chiSquare = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        ASSERT_TRUE(orders::kPasswordAlphabet.contains(it.key()));
        const double d = it.value() - expected;
        chiSquare += d * d / expected;
    }
    // 58 degrees of freedom: the 99.99 % quantile is about 107.
    EXPECT_LT(chiSquare, 107.0);
}

}  // namespace
