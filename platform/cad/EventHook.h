#pragma once
// A hooked event sink. While the hook lives the sink receives the application's events;
// destroying the hook releases it. A hook may outlive its application.

namespace cad {

class EventHook {
public:
    virtual ~EventHook() = default;
};

}  // namespace cad
