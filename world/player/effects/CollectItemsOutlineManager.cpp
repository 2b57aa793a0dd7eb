/*
 * Refreshes the highlight around this object in two passes per frame. The first switches off what
 * the previous query found, and the second queries the physics scene again and switches on what is
 * in reach now. The raw array receives the query's results, while the handle array carries them
 * over to the next frame.
 */
#include "world/player/effects/CollectItemsOutlineManager.h"

#include "core/injection/ModelsSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "world/interaction/CollectItemModel.h"
#include "world/player/effects/OutlineTarget.h"

namespace game {

CollectItemModel* CollectItemsOutlineManager::Reach() {
    // The model is looked up once and kept in a handle; the search runs again while none is found
    // or after the held one is destroyed.
    if (!_reach) {
        if (ModelsSystem* models = ModelsSystem::Instance()) _reach.Reset(models->Get<CollectItemModel>());
        if (!_reach) _reach.Reset(SceneManager::FindObjectOfType<CollectItemModel>());
    }
    return _reach.Get();
}

void CollectItemsOutlineManager::Update() {
    // Last frame's colliders, held weakly: one destroyed since then is skipped.
    for (int i = 0; i < _collidersCount; ++i) {
        Collider* collider = _found[static_cast<std::size_t>(i)].Get();
        if (!collider) continue;
        auto* target = collider->GetComponent<OutlineTarget>();
        if (!target) continue;
        // This pass adds no missing outline, since a renderer without one has nothing to switch
        // off.
        for (const Handle<Renderer>& renderer : target->GetRenderers())
            if (renderer)
                if (auto* outline = renderer->GetComponent<Outline>()) outline->SetEnabled(false);
    }
    const CollectItemModel* reach = Reach();
    // Without a reach model the count becomes 0, so nothing is lit and the next frame has nothing
    // to switch off. Capacity bounds the results, so colliders beyond 20 stay unlit.
    _collidersCount = reach ? Physics::OverlapSphere(GetTransform().Position(), reach->CanCollectDistance(),
                                                     _targetColliders.data(), Capacity, _layerMask)
                            : 0;
    for (int i = 0; i < _collidersCount; ++i) {
        Collider* collider = _targetColliders[static_cast<std::size_t>(i)];
        // The raw pointer serves this frame only; the next frame reads the handle, which shows
        // whether the collider still exists.
        _found[static_cast<std::size_t>(i)].Reset(collider);
        auto* target = collider->GetComponent<OutlineTarget>();
        if (!target) continue;
        for (const Handle<Renderer>& renderer : target->GetRenderers()) {
            if (!renderer || !renderer->IsActiveAndEnabled()) continue;
            Outline* outline = renderer->GetComponent<Outline>();
            if (!outline) outline = renderer->GetGameObject().AddComponent<Outline>();
            // Set before enabling, so an outline that was off already has the target's colour when
            // it is switched on.
            outline->SetColor(target->GetColor());
            outline->SetEnabled(true);
        }
    }
}

REGISTER_COMPONENT(game::CollectItemsOutlineManager)

}  // namespace game
