/*
 * Runs the bait reveal as one tween sequence kept by the view. Playing first stops any earlier run
 * and resets background, sprite, scale and effect, then queues the steps; stopping is shared by
 * replay and destruction, so no sequence outlives its view's interest in it.
 */
#include "inventory/cellviews/CellBaitView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void CellBaitView::SetIconScale(float scale) {
    if (Image* image = Icon()) image->GetTransform().SetLocalScale(Vector3(scale, scale, scale));
}

void CellBaitView::SetActiveHighlightEffect(bool active) {
    if (GameObject* effect = highlightEffect.Get()) effect->SetActive(active);
}

void CellBaitView::PlayNewBaitAnimation(const std::string& startSprite, const std::string& newSprite, TierType tier,
                                        std::function<void()> callback) {
    StopNewBaitAnimation();
    SetDefaultBackgroundColor();
    if (Image* image = Icon()) image->SetSpriteName(startSprite);
    SetIconScale(1);
    SetActiveHighlightEffect(false);
    Image* image = Icon();
    // Without an icon nothing is queued, and the callback does not run.
    if (!image) return;
    // The step runs later, so it reaches the view through a handle and does nothing if the view is
    // gone by then.
    Handle<CellBaitView> self(this);
    sequence = Tweens::Sequence();
    sequence->AppendInterval(stepTime0);
    sequence->Append(Tweens::Scale(image->GetTransform(), floatMaxScale, stepTime1));
    sequence->AppendCallback([self, newSprite, tier] {
        CellBaitView* view = self.Get();
        if (!view) return;
        if (Image* shown = view->Icon()) shown->SetSpriteName(newSprite);
        view->SetActiveHighlightEffect(true);
        view->SetTierBackgroundColor(tier);
    });
    sequence->AppendInterval(stepTime2);
    sequence->Append(Tweens::Scale(image->GetTransform(), 1.0f, stepTime3));
    sequence->AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void CellBaitView::StopNewBaitAnimation() {
    if (sequence) {
        sequence->Kill(false);
        sequence.reset();
    }
    // Reset even when nothing was playing, since the start of a new reveal relies on it.
    SetIconScale(1);
    SetActiveHighlightEffect(false);
}

}  // namespace game

REGISTER_COMPONENT(game::CellBaitView, OPERATION(game::CellBaitView, TestPlay))
