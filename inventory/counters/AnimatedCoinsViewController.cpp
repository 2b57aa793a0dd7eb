#include "inventory/counters/AnimatedCoinsViewController.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace game {

void AnimatedCoinsViewController::Show() {
    _subscriptions.Clear();
    if (animatedCoinsModel)
        _subscriptions.Add(animatedCoinsModel->OnPlayCoinsAnimation,
                           [this](int coins, Vector2 start) { OnPlayCoinsAnimation(coins, start); });
}

void AnimatedCoinsViewController::OnPlayCoinsAnimation(int coins, Vector2 startPosition) {
    AnimatedCoinsView* view = View();
    if (!view) return;
    const int count = std::clamp(coins, 1, MaxCoins);
    view->PlayerCoinsAnimation(count, startPosition, EndPosition());
}

Vector2 AnimatedCoinsViewController::EndPosition() {
    if (!viewsSystem) return {0, 0};
    const std::vector<IView*>& shown = viewsSystem->ActiveViews(ViewConfigID::CoinsInfo);
    // A remembered counter that went off the screen (to its pool) is no landing place.
    if (coinsInfoView && std::find(shown.begin(), shown.end(), static_cast<IView*>(coinsInfoView.Get())) == shown.end())
        coinsInfoView.Reset();
    if (!coinsInfoView && !shown.empty())
        if (auto* counter = dynamic_cast<CoinsInfoView*>(shown.front())) coinsInfoView.Reset(counter);
    CoinsInfoView* counter = coinsInfoView.Get();
    Transform* target = counter ? counter->CoinTransform() : nullptr;
    if (!target) return {0, 0};
    // The canvas lays its elements out lazily: bring the coin's place up to date first, or a
    // counter nothing has measured yet reads as the middle of the screen.
    if (auto* rect = target->As<RectTransform>()) rect->GetWorldCorners();
    const Vector3 position = target->Position();
    return {position.x, position.y};
}

}  // namespace game

REGISTER_COMPONENT(game::AnimatedCoinsViewController)
