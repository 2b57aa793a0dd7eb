#pragma once
// A first-person object the player can hold (the rod or a tool), and the base of the
// weapons among them. Draw and Holster tell its animator and motion what happens.
#include <memory>
#include <string>

#include "world/player/PlayerBehaviour.h"
#include "world/player/PlayerEvents.h"

namespace engine {
class Camera;
}

namespace game {

class HitInfo;
class InventoryItem;

class FPObject : public PlayerBehaviour {
public:
    Message<> Draw;
    Message<> Holster;

    // Takes the item into the hands: remembers it, enables, stamps the draw time, sends Draw.
    virtual void On_Draw(std::shared_ptr<InventoryItem> item);
    // Lets it go: forgets the item, disables, sends Holster.
    virtual void On_Holster();

    bool IsEnabled() const { return _isEnabled; }
    float LastDrawTime() const { return _lastDrawTime; }
    const std::shared_ptr<InventoryItem>& CorrespondingItem() const { return _correspondingItem; }
    const std::string& ObjectName() const { return m_ObjectName; }
    int TargetFOV() const { return m_TargetFOV; }

    FIELDS(FPObject, m_ObjectName, m_TargetFOV)

protected:
    std::string m_ObjectName = "Unnamed";
    int m_TargetFOV = 45;

private:
    bool _isEnabled = false;
    float _lastDrawTime = 0;
    std::shared_ptr<InventoryItem> _correspondingItem;
};

// A held object that can attack; this base refuses both kinds of attack.
class FPWeaponBase : public FPObject {
public:
    Message<> m_Attack;

    virtual bool TryAttackOnce(engine::Camera* camera);
    virtual bool TryAttackContinuously(engine::Camera* camera);

    void SetHitInfo(HitInfo* hitInfo);
    HitInfo* GetHitInfo() const;
    bool IsCanBeUsed() const { return _isCanBeUsed; }

    FIELDS_EXTEND(FPWeaponBase, FPObject, _kickback)

protected:
    float _kickback = 0;

private:
    bool _isCanBeUsed = false;
    Handle<HitInfo> _hitInfo;
};

}  // namespace game
