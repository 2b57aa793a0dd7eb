/*
 * Holds the one process-wide map from controller ID to class binding. Bind fills it during static
 * initialization through REGISTER_CONTROLLER, Find and BoundIDs read it, and Override swaps single
 * entries.
 */
#include "core/controllers/ControllerTable.h"

#include <map>

namespace game {

namespace {
// Built on first use, because the registrations in different .cpp files run in no fixed order and
// may come before a namespace-scope map is constructed.
std::map<std::int32_t, ControllerBinding>& Table() {
    static std::map<std::int32_t, ControllerBinding> table;
    return table;
}
}  // namespace

bool ControllerTable::Bind(ControllerBinding binding) {
    const auto key = static_cast<std::int32_t>(binding.id);
    if (!EnumIsDefined(binding.id)) {
        Log::Error("ControllerTable: " + binding.className + " binds " + std::to_string(key) + ", which is no ControllerID");
        return false;
    }
    if (Table().contains(key)) {
        Log::Error("ControllerTable: " + binding.className + " binds " + EnumToString(binding.id) + ", already bound to " +
                   Table().at(key).className);
        return false;
    }
    Table().emplace(key, std::move(binding));
    return true;
}

std::optional<ControllerBinding> ControllerTable::Override(ControllerID id, std::optional<ControllerBinding> binding) {
    const auto key = static_cast<std::int32_t>(id);
    std::optional<ControllerBinding> previous;
    if (auto found = Table().find(key); found != Table().end()) {
        // The old binding is moved out before the erase, so the caller can hand it back later to
        // restore it.
        previous = std::move(found->second);
        Table().erase(found);
    }
    if (binding) {
        // Keeps the stored id equal to the key, even if the binding was made for another ID.
        binding->id = id;
        Table().emplace(key, std::move(*binding));
    }
    return previous;
}

// The pointer leads into the map: later Bind calls leave it valid, but an Override of the same ID
// does not.
const ControllerBinding* ControllerTable::Find(ControllerID id) {
    auto found = Table().find(static_cast<std::int32_t>(id));
    return found == Table().end() ? nullptr : &found->second;
}

std::vector<ControllerID> ControllerTable::BoundIDs() {
    std::vector<ControllerID> ids;
    for (const auto& [key, binding] : Table()) ids.push_back(static_cast<ControllerID>(key));
    return ids;
}

}  // namespace game
