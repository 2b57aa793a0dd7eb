/*
 * Raises a slot's generation at both birth and death, so live objects have odd generations and a
 * handle to an earlier occupant of a reused slot no longer matches.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/scene/World.h"

namespace engine {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations{0};  // slot 0 is never used
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    auto& table = Slots();
    if (!table.free.empty()) {
        _slot = table.free.back();
        table.free.pop_back();
    } else {
        _slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(0);
    }
    // The first object in a slot gets generation 1, its death leaves 2, and the next occupant gets
    // 3.
    _generation = ++table.generations[_slot];
}

Object::~Object() {
    auto& table = Slots();
    ++table.generations[_slot];  // every handle to this object now reads none
    table.free.push_back(_slot);
}

bool Object::IsAlive(std::uint32_t slot, std::uint32_t generation) {
    const auto& table = Slots();
    return slot != 0 && slot < table.generations.size() && table.generations[slot] == generation;
}

void Object::Destroy(Object* object) {
    if (object) World::Current().ScheduleDestroy(object);
}

}  // namespace engine
