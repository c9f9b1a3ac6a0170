// Whether the device has a network. A desktop has no such flag, so it is true until someone says otherwise.
#pragma once

#include <atomic>

namespace Platform {

class Reachability {
public:
    bool IsReachable() const { return m_reachable; }
    void SetReachable(bool reachable) { m_reachable = reachable; }

private:
    std::atomic<bool> m_reachable = true;
};

Reachability& GetReachability();

} // namespace Platform
