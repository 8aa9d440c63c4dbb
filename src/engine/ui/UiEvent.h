#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace eng {

/// A list of listeners called in the order they were added. The same function added twice runs
/// twice. Listeners are run-time bindings that capture objects of one scene, so copying a component
/// that holds a UiEvent gives the copy an empty list.
template <class... A> class UiEvent {
public:
    using Fn = std::function<void(A...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    /// Adds `fn` at the end; the returned id removes it again.
    int AddListener(Fn fn) {
        m_listeners.push_back({++m_nextId, std::move(fn)});
        return m_nextId;
    }
    /// Removes the listener added with `id`; an unknown id is ignored.
    void RemoveListener(int id) {
        std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int listenerCount() const { return static_cast<int>(m_listeners.size()); }

    /// Calls a snapshot of the listeners: additions and removals made by a listener take effect on
    /// the next Invoke. An exception from a listener leaves the rest of this call unrun.
    void Invoke(A... args) const {
        if (m_listeners.empty()) return;
        std::vector<Entry> snapshot = m_listeners;
        for (auto& e : snapshot)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> m_listeners;
    int m_nextId = 0;
};

} // namespace eng
