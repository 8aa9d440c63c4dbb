/*
 * Collects tasks under a mutex and runs them in posting order on the draining thread.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace eng {

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(m_mutex);
        // Taking the whole batch lets tasks run unlocked, so one may call Post without
        // deadlocking.
        tasks.swap(m_tasks);
    }
    for (auto& t : tasks) {
        try {
            t();
        } catch (const std::exception& e) {
            Log::Error("main-thread task failed: ", e.what());
        } catch (...) {
            Log::Error("main-thread task failed");
        }
    }
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

} // namespace eng
