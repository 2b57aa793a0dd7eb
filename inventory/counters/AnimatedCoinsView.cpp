/*
 * Flies reusable coin sprites across the screen, each on its own set of tweens. Awake hides the
 * sprites; a routine then launches them in order with a pause between, and each launch resets its
 * sprite's place, scale and turn before starting new tweens. A coin is hidden again when its
 * vertical tween completes.
 */
#include "inventory/counters/AnimatedCoinsView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

void AnimatedCoinsView::Awake() {
    for (const Handle<Transform>& coin : coinTransforms)
        if (Transform* transform = coin.Get()) transform->GetGameObject().SetActive(false);
}

void AnimatedCoinsView::PlayerCoinsAnimation(int count, Vector2 start, Vector2 end) {
    StartRoutine(CoinsRoutine(count, start, end));
}

Routine AnimatedCoinsView::CoinsRoutine(int count, Vector2 start, Vector2 end) {
    // Three coins with a delay of 0.1 start at about 0, 0.1 and 0.2 seconds; an empty slot
    // launches nothing but still takes its pause.
    for (int i = 0; i < count && i < static_cast<int>(coinTransforms.size()); ++i) {
        if (Transform* coin = coinTransforms[static_cast<std::size_t>(i)].Get()) StartCoinAnimatoin(*coin, start, end);
        co_await Wait::Seconds(coinDelay);
    }
}

void AnimatedCoinsView::StartCoinAnimatoin(Transform& coin, Vector2 start, Vector2 end) {
    coin.GetGameObject().SetActive(true);
    // Bring the canvas layout of the coin and the layers above it up to date first: a move of
    // an element the canvas has not placed yet would be undone by its first placement.
    if (auto* rect = coin.As<RectTransform>()) rect->GetWorldCorners();
    coin.SetPosition(Vector3{start.x, start.y, GetTransform().Position().z});
    coin.SetLocalScale(startScale);
    coin.SetRotation(Quaternion{1, 0, 0, 0});
    Transform* child = coin.ChildCount() > 0 ? coin.GetChild(0) : nullptr;
    if (child) child->SetLocalEulerAngles(startRotation);

    // A coin still in flight starts over.
    Tweens::Kill(&coin);
    if (child) Tweens::Kill(child);

    // The tweens hold a handle, not the reference, so their callbacks do nothing to a coin
    // destroyed in flight.
    Handle<Transform> flying(&coin);
    auto positionOf = [flying] { return flying.Get() ? flying.Get()->Position() : Vector3{}; };
    // Each axis reads the other back from the transform, so the two tweens do not overwrite one
    // another. The different easing bends the path: halfway through the time, y has covered a
    // quarter of its way and x three quarters.
    Tweens::To([positionOf] { return positionOf().y; },
               [flying](const float& y) {
                   if (Transform* t = flying.Get()) t->SetPosition(Vector3{t->Position().x, y, t->Position().z});
               },
               end.y, animationDuration)
        ->SetEase(Ease::InQuad)
        .SetTarget(&coin)
        .OnComplete([flying] {
            if (Transform* t = flying.Get()) t->GetGameObject().SetActive(false);
        });
    Tweens::To([positionOf] { return positionOf().x; },
               [flying](const float& x) {
                   if (Transform* t = flying.Get()) t->SetPosition(Vector3{x, t->Position().y, t->Position().z});
               },
               end.x, animationDuration)
        ->SetEase(Ease::OutQuad)
        .SetTarget(&coin);
    Tweens::Scale(coin, endScale, animationDuration)->SetEase(Ease::Linear);
    // Three loops of a third each make the spin last as long as the flight.
    if (child) Tweens::LocalRotate(*child, endRotation, animationDuration / 3)->SetEase(Ease::Linear).SetLoops(3);
}

}  // namespace game

REGISTER_COMPONENT(game::AnimatedCoinsView)
