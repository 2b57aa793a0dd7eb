/*
 * Carries a cast from the button press to the start of fishing, driven by events of the fishing
 * model, the equipment manager and the frame update. A press either throws at once or turns the
 * player and leaves the throw to AutoThrowUpdate. The throw's start hands the model a target
 * point, and the end of its animation tests the view ray afresh, so the first aim does not decide
 * the result. autoThrowOn, _throwBlocked and attemptedToEquipRod carry the state between these
 * events, and EndAttempt resets the first two when the held item changes.
 */
#include "fishing/cast/FishingInitController.h"

#include <exception>

#include "core/controllers/ControllerTable.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "fishing/rod/FishingMinigameItems.h"
#include "fishing/zones/FishingZone.h"

namespace game {

namespace {

// A mask that uses the top bit arrives as a negative int; the cast keeps the bit pattern, so -1
// becomes 0xFFFFFFFF, every layer.
LayerMask MaskOf(int bits) { return LayerMask{static_cast<std::uint32_t>(bits)}; }

}  // namespace

void FishingInitController::Enable() {
    // Cleared first so that a second Enable does not leave each handler subscribed twice.
    _subscriptions.Clear();
    _enabled = true;
    if (gameUpdateModel) _subscriptions.Add(gameUpdateModel->OnUpdate, [this] { AutoThrowUpdate(); });
    if (fishingModel) {
        _subscriptions.Add(fishingModel->OnTryThrow, [this] { OnTryThrow(); });
        _subscriptions.Add(fishingModel->OnThrowStart, [this] { ThrowStartHandler(); });
        _subscriptions.Add(fishingModel->OnThrowAnimationEnd, [this] { ThowCheck(); });
        _subscriptions.Add(fishingModel->OnStartFishing, [this](bool) { UpdateButton(); });
        _subscriptions.Add(fishingModel->OnStateChange, [this] { UpdateButton(); });
    }
    if (fpManager) {
        _subscriptions.Add(fpManager->onChangeEquipedItem, [this](FPObject* object) { OnChangeEquipedItem(object); });
        // Disable leaves this list alone, so it is emptied here before the handler is added again.
        _equipRequests.Clear();
        _equipRequests.Add(fpManager->onTryChangeEquipItem, [this] { OnTryChangeEquipedItem(); });
    }
    if (touchpadModel) _subscriptions.Add(touchpadModel->OnInteraction, [this] { StopAutoThrow(); });
    if (joystickModel) _subscriptions.Add(joystickModel->OnInteract, [this] { StopAutoThrow(); });
    UpdateButton();
}

void FishingInitController::Disable() {
    _subscriptions.Clear();
    _enabled = false;
    // A throw or an aim left behind would keep the player frozen or throw later unasked.
    autoThrowOn = false;
    SetThrowBlock(false);
    // Hidden outright rather than through UpdateButton, which would show the button again while a
    // rod is still the requested item.
    HideButton();
}

bool FishingInitController::IsCanShowButton() const {
    return fishingModel && fishingModel->state() == FishingState::none && attemptedToEquipRod;
}

bool FishingInitController::GetRay(Ray& ray) const {
    Camera* camera = playerCameras ? playerCameras->CameraWorld() : nullptr;
    if (!camera) return false;
    const Transform& view = camera->GetTransform();
    ray.origin = view.Position();
    ray.direction = view.Forward();
    return true;
}

bool FishingInitController::RaycastFishingZone(RaycastHit& hit, FishingZone*& zone) const {
    // Cleared first so that each failing return leaves no zone. The hit may already be filled when
    // a later test fails, so it is meaningful only after a true result.
    zone = nullptr;
    Ray ray;
    if (!fishingModel || !GetRay(ray)) return false;
    // The fishing waters are triggers: the cast ray sees them.
    if (!Physics::Raycast(ray, hit, fishingModel->startFishingDistance(), MaskOf(fishingModel->FishingThrowMask()),
                          QueryTriggerInteraction::Collide))
        return false;
    if (!CheckDepth(hit.point)) return false;
    GameObject* object = hit.gameObject();
    FishingZone* found = object ? object->GetComponent<FishingZone>() : nullptr;
    if (!found || found->fishCount() <= 0) return false;
    zone = found;
    return true;
}

// Probes straight down from the struck point, and finding a bottom means too shallow. With a
// minimum depth of 2, a bottom 1.5 below fails, while one 3 below is out of reach and passes, as
// does no bottom at all. Triggers are ignored so that water volumes do not count as a bottom. The
// fishing model must exist: both callers check it first.
bool FishingInitController::CheckDepth(const Vector3& point) const {
    RaycastHit bottom;
    return !Physics::Raycast(point, Vector3{0, -1, 0}, bottom, fishingModel->FishingMinDepth(),
                             MaskOf(fishingModel->FishingBottomMask()), QueryTriggerInteraction::Ignore);
}

LocalizationKeyID FishingInitController::MissReason() const {
    Ray ray;
    RaycastHit hit;
    if (!fishingModel || !GetRay(ray) ||
        !Physics::Raycast(ray, hit, fishingModel->startFishingDistance(), MaskOf(fishingModel->FishingThrowMask()),
                          QueryTriggerInteraction::Collide))
        return LocalizationKeyID::None;
    const GameObject* object = hit.gameObject();
    if (!object) return LocalizationKeyID::None;
    // The zone is looked for before the layers, so an object with a zone is judged by depth alone,
    // whatever layer it is on.
    if (object->GetComponent<FishingZone>())
        return CheckDepth(hit.point) ? LocalizationKeyID::None : LocalizationKeyID::message_castTooShallow;
    const int water = PhysicsLayers::NameToLayer("Water");
    const int ground = PhysicsLayers::NameToLayer("Ground");
    if (object->Layer() == water) return LocalizationKeyID::None;
    return object->Layer() == ground ? LocalizationKeyID::message_castOnGround : LocalizationKeyID::message_castBlocked;
}

bool FishingInitController::GetAutoThrowRotationPoint(Vector3& point) const {
    PlayerFishingZone* shore = playerFishingZoneModel ? playerFishingZoneModel->CurrentZone() : nullptr;
    Camera* camera = playerCameras ? playerCameras->CameraWorld() : nullptr;
    if (!shore || !camera) return false;
    Vector3 direction = shore->GetTransform().Forward();
    // The drop grows with the vector's length, so the tilt does not depend on it: a level forward
    // of length 1 gets y = -0.336, about 18.6 degrees down.
    direction.y = -glm::length(direction) * k_autoAimDrop;
    point = camera->GetTransform().Position() + direction;
    return true;
}

void FishingInitController::OnTryThrow() {
    RaycastHit hit;
    FishingZone* zone = nullptr;
    if (RaycastFishingZone(hit, zone)) {
        fishingModel->Throw();
        SetThrowBlock(true);
        return;
    }
    // Outside every shore zone there is no water to turn to: the press is let go.
    Vector3 point;
    if (!autoMoveModel || !GetAutoThrowRotationPoint(point)) return;
    autoMoveModel->RotateTo(point);
    autoThrowOn = true;
}

void FishingInitController::AutoThrowUpdate() {
    if (!autoThrowOn || !fishingModel) return;
    RaycastHit hit;
    FishingZone* zone = nullptr;
    const bool aimed = RaycastFishingZone(hit, zone);
    // Waits only while the aim is still bad and the turn still runs. Once the turn is over the
    // throw goes out even on a bad aim, and ThowCheck settles whether it counts.
    if (!aimed && autoMoveModel && autoMoveModel->AutoMoveEnabled) return;
    // Cleared before the throw, so the next frame cannot throw a second time.
    autoThrowOn = false;
    if (autoMoveModel) autoMoveModel->Stop();
    fishingModel->Throw();
}

void FishingInitController::ThrowStartHandler() {
    if (!fishingModel) return;
    SetThrowBlock(true);
    Ray ray;
    // The target is the struck point, or the far end of the ray when nothing is hit; without a
    // camera it stays at the origin. Depth and zone are not tested here, since a throw that will
    // miss needs a target too.
    Vector3 target{0, 0, 0};
    if (GetRay(ray)) {
        RaycastHit hit;
        const float distance = fishingModel->startFishingDistance();
        target = Physics::Raycast(ray, hit, distance, MaskOf(fishingModel->FishingThrowMask()),
                                  QueryTriggerInteraction::Collide)
                     ? hit.point
                     : ray.GetPoint(distance);
    }
    fishingModel->ThrowInited(target);
}

void FishingInitController::ThowCheck() {
    if (!fishingModel) return;
    // Released before the test, so the player is freed whether the cast succeeds or misses.
    SetThrowBlock(false);
    RaycastHit hit;
    FishingZone* zone = nullptr;
    if (!RaycastFishingZone(hit, zone)) {
        // Taken before the attempt is ended, while the view is still the one that failed the test.
        const LocalizationKeyID reason = MissReason();
        fishingModel->Fishing(false, Vector3{0, 0, 0}, nullptr);
        if (reason != LocalizationKeyID::None && warningModel && localizationModel)
            warningModel->ShowWarning(localizationModel->GetString(reason));
        return;
    }
    // The float's place takes x and z from the hit but its height from the zone: a hit at (3, 1.2,
    // 7) on a zone at height 1 gives (3, 1, 7).
    const Vector3 point{hit.point.x, zone->GetTransform().Position().y, hit.point.z};
    fishingModel->Fishing(true, point, zone);
}

void FishingInitController::UpdateButton() {
    if (!fishingButtonViewModel || !fishingModel) return;
    fishingButtonViewModel->SetShow(fishingModel->state() == FishingState::none && attemptedToEquipRod);
}

void FishingInitController::HideButton() {
    if (fishingButtonViewModel) fishingButtonViewModel->SetShow(false);
}

bool FishingInitController::IsRod(const InventoryItemPtr& item) {
    if (!item || !item->itemData()) return false;
    try {
        return FPManager::GetPlayerWeaponID(*item) == PlayerWeaponID::rod;
    } catch (const std::exception&) {
        return false;  // FPManager reports an item it cannot hold when it tries to draw it
    }
}

void FishingInitController::OnTryChangeEquipedItem() {
    // Looks at the requested item, not the held one, so the button can appear before the rod is
    // drawn.
    attemptedToEquipRod = fpManager && IsRod(fpManager->ItemTo());
    // Switched off, only the request is followed: a button shown now would cast nothing.
    if (_enabled) UpdateButton();
}

void FishingInitController::OnChangeEquipedItem(FPObject* itemObject) {
    if (itemObject && fpManager && IsRod(fpManager->ItemCurrent())) {
        // Another rod drawn (a rod of another level is the same pooled rod, put away and drawn
        // again): its throw wait and its float went with the old draw, so a running attempt
        // ends here as if the rod had left the hand.
        if (AttemptRunning()) EndAttempt();
        WireRodItems(*itemObject);
        fishingRodEquiped = true;
        UpdateButton();
        return;
    }
    // Reached with an empty hand or an item that is not a rod. attemptedToEquipRod stays as it is,
    // because it follows requests and not the item drawn.
    EndAttempt();
    fishingRodEquiped = false;
    UpdateButton();
}

bool FishingInitController::AttemptRunning() const {
    // The three parts cover the stages in turn: the automatic aim, the throw in progress, and
    // fishing itself.
    return autoThrowOn || _throwBlocked || (fishingModel && fishingModel->state() != FishingState::none);
}

void FishingInitController::EndAttempt() {
    autoThrowOn = false;
    SetThrowBlock(false);
    if (!fishingModel) return;
    // A fish being received is still given: fishing ends the way the rod would end it.
    if (fishingModel->state() == FishingState::reciveFish) return fishingModel->FishingEnd();
    // A paid retry not pulled yet must not hook now, with no rod in the water; it stays owed
    // to the next cast, which hooks its fish at once.
    const bool retryOwed = fishingModel->PullAgain();
    fishingModel->SetPullAgain(false);
    fishingModel->Fishing(false, Vector3{0, 0, 0}, nullptr);
    fishingModel->SetPullAgain(retryOwed);
}

void FishingInitController::SetThrowBlock(bool block) {
    // A release passes only if this controller set the block, so ending an attempt that never
    // froze the player does not lift a block set elsewhere.
    if (!block && !_throwBlocked) return;
    _throwBlocked = block;
    if (playerMovementModel) playerMovementModel->SetDoubleBlock(block);
}

void FishingInitController::WireRodItems(FPObject& rod) {
    auto* items = rod.GetGameObject().GetComponent<FishingMinigameItems>();
    if (!items) return;
    if (injectionSystem) injectionSystem->Inject(*items);
    items->SetFishingModel(fishingModel.Get());
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::FishingInitController, game::FishingInitController)
