#pragma once
// A bait handed straight to the player: a copy of its world object near a drop point that
// the player picks up at once when the bait inventory takes it (the tutorial listens too).
#include "core/controllers/IController.h"
#include "inventory/data/ItemEnums.h"
#include "inventory/islands/BaitGameObjectProvider.h"

namespace game {


class MinableObjectsModel : public Behaviour {
public:
    void GivePlayerLoot(BaitID bait, const Vector3& dropPoint, float spread) {
        OnGivePlayerLoot.Invoke(bait, dropPoint, spread);
    }
    Event<BaitID, Vector3, float> OnGivePlayerLoot;
};

class IMinableObjectsController {
public:
    virtual ~IMinableObjectsController() = default;
};

class MinableObjectsController : public IController, public IMinableObjectsController {
public:
    Inject<MinableObjectsModel> Model{this};
    Inject<BaitGameObjectProvider> BitesProvider{this};

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }
    void GivePlayerLoot(BaitID bait, const Vector3& dropPoint, float spread);

private:
    Subscriptions _subscriptions;
};

}  // namespace game
