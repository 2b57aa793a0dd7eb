/*
 * Do looks up the rod's animator, the holder and the fish data, and changes nothing until all
 * three are found. It then plays the rod's animation, switches the holder on and swaps the model
 * kept in fishInstance for a new one under the holder.
 */
#include "debug/commands/ShowDebugFishCommand.h"

#include <algorithm>

#include "debug/commands/FishHolder.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "inventory/data/ItemDbModel.h"

namespace game {

namespace {

// The first active object of that name in the loaded scenes, depth first.
GameObject* FindActiveObject(std::string_view name) {
    std::vector<GameObject*> pending;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (const auto& root : scene->Roots()) pending.push_back(root.get());
    std::reverse(pending.begin(), pending.end());  // the stack hands out the first root first
    while (!pending.empty()) {
        GameObject* next = pending.back();
        pending.pop_back();
        // An inactive object is passed over together with its whole subtree, since its children
        // are not pushed.
        if (!next->ActiveInHierarchy()) continue;
        if (next->Name() == name) return next;
        // Children are pushed in reverse so that the first one is popped next: for roots A and B,
        // A comes out first, then A's children in order, then B.
        for (auto child = next->Children().rbegin(); child != next->Children().rend(); ++child)
            pending.push_back(child->get());
    }
    return nullptr;
}

}  // namespace

bool ShowDebugFishCommand::Do() {
    GameObject* rod = FindActiveObject(fishingRodName);
    auto* animator = rod ? rod->GetComponent<Animator>() : nullptr;
    FishHolder* holder = SceneManager::FindObjectOfType<FishHolder>(true);
    const ItemDbModel* items = ItemDbModel::Find();
    const auto fish = items ? items->GetFishData(fishID) : nullptr;
    if (!animator || !holder || !fish) {
        // Only the first missing piece is logged, in the order rod, holder, fish data.
        Log::Error(!animator ? "ShowDebugFishCommand: no animated object named tool_fishing_rod_mesh"
                   : !holder ? "ShowDebugFishCommand: no FishHolder in the scene"
                             : "ShowDebugFishCommand: no fish data");
        return false;
    }
    animator->Play(getFishAnimationStateName);
    holder->GetGameObject().SetActive(true);
    fishHolder = &holder->GetGameObject().GetTransform();
    if (GameObject* shown = fishInstance.Get()) Object::Destroy(shown);
    fishInstance = Instantiate(fish->Prefab(), fishHolder.Get());
    return fishInstance.Get() != nullptr;
}

}  // namespace game

REGISTER_COMPONENT(game::ShowDebugFishCommand, OPERATION(game::ShowDebugFishCommand, Do))
