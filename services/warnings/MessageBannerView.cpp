/*
 * Runs the banner's scale-in and fade-out as tweens on two separate objects, the message's
 * transform and the canvas group, and reports their end through a callback. When the object to
 * animate is missing, the callback is called at once, so a caller waiting on it still goes on.
 */
#include "services/warnings/MessageBannerView.h"

#include "engine/tween/Tweens.h"

namespace game {

void MessageBannerView::StopAnimations() {
    if (RectTransform* rect = messageTransform.Get()) Tweens::Kill(rect);
    if (CanvasGroup* group = canvasGroup.Get()) Tweens::Kill(group);
}

void MessageBannerView::PlayShowAnimatoin(std::function<void()> onEnd) {
    StopAnimations();
    // An earlier fade leaves the group transparent, which would hide the scale-in.
    if (CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
    RectTransform* rect = messageTransform.Get();
    if (!rect) {
        if (onEnd) onEnd();
        return;
    }
    rect->SetLocalScale(Vector3{0, 0, 0});
    auto scale = Tweens::Scale(*rect, 1.0f, showAnimationDuration);
    scale->SetEase(Ease::InQuad);
    if (onEnd) scale->OnComplete(std::move(onEnd));
}

void MessageBannerView::PlayHideAnimation(std::function<void()> onEnd) {
    CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        if (onEnd) onEnd();
        return;
    }
    // A scale-in still under way is left to run beside the fade.
    auto fade = Tweens::Fade(*group, 0, hideAnimationDuration);
    if (onEnd) fade->OnComplete(std::move(onEnd));
}

void MessageBannerView::SetMessateText(const std::string& text) {
    if (Text* label = messageText.Get()) label->SetText(text);
}

// A pooled banner must not finish a fade, and hide itself, after it was taken off the screen.
void MessageBannerView::OnDisable() { StopAnimations(); }

}  // namespace game
