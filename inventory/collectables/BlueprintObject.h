#pragma once
// A collectable's body without what it is worth: placed on the ground under a point, it arcs
// in from where it came from, floats and spins, and can fly to a collector, exactly as a coin
// or an auto-pickup bait does; nothing is delivered and no one hears of it. A stand-in to lay
// out and try the flight in a scene.
#include <string>
#include <vector>

#include "inventory/collectables/CoinBodyAnimator.h"

namespace game {

class BlueprintObject : public Behaviour {
public:
    // On the ground under spawnPosition (0.5 above it), arcing in from animateFrom.
    void Place(const Vector3& spawnPosition, const Vector3& animateFrom);
    // The ground height under a point: see CollectableObject::TrySampleEnvironmentHeight.
    static bool TrySampleEnvironmentHeight(const Vector3& position, int layerMask, float& height);
    // Flies to the collector; IsCollected once the flight has ended.
    void StartCollect(Transform& collector);

    void Update() override;

    const Vector3& attachedPosition() const { return mAttachedPosition; }
    bool IsCollected() const { return isCollected; }
    bool CanBeCollected() const { return canBeCollected; }
    CoinBodyAnimator& GetAnimator() { return Animator; }

    FIELDS(BlueprintObject, SampleLayerMask, Animator, root)

private:
    std::vector<std::string> SampleLayerMask{"Ground"};
    CoinBodyAnimator Animator;
    Handle<GameObject> root;
    Vector3 mAttachedPosition{0, 0, 0};
    bool isCollected = false;
    bool canBeCollected = false;
};

}  // namespace game
