#pragma once
// What the player holds: at most one first-person object, the rod or a tool. A request to
// hold another item holsters the current object (m_HolsterTime of scaled time, or at once)
// and draws the new one on the first frame after that; a weapon attacks only once
// m_DrawTime has passed since its draw. One instance per kind is made and pooled.
// Whenever the hands end up empty, onChangeEquipedItem is raised with none, so listeners
// never keep believing the old object is held.
//
// Scene data: { "type": "FPManager", "m_WorldCamera": { "ref": "/Player/World Camera" },
//               "_hitInfo": { "ref": "/Player" }, "m_DrawTime": 0.7, "m_HolsterTime": 0.5 }
// A held object's m_TargetFOV goes to m_FPCamera, a camera that draws only the held object;
// the world camera keeps the scene's view, so a scene without such a camera leaves it unset.
#include <functional>
#include <map>
#include <memory>

#include "inventory/items/InventoryItem.h"
#include "world/player/PlayerBehaviour.h"
#include "world/player/equipment/FPObject.h"
#include "world/player/equipment/HitInfo.h"
#include "world/player/equipment/PlayerWeaponID.h"

namespace engine {
class Camera;
}

namespace game {

class StaticPlayerWeaponProvider;

class FPManager : public PlayerBehaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The tryer of the hub's ChangeEquippedItem: always answers true.
    bool TryChangeItem(InventoryItemPtr item, bool instantly);
    bool TryAttackOnce() { return TryAttack(false); }
    bool TryAttackContinuously() { return TryAttack(true); }

    // The rod for any rod item; else the item's text id read as a member name (or its
    // number); throws std::invalid_argument otherwise.
    static PlayerWeaponID GetPlayerWeaponID(const InventoryItem& item);

    const InventoryItemPtr& ItemCurrent() const { return ItemCurrent_; }
    const InventoryItemPtr& ItemTo() const { return ItemTo_; }
    FPObject* ObjectCurrent() const { return ObjectCurrent_.Get(); }
    FPObject* currentWeapon() const { return m_EquippedWeapon.Get(); }
    const std::map<PlayerWeaponID, Handle<FPObject>>& WeaponPool() const { return _weaponPool; }
    game::HitInfo* HitInfo() const { return _hitInfo.Get(); }
    engine::Camera* WorldCamera() const { return m_WorldCamera.Get(); }
    bool WaitingToEquip() const { return m_WaitingToEquip; }
    float NextTimeCanEquip() const { return m_NextTimeCanEquip; }
    void SetPoolLimit(int limit) { weaponPoolLimit = limit; }
    void SetFPCamera(engine::Camera* camera);
    float DrawTime() const { return m_DrawTime; }
    float HolsterTime() const { return m_HolsterTime; }

    Event<FPObject*> onChangeEquipedItem;
    Event<> onTryChangeEquipItem;

    FIELDS(FPManager, m_WorldCamera, m_FPCamera, _hitInfo, m_NormalFOV, m_AimFOV, m_FOVSetSpeed, m_AimSpeedMultiplier,
           m_DrawTime, m_HolsterTime)

private:
    bool TryAttack(bool continuously);
    void Equip();
    void Release(FPObject* object, const InventoryItemPtr& outgoing);
    FPObject* TakeObject(PlayerWeaponID id);
    StaticPlayerWeaponProvider* Provider();
    static bool HasDefinition(const InventoryItemPtr& item) { return item && item->itemData(); }
    static float Now();

    Handle<engine::Camera> m_WorldCamera;
    Handle<engine::Camera> m_FPCamera;
    Handle<game::HitInfo> _hitInfo;
    float m_NormalFOV = 75;
    float m_AimFOV = 45;
    float m_FOVSetSpeed = 30;
    float m_AimSpeedMultiplier = 0.6f;
    float m_DrawTime = 0.7f;
    float m_HolsterTime = 0.5f;
    int weaponPoolLimit = 0;

    Handle<FPObject> ObjectCurrent_;
    Handle<FPObject> m_EquippedWeapon;
    float m_NextTimeCanEquip = 0;
    bool m_WaitingToEquip = false;
    bool m_WaitingToDisable = false;
    float m_NextTimeCanDisable = 0;
    InventoryItemPtr ItemCurrent_;
    InventoryItemPtr ItemTo_;
    std::map<PlayerWeaponID, Handle<FPObject>> _weaponPool;
    float equipStartTime = 0;
    Handle<StaticPlayerWeaponProvider> _provider;
};

}  // namespace game
