/*
 * Decides when a box of a run appears and what happens when a step fails. ShowBoxesAfter raises
 * BoxesDeferred around a step, ShowRunBox then queues instead of showing, and ShowDeferredBoxes
 * empties the queue afterwards. The keys of answered boxes stay in the log so that a repeated file
 * does not ask again.
 */
#include "quandor/import/RunReports.h"

#include "common/startup/Failure.h"
#include "platform/runtime/Error.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"

namespace dbimport {

bool ShowsBoxes(const EventLog& log)
{
    return log.EventMode < 2;
}

void ShowRunBox(EventLog& log, const ui::Box& box, std::function<void(ui::Answer)> answered)
{
    const QString key = box.title + u'\n' + box.text;
    // Each answered key excuses one box: if a file showed the same box once and its repetition
    // raises it twice, the second one is shown.
    if (log.RepeatingFile && log.AnsweredBoxes.removeOne(key))
        return;
    auto show = [&log, box, answered = std::move(answered)] {
        const ui::Answer answer = log.ui->message(box);
        if (answered)
            answered(answer);
    };
    if (log.BoxesDeferred)
        log.DeferredBoxes.push_back({key, std::move(show)});
    else
        show();
}

void ShowDeferredBoxes(EventLog& log)
{
    std::vector<EventLog::DeferredBox> boxes;
    // The queue is emptied before the first box shows, so a box queued by an answer cannot disturb
    // this loop, and those after a break are forgotten.
    boxes.swap(log.DeferredBoxes);
    for (const EventLog::DeferredBox& box : boxes) {
        box.show();
        log.AnsweredBoxes.append(box.key);
        if (log.RunAbortRequested)
            break;
    }
}

bool ShowBoxesAfter(EventLog& log, const std::function<bool()>& step)
{
    if (log.BoxesDeferred)
        return step();
    log.AnsweredBoxes.clear();
    log.BoxesDeferred = true;
    bool result = false;
    try {
        result = step();
    } catch (...) {
        log.BoxesDeferred = false;
        ShowDeferredBoxes(log);
        throw;
    }
    log.BoxesDeferred = false;
    ShowDeferredBoxes(log);
    return result;
}

void ReportStepFailure(EventLog& log, const QString& title, const QString& text,
                       const std::optional<runtime::Error>& error, WarningBox when)
{
    if (when == WarningBox::Always || (when == WarningBox::ByEventMode && ShowsBoxes(log)))
        ShowRunBox(log, ui::Box{title, text, ui::Icon::Warning, ui::Buttons::Ok, 0});
    writeFailureEntry(log, text);
    if (error && log.ShowModuleErrorBox)
        log.ShowModuleErrorBox(*error);
}

runtime::Error errorOfStep(const EventLog& log, const std::exception& caught)
{
    return startup::errorOf(caught, log.ui->programName());
}

}  // namespace dbimport
