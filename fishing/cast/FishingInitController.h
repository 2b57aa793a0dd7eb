#pragma once
// The rules of the cast. The cast button is wanted while the rod is (being) equipped and no
// attempt runs. A cast request tests the view ray against the water: up to
// startFishingDistance on the throw mask, a hit with no bottom within FishingMinDepth below
// it, on a fishing zone that still has fish. A good aim throws at once; a missed one turns
// the player along the shore zone's forward direction, tilted down, and throws by itself
// once the aim is good or the turn has ended (a touch on the touchpad or the joystick
// cancels that throw). The throw freezes the player (ground mover and look) until its
// second test, throwTime later, which starts fishing or ends the attempt.
//
// Unlike a plain reading of the rules, the player is never left frozen: putting the rod
// away or switching this controller off releases the throw's block, and a missed aim
// outside every shore zone does nothing (no turn, no throw). Putting the rod away while the
// fish is being received ends the fishing the normal way, so the fish is still given; at any
// other stage it ends the attempt without hooking a paid retry, which the next cast pulls.
// Drawing another rod mid-attempt ends the attempt the same way. A throw whose second test
// fails on a wall, on the ground or on shallow water says why through the warning channel
// instead of falling back without a word.
#include "core/controllers/IController.h"
#include "core/frameloop/GameUpdateModel.h"
#include "core/injection/InjectionSystem.h"
#include "engine/physics/RaycastHit.h"
#include "fishing/FishingModel.h"
#include "fishing/cast/FishingButtonViewModel.h"
#include "fishing/zones/PlayerFishingZoneModel.h"
#include "inventory/equipment/FPManager.h"
#include "services/localization/LocalizationModel.h"
#include "services/warnings/WarningModel.h"
#include "world/input/JoystickModel.h"
#include "world/input/TouchpadModel.h"
#include "world/interaction/AutoMoveModel.h"
#include "world/player/PlayerMovementModel.h"
#include "world/player/equipment/PlayerCameras.h"

namespace game {

class FishingZone;

class IFishingInitController {
public:
    virtual ~IFishingInitController() = default;
};

class FishingInitController : public IController, public IFishingInitController {
public:
    // How far below the level the automatic aim looks, per unit of the zone's forward length.
    static constexpr float k_autoAimDrop = 0.33584237f;

    Inject<FishingModel> fishingModel{this};
    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<FPManager> fpManager{this};
    Inject<PlayerCameras> playerCameras{this};
    Inject<InjectionSystem> injectionSystem{this};
    Inject<AutoMoveModel> autoMoveModel{this};
    Inject<JoystickModel> joystickModel{this};
    Inject<TouchpadModel> touchpadModel{this};
    Inject<PlayerFishingZoneModel> playerFishingZoneModel{this};
    Inject<FishingButtonViewModel> fishingButtonViewModel{this};
    Inject<PlayerMovementModel> playerMovementModel{this};
    Inject<WarningModel> warningModel{this};
    Inject<LocalizationModel> localizationModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;

    bool IsCanShowButton() const;
    bool AutoThrowOn() const { return autoThrowOn; }
    bool FishingRodEquiped() const { return fishingRodEquiped; }
    bool AttemptedToEquipRod() const { return attemptedToEquipRod; }

    // The view ray: from the world camera along its forward direction.
    bool GetRay(Ray& ray) const;
    // The zone test; the zone is none on every failure.
    bool RaycastFishingZone(RaycastHit& hit, FishingZone*& zone) const;
    // The camera position plus the shore zone's forward direction tilted down; false
    // outside every shore zone.
    bool GetAutoThrowRotationPoint(Vector3& point) const;
    // Why the view ray holds no cast, as the player is told: a wall, the ground or shallow
    // water; None when it meets nothing, open water or a zone without fish.
    LocalizationKeyID MissReason() const;

    // The per-frame step of the automatic throw.
    void AutoThrowUpdate();
    void StopAutoThrow() { autoThrowOn = false; }

private:
    void OnTryThrow();
    void ThrowStartHandler();
    void ThowCheck();
    void UpdateButton();
    void HideButton();
    void OnChangeEquipedItem(FPObject* itemObject);
    void OnTryChangeEquipedItem();
    bool CheckDepth(const Vector3& point) const;
    void SetThrowBlock(bool block);
    // A throw, an aimed throw or fishing is under way.
    bool AttemptRunning() const;
    // Ends whatever runs, as putting the rod away does.
    void EndAttempt();
    // Hands the rod's fishing items (float, line, rod animations) the fishing model.
    void WireRodItems(FPObject& rod);
    static bool IsRod(const InventoryItemPtr& item);

    Subscriptions _subscriptions;
    // Equip requests are followed while switched off too.
    Subscriptions _equipRequests;
    bool _enabled = false;
    bool _throwBlocked = false;  // this controller froze the player for a throw
    bool autoThrowOn = false;
    bool fishingRodEquiped = false;
    bool attemptedToEquipRod = false;
};

}  // namespace game
