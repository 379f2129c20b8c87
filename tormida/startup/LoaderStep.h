#pragma once
// One named step of the finder's settings loader: it reads with the state's start
// values (user name, folders, ui) and loads into the fresh settings of this run, on
// their connection.

#include <QString>

struct FinderSettings;
struct TormidaState;

namespace startup {

struct LoaderStep {
    QString text;  // the step name, which the loader's closing box quotes
    void (*run)(const TormidaState& state, FinderSettings& fresh);  // throws on failure
};

}  // namespace startup
