#include "engine/core/Object.h"

#include <vector>

namespace eng {

namespace {
struct SlotEntry {
    Object* object = nullptr;
    uint32_t generation = 1;
    bool revoked = false;
};
// Objects are created and destroyed on the main thread only. The table is never freed: objects held
// by other statics (the template cache) end during the process's exit, in an order that depends on
// which static was made first, and each of them still gives its slot back.
std::vector<SlotEntry>& Slots() {
    static auto& slots = *new std::vector<SlotEntry>(1); // slot 0 is never used
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static auto& free = *new std::vector<uint32_t>;
    return free;
}
uint64_t g_nextInstanceId = 1;
} // namespace

Object::Object() { Acquire(); }
Object::Object(const Object&) { Acquire(); }

void Object::Acquire() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (!free.empty()) {
        m_slot = free.back();
        free.pop_back();
    } else {
        m_slot = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    SlotEntry& e = slots[m_slot];
    e.object = this;
    e.revoked = false;
    m_generation = e.generation;
    m_instanceId = g_nextInstanceId++;
}

Object::~Object() {
    auto& slots = Slots();
    SlotEntry& e = slots[m_slot];
    // Example: a handle holds generation 1 and the destructor makes it 2, so the slot's next
    // object gets 2 and the old handle reads null. After RevokeHandles the step is already done.
    if (!e.revoked) ++e.generation;
    e.object = nullptr;
    e.revoked = false;
    FreeSlots().push_back(m_slot);
}

void Object::RevokeHandles() {
    SlotEntry& e = Slots()[m_slot];
    if (e.revoked) return;
    // The object keeps its old m_generation, so handles made from it afterwards read null too.
    ++e.generation;
    e.revoked = true;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    auto& slots = Slots();
    if (slot == 0 || slot >= slots.size()) return nullptr;
    const SlotEntry& e = slots[slot];
    return e.generation == generation && !e.revoked ? e.object : nullptr;
}

} // namespace eng
