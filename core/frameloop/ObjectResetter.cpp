/*
 * Gathers resettable components once on waking and resets them at each enabling.
 */
#include "core/frameloop/ObjectResetter.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void ObjectResetter::Awake() {
    resettables.clear();
    for (Component* component : GetGameObject().GetComponentsInChildren<Component>(true))
        if (dynamic_cast<IResettable*>(component)) resettables.emplace_back(component);
}

void ObjectResetter::OnEnable() {
    // A handle that yields null makes the cast null too, so that entry is skipped.
    for (const auto& handle : resettables)
        if (auto* resettable = dynamic_cast<IResettable*>(handle.Get())) resettable->ResetObject();
}

REGISTER_COMPONENT(ObjectResetter)

}  // namespace game
