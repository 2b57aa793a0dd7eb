#include "engine/core/ClassId.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace detail {
ClassId NextClassId() {
    static ClassId next = 0;
    return next++;
}
}  // namespace detail

ClassRow& ClassRow::Of(const std::type_info& type) {
    // Rows live as long as the process: objects keep a pointer to theirs.
    static std::unordered_map<std::type_index, std::unique_ptr<ClassRow>> rows;
    auto& row = rows[std::type_index(type)];
    if (!row) row.reset(new ClassRow(type));
    return *row;
}

std::int32_t ClassRow::Learn(ClassId id, const void* object, Caster cast) {
    if (id >= _offsets.size()) _offsets.resize(id + 1, kUnknown);
    const void* part = cast(object);
    const std::int32_t offset =
        part ? static_cast<std::int32_t>(static_cast<const char*>(part) - static_cast<const char*>(object)) : kNotA;
    _offsets[id] = offset;
    return offset;
}

}  // namespace engine
