/*
 * Runs the factory through three switch settings and checks that a create call throws exactly when
 * its own switch is off, and with which number and source.
 */
#include "platform/cad/AutomationFactory.h"

#include "platform/cad/CadError.h"

#include <gtest/gtest.h>

namespace cad {
namespace {

TEST(AutomationFactory, EachObjectFailsToBeCreatedWhenSwitchedOff)
{
    struct Case {
        bool fileProperties;
        bool revisionManager;
    };
    // Both on, then each one off alone: the object left on must still be created, which shows that
    // the switches do not affect each other.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        AutomationFactory factory;
        factory.setFilePropertiesAvailable(c.fileProperties);
        factory.setRevisionManagerAvailable(c.revisionManager);
        for (const auto& [available, source, create] :
             {std::tuple{c.fileProperties, FilePropertiesSource, std::function<void()>([&] { factory.createFileProperties(); })},
              std::tuple{c.revisionManager, RevisionManagerSource, std::function<void()>([&] { factory.createRevisionManager(); })}}) {
            try {
                create();
                // Reached only when create() did not throw, so a switched-off object fails here.
                EXPECT_TRUE(available) << qPrintable(source);
            } catch (const runtime::Error& error) {
                EXPECT_FALSE(available) << qPrintable(source);
                EXPECT_EQ(error.number(), errors::CannotCreateObject);
                EXPECT_EQ(error.source(), source);
            }
        }
    }
}

}  // namespace
}  // namespace cad
