#pragma once
// The player's footsteps: OnFootStep for every step taken. Only the step count listens
// for now; the sounds by surface come with the footstep sounds.
#include "world/player/PlayerBehaviour.h"

namespace game {

class FootstepPlayer : public PlayerBehaviour {
public:
    void PlayFootstep() { OnFootStep.Invoke(); }
    Event<> OnFootStep;
};

}  // namespace game
