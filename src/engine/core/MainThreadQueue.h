#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

/// Work handed to the main thread from any thread (ad notices, analytics completions). Drained once
/// at the start of each frame, before input; each task runs contained.
class MainThreadQueue {
public:
    /// Thread-safe.
    void Post(std::function<void()> task);
    /// Main thread only: runs what was posted before the call; tasks posted meanwhile wait a frame.
    void Drain();
    size_t Pending() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

} // namespace eng
