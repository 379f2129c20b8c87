#include "platform/print/DefaultPrinter.h"
#include "platform/print/PaperSizeCodes.h"

#include <gtest/gtest.h>

namespace {

TEST(PaperSizeCodesTest, PageSizesGiveTheStoredCodes)
{
    struct Case {
        QPageSize::PageSizeId size;
        int code;
    };
    const Case cases[] = {
        {QPageSize::A3, 8},    {QPageSize::A4, 9},       {QPageSize::A5, 11},   {QPageSize::Letter, 1},
        {QPageSize::Legal, 5}, {QPageSize::A2, 66},      {QPageSize::Custom, 256},
        {QPageSize::A0, 256},  {QPageSize::FanFoldGermanLegal, 41},
    };
    for (const Case& c : cases)
        EXPECT_EQ(print::paperSizeCode(c.size), c.code) << QPageSize::name(c.size).toStdString();
}

TEST(DefaultPrinterTest, TheDefaultPrinterGivesItsSettingsAndNoDefaultGivesNone)
{
    const print::InstalledPrinter other{"Plotter", false, QPageSize::A0, false, 1, false};
    const print::InstalledPrinter laser{"Laser 4", true, QPageSize::A4, true, 2, false};

    const auto found = print::defaultPrinterAmong({other, laser});
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->deviceName, "Laser 4");
    EXPECT_EQ(found->paperSize, 9);
    EXPECT_EQ(found->colorMode, print::kMonochrome);
    EXPECT_EQ(found->copies, 2);
    EXPECT_EQ(found->orientation, print::kLandscape);

    const auto colour = print::defaultPrinterAmong({{"Tinte", true, QPageSize::A3, false, 1, true}});
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(colour->paperSize, 8);
    EXPECT_EQ(colour->colorMode, print::kColor);
    EXPECT_EQ(colour->orientation, print::kPortrait);

    EXPECT_FALSE(print::defaultPrinterAmong({}).has_value());
    EXPECT_FALSE(print::defaultPrinterAmong({other}).has_value());
    EXPECT_FALSE(print::defaultPrinterAmong({{"", true, QPageSize::A4, false, 1, true}}).has_value());
}

}  // namespace
