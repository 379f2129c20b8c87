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

TEST(DefaultPrinterTest, AnswersWithOrWithoutAPrinter)
{
    // A test machine may have no print system at all; then there is no default printer.
    if (const auto printer = print::systemDefaultPrinter()) {
        EXPECT_FALSE(printer->deviceName.isEmpty());
        EXPECT_GE(printer->copies, 1);
    }
}

}  // namespace
