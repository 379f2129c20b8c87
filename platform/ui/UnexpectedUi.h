#pragma once
// Thrown by the scripted ui on a request that no queued answer covers, so the code under
// test stops there. Not a std::exception, so procedure boundaries do not swallow it.

#include <QString>

namespace ui {

struct UnexpectedUi {
    QString what;
};

}  // namespace ui
