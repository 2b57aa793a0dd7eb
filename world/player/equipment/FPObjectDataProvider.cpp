/*
 * Looks up the tool and the viewing distance for a kind of look-at target in a validated table.
 * Validate reports bad entries with their place in the data, Find searches the rest of the way by
 * plain scan, and operator[] copies the result out or throws. Start walks the scene's targets
 * once, so a missing kind ends the game early and not at a later lookup.
 */
#include "world/player/equipment/FPObjectDataProvider.h"

#include <cmath>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "world/interaction/ILookAtTarget.h"

namespace game {

void LookAtObjectTypeFPObjectData::Validate(ReadContext& context) const {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        context.At("_entries", [&] {
            context.At(i, [&] {
                const Entry& entry = _entries[i];
                // An empty name means the number matches no listed kind.
                if (entry.kind == LookAtObjectType::none || EnumName(entry.kind).empty())
                    context.Fail("kind " + EnumToString(entry.kind) + " cannot be looked at");
                // Compares with earlier entries only, so a repeat is reported at its later place.
                // Find returns the first match, so a second entry could never take effect.
                for (std::size_t j = 0; j < i; ++j)
                    if (_entries[j].kind == entry.kind) context.Fail(EnumToString(entry.kind) + " is listed twice");
                // The finite test is needed for NaN, which a comparison with 0 alone would let
                // through.
                if (!std::isfinite(entry._maxDistance) || entry._maxDistance < 0)
                    context.Fail("_maxDistance must be a distance of 0 or more");
            });
        });
    }
}

const LookAtObjectTypeFPObjectData::Entry* LookAtObjectTypeFPObjectData::Find(LookAtObjectType kind) const {
    for (const auto& entry : _entries)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

FPObjectDataProvider* FPObjectDataProvider::Instance() {
    static Handle<FPObjectDataProvider> instance;
    // Repeated while the handle is null, so a provider that appears later is still found.
    if (!instance) instance.Reset(SceneManager::FindObjectOfType<FPObjectDataProvider>());
    return instance.Get();
}

FPObjectData FPObjectDataProvider::operator[](LookAtObjectType kind) const {
    const auto* entry = _data.Find(kind);
    if (!entry) throw std::out_of_range("FPObjectDataProvider has no entry for " + EnumToString(kind));
    FPObjectData data;
    data._toolID = entry->_toolID;
    data._maxDistance = entry->_maxDistance;
    return data;
}

bool FPObjectDataProvider::CheckKnownKind(const Component& target, LookAtObjectType kind) const {
    if (Has(kind)) return true;
    Log::Error("assets/FPObjectData.json: no entry for the look-at kind " + EnumToString(kind) + " of " +
               target.GetGameObject().Path());
    Application::Quit(1);
    // Tells the caller to stop; Start then leaves its loop, so only the first unknown kind is
    // logged.
    return false;
}

void FPObjectDataProvider::Start() {
    // The cast crosses from the interface to the Component side of the same object, so each
    // ILookAtTarget must also be a Component.
    for (const ILookAtTarget* target : SceneManager::FindObjectsOfType<ILookAtTarget>(true))
        if (!CheckKnownKind(*dynamic_cast<const Component*>(target), target->lookAtObjectType())) return;
}

REGISTER_COMPONENT(game::FPObjectDataProvider)

}  // namespace game
