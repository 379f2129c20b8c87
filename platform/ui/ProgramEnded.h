#pragma once
// Thrown by the scripted ui when code asks to end the program, so that nothing after
// the request runs in a test. Deliberately not a std::exception: the boundaries that
// catch std::exception must let it pass.

namespace ui {

struct ProgramEnded {
    int exitCode = 0;
};

}  // namespace ui
