/*
 * Gives a failing write step the warning of its innermost owner and shows it once the transaction
 * is gone. runOwnedStep turns a std::exception into a WriteFailure, and writeInOneTransaction runs
 * its steps under such a wrapper, then reports what arrives.
 */
#include "brenvik/records/WriteSteps.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Ui.h"

namespace records {

WriteFailure::WriteFailure(QString title, QString text, runtime::Error error)
    : title_(std::move(title)), text_(std::move(text)), error_(std::move(error))
{
}

const char* WriteFailure::what() const noexcept
{
    return error_.what();
}

void WriteFailure::report(BrenvikState& state) const
{
    startup::reportFailure(*state.ui, state.MainWindow, title_, text_, error_);
}

void runOwnedStep(BrenvikState& state, const QString& title, const QString& text, const std::function<void()>& step)
{
    try {
        step();
    } catch (const WriteFailure&) {
        // A nested runOwnedStep has already attached its own warning; wrapping again would replace
        // it with the outer one. So the outer text appears just for failures no inner step owned,
        // such as a failed commit.
        throw;
    } catch (const std::exception& caught) {
        throw WriteFailure(title, text, startup::errorOf(caught, state.ui->programName()));
    }
}

bool writeInOneTransaction(BrenvikState& state, const QString& title, const QString& text,
                           const std::function<void()>& steps)
{
    try {
        // The guard ends inside the step, so the rollback comes before any box.
        runOwnedStep(state, title, text, [&] {
            db::Transaction transaction(state.DbConnection);
            steps();
            transaction.commit();
        });
        return true;
    } catch (const WriteFailure& failure) {
        failure.report(state);
        return false;
    }
}

}  // namespace records
