/*
 * Turns a modificator's entries into controller events in two passes, first switching IDs on or
 * off, then raising starts. The start pass waits until all switching is done, so a start never
 * precedes a later entry's switch. Entries with a null or empty collection are skipped in both.
 */
#include "core/states/ModificatorBase.h"

#include <stdexcept>

#include "core/helpers/Format.h"

namespace game {

void ModificatorBase::Enter() {
    Switch(true);
    StartPass();
}

void ModificatorBase::Exit() {
    Switch(false);
    StartPass();
}

void ModificatorBase::Switch(bool entering) {
    for (const auto& [collection, type] : modificators) {
        if (!collection || collection->controllerIDs.empty()) continue;
        if (type != ProcessingType::Activate && type != ProcessingType::Deactivate)
            throw std::logic_error("unknown processing type " + EnumToString(type));
        // The comparison flips the type on leaving: Deactivate while entering gives false == true,
        // so off; while leaving it gives false == false, so on.
        const bool switchOn = (type == ProcessingType::Activate) == entering;
        Event<ControllerID>& event = switchOn ? OnActivateController : OnDeactivateController;
        for (ControllerID id : collection->controllerIDs)
            if (event.HasListeners()) event.Invoke(id);
    }
}

void ModificatorBase::StartPass() {
    for (const auto& [collection, type] : modificators) {
        // Does not depend on the direction, so Activate entries get their start event on leaving
        // too, right after being switched off.
        if (!collection || collection->controllerIDs.empty() || type != ProcessingType::Activate) continue;
        for (ControllerID id : collection->controllerIDs)
            if (OnStartController.HasListeners()) OnStartController.Invoke(id);
    }
}

bool ModificatorBase::CanUseController(ControllerID id, ProcessingType type) const {
    for (const auto& [collection, entryType] : modificators)
        if (entryType == type && collection && collection->Contains(id)) return true;
    return false;
}

std::string ModificatorBase::ToString() const {
    return (name.empty() ? std::string("unnamed") : name) + " (" + TypeNameOf(typeid(*this)) + ")";
}

}  // namespace game
