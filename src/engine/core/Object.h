#pragma once
#include <cstdint>
#include <string>

namespace eng {

/// Base of everything a Handle can point at (game objects and components). Each live Object owns a
/// slot in a process-wide table; the slot's generation changes when the object dies, so handles read
/// null from then on. Objects are not copied by identity: a copy gets a new slot. The table lasts to
/// the very end of the process, so an object held by a static (a cached template) may end at exit.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Unique for the whole run, never reused.
    uint64_t InstanceId() const { return m_instanceId; }
    uint32_t Slot() const { return m_slot; }
    uint32_t Generation() const { return m_generation; }

    /// True once the object is marked for destruction (it gets no further callbacks).
    virtual bool IsMarkedDestroyed() const { return false; }

    /// Resolves a slot/generation pair to a live object, or null.
    static Object* Resolve(uint32_t slot, uint32_t generation);

protected:
    /// Makes every existing handle read null now, although the object lives until the flush.
    void RevokeHandles();

private:
    void Acquire();
    uint64_t m_instanceId = 0;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

/// Generation-checked reference to an Object of type T (a GameObject or a component). Reads null once
/// the object is destroyed. Cheap to copy; never owns.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* obj) {
        if (obj) {
            const Object* o = obj;
            m_slot = o->Slot();
            m_generation = o->Generation();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : m_slot(other.RawSlot()), m_generation(other.RawGeneration()) {}

    /// The object, or null when it is gone (or was never set).
    T* Get() const {
        if (m_generation == 0) return nullptr;
        return static_cast<T*>(Object::Resolve(m_slot, m_generation));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when this handle was set at some point (even if the object is gone now).
    bool WasSet() const { return m_generation != 0; }
    bool operator==(const Handle& o) const { return m_slot == o.m_slot && m_generation == o.m_generation; }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { m_slot = m_generation = 0; }
    uint32_t RawSlot() const { return m_slot; }
    uint32_t RawGeneration() const { return m_generation; }

private:
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

} // namespace eng
