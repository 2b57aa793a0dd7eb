/*
 * Builds a small world for cast tests and plays the player's part in it. The constructor loads the
 * JSON world, places the player and the camera, lets a few frames pass and only then subscribes to
 * the fishing events, which it logs under short names. Helpers hand over items, tilt the view and
 * press the button, and a test reads the outcome from the log or from the models. The accessors
 * look their objects up on each call, while the engine is held by reference and must outlive the
 * scene.
 */
#pragma once
// The fishing scene with a small shore of its own: the player on a strip of ground facing
// +Z, a shore zone around it, and a pond of fishing water starting 4 units ahead, at the
// ground's level. Level, the view ray passes over the pond; tilted down by the automatic
// aim it lands in it.
#include <string>
#include <vector>

#include "core/controllers/ControllersSystem.h"
#include "core/views/ViewsSystem.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "fishing/FishingModel.h"
#include "fishing/cast/FishingButtonViewModel.h"
#include "fishing/cast/FishingInitController.h"
#include "fishing/cast/FishingInitView.h"
#include "fishing/cast/FishingInitViewController.h"
#include "fishing/zones/FishingZone.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/equipment/FPManager.h"
#include "inventory/models/InventoryModel.h"
#include "tests/fishing/FishingScene.h"
#include "world/input/TouchpadModel.h"
#include "world/interaction/AutoMoveModel.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/PlayerMovementModel.h"
#include "world/player/equipment/PlayerCameras.h"

namespace fishing_test {

// The yaw is in degrees about the vertical axis and turns only the shore. The ground is 1 thick
// around y = -0.5, so its top lies at 0. It reaches from -3 to 3 along Z, the unturned shore from
// -2 to 2, and the pond from 4 to 12.
inline Json CastWorld(float shoreYaw = 0) {
    return Json::parse(R"([
      { "name": "Ground", "layer": "Ground", "transform": { "position": [0, -0.5, 0], "scale": [10, 1, 6] },
        "components": [ { "type": "BoxCollider" } ] },
      { "name": "Pond", "layer": "Water", "transform": { "position": [0, 0, 8], "scale": [8, 0.1, 8] },
        "components": [ { "type": "FishingZone", "_data": { "_uuid": "cast-test-pond" } },
                        { "type": "BoxCollider", "_isTrigger": true } ] },
      { "name": "Shore", "layer": "Ignore Raycast",
        "transform": { "position": [0, 1, 0], "rotation": [0, )" + std::to_string(shoreYaw) + R"(, 0], "scale": [4, 2, 4] },
        "components": [ { "type": "PlayerFishingZone", "locationID": "PirateCamp" },
                        { "type": "BoxCollider", "_isTrigger": true } ] } ])");
}

struct CastScene {
    explicit CastScene(TestEngine& engine, float shoreYaw = 0, bool onShore = true, float playerYaw = 0) : engine(engine) {
        LoadFishingScene(CastWorld(shoreYaw));
        engine.Step(2);
        // These tests hand the player its items themselves.
        Model<ControllersSystem>().Deactivation(ControllerID::ToolSelectionController);
        // Off the shore, z = -2.9 lies behind the shore's back face at -2 but still on the ground,
        // which ends at -3. The 0.05 lifts the player just clear of the surface.
        Hub().GetTransform().SetPosition(onShore ? Vector3{0, 0.05f, 0} : Vector3{0, 0.05f, -2.9f});
        // Yaw is given in degrees, while the quaternion is built from radians.
        Hub().GetTransform().SetRotation(Quaternion(glm::radians(Vector3{0, playerYaw, 0})));
        Look(0);
        Physics::SyncTransforms();
        // These frames run before the subscriptions below, so events raised while the scene
        // settles stay out of the log.
        engine.Step(3);
        auto& fishing = Model<FishingModel>();
        bag.Add(fishing.OnTryThrow, [this] { events.push_back("try"); });
        bag.Add(fishing.OnThrowStart, [this] { events.push_back("throw"); });
        // OnThrowStarted is logged as "inited" to keep it apart from OnThrowStart, which is logged
        // as "throw".
        bag.Add(fishing.OnThrowStarted, [this] { events.push_back("inited"); });
        bag.Add(fishing.OnStartFishing, [this](bool ok) { events.push_back(ok ? "fishing" : "no fishing"); });
        bag.Add(fishing.OnEndOfFishing, [this] { events.push_back("end"); });
    }

    PlayerEventHandler& Hub() const { return Model<PlayerEventHandler>(); }
    FishingModel& Fishing() const { return Model<FishingModel>(); }
    FishingZone& Pond() const { return *SceneManager::FindObjectOfType<FishingZone>(); }
    Camera& Eye() const { return *Model<PlayerCameras>().CameraWorld(); }
    // An inactive controller, or one of another type, makes the cast yield null, and the exception
    // then fails the test with a clear message instead of a crash.
    FishingInitController& Cast() const {
        auto* controller = dynamic_cast<FishingInitController*>(
            Model<ControllersSystem>().ActiveController(ControllerID::FishingInitController));
        if (!controller) throw std::runtime_error("the cast controller is off");
        return *controller;
    }
    bool ButtonShown() const { return Model<ViewsSystem>().IsShow(ViewConfigID::FishingInit); }
    FishingInitView& Button() const { return Model<FishingInitView>(); }
    bool Frozen() const { return Model<PlayerMovementModel>().DoubleBlock(); }

    // The camera's pitch in degrees below the level.
    void Look(float pitch) {
        // The angles are local, with yaw and roll at 0, so the heading is left to the camera's
        // parent.
        Eye().GetTransform().SetLocalEulerAngles(Vector3{pitch, 0, 0});
        Physics::SyncTransforms();
    }
    // The player asks for an item; its first-person object is drawn in the next frame.
    void Request(const InventoryItemPtr& item) { Hub().ChangeEquippedItem.Try(item, true); }
    // The frame after the request is needed for the rod to be drawn in the hands. Request alone
    // returns before that.
    void HoldRod() {
        Request(RodItem());
        engine.Step(1);
    }
    // Each call makes a new item, so two rods with the same id are still different pointers.
    static InventoryItemPtr RodItem(const std::string& id = "rod_regular_1") {
        return std::make_shared<InventoryItem>(Model<ItemDbModel>().GetItemDataById(id, ItemDataType::Rod));
    }
    static InventoryItemPtr HookItem() {
        return std::make_shared<InventoryItem>(Model<ItemDbModel>().GetItemDataById("tool_hook", ItemDataType::Tool));
    }
    void Press() {
        // A default event is enough, as the handler is called directly and no screen position is
        // looked up.
        PointerEventData press;
        Button().OnPointerDown(press);
    }
    int Count(const std::string& event) const {
        int n = 0;
        // Names must match in full, so counting "fishing" does not include "no fishing".
        for (const auto& e : events) n += e == event;
        return n;
    }

    TestEngine& engine;
    Subscriptions bag;
    std::vector<std::string> events;
};

}  // namespace fishing_test
