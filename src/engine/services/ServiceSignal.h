#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

/// A notice of a platform service with any number of subscribers. Main thread only. Emit calls a
/// snapshot of the handlers, so handlers may subscribe or unsubscribe freely; one unsubscribed
/// during the emit is skipped.
template <class... Args> class ServiceSignal {
public:
    using Handler = std::function<void(const Args&...)>;

    /// Adds a handler; the token undoes it.
    int Subscribe(Handler handler) {
        m_handlers.emplace_back(++m_lastToken, std::move(handler));
        return m_lastToken;
    }
    /// Removes the handler of `token`; an unknown token changes nothing.
    void Unsubscribe(int token) {
        std::erase_if(m_handlers, [token](const Entry& e) { return e.first == token; });
    }
    bool Empty() const { return m_handlers.empty(); }

    void Emit(const Args&... args) {
        const std::vector<Entry> snapshot = m_handlers;
        for (const Entry& e : snapshot)
            if (Subscribed(e.first)) e.second(args...);
    }

private:
    using Entry = std::pair<int, Handler>;
    bool Subscribed(int token) const {
        return std::any_of(m_handlers.begin(), m_handlers.end(), [token](const Entry& e) { return e.first == token; });
    }

    std::vector<Entry> m_handlers;
    int m_lastToken = 0;
};

} // namespace eng
