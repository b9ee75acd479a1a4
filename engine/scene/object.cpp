/*
 * Keeps one process-wide table of live objects, so that an id can be checked before its pointer is
 * used. The constructor takes a freed slot or appends one, and the destructor moves the slot to a
 * new generation before offering it for reuse.
 */
#include "engine/scene/object.h"

#include <vector>

namespace eng {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Slot 0 is never used, so a zero id is always empty.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
size_t liveCount = 0;
}  // namespace

Object::Object() {
    auto& slots = Slots();
    uint32_t index;
    if (!FreeSlots().empty()) {
        index = FreeSlots().back();
        FreeSlots().pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = this;
    _id = {index, slots[index].generation};
    ++liveCount;
}

Object::~Object() {
    auto& slot = Slots()[_id.slot];
    slot.object = nullptr;
    // Ids of the dead object stop matching here: slot 5 at generation 1 comes back as 5 at 2.
    // Wrapping skips 0, which Find takes as empty.
    if (++slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(_id.slot);
    --liveCount;
}

Object* Object::Find(ObjectId id) {
    if (id.generation == 0) return nullptr;
    auto& slots = Slots();
    if (id.slot >= slots.size()) return nullptr;
    const Slot& s = slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t Object::LiveCount() { return liveCount; }

}  // namespace eng
