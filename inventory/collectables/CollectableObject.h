#pragma once
// An auto-pickup collectable (a coin or a bait): placed on the ground under its spawn point,
// it arcs in from where it came from, floats, and flies into the player once near enough.
// The collectables model runs the pick-up; CollectHandler delivers what it is worth.
#include <string>
#include <vector>

#include "inventory/collectables/CoinBodyAnimator.h"
#include "inventory/collectables/CollectableItem.h"
#include "inventory/collectables/CollectableItemType.h"
#include "inventory/data/BaitItemData.h"
#include "core/audio/AudioID.h"

namespace game {

class CollectableObject : public Behaviour, public ICollectableObject {
public:
    Event<>& OnCollectEvent() override { return OnCollect; }

    // Delivers the collectable; false when it could not be taken after all (it stays).
    virtual bool CollectHandler() = 0;
    virtual void StartCollect(Transform& collector);

    void Place(const Vector3& spawnPosition, const Vector3& animateFrom);
    // The ground height under a point (a ray from 1000 up, down against the layers).
    static bool TrySampleEnvironmentHeight(const Vector3& position, int layerMask, float& height);
    // The mask of the named layers.
    static int MaskOf(const std::vector<std::string>& layers);
    // Replaces the current model with a copy of a template under root.
    void SetModel(const std::string& templateName);
    // Back to floating at its resting point after a refused delivery.
    void ReturnToFloating();

    void Update() override;

    const Vector3& attachedPosition() const { return mAttachedPosition; }
    void SetAttachedPosition(const Vector3& position);
    bool IsCollected() const { return isCollected; }
    bool CanBeCollected() const { return canBeCollected; }
    CoinBodyAnimator& GetAnimator() { return Animator; }
    GameObject* Model() const { return model.Get(); }

    Event<> OnCollect;

    FIELDS(CollectableObject, SampleLayerMask, Animator, root)

protected:
    std::vector<std::string> SampleLayerMask{"Ground"};
    CoinBodyAnimator Animator;
    Handle<GameObject> model;
    Handle<GameObject> root;
    Vector3 mAttachedPosition{0, 0, 0};
    bool isCollected = false;
    bool canBeCollected = false;
};

class CollectableCoin : public CollectableObject {
public:
    // One coin.
    bool CollectHandler() override;
};

class CollectableBait : public CollectableObject {
public:
    void SetData(BaitID id);
    BaitID Id() const { return id; }
    // Flies in only when the bait inventory can take it; otherwise it asks for the warning.
    void StartCollect(Transform& collector) override;
    bool CollectHandler() override;
    // The warning shows once per unbroken run of refused frames.
    void LateUpdate() override;

    FIELDS_EXTEND(CollectableBait, CollectableObject, pickupSoundID)

private:
    bool CanTake() const;
    void AskForWarning() { needShowWarning = true; }

    AudioID pickupSoundID = AudioID::PickUp;
    BaitID id = BaitID::worms_1;
    std::shared_ptr<const BaitItemData> baitData;
    bool needShowWarning = false;
    bool warningShowed = false;
};

}  // namespace game
