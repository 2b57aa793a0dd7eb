/*
 * Gathers the renderers of outline targets and keeps a record per registered target with its
 * outlines and an event subscription. SetOutline switches the previous target off, registers the
 * new one if needed and switches it on. When a target reports a changed renderer list, its record
 * is removed and built again.
 */
#include "world/player/effects/OutlineTarget.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace game {

const std::vector<Handle<Renderer>>& OutlineTarget::GetRenderers() {
    // A list filled from scene data is used as it is. Otherwise the search starts at the parent,
    // so siblings' renderers are included; an empty result is searched for again on the next call.
    if (_renderers.empty()) {
        GameObject* parent = GetGameObject().Parent();
        GameObject& root = parent ? *parent : GetGameObject();
        for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(true)) _renderers.emplace_back(renderer);
    }
    return _renderers;
}

Outline* OutlineManager::OutlineOf(Renderer& renderer) {
    Outline* outline = renderer.GetComponent<Outline>();
    if (!outline) {
        outline = renderer.GetGameObject().AddComponent<Outline>();
        // Switched off at once, so merely creating the outline does not leave it showing.
        outline->SetEnabled(false);
    }
    return outline;
}

OutlineManager::Record* OutlineManager::Find(IOutlineTarget* target) {
    // Records hold the Component side of a target, so it is cast to the interface before the
    // pointers are compared.
    for (auto& record : outlineDicByTarget)
        if (record.target && dynamic_cast<IOutlineTarget*>(record.target.Get()) == target) return &record;
    return nullptr;
}

const OutlineManager::Record* OutlineManager::Find(IOutlineTarget* target) const {
    return const_cast<OutlineManager*>(this)->Find(target);
}

void OutlineManager::RegisterObject(IOutlineTarget* target) {
    // A second registration is ignored, which keeps one record and one subscription per target.
    if (!target || Find(target)) return;
    // Records of destroyed targets are dropped as new ones come.
    std::erase_if(outlineDicByTarget, [](const Record& record) { return !record.target; });
    Record record;
    record.target.Reset(dynamic_cast<Component*>(target));
    for (const Handle<Renderer>& renderer : target->GetRenderers()) {
        if (!renderer) continue;
        Outline* outline = OutlineOf(*renderer);
        outline->SetColor(target->GetColor());
        outline->SetEnabled(false);
        record.outlines.emplace_back(renderer, Handle<Outline>(outline));
    }
    record.token = target->OnUpdateRendererList().Subscribe([this](IOutlineTarget* changed) { UpdateRendererList(changed); });
    outlineDicByTarget.push_back(std::move(record));
}

void OutlineManager::UnRegisterObject(IOutlineTarget* target) {
    for (auto it = outlineDicByTarget.begin(); it != outlineDicByTarget.end(); ++it) {
        // Records of destroyed targets are passed over here; RegisterObject removes them.
        if (!it->target || dynamic_cast<IOutlineTarget*>(it->target.Get()) != target) continue;
        target->OnUpdateRendererList().Unsubscribe(it->token);
        // Erasing invalidates the iterator, so the loop must end here; a target has no second
        // record to look for.
        outlineDicByTarget.erase(it);
        return;
    }
}

void OutlineManager::UpdateRendererList(IOutlineTarget* target) {
    // Registering would do nothing while the old record exists, so it has to be removed first. The
    // rebuilt record starts with its outlines off.
    UnRegisterObject(target);
    RegisterObject(target);
}

void OutlineManager::SetOutline(IOutlineTarget* target) {
    IOutlineTarget* was = _wasTarget ? dynamic_cast<IOutlineTarget*>(_wasTarget.Get()) : nullptr;
    if (was && was != target) {
        if (Record* record = Find(was)) {
            bool lost = false;
            for (auto& [renderer, outline] : record->outlines) {
                if (!outline) {
                    lost = true;
                    break;
                }
                outline->SetEnabled(false);
            }
            // The rebuild waits until the loop is over because it erases the record being walked.
            // It also switches off the outlines the loop did not reach.
            if (lost) UpdateRendererList(was);
        }
    }
    // A null target only clears the previous outline, and nothing is remembered afterwards.
    if (target) {
        RegisterObject(target);
        // Looked up only after registering, since adding a record can move the others in the
        // vector.
        if (Record* record = Find(target))
            for (auto& [renderer, outline] : record->outlines)
                if (outline && (!renderer || renderer->IsActiveAndEnabled())) outline->SetEnabled(true);
    }
    _wasTarget.Reset(dynamic_cast<Component*>(target));
}

REGISTER_COMPONENT(game::OutlineTarget)
REGISTER_COMPONENT(game::OutlineManager)

}  // namespace game
