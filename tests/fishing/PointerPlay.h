// What the tests that play by pointer input alone share: taps on shown widgets and counts of
// what the player carries.
#pragma once

#include <stdexcept>
#include <string>

#include "fishing/FishingModel.h"
#include "fishing/pull/FishingPullView.h"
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

// The tension pull played as a player plays it: the pull button held while the tension is
// below the middle and let go above it, until the pull ends. The tension is the one the
// caller hears from the fishing model.
inline void HoldThePullAroundTheMiddle(TestEngine& engine, const float& tension) {
    const FishingModel& fishing = Find<FishingModel>();
    Transform* pull = Shown<FishingPullView>()->GetTransform().Find("PullButton");
    if (!pull) throw std::runtime_error("no PullButton");
    const Vector2 pullAt = EventSystem::ScreenCenterOf(pull->GetGameObject());
    bool held = false;
    for (int frame = 0; frame < 60 * 60 && fishing.state() == FishingState::pulling; ++frame) {
        const bool hold = tension < 0.5f;
        if (hold && !held) EventSystem::Down(pullAt);
        if (!hold && held) EventSystem::Up(pullAt);
        held = hold;
        engine.Step(1);
    }
    if (held) EventSystem::Up(pullAt);
}

}  // namespace playertest
