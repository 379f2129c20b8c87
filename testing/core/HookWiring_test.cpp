/*
 * Tries the wiring check on two sample structs, one made of hooks and a call list, the other with
 * a single hook among unrelated members. The failure cases each break one rule, because
 * EXPECT_NONFATAL_FAILURE accepts exactly one failure.
 */
#include "testing/core/HookWiring.h"

#include <gtest/gtest-spi.h>

#include <QIcon>

#include <array>
#include <functional>

namespace {

struct SampleHooks {
    std::function<void()> Open;
    std::function<int(int rows)> Count;
    QStringList calls;
};

// A struct of hooks among other members, as a window's controls hold them.
struct Controls {
    std::array<int*, 2> buttons{};
    QIcon lamp;
    std::function<bool()> loading;
    int waitMs = 3000;
    QString caption;
};
static_assert(hookwiring::memberCount<SampleHooks>() == 3);
// The array counts as one member, not as its two pointers.
static_assert(hookwiring::memberCount<Controls>() == 5);

void checkBoth(const SampleHooks& hooks)
{
    expectEveryHookWired(hooks, {HOOK(Open), HOOK(Count)});
}
void checkOpenOnly(const SampleHooks& hooks)
{
    expectEveryHookWired(hooks, {HOOK(Open)});
}
void checkOpenTwice(const SampleHooks& hooks)
{
    expectEveryHookWired(hooks, {HOOK(Open), HOOK(Open)});
}

TEST(HookWiring, AHookLeftUnsetUnnamedOrNamedTwiceFails)
{
    static SampleHooks hooks;  // static: the failure checks see no locals
    hooks.Open = [] {};
    hooks.Count = [](int rows) { return rows; };
    checkBoth(hooks);
    // Three members stand against one named hook and one other, so the count fails.
    EXPECT_NONFATAL_FAILURE(checkOpenOnly(hooks), "the members are the named hooks and 1 others");
    // Two names and one other make three, so only the repeated name fails.
    EXPECT_NONFATAL_FAILURE(checkOpenTwice(hooks), "Open named twice");
    hooks.Count = nullptr;
    EXPECT_NONFATAL_FAILURE(checkBoth(hooks), "Count");

    Controls controls;
    controls.loading = [] { return false; };
    expectEveryHookWired(controls, {HOOK(loading)}, 4);
}

}  // namespace
