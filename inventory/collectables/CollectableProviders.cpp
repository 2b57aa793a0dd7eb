/*
 * Supplies coins and baits under named scene roots. Coins go round a stack: Return switches a coin
 * off and parks its handle, Get pops the latest one that still exists and instantiates the
 * template only when none does. The stack is static and outlives scenes, so its handles may be
 * dead and are checked on the way out.
 */
#include "inventory/collectables/CollectableProviders.h"

#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace game {
namespace {

// A root object of the active scene by name, made on first use (again after a scene change).
GameObject& RootNamed(Handle<GameObject>& cache, const char* name) {
    // A destroyed root leaves the handle empty, so the next call builds a new one.
    if (!cache) cache = GameObject::Create(name);
    return *cache.Get();
}

Handle<GameObject> coinsRoot, coinPoolRoot, baitsRoot, baitsPoolRoot;

}  // namespace

std::vector<Handle<GameObject>>& CoinProvider::Pooled() {
    static std::vector<Handle<GameObject>> pooled;
    // Only preallocates: it is no limit, and repeating it does nothing once the capacity is there.
    pooled.reserve(10);
    return pooled;
}

GameObject* CoinProvider::Get(const std::string& templateName) {
    auto& pooled = Pooled();
    GameObject* coin = nullptr;
    while (!coin && !pooled.empty()) {
        coin = pooled.back().Get();  // a coin whose scene was unloaded reads as none
        pooled.pop_back();
    }
    Transform& parent = RootNamed(coinsRoot, "Coins").GetTransform();
    if (coin)
        coin->GetTransform().SetParent(&parent, false);
    else
        coin = Instantiate(templateName, &parent);
    // Return switched a reused coin off, so it must be woken here.
    if (coin) coin->SetActive(true);
    return coin;
}

void CoinProvider::Return(GameObject& coin) {
    coin.SetActive(false);
    coin.GetTransform().SetParent(&RootNamed(coinPoolRoot, "Coin Pool").GetTransform(), false);
    Pooled().push_back(&coin);
}

std::size_t CoinProvider::PooledCount() {
    std::size_t alive = 0;
    // Dead handles are skipped, so the count can be lower than the stack's size.
    for (const auto& coin : Pooled()) alive += coin ? 1 : 0;
    return alive;
}

std::vector<Handle<GameObject>>& BaitsProvider::Pooled() {
    static std::vector<Handle<GameObject>> pooled;
    pooled.reserve(100);
    return pooled;
}

GameObject* BaitsProvider::Get(const std::string& templateName, Transform* parent) {
    GameObject* bait = Instantiate(templateName, parent);
    if (!bait) return nullptr;
    bait->GetTransform().SetParent(&RootNamed(baitsRoot, "Baits").GetTransform(), true);
    bait->SetActive(true);
    return bait;
}

void BaitsProvider::Return(GameObject& bait) {
    bait.SetActive(false);
    bait.GetTransform().SetParent(&RootNamed(baitsPoolRoot, "Baits Pool").GetTransform(), false);
    Pooled().push_back(&bait);
}

}  // namespace game
