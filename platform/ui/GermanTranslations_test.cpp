/*
 * Installs the catalogue into the running application and looks up one standard button text as
 * proof.
 */
#include "platform/ui/GermanTranslations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(GermanTranslations, QtsStandardTextsSpeakGerman)
{
    ASSERT_TRUE(ui::installGermanTranslations(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}
