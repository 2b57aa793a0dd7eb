#pragma once
// One object pool per fish that has a world object template, keyed by the fish's text id.
// Enabling builds the pools (replacing those of the same ids) and binds the pool model's
// two slots; disabling unbinds them and keeps the pools for the next enabling.
#include <map>
#include <memory>
#include <string>

#include "core/controllers/IController.h"
#include "engine/pool/ObjectPool.h"
#include "fishing/rod/FishesPoolModel.h"
#include "inventory/data/ItemDbModel.h"

namespace game {

class IFishesPoolController {
public:
    virtual ~IFishesPoolController() = default;
};

class FishesPoolController : public IController, public IFishesPoolController {
public:
    Inject<ItemDbModel> itemDbModel{this};
    Inject<FishesPoolModel> fishesPoolModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;

    // A pooled copy of the fish's model placed under the parent, or none (logged).
    GameObject* GetObject(const std::string& fishID, const Vector3& position, const Quaternion& rotation,
                          Transform* parent);
    // Back to its pool; anything not from one of these pools is logged and left alone.
    void ReturnObject(GameObject* fishObject);

    const std::map<std::string, std::unique_ptr<ObjectPool>>& Pools() const { return poolDictionary; }

private:
    void BuildPools();

    std::map<std::string, std::unique_ptr<ObjectPool>> poolDictionary;
    EventToken _returnToken;
};

}  // namespace game
