#pragma once
// How an animated highlight pulses: the animator controller it puts on the element and the
// names of its pulse and idle states.
//
// Scene data: { "type": "TutorialHilightModel", "_animatorController": "TutorialHilight",
//               "_animationClipName": "Pulse", "_noAnimationClipName": "Idle" }
#include <string>

#include "core/Game.h"

namespace game {

class TutorialHilightModel : public Behaviour {
public:
    const std::string& AnimatorController() const { return _animatorController; }
    const std::string& AnimationClipName() const { return _animationClipName; }
    const std::string& NoAnimationClipName() const { return _noAnimationClipName; }

    FIELDS(TutorialHilightModel, _animatorController, _animationClipName, _noAnimationClipName)

private:
    std::string _animatorController = "TutorialHilight";
    std::string _animationClipName = "Pulse";
    std::string _noAnimationClipName = "Idle";
};

}  // namespace game
