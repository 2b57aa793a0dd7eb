#pragma once
// A bush, a wooden object or a spot of ground the player strikes with the right tool. Each
// strike takes the tool's damage from its health; at 0 it drops one bait that flies to the
// player, hides and waits resetTime seconds of real time (saved, so the wait runs on while
// the game is closed) before it comes back whole with a freshly drawn bait. It shows only
// while the player stands in its zone.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/storage/DataBase.h"
#include "inventory/islands/IBaitsContainer.h"
#include "world/ZoneID.h"
#include "world/islands/Spawner.h"
#include "world/interaction/IDamageable.h"

namespace game {

class ZoneModel;

class MineableObject : public Damageable, public IBaitsContainer {
public:
    enum class MineState { Start = 0, InProgress = 1, End = 2 };

    struct Data : DataBase {
        std::int64_t lastSpawnTimeTicks = 0;  // the last mining or despawn; 0: never
        void SetLastSpawnTimeTicks(std::int64_t ticks) {
            lastSpawnTimeTicks = ticks;
            ChangeData();
        }
        RECORD_FIELDS(Data, lastSpawnTimeTicks)
    };

    void Damage(float amount, GameObject* source) override;
    std::vector<BaitID> AvaliableBaits() const override { return _avaliableBaits; }
    virtual void Reset();

    void SetZone(ZoneID zone) { zoneID = zone; }
    std::optional<ZoneID> GetZone() const { return zoneID; }
    bool CanShowView() const;
    MineState State() const { return state; }
    void SetState(MineState value) {
        state = value;
        OnStateChanged.Invoke();
    }
    BaitID CurrentBait() const { return _currentBait; }
    void SetCurrentBait(BaitID bait) { _currentBait = bait; }
    bool DisableViewOnMined() const { return _disableViewOnMined; }
    void SetDisableViewOnMined(bool value) { _disableViewOnMined = value; }
    float Health() const { return _haelth; }
    float MaxHealth() const { return _maxHealth; }
    // The full health the scene sets (before waking, the health field holds it).
    float MaxHealthSetting() const { return IsAwake() ? _maxHealth : _haelth; }
    float ResetTime() const { return resetTime; }
    std::int64_t LastSpawnTimeTicks() const { return _data.lastSpawnTimeTicks; }
    void SetLastSpawnTimeTicks(std::int64_t ticks) { _data.SetLastSpawnTimeTicks(ticks); }
    Data& GetData() { return _data; }
    const Data& GetData() const { return _data; }
    ISpawner* GetSpawner() const { return spawner.get(); }
    GameObject* View() const { return _view.Get(); }
    GameObject* HitBox() const { return _hitBox.Get(); }

    void SetBaitId();
    void UpdateViewVisaible();
    void ShowView(bool show) {
        showView = show;
        UpdateViewVisaible();
    }
    void Disable();
    void SpawnBait(BaitID bait);
    void SpawnBait() { SpawnBait(_currentBait); }
    void GivePlayerLoot() { SpawnBait(_currentBait); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Event<> OnStateChanged;
    Event<> OnRecivedDamage;
    Event<bool> OnShowViewChanged;

    FIELDS(MineableObject, _data, _haelth, _dropSpread, _mainObject, _avaliableBaits, _view, _hitBox, resetTime)

private:
    ZoneModel* Zones() const;

    Data _data;
    float _haelth = 30;
    float _dropSpread = 1;
    Handle<GameObject> _mainObject;
    std::vector<BaitID> _avaliableBaits;
    Handle<GameObject> _view;
    Handle<GameObject> _hitBox;
    float resetTime = 10;
    float _maxHealth = 30;
    std::unique_ptr<Spawner> spawner;
    MineState state = MineState::Start;
    BaitID _currentBait = BaitID::worms_1;
    bool showView = true;
    bool _hitBoxOn = false;  // struck objects may be hit: set by Reset, cleared by Disable
    bool _disableViewOnMined = true;
    std::optional<ZoneID> zoneID;
    Vector3 _viewDefaultPosition{0, 0, 0};
    mutable Handle<ZoneModel> _zoneModel;
    Subscriptions _subscriptions;
};

}  // namespace game
