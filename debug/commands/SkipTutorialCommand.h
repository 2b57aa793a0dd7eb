#pragma once
// A developer's command: completes the tutorial and moves its step past the last one.
#include "core/Game.h"

namespace game {

class SkipTutorialCommand : public Behaviour {
public:
    void Do();
};

}  // namespace game
