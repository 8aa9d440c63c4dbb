#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/ComEventTypeEnum.h"

/// Misuse of the event center: mismatched signatures, removal from an event with no listener.
class ComEventError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The process-wide event table: an event identifier to the listeners registered for it, all of one
/// signature (fixed by the first listener). Main thread only. A listener is identified by its object
/// and method, so a pair built again for removal matches the one added. A component that forgets to
/// remove its listeners has them dropped (with a diagnostic line) when it is destroyed.
class ComEventCenter {
public:
    template <class T, class... A> static void AddListener(ComEventTypeEnum e, T* obj, void (T::*method)(A...)) {
        Add(e, MakeListener<T, A...>(obj, method));
    }
    template <class... A> static void AddListener(ComEventTypeEnum e, void (*fn)(A...)) { Add(e, MakeFree<A...>(fn)); }
    template <class T, class... A> static void RemoveListener(ComEventTypeEnum e, T* obj, void (T::*method)(A...)) {
        Remove(e, MakeListener<T, A...>(obj, method));
    }
    template <class... A> static void RemoveListener(ComEventTypeEnum e, void (*fn)(A...)) {
        Remove(e, MakeFree<A...>(fn));
    }

    /// Calls every listener of `e` with `args`, in the order they were added, over the list as it stood
    /// when the broadcast began. No entry: nothing happens. A throwing listener ends the broadcast and
    /// the error reaches the caller.
    template <class... A> static void Broadcast(ComEventTypeEnum e, A&&... args) {
        using Sig = Signature<Normal<A>...>;
        std::vector<Listener> snapshot;
        if (!Snapshot(e, std::type_index(typeid(Sig)), snapshot)) return;
        std::tuple<Normal<A>...> tup(std::forward<A>(args)...);
        for (auto& l : snapshot)
            if (l.Alive()) l.invoke(&tup);
    }

    static bool HasEntry(ComEventTypeEnum e);
    static size_t ListenerCount(ComEventTypeEnum e);
    /// Empties the table (tests).
    static void Reset();

private:
    template <class... A> struct Signature {};
    // Arguments travel by value; text always as std::string.
    template <class X>
    using Normal = std::conditional_t<std::is_convertible_v<X, std::string> && !std::is_same_v<std::decay_t<X>, bool> &&
                                          !std::is_arithmetic_v<std::decay_t<X>>,
                                      std::string, std::decay_t<X>>;

    struct Listener {
        const void* object = nullptr;
        std::array<unsigned char, 32> method{};
        size_t methodSize = 0;
        std::type_index objectType = typeid(void);
        std::type_index signature = typeid(void);
        std::string signatureName;
        const eng::Object* owner = nullptr;
        uint32_t ownerSlot = 0, ownerGen = 0;
        std::function<void(void*)> invoke;
        bool Same(const Listener& o) const {
            return object == o.object && objectType == o.objectType && methodSize == o.methodSize &&
                   std::memcmp(method.data(), o.method.data(), methodSize) == 0;
        }
        bool Alive() const {
            if (!owner) return true;
            const eng::Object* o = eng::Object::Resolve(ownerSlot, ownerGen);
            return o && !o->IsMarkedDestroyed();
        }
    };

    template <class... A> static std::string SignatureName() {
        std::string s = "EventCallBack<";
        bool first = true;
        ((s += (first ? "" : ", "), s += TypeName<std::decay_t<A>>(), first = false), ...);
        return s + ">";
    }
    template <class X> static std::string TypeName() {
        if constexpr (std::is_same_v<X, int>) return "int";
        else if constexpr (std::is_same_v<X, bool>) return "bool";
        else if constexpr (std::is_same_v<X, float>) return "float";
        else if constexpr (std::is_same_v<X, std::string>) return "string";
        else return typeid(X).name();
    }

    template <class T, class... A> static Listener MakeListener(T* obj, void (T::*method)(A...)) {
        static_assert(sizeof(method) <= 32, "member function pointer too large");
        Listener l;
        l.object = obj;
        std::memcpy(l.method.data(), &method, sizeof(method));
        l.methodSize = sizeof(method);
        l.objectType = typeid(T);
        l.signature = typeid(Signature<std::decay_t<A>...>);
        l.signatureName = SignatureName<A...>();
        if constexpr (std::is_base_of_v<eng::Object, T>) {
            l.owner = obj;
            l.ownerSlot = l.owner->Slot();
            l.ownerGen = l.owner->Generation();
        }
        l.invoke = [obj, method](void* args) {
            std::apply([&](auto&... a) { (obj->*method)(a...); }, *static_cast<std::tuple<std::decay_t<A>...>*>(args));
        };
        return l;
    }
    template <class... A> static Listener MakeFree(void (*fn)(A...)) {
        Listener l;
        std::memcpy(l.method.data(), &fn, sizeof(fn));
        l.methodSize = sizeof(fn);
        l.signature = typeid(Signature<std::decay_t<A>...>);
        l.signatureName = SignatureName<A...>();
        l.invoke = [fn](void* args) {
            std::apply([&](auto&... a) { fn(a...); }, *static_cast<std::tuple<std::decay_t<A>...>*>(args));
        };
        return l;
    }

    static void Add(ComEventTypeEnum e, Listener l);
    static void Remove(ComEventTypeEnum e, const Listener& l);
    static bool Snapshot(ComEventTypeEnum e, std::type_index sig, std::vector<Listener>& out);
    static void DropOwner(const eng::Object& owner);
    static std::map<ComEventTypeEnum, std::vector<Listener>>& Table();
    static void Watch();
};
