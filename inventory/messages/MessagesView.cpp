/*
 * Sets the icon, alpha and glow tint of a HUD message through handles, doing nothing where one is
 * empty. Whichever fade runs is held in _fade, and each new one kills it first, so two tweens
 * never compete for the same alpha.
 */
#include "inventory/messages/MessagesView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

// The alpha stays wherever the killed fade had brought it.
void MessagesView::OnDisable() { StopFades(); }

const std::string& MessagesView::Icon() const {
    // The getter returns a reference, so the empty result needs storage that outlives the call.
    static const std::string none;
    const Image* image = icon.Get();
    return image ? image->SpriteName() : none;
}

void MessagesView::SetIcon(const std::string& sprite) {
    if (Image* image = icon.Get()) image->SetSpriteName(sprite);
}

float MessagesView::Alpha() const {
    const CanvasGroup* group = canvas.Get();
    return group ? group->Alpha() : 0.0f;
}

void MessagesView::StopFades() {
    if (_fade) _fade->Kill();
    _fade.reset();
}

void MessagesView::SetAlpha(float alpha) {
    if (CanvasGroup* group = canvas.Get()) group->SetAlpha(alpha);
}

void MessagesView::HideMessage() {
    StopFades();
    SetAlpha(0);
}

void MessagesView::Reveal() {
    StopFades();
    SetAlpha(0);
    if (CanvasGroup* group = canvas.Get()) _fade = Tweens::Fade(*group, 1, revealAnimationTime);
}

// Alpha is not reset here, so a message already at 1 does not blink. With the default times the
// sequence lasts 0.3 + 0.5 + 0.5 = 1.3 seconds.
void MessagesView::RevealAndFadeOut() {
    StopFades();
    CanvasGroup* group = canvas.Get();
    if (!group) return;
    SequencePtr sequence = Tweens::Sequence();
    sequence->SetTarget(group);
    sequence->Append(Tweens::Fade(*group, 1, revealAnimationTime));
    sequence->AppendInterval(holdMessageTime);
    sequence->Append(Tweens::Fade(*group, 0, fadeAnimationTime));
    _fade = sequence;
}

void MessagesView::SetDefaultColor() {
    if (Image* glow = backgroundGlow.Get()) glow->SetColor(defaultColor);
}

void MessagesView::SetNotEnoughColor() {
    if (Image* glow = backgroundGlow.Get()) glow->SetColor(notEnoughColor);
}

}  // namespace game

REGISTER_COMPONENT(game::MessagesView)
