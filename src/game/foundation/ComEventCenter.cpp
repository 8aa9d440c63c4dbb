/*
 * Stores listeners per event and checks that those sharing an event agree on argument types.
 * Adding and removing edit one shared table; a broadcast takes a copy of an event's list and calls
 * from that copy, so listeners may change the table while it runs. An event's entry is erased with
 * its last listener, which frees the event to take another signature. Destroyed components are
 * reported by the engine's lifecycle and lose their remaining listeners.
 */
#include "game/foundation/ComEventCenter.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace {

// Fills {0}, {1} and so on, replacing the first occurrence of each: "{0}: {1}" with "a" and "b"
// gives "a: b". A number absent from the text is skipped.
std::string Format(std::string text, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string key = "{" + std::to_string(i) + "}";
        if (auto pos = text.find(key); pos != std::string::npos) text.replace(pos, key.size(), args[i]);
    }
    return text;
}

} // namespace

const char* ToString(ComEventTypeEnum e) {
    // Indexed by the enum's value, so the order must follow the enum.
    static const char* names[] = {
        "FreshCoins",          "FreshDiamond",          "ReduceCurrency",     "ShowTips",
        "RefreshCapsule",      "RefreshFrament",        "RefreshHeroSelectBtn", "RefreshHeroSelectText",
        "RefreshGunSelectBtn", "RefreshGunSelectText",  "ChangeCapsuleColor", "SetRedPoint",
        "FlyCoinTween",        "FlyDiamondTween",       "FlyHeroFragment",    "FlyGunFragment",
        "FlyHeroFragment2",    "FlyGunFragment2",       "HideActiveHero",     "HideActiveGun",
        "ShowTopMessage",      "HideTopMessage",        "SetTovikRedPoint",   "SetGunRedPoint",
        "LoginRewardCallBack", "PlayVictoryAni",        "HideUIManagerBtn",   "FreshFranmentItem",
    };
    // A negative value turns into a huge unsigned number, so the single upper bound catches it as
    // well and gives "?".
    auto i = static_cast<size_t>(e);
    return i < std::size(names) ? names[i] : "?";
}

std::map<ComEventTypeEnum, std::vector<ComEventCenter::Listener>>& ComEventCenter::Table() {
    // Built on first use, so it is ready even for a caller running during static initialization.
    static std::map<ComEventTypeEnum, std::vector<Listener>> table;
    return table;
}

void ComEventCenter::Watch() {
    eng::Lifecycle::AddDestroyObserver([](const eng::Component& c) { DropOwner(c); });
}

void ComEventCenter::Add(ComEventTypeEnum e, Listener l) {
    Watch();
    auto& list = Table()[e];
    // Comparing with the first listener is enough, because each later one had to pass this same
    // test.
    if (!list.empty() && list.front().signature != l.signature)
        throw ComEventError(Format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                                   {ToString(e), list.front().signatureName, l.signatureName}));
    // Duplicates are kept: a listener added twice is called twice and needs two removals.
    list.push_back(std::move(l));
}

void ComEventCenter::Remove(ComEventTypeEnum e, const Listener& l) {
    auto& table = Table();
    auto it = table.find(e);
    if (it == table.end()) throw ComEventError(Format("移除监听错误：没有事件码{0}", {ToString(e)}));
    auto& list = it->second;
    if (list.empty()) throw ComEventError(Format("移除监听错误：事件{0}没有对应的委托", {ToString(e)}));
    if (list.front().signature != l.signature)
        throw ComEventError(Format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                                   {ToString(e), list.front().signatureName, l.signatureName}));
    // Searches from the back, so for A, B, A the last A goes and A, B remain. A listener that is
    // not found changes nothing and raises no error.
    for (auto r = list.rbegin(); r != list.rend(); ++r)
        if (r->Same(l)) {
            // The base of the next reverse iterator points at the matched element itself. Erasing
            // invalidates the loop's iterator, hence the break.
            list.erase(std::next(r).base());
            break;
        }
    if (list.empty()) table.erase(it);
}

bool ComEventCenter::Snapshot(ComEventTypeEnum e, std::type_index sig, std::vector<Listener>& out) {
    auto& table = Table();
    auto it = table.find(e);
    if (it == table.end()) return false;
    // The listener's invoke casts an untyped pointer to a tuple of its own argument types, so a
    // mismatch must be stopped before any call.
    if (!it->second.empty() && it->second.front().signature != sig)
        throw ComEventError(Format("广播事件错误：事件{0}对应委托具有不同的类型", {ToString(e)}));
    out = it->second;
    return true;
}

void ComEventCenter::DropOwner(const eng::Object& owner) {
    auto& table = Table();
    for (auto it = table.begin(); it != table.end();) {
        auto& list = it->second;
        size_t before = list.size();
        // Free functions have a null owner and so never match.
        std::erase_if(list, [&](const Listener& l) { return l.owner == &owner; });
        if (list.size() != before)
            eng::Log::Warn("a destroyed object left ", before - list.size(), " listener(s) on ", ToString(it->first),
                           "; removed");
        // Erasing returns the following entry, which keeps the walk valid while emptied events
        // disappear.
        it = list.empty() ? table.erase(it) : std::next(it);
    }
}

bool ComEventCenter::HasEntry(ComEventTypeEnum e) { return Table().count(e) != 0; }

size_t ComEventCenter::ListenerCount(ComEventTypeEnum e) {
    auto it = Table().find(e);
    return it == Table().end() ? 0 : it->second.size();
}

void ComEventCenter::Reset() { Table().clear(); }
