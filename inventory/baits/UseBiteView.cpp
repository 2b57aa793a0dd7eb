/*
 * Plays the prompt's fade as one tween sequence tied to the view, ending in AnimationEnd.
 */
#include "inventory/baits/UseBiteView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void UseBiteView::SetUseBiteText(const std::string& text) {
    if (Text* label = _useBiteText.Get()) label->SetText(text);
}

// Stops the sequence so its callback cannot report an end for a disabled view.
void UseBiteView::OnDisable() { Tweens::Kill(this); }

void UseBiteView::PlayAnimation() {
    Tweens::Kill(this);
    auto sequence = Tweens::Sequence();
    sequence->SetTarget(this);
    if (CanvasGroup* group = canvas.Get()) {
        group->SetAlpha(0);
        sequence->Append(Tweens::Fade(*group, 1, revealTime));
        sequence->AppendInterval(holdTime);
        sequence->Append(Tweens::Fade(*group, 0, fadeTime));
    } else {
        // Without a canvas group it waits just as long, by default 0.3 + 1.2 + 0.5 = 2, so the end
        // is still reported.
        sequence->AppendInterval(AnimationLength());
    }
    sequence->AppendCallback([this] { AnimationEnd(); });
}

}  // namespace game

REGISTER_COMPONENT(game::UseBiteView, OPERATION(game::UseBiteView, AnimationEnd))
