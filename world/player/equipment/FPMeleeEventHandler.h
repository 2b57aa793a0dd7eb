#pragma once
// Sits on a tool's animated model and turns its clips' events into messages: On_Hit at
// the impact of a hit clip, On_Woosh at the swing of a miss clip.
#include "core/Game.h"
#include "world/player/PlayerEvents.h"

namespace game {

class FPMeleeEventHandler : public Behaviour {
public:
    Message<> Hit;
    Message<> Woosh;
    void On_Hit() { Hit.Send(); }
    void On_Woosh() { Woosh.Send(); }
};

}  // namespace game
