#pragma once
// Makers of the tests' stand-ins for a window's hooks: each stand-in writes its call into
// the hooks' list of calls, as "Name" or "Name(argument)", and answers what it is given.
//
//   const HookCalls record(hooks.calls);
//   hooks.ClearTextEntries = record.plain("ClearTextEntries");
//   hooks.ShowTypeRow = record.withArgument<int>("ShowTypeRow");  // "ShowTypeRow(3)"

#include <QString>
#include <QStringList>

#include <type_traits>

class HookCalls {
public:
    // Records into calls, which must outlive the stand-ins.
    explicit HookCalls(QStringList& calls)
        : calls_(&calls)
    {
    }

    // A stand-in without arguments that records its name.
    auto plain(const char* name) const
    {
        return [calls = calls_, name] { calls->append(QString::fromUtf8(name)); };
    }

    // A stand-in without arguments that records its name and answers answer.
    template <typename Answer>
    auto answering(const char* name, Answer answer) const
    {
        return [calls = calls_, name, answer] {
            calls->append(QString::fromUtf8(name));
            return answer;
        };
    }

    // A stand-in of one argument, a text or a number, that records "name(argument)".
    template <typename Argument>
    auto withArgument(const char* name) const
    {
        return [calls = calls_, name](Argument argument) {
            QString shown;
            if constexpr (std::is_convertible_v<Argument, QString>)
                shown = argument;
            else
                shown = QString::number(argument);
            calls->append(QString::fromUtf8(name) + u'(' + shown + u')');
        };
    }

private:
    QStringList* calls_;
};
