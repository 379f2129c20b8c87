#pragma once
// The hooked sinks of one kind of event. Raising calls every sink hooked when the event
// starts and still hooked when its turn comes, so handlers may release and hook sinks
// (their own included) while an event runs.

#include "platform/cad/EventHook.h"

#include <functional>
#include <memory>
#include <vector>

namespace cad {

template <typename Sink>
class EventSinks {
public:
    EventSinks() : entries_(std::make_shared<std::vector<std::shared_ptr<Entry>>>()) {}

    // Hooks a sink; destroying the hook releases it.
    std::unique_ptr<EventHook> hook(Sink& sink)
    {
        auto entry = std::make_shared<Entry>(Entry{&sink});
        entries_->push_back(entry);
        return std::make_unique<Hook>(entries_, entry);
    }

    // Calls handler for every hooked sink in hooking order.
    void raise(const std::function<void(Sink&)>& handler) const
    {
        const std::vector<std::shared_ptr<Entry>> current = *entries_;
        for (const std::shared_ptr<Entry>& entry : current) {
            if (entry->sink != nullptr)
                handler(*entry->sink);
        }
    }

    // True when no sink is hooked.
    bool empty() const { return entries_->empty(); }

private:
    struct Entry {
        Sink* sink;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    class Hook : public EventHook {
    public:
        Hook(const std::shared_ptr<Entries>& entries, std::shared_ptr<Entry> entry)
            : entries_(entries), entry_(std::move(entry))
        {
        }
        ~Hook() override
        {
            entry_->sink = nullptr;
            if (const std::shared_ptr<Entries> entries = entries_.lock())
                std::erase(*entries, entry_);
        }

    private:
        std::weak_ptr<Entries> entries_;
        std::shared_ptr<Entry> entry_;
    };

    std::shared_ptr<Entries> entries_;
};

}  // namespace cad
