/*
 * Lends out copies of fish world objects from one pool per fish and takes them back. Enable builds
 * the pools before it binds the model's slots, so a request that comes through the model meets
 * pools already built; requests then run into GetObject and returns into ReturnObject. A pool's
 * name is the fish's text id, the key of poolDictionary as well, and by that name a returned copy
 * finds its pool.
 */
#include "fishing/rod/FishesPoolController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/pool/PooledObject.h"
#include "fishing/rod/WorldTemplate.h"

namespace game {

void FishesPoolController::Enable() {
    BuildPools();
    if (!fishesPoolModel) return;
    // This slot is a plain function, so binding replaces what was there, while the return side is
    // an event left by its token. Both lambdas hold this, so Disable has to undo both.
    fishesPoolModel->OnGetObjectFromPool = [this](const std::string& fishID, const Vector3& position,
                                                  const Quaternion& rotation, Transform* parent) {
        return GetObject(fishID, position, rotation, parent);
    };
    _returnToken = fishesPoolModel->OnReturnObjectToPool.Subscribe([this](GameObject* fish) { ReturnObject(fish); });
}

void FishesPoolController::Disable() {
    if (!fishesPoolModel) return;
    fishesPoolModel->OnGetObjectFromPool = nullptr;
    fishesPoolModel->OnReturnObjectToPool.Unsubscribe(_returnToken);
    _returnToken = {};
}

void FishesPoolController::BuildPools() {
    if (!itemDbModel) return;
    for (const auto& fish : itemDbModel->GetFishDataBase().Datas()) {
        // Fish without a template get no pool, so asking for one ends in GetObject's unknown name
        // branch.
        if (!fish || !HasWorldTemplate(*fish)) continue;
        // A pool built at an earlier enabling stays while its template is the same: replacing it
        // would strand its copies, the one on the rod included, which no new pool takes back.
        auto& pool = poolDictionary[fish->ID()];
        // The map access above has already made an empty entry for a new fish; it passes this test
        // and is filled below.
        if (pool && pool->TemplateName() == fish->Prefab()) continue;
        pool = std::make_unique<ObjectPool>(fish->ID(), fish->Prefab(), 1, false);
    }
}

GameObject* FishesPoolController::GetObject(const std::string& fishID, const Vector3& position,
                                            const Quaternion& rotation, Transform* parent) {
    const auto found = poolDictionary.find(fishID);
    if (found == poolDictionary.end()) {
        Log::Error("Invalid pool name specified: " + fishID);
        return nullptr;
    }
    GameObject* fish = found->second->Get(position, rotation, parent);
    if (!fish) Log::Warning("No object available in pool. Consider setting fixedSize to false.: " + fishID);
    return fish;
}

void FishesPoolController::ReturnObject(GameObject* fishObject) {
    if (!fishObject) return;
    const auto* pooled = fishObject->GetComponent<PooledObject>();
    if (!pooled) {
        Log::Warning("Specified object is not a pooled instance: " + fishObject->Name());
        return;
    }
    const auto found = poolDictionary.find(pooled->PoolName());
    if (found == poolDictionary.end()) {
        Log::Warning("No pool available with name: " + pooled->PoolName());
        return;
    }
    if (!found->second->Return(fishObject)) {
        // A copy of a pool since replaced: nothing will take it back, so it goes.
        fishObject->SetActive(false);
        Object::Destroy(fishObject);
    }
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::FishesPoolController, game::FishesPoolController)
