#pragma once
// The wiring check of a window's hooks. A test names every hook of a hooks struct; the
// check fails for a hook left unset, for a name given twice, and when the struct has a
// member that is neither a named hook nor one of its other members, so that a hook added
// without its name fails too. Each named hook is also left unset in a copy in turn: the
// check must then name it.
//
//   expectEveryHookWired(window.hooks, {HOOK(ShowFormDAZada), HOOK(HideFormDAZada)});
//
// otherMembers counts the members that are no hooks (the recorders' calls by default). A
// hook that stands alone among a window's controls is checked by expectNamedHooksWired.

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cxxabi.h>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeinfo>

// A hook of Hooks by its name: whether it is set, and its unsetting.
template <typename Hooks>
struct NamedHook {
    const char* name;
    bool (*wired)(const Hooks&);
    void (*unset)(Hooks&);
};

// The entry of the hook name, for either check.
#define HOOK(name) \
    {#name, [](const auto& hooks) { return bool(hooks.name); }, [](auto& hooks) { hooks.name = nullptr; }}

namespace hookwiring {

// Stands for a member of any type in the aggregate initialisation that counts them.
struct AnyMember {
    template <typename T>
    operator T() const;
};

// The number of members of the aggregate T.
template <typename T, typename... Members>
constexpr std::size_t memberCount()
{
    if constexpr (requires { T{Members{}..., AnyMember{}}; })
        return memberCount<T, Members..., AnyMember>();
    else
        return sizeof...(Members);
}

// The name of the type T as the source writes it.
template <typename T>
std::string typeName()
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    const std::string text = status == 0 ? std::string(name) : std::string(typeid(T).name());
    std::free(name);
    return text;
}

// The names of the named hooks that are unset in hooks.
template <typename Hooks>
QStringList unwired(const Hooks& hooks, std::initializer_list<NamedHook<Hooks>> named)
{
    QStringList names;
    for (const NamedHook<Hooks>& hook : named)
        if (!hook.wired(hooks))
            names.append(QString::fromLatin1(hook.name));
    return names;
}

}  // namespace hookwiring

// Fails unless every member of hooks but its otherMembers is a hook named once in named,
// and every named hook is set.
template <typename Hooks>
void expectEveryHookWired(const Hooks& hooks, std::type_identity_t<std::initializer_list<NamedHook<Hooks>>> named,
                          std::size_t otherMembers = 1)
{
    static_assert(std::is_aggregate_v<Hooks>, "a hooks struct holds plain members");
    const std::string type = hookwiring::typeName<Hooks>();
    EXPECT_EQ(hookwiring::memberCount<Hooks>(), named.size() + otherMembers)
        << type << ": the members are the named hooks and " << otherMembers << " others";
    QStringList names;
    for (const NamedHook<Hooks>& hook : named) {
        const QString name = QString::fromLatin1(hook.name);
        EXPECT_FALSE(names.contains(name)) << type << ": " << hook.name << " named twice";
        names.append(name);
    }
    const QStringList unset = hookwiring::unwired(hooks, named);
    EXPECT_TRUE(unset.isEmpty()) << type << ": hooks left unset: " << unset.join(u", ").toStdString();
    for (const NamedHook<Hooks>& hook : named) {
        Hooks copy = hooks;
        hook.unset(copy);
        EXPECT_TRUE(hookwiring::unwired(copy, named).contains(QString::fromLatin1(hook.name)))
            << type << ": " << hook.name << " left unset goes unseen";
    }
}

// For hooks that stand among a window's other members, which cannot be counted: fails for
// each named hook left unset.
template <typename Owner>
void expectNamedHooksWired(const Owner& owner, std::type_identity_t<std::initializer_list<NamedHook<Owner>>> named)
{
    const QStringList unset = hookwiring::unwired(owner, named);
    EXPECT_TRUE(unset.isEmpty()) << hookwiring::typeName<Owner>()
                                 << ": hooks left unset: " << unset.join(u", ").toStdString();
}
