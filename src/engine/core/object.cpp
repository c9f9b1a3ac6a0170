#include "engine/core/object.h"

#include "engine/core/type_name.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace Engine {

namespace {

// Generations start at 1, so the default id is never alive.
struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

// Never destroyed: objects with static storage may die after any other static.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

bool ObjectId::IsAlive() const {
    // An id that was never set does not touch the table, so an empty Ref is harmless on any thread.
    return generation != 0 && Slots().generations.data()[slot] == generation;
}

Object::Object() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }
    m_id = {table.freeSlots.back(), table.generations[table.freeSlots.back()]};
    table.freeSlots.pop_back();
}

Object::~Object() {
    ++Slots().generations[m_id.slot];
    Slots().freeSlots.push_back(m_id.slot);
}

std::string Object::DebugName() const {
    return TypeName(typeid(*this));
}

void Detail::ThrowEmptyRef(const char* where) {
    // The compiler's name for the function ends in "[with T = Type]".
    const std::string_view function = where;
    throw std::logic_error("an empty Ref was used " + std::string(function.substr(function.rfind('['))));
}

} // namespace Engine
