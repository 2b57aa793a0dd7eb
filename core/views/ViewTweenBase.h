#pragma once
// A plain view that can pop in: PlayAnimation scales it from zero to one over
// animationSettings.animationTime with animationSettings.ease. Subclasses call it when they show.
#include "core/views/ViewBase.h"
#include "engine/tween/Ease.h"

namespace game {

class ViewTweenBase : public ViewBase {
public:
    struct AnimationSettings {
        float animationTime = 0.3f;
        Ease ease = Ease::InQuad;
        FIELDS(AnimationSettings, animationTime, ease)
    };

    void PlayAnimation();
    const AnimationSettings& GetAnimationSettings() const { return animationSettings; }

    FIELDS(ViewTweenBase, animationSettings)

protected:
    AnimationSettings animationSettings;
};

}  // namespace game
