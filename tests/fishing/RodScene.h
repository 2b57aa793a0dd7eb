#pragma once
// The minigame scene with the rod in the player's hands, wired as the cast wires it when
// the rod is equipped: its items injected and handed the fishing model.
#include <memory>

#include "core/injection/InjectionSystem.h"
#include "core/views/ViewsSystem.h"
#include "fishing/rod/FishingFloat.h"
#include "fishing/rod/FishingLine.h"
#include "fishing/rod/FishingMinigameItems.h"
#include "fishing/rod/FishingRodAnimations.h"
#include "inventory/data/ToolItemData.h"
#include "inventory/equipment/FPManager.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "tests/fishing/MinigameScene.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"

namespace fishing_test {

inline InventoryItemPtr HeldItem(const std::string& id) {
    auto data = std::make_shared<ToolItemData>();
    data->id = id;
    data->name = id;
    return std::make_shared<InventoryItem>(data);
}

struct RodScene : MinigameScene {
    explicit RodScene(TestEngine& engine) : MinigameScene(engine) {
        // Ground under the player, who would fall otherwise: only what a test moves moves.
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(PhysicsLayers::NameToLayer("Ground"));
        const Vector3 feet = Model<FPManager>().GetTransform().Position();
        ground->GetTransform().SetPosition(feet - Vector3(0, 0.5f, 0));
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(200, 1, 200));
        Physics::SyncTransforms();
        engine.Step(30);
        Hold("rod");
        rod = dynamic_cast<FishingMinigameItems*>(Model<FPManager>().ObjectCurrent()
                                                      ? Model<FPManager>().ObjectCurrent()->GetComponent<FishingMinigameItems>()
                                                      : nullptr);
        if (!rod) throw std::runtime_error("the rod has no FishingMinigameItems");
        Wire();
    }

    // Equips an item at once and lets the equip run.
    void Hold(const std::string& id) {
        Model<FPManager>().TryChangeItem(HeldItem(id), true);
        engine.Step(2);
    }
    // What the cast does on each equip of the rod.
    void Wire() {
        Model<InjectionSystem>().Inject(*rod);
        rod->SetFishingModel(&Fishing());
    }

    FishingFloat& Float() const { return *rod->Float(); }
    FishingLine& Line() const { return *rod->Line(); }
    FishingRodAnimations& Animations() const { return *rod->RodAnimator(); }
    Animator& RodAnimator() const { return *Animations().GetAnimator(); }
    int CurrentState() const { return RodAnimator().GetCurrentAnimatorStateInfo(0).fullPathHash; }
    int NextState() const { return RodAnimator().GetNextAnimatorStateInfo(0).fullPathHash; }
    static int Hash(const char* state) { return Animator::StringToHash(state); }
    // The state the rod is in or blending into.
    bool InOrEntering(const char* state) const { return CurrentState() == Hash(state) || NextState() == Hash(state); }
    int FishCount() const {
        auto& container = Model<InventoryModel>().ItemsContainer();
        return container.CellsCount() - container.GetEmptyCellsCount();
    }

    FishingMinigameItems* rod = nullptr;
};

}  // namespace fishing_test
