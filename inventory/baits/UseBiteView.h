#pragma once
// The use-bait prompt: it pops in, holds, fades out and then reports the end of its
// animation, after which its controller hides it.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class UseBiteView : public ViewBase {
public:
    void OnEnable() override { PlayAnimation(); }
    void OnDisable() override;

    void SetUseBiteText(const std::string& text);
    // Called when the animation ends.
    void AnimationEnd() { OnAnimationEnd.Invoke(); }
    Event<> OnAnimationEnd;

    float AnimationLength() const { return revealTime + holdTime + fadeTime; }

    FIELDS(UseBiteView, _useBiteText, canvas, revealTime, holdTime, fadeTime)

private:
    void PlayAnimation();

    Handle<Text> _useBiteText;
    Handle<CanvasGroup> canvas;
    float revealTime = 0.3f;
    float holdTime = 1.2f;
    float fadeTime = 0.5f;
};

}  // namespace game
