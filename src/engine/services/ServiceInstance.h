#pragma once
#include <memory>
#include <utility>

namespace eng {

/// The process-wide current implementation of a small platform interface `T` (vibration,
/// reachability, opening a URL). The first use installs `T::CreateDefault()`, the desktop one; tests
/// replace it. Main thread only.
template <class T> class ServiceInstance {
public:
    static T& Current() {
        std::unique_ptr<T>& slot = Slot();
        if (!slot) slot = T::CreateDefault();
        return *slot;
    }
    /// Installs `next` (null: the desktop one again at the next use) and hands back the previous one.
    static std::unique_ptr<T> Replace(std::unique_ptr<T> next) {
        std::swap(Slot(), next);
        return next;
    }

    /// Installs an implementation for a scope and puts the previous one back at its end (tests).
    template <class Impl> class Scoped {
    public:
        template <class... A> explicit Scoped(A&&... args) {
            auto impl = std::make_unique<Impl>(std::forward<A>(args)...);
            m_impl = impl.get();
            m_previous = Replace(std::move(impl));
        }
        ~Scoped() { Replace(std::move(m_previous)); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
        Impl& operator*() const { return *m_impl; }
        Impl* operator->() const { return m_impl; }

    private:
        Impl* m_impl = nullptr;
        std::unique_ptr<T> m_previous;
    };

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

} // namespace eng
