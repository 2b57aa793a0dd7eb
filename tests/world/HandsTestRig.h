#pragma once
// The shipped main scene with the player's hands: items to hold, a camera set level, and
// stand-in objects placed at a chosen distance along the view ray.
#include <memory>
#include <string>

#include "core/audio/AudioSystem.h"
#include "core/controllers/ControllersSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"
#include "inventory/data/ToolItemData.h"
#include "inventory/equipment/FPManager.h"
#include "inventory/items/InventoryItem.h"
#include "inventory/models/InventoryToolsModel.h"
#include "tests/world/PlayerTestScene.h"
#include "world/interaction/IDamageable.h"
#include "world/player/WorldCameraModel.h"

namespace handstest {

using namespace game;
using namespace playertest;

// Counts the strikes it takes.
class StandInDamageable : public Damageable {
public:
    void Damage(float damage, GameObject* source) override {
        taken += damage;
        ++strikes;
        lastSource = source;
    }
    float taken = 0;
    int strikes = 0;
    GameObject* lastSource = nullptr;
};

// A tool item as the tools data base defines it (tool_hook: full 100, step 5).
inline InventoryItemPtr ToolItem(const std::string& id, float full = 100, float step = 5) {
    auto data = std::make_shared<ToolItemData>();
    data->id = id;
    data->name = id;
    data->_toolID = EnumParse<ToolID>(id).value_or(ToolID::none);
    data->_fullDurability = full;
    data->_durabilityStep = step;
    return std::make_shared<InventoryItem>(data);
}

struct HandsRig {
    TestEngine engine;
    PlayerEventHandler* hub = nullptr;
    FPManager* hands = nullptr;
    Camera* camera = nullptr;

    HandsRig() {
        LoadGameScene(engine);
        // The rig hands the player its items itself.
        Find<ControllersSystem>().Deactivation(ControllerID::ToolSelectionController);
        hub = &Hub();
        hands = &Find<FPManager>();
        camera = Find<WorldCameraModel>().WorldCamera();
        LookLevel();
    }

    // The camera looks straight along +Z from where it is.
    void LookLevel() {
        hub->GetTransform().SetRotation(Quaternion(1, 0, 0, 0));
        camera->GetTransform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    }
    Vector3 Eye() const { return camera->GetTransform().Position(); }

    // A thin box whose near face lies `distance` ahead of the camera.
    GameObject* PlaceAhead(float distance, const std::string& name = "Target", int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(Eye() + Vector3{0, 0, distance + 0.05f});
        object->AddComponent<BoxCollider>()->SetSize(Vector3{0.6f, 0.6f, 0.1f});
        Physics::SyncTransforms();
        return object;
    }

    void Hold(const InventoryItemPtr& item, bool instantly = false) { hub->ChangeEquippedItem.Try(item, instantly); }
    // Steps until `seconds` of game time have passed, in frames of `frame` seconds.
    void Wait(float seconds, float frame = 0.02f) {
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        engine.Step(frames, frame);
    }
    InventoryItemPtr HookInInventory() { return Find<InventoryToolsModel>().ItemsContainer().Cells()[0]->Item(); }
};

}  // namespace handstest
