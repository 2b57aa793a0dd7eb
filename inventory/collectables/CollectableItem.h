#pragma once
// A bait lying in the world that the player picks up by tapping it within reach (or
// through the pick-up cursor). Its collider sits on the "Collectable" layer, which the
// outline highlight and the cursor read.
//
// Scene data: { "type": "CollectableItem", "root": { "ref": "..." }, "modelContainer": { "ref": "..." },
//               "useAnimation": false, "Animator": { ...CollectAnimation } }
#include <memory>

#include "core/audio/AudioID.h"
#include "engine/ui/EventHandlers.h"
#include "inventory/data/BaitItemData.h"
#include "world/player/effects/CollectAnimation.h"

namespace game {

class ICollectableObject {
public:
    virtual ~ICollectableObject() = default;
    virtual Event<>& OnCollectEvent() = 0;
};

class CollectableItem : public Behaviour, public ICollectableObject, public IPointerClickHandler {
public:
    void Update() override;
    void OnPointerClick(PointerEventData& eventData) override;

    Event<>& OnCollectEvent() override { return OnCollect; }
    Event<> OnCollect;

    const std::shared_ptr<const BaitItemData>& ItemData() const { return itemData; }
    void SetItemData(std::shared_ptr<const BaitItemData> data) { itemData = std::move(data); }
    GameObject* Root() const { return root.Get(); }
    bool IsCollected() const { return isCollected; }
    CollectAnimation& Animator() { return _animator; }

    // That bait's data, and a copy of its world object under modelContainer.
    void SetBait(BaitID id);
    // Within canCollectDistance of the player (at exactly the distance too) and not collected yet.
    bool CanUse();
    // Into the bait inventory when it fits, with the pick-up sound; the bait stays otherwise.
    bool TryPickup();
    // Raises OnCollect and removes the bait, flying it to the player first when animated.
    void DestroyLogic();
    // The refusal of a full bait inventory: the warning and the panel's flash.
    static void ShowInventoryFull();

    FIELDS(CollectableItem, root, modelContainer, useAnimation, _animator, pickupSoundID)

private:
    Transform* PlayerTransform();

    Handle<GameObject> root;
    Handle<Transform> modelContainer;
    std::shared_ptr<const BaitItemData> itemData;
    bool useAnimation = false;
    CollectAnimation _animator;
    AudioID pickupSoundID = AudioID::PickUp;
    bool isCollected = false;
    Handle<Transform> _player;
};

}  // namespace game
