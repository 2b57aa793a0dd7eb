/*
 * Takes an object through whole, damaged, mined and whole again. Damage leads it to End and drops
 * the bait, while the Spawner built in Awake is given Reset as the way back and a second callback
 * that saves the time of the despawn. The view shows only when `showView` is set and the player is
 * in the object's zone, so changes to either go through UpdateViewVisaible.
 */
#include "inventory/islands/MineableObject.h"

#include "core/frameloop/GameUpdateModel.h"
#include "core/helpers/Extensions.h"
#include "core/injection/FindModel.h"
#include "core/storage/RecordStorage.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/collectables/CollectableObjectsModel.h"
#include "world/time/GameTimeModel.h"
#include "world/zones/ZoneModel.h"

namespace game {

ZoneModel* MineableObject::Zones() const { return FindModel(_zoneModel); }

bool MineableObject::CanShowView() const {
    const ZoneModel* zones = Zones();
    if (!zones || !zones->PlayerZoneIsSet()) return false;
    return zoneID && *zoneID == zones->PlayerZone();
}

void MineableObject::SetBaitId() {
    if (!_avaliableBaits.empty()) _currentBait = Extensions::RandomElement(_avaliableBaits);
}

void MineableObject::UpdateViewVisaible() {
    const bool shown = showView && CanShowView();
    // The hit box has a flag of its own because a mined object may keep its view: then `shown` is
    // true while `_hitBoxOn` is false.
    if (GameObject* view = _view.Get()) view->SetActive(shown);
    // An object the player cannot see must not stand in the way as an invisible box.
    if (GameObject* hitBox = _hitBox.Get()) hitBox->SetActive(_hitBoxOn && shown);
}

void MineableObject::Disable() {
    if (_disableViewOnMined) {
        showView = false;
        UpdateViewVisaible();
    }
    // Clearing the flag, not just the box, keeps a later zone change from switching the box on
    // again.
    _hitBoxOn = false;
    if (GameObject* hitBox = _hitBox.Get()) hitBox->SetActive(false);
}

void MineableObject::Reset() {
    _haelth = _maxHealth;
    SetBaitId();
    // Health and bait are renewed first because listeners to Start may read them. `showView` is
    // set afterwards because FlyAwayBehaviour can answer Start with ShowView(false) when a flight
    // is cut short.
    SetState(MineState::Start);
    if (GameObject* view = _view.Get()) view->GetTransform().SetPosition(_viewDefaultPosition);
    showView = true;
    _hitBoxOn = true;
    UpdateViewVisaible();
}

// With health 3 and hits of 2, the first leaves 1 and returns; the second leaves -1, drops the
// bait and ends the object. That last hit passes through InProgress too, before End.
void MineableObject::Damage(float amount, GameObject* /*source*/) {
    SetState(MineState::InProgress);
    OnRecivedDamage.Invoke();
    _haelth -= amount;
    if (_haelth > 0) return;
    // The drop point is the view's position, so the bait is spawned before End reaches listeners
    // that move or hide the view.
    SpawnBait(_currentBait);
    SetState(MineState::End);
    Disable();
    if (spawner) spawner->Despawn();
}

void MineableObject::SpawnBait(BaitID bait) {
    auto* collectables = FindModel<CollectableObjectsModel>();
    if (!collectables) return;
    const GameObject* view = _view.Get();
    const Vector3 at = view ? view->GetTransform().Position() : GetTransform().Position();
    collectables->SpawnAtPosition(1, at, at, 1.0f, CollectableItemType::AutopickupBait, bait);
}

void MineableObject::Awake() {
    // Has to come before the Spawner is built, which is given the saved time.
    TryProcessingRecord(_data);
    // Reset restores this health and the view position taken below, so both are stored before the
    // Spawner that can call it exists.
    _maxHealth = _haelth;
    SetBaitId();
    if (GameObject* view = _view.Get()) _viewDefaultPosition = view->GetTransform().Position();
    spawner = std::make_unique<Spawner>(
        [this] { Reset(); },
        [this] {
            SetState(MineState::End);
            _data.SetLastSpawnTimeTicks(GameTimeModel::RealTimeNowTick());
        },
        FindModel<GameTimeModel>(), GameTimeModel::GetTicks(resetTime), _data.lastSpawnTimeTicks);
    // Starts out as mined, with the hit box off, until Reset brings the object back.
    Disable();
    // The zone must be set before Awake; without one CanShowView could never return true.
    if (!zoneID) throw std::runtime_error("Zone is not set");
    UpdateViewVisaible();
}

void MineableObject::OnEnable() {
    _subscriptions.Clear();
    // Ticks come from the update event, so they stop while the component is disabled.
    if (auto* update = FindModel<GameUpdateModel>())
        _subscriptions.Add(update->OnUpdate, [this] {
            if (spawner) spawner->Tick();
        });
    if (ZoneModel* zones = Zones()) _subscriptions.Add(zones->OnPlayerEnterZone, [this] { UpdateViewVisaible(); });
    // A zone change made while disabled was not heard, so the view is brought up to date here.
    UpdateViewVisaible();
}

void MineableObject::OnDisable() { _subscriptions.Clear(); }

}  // namespace game

REGISTER_COMPONENT(game::MineableObject, OPERATION(game::MineableObject, ShowView), OPERATION(game::MineableObject, Reset))
