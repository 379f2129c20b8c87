// The one main of all test programs: a QApplication on Qt's offscreen platform (unless
// the environment chose another) speaking German as the programs do, any box shown while
// a database lock is held a failure of the running test, then every test.

#include "platform/ui/GermanTranslations.h"
#include "platform/ui/HeldLockCheck.h"

#include <QApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Local time conversions read the zone file once instead of on every conversion.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::installGermanTranslations(application);
    ui::setHeldLockReporter([](const QString& problem) { ADD_FAILURE() << problem.toStdString(); });
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
