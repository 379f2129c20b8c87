/*
 * Ties the saves of files to the commit of their rows. The callback from beforeWrite opens the
 * journal at the first save, commit ends it, and undo, which the destructor runs too, puts files
 * back while it is open.
 */
#include "quandor/maintenance/JournaledChange.h"

#include "platform/db/Transaction.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/PutBackReport.h"

namespace maintenance {

JournaledChange::JournaledChange(EventLog& log, const db::Connection& connection)
    : log_(log), connection_(connection), journal_(connection, log.PrioDocumentsFolder)
{
}

JournaledChange::~JournaledChange()
{
    try {
        undo();
    } catch (...) {
        // What was not put back stays in the journal for the next start.
    }
}

cad::BeforeWrite JournaledChange::beforeWrite()
{
    return [this](const QString& path, const QByteArray& before, const QByteArray& after) {
        if (!journal_.isOpen()) {
            // Within a caller's transaction own_ stays empty, and that caller's rows decide.
            if (!connection_.inTransaction())
                own_.emplace(connection_);
            journal_.begin();
        }
        journal_.record(path, before, after);
    };
}

void JournaledChange::commit(db::Transaction* rows)
{
    try {
        if (rows)
            rows->commit();
        else if (own_)
            own_->commit();
    } catch (...) {
        undo();
        throw;
    }
    // The journal ends only after the rows are committed; the destructor's undo then finds it
    // closed.
    own_.reset();
    journal_.end();
}

void JournaledChange::undo()
{
    own_.reset();
    if (journal_.isOpen())
        dbimport::ReportPutBack(log_, journal_.undo());
}

}  // namespace maintenance
