#pragma once
// The HUD message: one icon in a glowing frame near the screen centre. The canvas group's
// alpha fades the whole message; the glow is tinted in the default or the not-enough colour.
// Each fade stops the one running before it. HideMessage is the message's own hide (alpha 0
// at once); the view's Hide, as for every view, reports it taken off the screen.
#include <string>

#include "core/views/ViewTweenBase.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

class MessagesView : public ViewTweenBase {
public:
    void OnDisable() override;

    const std::string& Icon() const;
    void SetIcon(const std::string& sprite);

    // Stops the running fades; alpha 0 at once.
    void HideMessage();
    // Stops the running fades; alpha 0, then up to 1 over revealAnimationTime, where it stays.
    void Reveal();
    // Stops the running fades; from the current alpha up to 1 over revealAnimationTime, 1 for
    // holdMessageTime, then down to 0 over fadeAnimationTime.
    void RevealAndFadeOut();
    void SetDefaultColor();
    void SetNotEnoughColor();

    float Alpha() const;
    Image* IconImage() const { return icon.Get(); }
    Image* BackgroundGlow() const { return backgroundGlow.Get(); }
    const Color& DefaultColor() const { return defaultColor; }
    const Color& NotEnoughColor() const { return notEnoughColor; }
    float RevealAnimationTime() const { return revealAnimationTime; }
    float HoldMessageTime() const { return holdMessageTime; }
    float FadeAnimationTime() const { return fadeAnimationTime; }

    FIELDS_EXTEND(MessagesView, ViewTweenBase, icon, canvas, backgroundGlow, defaultColor, notEnoughColor,
                  revealAnimationTime, holdMessageTime, fadeAnimationTime)

private:
    void StopFades();
    void SetAlpha(float alpha);

    Handle<Image> icon;
    Handle<CanvasGroup> canvas;
    Handle<Image> backgroundGlow;
    Color defaultColor{1, 1, 1, 1};
    Color notEnoughColor{1, 0.3f, 0.25f, 1};
    float revealAnimationTime = 0.3f;
    float holdMessageTime = 0.5f;
    float fadeAnimationTime = 0.5f;
    TweenPtr _fade;
};

}  // namespace game
