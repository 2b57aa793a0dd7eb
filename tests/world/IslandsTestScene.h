#pragma once
// The shipped main scene with its islands, and ways to reach what lies on them.
#include <string>

#include "engine/scene/Scene.h"
#include "inventory/islands/BaitSpawener.h"
#include "inventory/islands/MineableObject.h"
#include "tests/world/PlayerTestScene.h"
#include "world/zones/ZoneModel.h"

namespace islandstest {

using namespace game;
using playertest::Find;
using playertest::Hub;

inline GameObject& ObjectAt(const std::string& path) {
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
        if (GameObject* found = SceneManager::GetSceneAt(i)->Find(path)) return *found;
    throw std::runtime_error("no object at " + path);
}
template <class T>
T& At(const std::string& path) {
    T* component = ObjectAt(path).GetComponent<T>();
    if (!component) throw std::runtime_error("no component at " + path);
    return *component;
}
inline std::string Zone(const std::string& zone) { return "/World/Islands/Zones/" + zone; }
inline BaitSpawener& Point(const std::string& zone, int n) {
    return At<BaitSpawener>(Zone(zone) + "/BaitPoints/Point" + std::to_string(n));
}
inline MineableObject& Mineable(const std::string& zone, const std::string& name) {
    return At<MineableObject>(Zone(zone) + "/Mineables/" + name);
}
// Puts the player's feet at a point of the islands (ground level 2) and lets physics see it.
inline void Stand(TestEngine& engine, float x, float z) {
    Hub().GetTransform().SetPosition({x, 2.05f, z});
    engine.Step(2);
}

}  // namespace islandstest
