/*
 * Swaps the object in the player's hands in two steps and passes attacks on to it. The tryers
 * installed by Awake lead to TryChangeItem, which holsters the old object, keeps the wanted item
 * in ItemTo_ and sets the time of the swap. Update waits for that time and calls Equip, which
 * pools the old object, takes or makes the new one and raises onChangeEquipedItem. TryAttack works
 * on m_EquippedWeapon, which Equip alone fills, and refuses until the draw time has passed.
 */
#include "inventory/equipment/FPManager.h"

#include <stdexcept>

#include "core/helpers/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/equipment/StaticPlayerWeaponProvider.h"

namespace game {

float FPManager::Now() { return static_cast<float>(Time::TimeSinceStart()); }

void FPManager::SetFPCamera(Camera* camera) { m_FPCamera.Reset(camera); }

void FPManager::Awake() {
    PlayerEventHandler* hub = Player();
    if (!hub) return;
    // The tryers are stored in the hub, so they capture a handle instead of this and answer false
    // once it no longer resolves.
    Handle<FPManager> self(this);
    hub->ChangeEquippedItem.SetTryer([self](InventoryItemPtr item, bool instantly) {
        return self ? self->TryChangeItem(std::move(item), instantly) : false;
    });
    hub->AttackOnce.SetTryer([self] { return self ? self->TryAttackOnce() : false; });
    hub->AttackContinuously.SetTryer([self] { return self ? self->TryAttackContinuously() : false; });
}

void FPManager::OnDestroy() {
    // The pooled objects are children of the player and go with it; nothing else to let go.
    ItemCurrent_.reset();
    ItemTo_.reset();
}

bool FPManager::TryChangeItem(InventoryItemPtr item, bool instantly) {
    // While a swap is pending even the current item goes through, since asking for it again has to
    // replace the item waiting in ItemTo_.
    if (item == ItemCurrent_ && !m_WaitingToEquip) return true;
    const float now = Now();
    const bool holding = HasDefinition(ItemCurrent_);
    // A request made during a pending swap does not holster a second time.
    if (!m_WaitingToEquip && holding) {
        if (FPObject* current = ObjectCurrent_.Get()) current->On_Holster();
        m_WaitingToDisable = true;
        m_NextTimeCanDisable = instantly ? now : now + m_HolsterTime;
    }
    m_WaitingToEquip = true;
    // Each request sets the time anew: with a holster time of 0.5, requests at 10.0 and 10.3 draw
    // only the second item, after 10.8. Empty hands have nothing to holster and need no wait.
    m_NextTimeCanEquip = (!instantly && holding) ? now + m_HolsterTime : now;
    // Set before the move below, which leaves item empty; the hub thus learns of the item before
    // its object is drawn.
    if (PlayerEventHandler* hub = Player()) hub->EquippedItem.Set(item);
    ItemTo_ = std::move(item);
    onTryChangeEquipItem.Invoke();
    return true;
}

void FPManager::Update() {
    const float now = Now();
    if (m_WaitingToDisable && now > m_NextTimeCanDisable) m_WaitingToDisable = false;
    if (m_WaitingToEquip && now > m_NextTimeCanEquip) {
        // Cleared first: a listener of the equip may ask for another item at once.
        m_WaitingToEquip = false;
        Equip();
    }
}

PlayerWeaponID FPManager::GetPlayerWeaponID(const InventoryItem& item) {
    // Every level of the player's rod ("rod_regular_1", ...) is held as the one rod; the
    // level only changes what the rod looks like and how hard it pulls.
    if (item.itemDataType() == ItemDataType::Rod) return PlayerWeaponID::rod;
    // Member names are tried first, then the id is compared as text with each member's number, so
    // "3" matches the value 3 but the loop does not match "03".
    if (const auto parsed = EnumParse<PlayerWeaponID>(item.ID())) return *parsed;
    for (const auto& entry : EnumEntries<PlayerWeaponID>())
        if (item.ID() == std::to_string(entry.value)) return static_cast<PlayerWeaponID>(entry.value);
    throw std::invalid_argument("\"" + item.ID() + "\" is no PlayerWeaponID member");
}

void FPManager::Equip() {
    // Real time, used only for the duration logged at the end.
    equipStartTime = static_cast<float>(Time::RealtimeSinceStartup());
    // Must run before ItemCurrent_ is replaced, because the pool key is worked out from the
    // outgoing item.
    Release(ObjectCurrent_.Get(), ItemCurrent_);
    ItemCurrent_ = std::move(ItemTo_);
    ItemTo_.reset();
    ObjectCurrent_.Reset();
    m_EquippedWeapon.Reset();
    if (!HasDefinition(ItemCurrent_)) {
        onChangeEquipedItem.Invoke(nullptr);
        return;
    }
    FPObject* object = nullptr;
    // Both calls can throw; catching here keeps the error from leaving Update, and object stays
    // null so the hands end up empty.
    try {
        const PlayerWeaponID id = GetPlayerWeaponID(*ItemCurrent_);
        if (id != PlayerWeaponID::None) object = TakeObject(id);
    } catch (const std::exception& error) {
        Log::Error("FPManager: cannot hold " + ItemCurrent_->ID() + ": " + error.what());
    }
    if (!object) {
        onChangeEquipedItem.Invoke(nullptr);
        return;
    }
    if (auto* weapon = object->As<FPWeaponBase>()) weapon->SetHitInfo(_hitInfo.Get());
    object->GetGameObject().SetActive(true);
    object->On_Draw(ItemCurrent_);
    ObjectCurrent_.Reset(object);
    m_EquippedWeapon.Reset(object);
    // The held object's view is the weapon camera's; the world keeps the scene's view.
    if (Camera* camera = m_FPCamera.Get(); camera && camera != m_WorldCamera.Get())
        camera->SetFieldOfView(static_cast<float>(object->TargetFOV()));
    // Raised after the item and both handles are set, so a listener that reads them sees the new
    // object.
    onChangeEquipedItem.Invoke(object);
    Log::Info("equip time: " + ToText(static_cast<float>(Time::RealtimeSinceStartup()) - equipStartTime));
}

void FPManager::Release(FPObject* object, const InventoryItemPtr& outgoing) {
    if (!object) return;
    PlayerWeaponID id = PlayerWeaponID::None;
    try {
        if (outgoing) id = GetPlayerWeaponID(*outgoing);
    } catch (const std::exception&) {
        // An object is only ever drawn for an id that parsed.
    }
    // Keeps the first live object of a kind. All rod levels share the rod entry, so going from one
    // level to another puts the object away here and TakeObject hands the same one back.
    if (!_weaponPool.count(id) || !_weaponPool[id]) _weaponPool[id].Reset(object);
    object->GetGameObject().SetActive(false);
}

FPObject* FPManager::TakeObject(PlayerWeaponID id) {
    const auto pooled = _weaponPool.find(id);
    // An entry whose handle is empty falls through to a new instance. That instance enters the
    // pool only when Release first puts it away.
    if (pooled != _weaponPool.end() && pooled->second) return pooled->second.Get();
    StaticPlayerWeaponProvider* provider = Provider();
    if (!provider) throw std::runtime_error("the scene has no StaticPlayerWeaponProvider");
    GameObject* made = Instantiate((*provider)[id], &GetTransform());
    FPObject* object = made ? made->GetComponent<FPObject>() : nullptr;
    if (!object) throw std::runtime_error("the template of " + EnumToString(id) + " has no FPObject");
    return object;
}

StaticPlayerWeaponProvider* FPManager::Provider() {
    // The search is repeated on later calls until a provider is found, then the handle is reused.
    if (!_provider) _provider.Reset(SceneManager::FindObjectOfType<StaticPlayerWeaponProvider>());
    return _provider.Get();
}

bool FPManager::TryAttack(bool continuously) {
    // A held object that is no FPWeaponBase gives null here and cannot attack.
    auto* weapon = m_EquippedWeapon ? m_EquippedWeapon->As<FPWeaponBase>() : nullptr;
    if (!weapon || !HasDefinition(ItemCurrent_)) return false;
    const float now = Now();
    // Also blocks attacks while a swap is pending: a request at 10.0 with holster 0.5 and draw 0.7
    // allows none before 11.2. The next test counts from the weapon's own last draw.
    if (now < m_NextTimeCanEquip + m_DrawTime) return false;
    if (!(now > weapon->LastDrawTime() + m_DrawTime)) return false;
    return continuously ? weapon->TryAttackContinuously(m_WorldCamera.Get())
                        : weapon->TryAttackOnce(m_WorldCamera.Get());
}

REGISTER_COMPONENT(game::FPManager)

}  // namespace game
