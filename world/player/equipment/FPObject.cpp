/*
 * Keeps whether an object is held, since when and for which item, and announces changes to
 * listeners; the weapon base adds a hit record handle.
 */
#include "world/player/equipment/FPObject.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "world/player/equipment/HitInfo.h"

namespace game {

void FPObject::On_Draw(std::shared_ptr<InventoryItem> item) {
    _correspondingItem = std::move(item);
    _isEnabled = true;
    _lastDrawTime = static_cast<float>(Time::TimeSinceStart());
    // Sent last, so listeners already see the new item, enabled flag and draw time.
    Draw.Send();
}

void FPObject::On_Holster() {
    // Dropped before Holster is sent, so listeners find no item.
    _correspondingItem.reset();
    _isEnabled = false;
    Holster.Send();
}

void FPWeaponBase::SetHitInfo(HitInfo* hitInfo) { _hitInfo.Reset(hitInfo); }
HitInfo* FPWeaponBase::GetHitInfo() const { return _hitInfo.Get(); }

bool FPWeaponBase::TryAttackOnce(Camera*) { return false; }
bool FPWeaponBase::TryAttackContinuously(Camera*) { return false; }

REGISTER_COMPONENT(game::FPObject)
REGISTER_COMPONENT(game::FPWeaponBase)

}  // namespace game
