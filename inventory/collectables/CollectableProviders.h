#pragma once
// The live and parked auto-pickup collectables. Coins are reused: a collected coin is parked
// under "Coin Pool" and taken again by the next spawn. Baits are made new each time.
#include <string>
#include <vector>

#include "core/Game.h"

namespace game {

class CoinProvider {
public:
    // The last parked coin, or a new copy of the template, under "Coins" and active.
    static GameObject* Get(const std::string& templateName);
    static void Return(GameObject& coin);
    static std::size_t PooledCount();

private:
    static std::vector<Handle<GameObject>>& Pooled();
};

class BaitsProvider {
public:
    // A new copy of the template made under parent, then put under "Baits" and activated.
    static GameObject* Get(const std::string& templateName, Transform* parent);
    static void Return(GameObject& bait);

private:
    static std::vector<Handle<GameObject>>& Pooled();
};

}  // namespace game
