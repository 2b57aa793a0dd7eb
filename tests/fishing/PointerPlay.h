// What the tests that play by pointer input alone share: taps on shown widgets and counts of
// what the player carries.
#pragma once

#include <stdexcept>
#include <string>

#include "inventory/models/InventoryModelBase.h"
#include "tests/world/PlayerTestScene.h"

namespace playertest {

// Everything a player carries in one inventory, stack by stack.
inline int ItemsIn(const InventoryModelBase& inventory) {
    int count = 0;
    for (const auto& cell : inventory.ItemsContainer().Cells())
        if (cell->Item()) count += cell->Item()->Count();
    return count;
}

// A view of this kind on the screen now, or none.
template <class V>
V* Shown() {
    return SceneManager::FindObjectOfType<V>();
}

inline void Tap(const Vector2& point) {
    EventSystem::Down(point);
    EventSystem::Up(point);
}

// A tap on the widget at a path below a view.
inline void TapChild(Component& view, const char* path) {
    Transform* child = view.GetTransform().Find(path);
    if (!child) throw std::runtime_error(std::string("no ") + path);
    Tap(EventSystem::ScreenCenterOf(child->GetGameObject()));
}

}  // namespace playertest
