#pragma once
// How a test calls a driver: the state to hold and the test's folder, which holds the
// database the program opens.

#include <QString>

#include <optional>

namespace signaldriver {

struct DriverCall {
    QString state;  // "modal", "longrun", or a state of the left-work test ("started", ...)
    QString root;   // the test's folder

    // True for the long run, false for the modal window.
    bool longRun() const { return state == QLatin1String("longrun"); }
    // True for that state.
    bool is(const char* name) const { return state == QLatin1String(name); }
};

// The document the "deleting" state deletes with its row: a part file in the test's folder.
QString deletedDocument(const QString& root);

// The driver's two arguments; nothing when it was not called with exactly two.
std::optional<DriverCall> readDriverCall(int argc, char** argv);

// Ends the driver at once with kStateLeft: the program left the state under test by itself.
[[noreturn]] void leaveState();

}  // namespace signaldriver
