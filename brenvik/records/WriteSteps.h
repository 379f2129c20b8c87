#pragma once
// The write steps of a save: steps that write rows inside their caller's transaction and
// show no box. A step's failure leaves as a WriteFailure that carries the warning of the
// procedure owning the step, so that the caller reports it once everything is rolled back.

#include "platform/runtime/Error.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>

struct BrenvikState;

namespace records {

class WriteFailure : public std::exception {
public:
    // The failure error with the warning its procedure shows for it.
    WriteFailure(QString title, QString text, runtime::Error error);

    // The failure's description.
    const char* what() const noexcept override;
    // Shows the owner's warning box (the main window takes the focus), then the error box.
    void report(BrenvikState& state) const;

private:
    QString title_;
    QString text_;
    runtime::Error error_;
};

// Runs step; any failure other than a WriteFailure leaves as one with this warning.
void runOwnedStep(BrenvikState& state, const QString& title, const QString& text, const std::function<void()>& step);

// Runs steps in one transaction and commits it; true when committed. A failure rolls
// everything back and is then reported: a WriteFailure with its owner's warning, any
// other failure (beginning or committing the transaction) with this warning.
bool writeInOneTransaction(BrenvikState& state, const QString& title, const QString& text,
                           const std::function<void()>& steps);

}  // namespace records
